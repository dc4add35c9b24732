// The left column as the window starts: the bench picture with its level bubbles and cell markers,
// the status grid, the date and time of the measure and the test buttons.

#include <gtest/gtest.h>
#include <QPixmap>

#include "support/page_checks.h"
#include "ui/art/bench_picture.h"

namespace {

using namespace page_checks;
using LeftColumn = WindowTest;

TEST_F(LeftColumn, EveryControlExistsOnceWithItsKindCaptionAndStartingState) {
    TFSkytorq& w = start();
    checkControls(w, {
                         {"Image1", Kind::Label, nullptr, true},
                         {"bolla", Kind::Shape, nullptr, true},
                         {"bolla2", Kind::Shape, nullptr, true},
                         {"Sha1", Kind::Shape, nullptr, false},
                         {"Sha2", Kind::Shape, nullptr, false},
                         {"Sha3", Kind::Shape, nullptr, false},
                         {"Sha4", Kind::Shape, nullptr, false},
                         {"lsha1", Kind::Label, "", false},
                         {"lsha4", Kind::Label, "", false},
                         {"StatoMacchina", Kind::Panel, "Skytorq status", true},
                         {"SKSTATUS", Kind::Grid, nullptr, true},
                         {"Panel10", Kind::Panel, "", true},
                         {"Tmisdata1", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
                         {"tmisora1", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
                         {"start", Kind::Button, "Start", true},
                         {"endtest1", Kind::Button, "Pausa", false},
                         {"endtest", Kind::Button, "End", true},
                         {"TestRun", Kind::Panel, "", false},
                         {"tempotest", Kind::PlainEdit, nullptr, false, Access::ReadOnly}, // inside TestRun
                     });
}

TEST_F(LeftColumn, GridsHaveTheirSizeTitlesAndEditing) {
    TFSkytorq& w = start();
    checkGrids(w, {
                      {"SKSTATUS",
                       2,
                       6,
                       1,
                       0,
                       false,
                       {{0, 0, "Tensione banco [V]:"},
                        {0, 2, "Eliche sulla testa [%]:"},
                        {0, 5, "Perdite testa [%]:"}}},
                  });
}

// The handlers move the markers by fixed pixel rules; every position they can reach must lie on
// the picture, or a marker would vanish at the edge of its range.
TEST_F(LeftColumn, MarkersStayOnTheirPicturesOverTheirWholeRange) {
    TFSkytorq& w = start();
    const QRect bench = w.ui.Image1->rect();
    EXPECT_EQ(w.ui.Image1->size(), w.ui.Image1->pixmap().size());
    for (Shape* bubble : {w.ui.bolla, w.ui.bolla2}) {
        SCOPED_TRACE(bubble->objectName().toStdString());
        EXPECT_EQ(bubble->parentWidget(), w.ui.Image1);
        EXPECT_EQ(bubble->pos(), QPoint(148, 224));
        for (int left : {48, 148, 248})
            for (int top : {124, 224, 324})
                EXPECT_TRUE(bench.contains(QRect(QPoint(left, top), bubble->size())));
        // At rest the bubble sits on the level target drawn in the picture.
        EXPECT_EQ(QRectF(bubble->geometry()).center(), QPointF(art::BenchPicture::centre));
    }
    for (QWidget* m : {static_cast<QWidget*>(w.ui.Sha1), static_cast<QWidget*>(w.ui.Sha2),
                       static_cast<QWidget*>(w.ui.Sha3), static_cast<QWidget*>(w.ui.Sha4),
                       static_cast<QWidget*>(w.ui.lsha1), static_cast<QWidget*>(w.ui.lsha2),
                       static_cast<QWidget*>(w.ui.lsha3), static_cast<QWidget*>(w.ui.lsha4)}) {
        EXPECT_EQ(m->parentWidget(), w.ui.Image1) << m->objectName().toStdString();
        EXPECT_TRUE(bench.contains(m->geometry())) << m->objectName().toStdString();
    }
}

} // namespace
