/*
 * Builds the frameless fair window's controls, records their captions, and applies the current
 * language at construction and at every language change.
 */
#include "ui/fiera/tfiera.h"

#include <QEvent>

TFiera::TFiera(QWidget* parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Fiera"));
    ui.build(this);
    captions.record(this);
    // Opened while the program speaks another language.
    captions.apply();
}

void TFiera::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) captions.apply();
}
