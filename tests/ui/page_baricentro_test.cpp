// The page "Baricentro" as the window starts: the compass rose with its marker and the displays of
// power, thrust, voltage and current.

#include <gtest/gtest.h>
#include <QPixmap>

#include "support/page_checks.h"
#include "ui/art/compass_rose.h"

namespace {

using namespace page_checks;
using PageBaricentro = WindowTest;

TEST_F(PageBaricentro, EveryControlExistsOnceWithItsKindCaptionAndStartingState) {
    TFSkytorq& w = start();
    checkControls(w, {
                         {"rosa", Kind::Label, nullptr, true},
                         {"bolla1", Kind::Shape, nullptr, true},
                         {"DisplayPot", Kind::Field, "Potenza [W]", true, Access::ReadOnly},
                         {"DisplaySpinta", Kind::Field, "Spinta [kgf]", true, Access::ReadOnly},
                         {"DisplayVolt", Kind::Field, "Tensione [V]", true, Access::ReadOnly},
                         {"DisplayCorrente", Kind::Field, "Corrente [A]", true, Access::ReadOnly},
                         {"GroupBox1", Kind::Group, "Inerziale", false},
                         {"GY21", Kind::Field, "Zero X", false, Access::ReadOnly},
                         {"GY22", Kind::Field, "Zero Y", false, Access::ReadOnly},
                     });
}

// The handlers move the marker by fixed pixel rules; every position it can reach must lie on the
// picture, or the marker would vanish at the edge of its range.
TEST_F(PageBaricentro, MarkersStayOnTheirPicturesOverTheirWholeRange) {
    TFSkytorq& w = start();
    const QRect rose = w.ui.rosa->rect();
    EXPECT_EQ(w.ui.rosa->size(), w.ui.rosa->pixmap().size());
    EXPECT_EQ(w.ui.bolla1->parentWidget(), w.ui.rosa);
    EXPECT_EQ(w.ui.bolla1->pos(), QPoint(410, 415));
    for (int left : {10, 410, 810})
        for (int top : {15, 415, 815})
            EXPECT_TRUE(rose.contains(QRect(QPoint(left, top), w.ui.bolla1->size())));
    EXPECT_EQ(QRectF(w.ui.bolla1->geometry()).center(), QPointF(art::CompassRose::centre));
    // The marker passes over the corner displays at the far end of its range: it must stay on top.
    QList<QWidget*> stack;
    for (QObject* o : w.ui.rosa->children())
        if (o->isWidgetType()) stack << static_cast<QWidget*>(o);
    EXPECT_EQ(stack.last(), w.ui.bolla1);
}

} // namespace
