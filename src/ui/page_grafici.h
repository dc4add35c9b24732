#pragma once
// "Grafici": thrust, power and specific power of the test over time, drawn from the history.
// Each chart keeps its series and scales; a new history replaces their points.
#include <QAction>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include "ui/widgets/build.h"

struct GraficiPageUi {
    QChartView *Chart1 = nullptr, *Chart2 = nullptr, *Chart3 = nullptr;
    // Chart1: thrust (blue, left scale) and thrust index (red, right scale); Chart2: power (blue);
    // Chart3: specific power (red).
    QLineSeries *thrustSeries = nullptr, *thrustIndexSeries = nullptr, *powerSeries = nullptr,
                *specificPowerSeries = nullptr;
    QValueAxis *Chart1Seconds = nullptr, *Chart1Thrust = nullptr, *Chart1Index = nullptr,
               *Chart2Seconds = nullptr, *Chart2Power = nullptr, *Chart3Seconds = nullptr,
               *Chart3Power = nullptr;
    // "Salva immagine" in the context menu of each chart.
    QAction *SalvaImmagine1 = nullptr, *SalvaImmagine2 = nullptr, *SalvaImmagine3 = nullptr;
    void buildGraficiPage(QWidget* page);
};
