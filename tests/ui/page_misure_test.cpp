// The page "Certif.misure" of a started main window: the history of the measures, the date, time
// and noise of the test and the operator's note.

#include <gtest/gtest.h>
#include <QHeaderView>

#include "support/page_checks.h"

namespace {

using namespace page_checks;
using PageMisure = WindowTest;

TEST_F(PageMisure, MeasuresPage) {
    TFSkytorq& w = start();
    const MainUi& u = w.ui;
    walk(w, {
                {u.Gstorico, "Gstorico", Kind::Table},
                {u.Panel9, "Panel9", Kind::Panel},
                {u.tmisdata, "tmisdata", Kind::ReadOnly, "Data"},
                {u.tmisora, "tmisora", Kind::ReadOnly, "Ora"},
                {u.Autonomia1, "Autonomia1", Kind::ReadOnly, "Autonomia"},
                {u.tperditaframe1, "tperditaframe1", Kind::PlainEdit},
                {u.Rumore, "Rumore", Kind::Edit, "Rumorosità"},
                {u.Rumore1, "Rumore1", Kind::Edit, "Rumorosità max"},
                {u.UMN40, "UMN40", Kind::Label, "db"},
                {u.UMN41, "UMN41", Kind::Label, "db"},
                {u.tmisnota, "tmisnota", Kind::Edit, "Nota dell'operatore"},
                {u.Button1, "Button1", Kind::Button, "Grafici"},
            });
    EXPECT_TRUE(u.tperditaframe1->isReadOnly());
    EXPECT_EQ(u.Rumore->text(), QStringLiteral("0"));
    EXPECT_EQ(u.Rumore1->text(), QStringLiteral("0"));
}

TEST_F(PageMisure, HistoryViewShowsTheTitleRowAsHeader) {
    TFSkytorq& w = start();
    QTableView* g = w.ui.Gstorico;
    ASSERT_EQ(g->model(), w.ui.GstoricoModel);
    EXPECT_EQ(w.ui.GstoricoModel->gridRowCount(), 1);
    const QStringList titles = {"Data ora", "Secondi", "Forza Z",   "Forza X", "Forza Y", "Tensione",
                                "Corrente", "Potenza", "Pot.spec.", "Isk",     "Perd.",   "Causa"};
    ASSERT_EQ(g->model()->columnCount(), 12);
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(g->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
    EXPECT_TRUE(g->horizontalHeader()->stretchLastSection()); // the cause takes the rest
    EXPECT_EQ(g->font().pixelSize(), 13);
    EXPECT_NE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(g->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(g->contextMenuPolicy(), Qt::CustomContextMenu);

    // A title written like a grid cell shows in the header; a data row shows below it.
    w.ui.GstoricoModel->setCell(11, 0, QStringLiteral("Reason"));
    EXPECT_EQ(g->model()->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Reason"));
    w.ui.GstoricoModel->appendRow({"15:30:05", "0", "1160"});
    EXPECT_EQ(g->model()->index(0, 2).data().toString(), QStringLiteral("1160"));
}

} // namespace
