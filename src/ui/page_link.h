#pragma once

#include "ui/widgets/build.h"

struct LinkPageUi {

    void buildLinkPage(QWidget* page);
};
