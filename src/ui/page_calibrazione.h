#pragma once

#include "ui/widgets/build.h"

struct CalibrazionePageUi {

    void buildCalibrazionePage(QWidget* page);
};
