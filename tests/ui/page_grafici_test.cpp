// The page "Grafici" of a started main window: three empty charts with their titles and axes.

#include <gtest/gtest.h>
#include <QXYSeries>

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
        // The charts start empty: their series are there, without points, until "Grafici".
        for (QAbstractSeries* s : c->chart()->series())
            EXPECT_EQ(static_cast<QXYSeries*>(s)->count(), 0);
        EXPECT_EQ(c->chart()->axes(Qt::Horizontal).size(), 1);
        // The thrust index has its own scale beside the thrust's.
        EXPECT_EQ(c->chart()->axes(Qt::Vertical).size(), c == u.Chart1 ? 2 : 1);
    }
    EXPECT_EQ(u.Chart1->chart()->series().size(), 2);
    EXPECT_EQ(u.Chart2->chart()->series().size(), 1);
    EXPECT_EQ(u.Chart3->chart()->series().size(), 1);
}

} // namespace
