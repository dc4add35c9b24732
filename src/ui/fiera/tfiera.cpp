#include "ui/fiera/tfiera.h"

TFiera::TFiera(QWidget* parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Fiera"));
    ui.build(this);
}
