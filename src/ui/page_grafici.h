#pragma once
// "Grafici": thrust, power and specific power of the test over time, drawn from the history.
#include <QChartView>

#include "ui/widgets/build.h"

struct GraficiPageUi {
    QChartView *Chart1 = nullptr, *Chart2 = nullptr, *Chart3 = nullptr;
    void buildGraficiPage(QWidget* page);
};
