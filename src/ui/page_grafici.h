#pragma once

#include "ui/widgets/build.h"

struct GraficiPageUi {

    void buildGraficiPage(QWidget* page);
};
