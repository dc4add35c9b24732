// The page "Grafici" of a started main window: three empty charts with their titles and axes.

#include <gtest/gtest.h>

#include "support/page_checks.h"

namespace {

using namespace page_checks;
using PageGrafici = WindowTest;

TEST_F(PageGrafici, ChartsPage) {
    TFSkytorq& w = start();
    const MainUi& u = w.ui;
    walk(w,
         {
             {u.Chart1, "Chart1", Kind::Chart, "Blue -> Spinta [gr]  / Red -> Spinta specifica Isk [mN/w]"},
             {u.Chart2, "Chart2", Kind::Chart, "Potenza assorbita [W]"},
             {u.Chart3, "Chart3", Kind::Chart, "Potenza specifica [W/kg]"},
         });
    for (QChartView* c : {u.Chart1, u.Chart2, u.Chart3}) {
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_TRUE(c->chart()->series().isEmpty());
        EXPECT_EQ(c->chart()->axes(Qt::Horizontal).size(), 1);
        EXPECT_EQ(c->chart()->axes(Qt::Vertical).size(), 1);
    }
}

} // namespace
