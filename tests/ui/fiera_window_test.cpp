// The fair display opened from the real window: its place and type size, its values, and its
// commands, which are the main window's own.

#include <gtest/gtest.h>
#include <QChart>
#include <QLineSeries>
#include <QScreen>
#include <QTest>

#include "support/window_fixture.h"

namespace {

class FieraWindow : public WindowTest {
protected:
    TFiera& open(TFSkytorq& w) {
        w.ui.MenuItem25->trigger();
        EXPECT_NE(w.fiera.window(), nullptr);
        return *w.fiera.window();
    }
};

TEST_F(FieraWindow, FillsAScreenWithValuesReadableFromThreeMetres) {
    TFSkytorq& w = start();
    TFiera& f = open(w);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.windowState() & Qt::WindowFullScreen);
    const int screenHeight = f.screen()->geometry().height();
    for (LabeledEdit* e : {f.ui.EForzaZ, f.ui.ESpintaZ, f.ui.fpotenza, f.ui.Eangolo}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_GE(e->edit()->font().pixelSize(), 0.08 * screenHeight);
    }
}

TEST_F(FieraWindow, ValuesAndBarFollowTheLiveState) {
    TFSkytorq& w = start();
    TFiera& f = open(w);
    measure::LiveSet& l = w.bench.measure.live;
    w.bench.measure.zeroing.VPESO = 1160;
    const struct {
        double force, power;
        const char *forceText, *thrust, *specificThrust;
        QColor bar;
        int top, bottom; // units of the bar: 4 grams to a unit from the horizon at 504
    } cases[] = {
        {-400, 120, "-0,40", "-1,6", "-13,00", Qt::red, 404, 504},
        {1000, 20, "1,00", "-0,2", "0", Qt::yellow, 504, 754}, // 20 W is not above the threshold
    };
    // The whole bar in sight, whatever the screen's height.
    EXPECT_LE(f.ui.barra->mapTo(&f, QPoint(0, f.ui.barra->height())).y(), f.height());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forceText);
        l.VFORZA = c.force;
        l.POTENZA = c.power;
        w.fiera.showValues(); // the main window's display pass
        EXPECT_EQ(f.ui.EForzaZ->text(), c.forceText);
        EXPECT_EQ(f.ui.ESpintaZ->text(), c.thrust);
        EXPECT_EQ(f.ui.ESpintaZ1->text(), c.specificThrust);
        EXPECT_EQ(f.ui.Ccursore->y(), f.ui.barPixels(c.top));
        EXPECT_EQ(f.ui.Ccursore->y() + f.ui.Ccursore->height(), f.ui.barPixels(c.bottom));
    }
}

TEST_F(FieraWindow, PausedTicksReplaceTheLastPoint) {
    TFSkytorq& w = start();
    TFiera& f = open(w);
    auto* thrust = qobject_cast<QLineSeries*>(f.ui.ChartSpinta->chart()->series().value(0));
    ASSERT_NE(thrust, nullptr);
    w.fiera.Timer1Timer();
    w.fiera.Timer1Timer();
    EXPECT_EQ(thrust->count(), 2);
    EXPECT_EQ(w.fiera.PUNTA, 2);
    f.ui.PausePlay->trigger(); // paused
    for (int i = 0; i < 5; ++i)
        w.fiera.Timer1Timer();
    EXPECT_EQ(thrust->count(), 3);
    EXPECT_EQ(w.fiera.PUNTA, 2);
    f.ui.PausePlay->trigger();
    for (int i = 0; i < 58; ++i)
        w.fiera.Timer1Timer();
    // The 60th second starts the minute again on empty charts.
    EXPECT_EQ(w.fiera.PUNTA, 0);
    thrust = qobject_cast<QLineSeries*>(f.ui.ChartSpinta->chart()->series().value(0));
    EXPECT_EQ(thrust->count(), 0);
}

TEST_F(FieraWindow, PowerAndDataMarksMirrorTheHeadNotTheClicks) {
    TFSkytorq& w = start();
    TFiera& f = open(w);
    const auto relayOn = [&] { return w.bench.link.POWERCOLOUR == w.bench.colours.ROSSO; };
    ASSERT_FALSE(relayOn());
    // The first press asks for the relay on, as the main window's Power does.
    f.ui.LinkPower->trigger();
    EXPECT_TRUE(relayOn());
    EXPECT_EQ(f.ui.LinkPower->isChecked(), relayOn());
    f.ui.LinkPower->trigger();
    EXPECT_EQ(f.ui.LinkPower->isChecked(), relayOn());
    // The head reports a state of its own: the mark follows at the next second.
    w.bench.link.POWERCOLOUR = w.bench.colours.ROSSO;
    w.fiera.Timer1Timer();
    EXPECT_TRUE(f.ui.LinkPower->isChecked());
    w.bench.link.POWERCOLOUR = w.bench.colours.VERDE;
    w.fiera.Timer1Timer();
    EXPECT_FALSE(f.ui.LinkPower->isChecked());
    const bool streaming = w.ui.link1->isChecked();
    f.ui.LinkData->trigger();
    EXPECT_NE(w.ui.link1->isChecked(), streaming);
    EXPECT_EQ(f.ui.LinkData->isChecked(), w.ui.link1->isChecked());
}

TEST_F(FieraWindow, EsciIsTheMainExitAndRefusesDuringATest) {
    TFSkytorq& w = start();
    TFiera& f = open(w);
    w.bench.test.MODE = 1;
    QStringList shown;
    ts.delay.onWait = [&](int) { shown << w.ui.PannelloAttesa->caption(); };
    f.ui.Esci->trigger();
    EXPECT_EQ(shown, QStringList{"Terminare il test prima di uscire"});
    EXPECT_TRUE(ts.processExit.codes.empty());
    w.bench.test.MODE = 0;
    f.ui.Esci->trigger();
    EXPECT_EQ(ts.processExit.codes, std::vector<int>{0});
    EXPECT_TRUE(QFile::exists(path("Skytorq.ini")));
}

TEST_F(FieraWindow, EscAndNormalClose) {
    TFSkytorq& w = start();
    TFiera& f = open(w);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    TFiera& again = open(w);
    EXPECT_TRUE(again.isVisible());
    again.ui.Normal->trigger();
    EXPECT_FALSE(again.isVisible());
}

TEST_F(FieraWindow, LinguaIsTheMainSwitch) {
    TFSkytorq& w = start();
    TFiera& f = open(w);
    f.ui.LinguaInglese->trigger();
    EXPECT_EQ(w.bench.app.TIPOLINGUA, 1);
    EXPECT_EQ(w.ui.MenuItem13->text(), "Save config");
    EXPECT_EQ(f.ui.fpotenza->labelText(), "Power [Watt]");
    f.ui.LinguaItaliano->trigger();
    EXPECT_EQ(w.ui.MenuItem13->text(), "Salva cfg");
}

} // namespace
