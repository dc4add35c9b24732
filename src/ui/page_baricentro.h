#pragma once

#include "ui/widgets/build.h"

struct BaricentroPageUi {

    void buildBaricentroPage(QWidget* page);
};
