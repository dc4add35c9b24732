#pragma once

#include "ui/widgets/build.h"

struct MisurePageUi {

    void buildMisurePage(QWidget* page);
};
