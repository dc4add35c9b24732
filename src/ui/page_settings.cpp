#include "ui/page_settings.h"

#include <QBoxLayout>
#include <QGridLayout>

void SettingsPageUi::buildSettingsPage(QWidget* page) {
    auto* box = new QVBoxLayout(page);
    PathFilesCertificati = build::edit(page, "PathFilesCertificati", QStringLiteral("Cartella certificati"));
    box->addWidget(PathFilesCertificati);
    box->addStretch(1);
}
