// The page "Baricentro" as the window starts: the compass rose with its marker and the displays of
// power, thrust, voltage and current.

#include <cmath>
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineF>

#include "support/page_checks.h"
#include "ui/art/compass_rose.h"

namespace {

using namespace page_checks;
using PageBaricentro = WindowTest;

TEST_F(PageBaricentro, EveryControlExistsOnceWithItsKindCaptionAndStartingState) {
    TFSkytorq& w = start();
    checkControls(w, {
                         {"rosa", Kind::Rose, nullptr, true},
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

// The handlers place the marker by fixed rules in the rose's own pixels; the rose is drawn as large
// as the page allows. Every position the marker can reach must lie on the rose at any scale, and
// its centre must stay on the same point of the rose, or it would show a wrong unbalance.
TEST_F(PageBaricentro, MarkersStayOnTheirPicturesOverTheirWholeRange) {
    TFSkytorq& w = start();
    RoseView* rose = w.ui.rosa;
    EXPECT_EQ(w.ui.bolla1->parentWidget(), rose);
    EXPECT_EQ(rose->markerAt(), QPoint(410, 415));
    const QPoint half(w.ui.bolla1->width() / 2, w.ui.bolla1->height() / 2);
    for (const QSize size : {art::CompassRose::size, QSize(596, 640), QSize(1100, 900), QSize(300, 280)}) {
        SCOPED_TRACE(size.width());
        rose->resize(size);
        // The rose's square: its whole drawing, centred.
        const QRectF drawn(rose->toView(QPointF(0, 0)), rose->toView(QPointF(QPoint(840, 836))));
        EXPECT_NEAR(drawn.center().x(), size.width() / 2.0, 0.5);
        EXPECT_NEAR(drawn.center().y(), size.height() / 2.0, 0.5);
        EXPECT_TRUE(std::abs(drawn.width() - size.width()) < 0.01 ||
                    std::abs(drawn.height() - size.height()) < 0.01);
        for (int left : {10, 410, 810})
            for (int top : {15, 415, 815}) {
                rose->placeMarker({left, top});
                const QPointF centre = rose->toView(QPointF(left + half.x(), top + half.y()));
                EXPECT_LE(QLineF(QRectF(w.ui.bolla1->geometry()).center(), centre).length(), 1.0);
                EXPECT_TRUE(drawn.adjusted(-1, -1, 1, 1).contains(QRectF(w.ui.bolla1->geometry()).center()));
            }
        rose->placeMarker({410, 415});
        EXPECT_LE(
            QLineF(QRectF(w.ui.bolla1->geometry()).center(), rose->toView(art::CompassRose::centre)).length(),
            1.0);
    }
    // The marker passes over the corner displays at the far end of its range: it must stay on top.
    QList<QWidget*> stack;
    for (QObject* o : w.ui.rosa->children())
        if (o->isWidgetType()) stack << static_cast<QWidget*>(o);
    EXPECT_EQ(stack.last(), w.ui.bolla1);
}

// A rose resized by its page carries the marker along to the same point of the rose.
TEST(RoseViewAlone, TheMarkerFollowsTheRoseWhenThePageResizesIt) {
    RoseView rose;
    auto* marker = new QWidget(&rose);
    marker->resize(18, 18);
    rose.setMarker(marker);
    rose.resize(art::CompassRose::size);
    rose.show();
    rose.placeMarker({610, 515});
    for (const QSize size : {QSize(596, 640), QSize(1100, 900), QSize(420, 420)}) {
        SCOPED_TRACE(size.width());
        rose.resize(size);
        QApplication::processEvents();
        const QPointF centre = rose.toView(QPointF(610 + 9, 515 + 9));
        EXPECT_LE(QLineF(QRectF(marker->geometry()).center(), centre).length(), 1.0);
    }
}

} // namespace
