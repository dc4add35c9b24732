// The bench form on screen: the state is what the window shows, an edit reaches the state at once,
// and a number field whose text is not a number says so where it is typed.

#include <gtest/gtest.h>
#include <QTest>

#include "support/window_fixture.h"

namespace {

using FormViewTest = WindowTest;

TEST_F(FormViewTest, TheWindowShowsTheStateAndEditsReachIt) {
    TFSkytorq& w = start();
    EXPECT_EQ(w.ui.pesotesta->text(), w.bench.form.pesotesta);
    EXPECT_EQ(w.ui.TCalibrazione->cell(1, 6), figures::cellOf(w.bench.form.TCalibrazione, 1, 6));
    w.ui.LBraccio->setText("300");
    EXPECT_EQ(w.bench.form.LBraccio, "300");
    EXPECT_EQ(w.bench.measure.inputs.texts.LBraccio, "300") << "the live cycle reads it at once";
    w.ui.ALLARMPAR->setCell(2, 2, "150");
    EXPECT_EQ(figures::cellOf(w.bench.form.ALLARMPAR, 2, 2), "150");
    w.bench.form.kmolla = "75";
    w.formView->show();
    EXPECT_EQ(w.ui.kmolla->text(), "75");
}

TEST_F(FormViewTest, ANumberFieldThatIsNotANumberIsMarkedAtOnce) {
    TFSkytorq& w = start();
    QLineEdit* e = w.ui.pesotesta->edit();
    EXPECT_TRUE(e->styleSheet().isEmpty());
    w.ui.pesotesta->setText("cinque kg");
    EXPECT_TRUE(e->styleSheet().contains("border")) << "a red frame";
    EXPECT_EQ(e->toolTip(), "Qui va un numero, per esempio 12 o 12,5");
    EXPECT_TRUE(ts.dialogs.messages.isEmpty()) << "no box while typing";
    w.ui.pesotesta->setText("5000");
    EXPECT_TRUE(e->styleSheet().isEmpty());
    EXPECT_TRUE(e->toolTip().isEmpty());
    // Words are words: the operator's name is never marked.
    w.ui.toperatore->setText("Mario Rossi");
    EXPECT_TRUE(w.ui.toperatore->edit()->styleSheet().isEmpty());
    // A grid cell too.
    w.ui.TCalibrazione->setCell(2, 6, "uno");
    ASSERT_NE(w.ui.TCalibrazione->item(6, 2), nullptr);
    EXPECT_NE(w.ui.TCalibrazione->item(6, 2)->background(), QBrush());
}

// One calculation, one box: every field that is not a number, named by its caption.
TEST_F(FormViewTest, OneBoxNamesEveryBadFieldOfACalculation) {
    TFSkytorq& w = start();
    ts.dialogs.messages.clear();
    w.ui.pesotesta->setText("cinque kg");
    w.ui.tResTesta->setText("x");
    QTest::mouseClick(w.ui.BottoneCalcola, Qt::LeftButton);
    ASSERT_EQ(ts.dialogs.messages.size(), 1) << ts.dialogs.messages.join(" | ").toStdString();
    const QString box = ts.dialogs.messages.front();
    EXPECT_TRUE(box.contains("Peso testa [gr]: 'cinque kg' non è un numero")) << box.toStdString();
    EXPECT_TRUE(box.contains(w.ui.tResTesta->labelText().trimmed() + ": 'x' non è un numero"))
        << box.toStdString();
    EXPECT_FALSE(box.contains("valid number")) << "one language in the box";
}

} // namespace
