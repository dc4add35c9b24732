#pragma once
// "Impostazioni": bench configuration, server, operator and threshold settings.
#include "ui/widgets/build.h"

struct SettingsPageUi {
    LabeledEdit* PathFilesCertificati = nullptr;
    void buildSettingsPage(QWidget* page);
};
