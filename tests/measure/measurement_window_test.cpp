// The live measurement in the window: frames arrive over the in-memory port and the real
// TFSkytorq shows them in its grid, displays, markers, banner and colours.

#include <gtest/gtest.h>
#include <QChart>
#include <QComboBox>
#include <QTest>

#include "measure/grid_colours.h"
#include "support/head_frames.h"
#include "support/window_fixture.h"
#include "ui/colour.h"

namespace {

class MeasurementWindow : public WindowTest {
protected:
    // A bench with unit gains and zero offsets, a valid geometry and limits that never trip.
    TFSkytorq& startBench() {
        TFSkytorq& w = start();
        measure::MeasureState& m = w.bench.measure;
        m.constants = {};
        m.constants.MTENSIONE = m.constants.MCORRENTE = 1;
        m.constants.MSTRAIN1 = m.constants.MSTRAIN2 = m.constants.MSTRAIN3 = m.constants.MF4 = 1;
        m.constants.MAXFORZACELLE = 10000;
        m.zeroing = {};
        m.limits = {};
        m.limits.DELTATENSIONE = m.limits.DELTACORRENTE = m.limits.DELTAFORZA = 1e9;
        m.limits.DELTAFORZAX = m.limits.DELTAFORZAY = m.limits.DELTATEMPO = 1e9;
        m.limits.ACORRENTE = m.limits.AFORZAX = m.limits.AFORZAY = 1e9;
        w.bench.channels.FILTER = 1;
        w.ui.tRecupero->setText("1");
        w.ui.Tptesta->setText("0");
        w.ui.LBraccio->setText("300");
        w.ui.RaggioBanco->setText("330");
        w.ui.Lmolla->setText("38");
        w.ui.lunghezzacatena->setText("38");
        return w;
    }
    void feed(const Reading& r) {
        ts.port.queueInput(r.frame());
        window->headLink.Timer2Timer();
    }
    QString live(int row) const { return window->ui.SKMEASURES->cell(1, row); }
    QString column(int col) const {
        QStringList texts;
        for (int row = 1; row <= 23; ++row)
            texts << window->ui.SKMEASURES->cell(col, row);
        return texts.join('|');
    }
    QStringList historyCauses() const {
        QStringList causes;
        const HistoryModel& m = *window->ui.GstoricoModel;
        for (int r = 1; r < m.gridRowCount(); ++r)
            causes << m.cell(11, r);
        return causes;
    }
    measure::CellPaint paintOf(int col, int row) const {
        return measure::cellPaint(window->bench.measure.cellColours, col, row);
    }
    // The colour the grid really draws in the empty left part of a right-aligned cell.
    QString drawnBackground(int col, int row) const {
        StringGrid* g = window->ui.SKMEASURES;
        g->resize(g->sizeHint().width() + 400, g->height());
        const QImage shot = g->grab().toImage();
        const QRect cell = g->visualItemRect(g->item(row, col)).translated(g->viewport()->pos());
        return shot.pixelColor(cell.left() + 4, cell.center().y()).name();
    }
};

TEST_F(MeasurementWindow, AFrameReachesGridDisplaysAndReadouts) {
    TFSkytorq& w = startBench();
    w.show(); // pages not shown are written when they appear
    feed(Reading{});
    EXPECT_EQ(live(1), "12,3");
    EXPECT_EQ(live(2), "20,0");
    EXPECT_EQ(live(3), "247");
    EXPECT_EQ(live(7), "1013,0");
    EXPECT_EQ(live(8), "25,0");
    EXPECT_EQ(live(22), "2,50");
    EXPECT_EQ(live(23), "2,50");
    // The large displays repeat the grid exactly.
    EXPECT_EQ(w.ui.DisplayVolt->text(), "12,3");
    EXPECT_EQ(w.ui.DisplayCorrente->text(), "20,0");
    EXPECT_EQ(w.ui.DisplayPot->text(), "247");
    EXPECT_EQ(w.ui.DisplaySpinta->text(), "2,50");
    EXPECT_EQ(w.ui.SKSTATUS->cell(1, 0), "12,50");
    EXPECT_EQ(w.ui.SKSTATUS->cell(1, 1), "350");
    // Calibration page, written as it appears, with no frame since: value = gain x (count - zero).
    EXPECT_NE(w.ui.Label23->text(), "12345 = ");
    showPageOf(w.ui.Label23);
    EXPECT_EQ(w.ui.Label23->text(), "12345 = ");
    EXPECT_EQ(w.ui.Label24->text(), "x(12345");
    showPageOf(w.ui.TF1m);
    EXPECT_EQ(w.ui.TF1m->text(), "500");
    EXPECT_EQ(w.ui.TCalibrazione->cell(4, 12), "3000");
    showPageOf(w.ui.SKMEASURES1);
    EXPECT_EQ(w.ui.SKMEASURES1->cell(2, 1), "1000");
    EXPECT_TRUE(ts.dialogs.messages.isEmpty());

    // Units of the settings page are read from the radio group as it changes.
    w.ui.UM->setItemIndex(1);
    feed(Reading{});
    EXPECT_EQ(live(8), "77,0");
}

TEST_F(MeasurementWindow, ThrustDisplayTurnsRedBelowTheDroneWeight) {
    TFSkytorq& w = startBench();
    auto fontColour = [&] { return w.ui.DisplaySpinta->edit()->palette().color(QPalette::Text).name(); };
    feed(Reading{});
    EXPECT_EQ(fontColour(), "#0000ff");
    w.bench.measure.zeroing.VPESO = 4500; // drone of 4.5 kg: 2.5 kgf on the head is 2 kgf of thrust
    feed(Reading{});
    EXPECT_EQ(w.ui.DisplaySpinta->text(), "-2,00");
    EXPECT_EQ(fontColour(), "#ff0000");
    EXPECT_EQ(live(22), "2,50");
}

TEST_F(MeasurementWindow, PowerButtonFollowsTheRelayBit) {
    TFSkytorq& w = startBench();
    Reading r;
    for (int state : {1, 0, 3, 2}) {
        r.state = state;
        feed(r);
        const uint32_t expected = state & 1 ? w.bench.colours.ROSSO : w.bench.colours.VERDE;
        EXPECT_EQ(w.bench.link.POWERCOLOUR, expected) << state;
        EXPECT_TRUE(w.ui.Power->styleSheet().contains(bgr(expected).name())) << state;
    }
}

TEST_F(MeasurementWindow, MarkersMoveWithTiltAndUnbalance) {
    TFSkytorq& w = startBench();
    Reading r;
    r.accelX = 10;  // roll 5 degrees
    r.accelY = -6;  // pitch -3 degrees
    r.cell3 = 1200; // unbalance 200 gf towards +X, -100 gf in Y
    feed(r);
    EXPECT_EQ(w.ui.bolla->pos(), QPoint(198, 254));
    EXPECT_EQ(w.ui.bolla2->pos(), QPoint(188, 244));
    EXPECT_EQ(w.ui.rosa->markerAt(), QPoint(610, 515)); // in the rose's pixels, whatever its scale
    r.accelX = 40;                                      // 20 degrees: pinned to the edge
    feed(r);
    EXPECT_EQ(w.ui.bolla->pos().x(), 248);
}

TEST_F(MeasurementWindow, CellAlarmShowsMarkersAndBannerUntilTheCellsRecover) {
    TFSkytorq& w = startBench();
    auto shown = [&] {
        QStringList s;
        const std::pair<QWidget*, QLabel*> cells[] = {{w.ui.Sha1, w.ui.lsha1},
                                                      {w.ui.Sha2, w.ui.lsha2},
                                                      {w.ui.Sha3, w.ui.lsha3},
                                                      {w.ui.Sha4, w.ui.lsha4}};
        for (const auto& [shape, label] : cells) {
            EXPECT_EQ(shape->isHidden(), label->isHidden());
            if (!shape->isHidden()) s << label->text();
        }
        return s;
    };
    auto banner = [&] {
        if (w.ui.showerr->isHidden() != w.ui.showerr1->isHidden()) return QString("half shown");
        return w.ui.showerr->isHidden() ? QString()
                                        : w.ui.showerr->caption() + "|" + w.ui.showerr1->caption();
    };
    Reading r;
    r.lower = 0; // the lower cell lost its preload: the head itself is lifted
    feed(r);
    EXPECT_EQ(shown(), QStringList{"0grf"});
    EXPECT_EQ(banner(), "Allarme|Sovraccarico testa di misura");

    r.lower = 500;
    r.cell2 = 9500; // above the cell's share of its rating at the spring angle
    feed(r);
    EXPECT_EQ(shown(), QStringList{"9500gf"});
    EXPECT_EQ(banner(), "Allarme|Sovraccarico cella di carico");

    w.Lingua(1);
    feed(r);
    EXPECT_EQ(banner(), "Allarm|Load cell overload");

    feed(Reading{});
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(banner(), QString());
}

TEST_F(MeasurementWindow, RowColoursChangeOnlyDuringATest) {
    TFSkytorq& w = startBench();
    const uint32_t text = w.bench.colours.COLORETESTO;
    Reading lifted;
    lifted.lower = 4000; // vertical force -1000 gf
    feed(lifted);
    EXPECT_EQ(paintOf(1, 22).text, text);
    QTest::mouseDClick(w.ui.SKMEASURES->viewport(), Qt::LeftButton, {},
                       w.ui.SKMEASURES->visualItemRect(w.ui.SKMEASURES->item(5, 1)).center());
    EXPECT_EQ(paintOf(1, 5).text, text);

    w.bench.test.MODE = 1; // a test runs
    feed(lifted);
    EXPECT_EQ(paintOf(0, 22).text, measure::kRed);
    EXPECT_EQ(paintOf(3, 22).background, measure::kBlue);
    EXPECT_EQ(drawnBackground(1, 22), "#0000ff");
    feed(Reading{}); // +2500 gf: green text on the row's own background
    EXPECT_EQ(paintOf(1, 22).text, measure::kGreen);
    EXPECT_EQ(paintOf(1, 22).background, w.bench.measure.cellColours.windowColour);
    EXPECT_EQ(paintOf(1, 23).text, text);

    // The operator flags a row by hand with a double click and clears it with a click.
    const QPoint row5 = w.ui.SKMEASURES->visualItemRect(w.ui.SKMEASURES->item(5, 1)).center();
    QTest::mouseDClick(w.ui.SKMEASURES->viewport(), Qt::LeftButton, {}, row5);
    EXPECT_EQ(paintOf(2, 5).text, measure::kBlack);
    EXPECT_EQ(paintOf(2, 5).background, measure::kRed);
    EXPECT_EQ(drawnBackground(1, 5), "#ff0000");
    feed(Reading{});
    EXPECT_EQ(paintOf(2, 5).background, measure::kRed); // the monitor leaves other rows alone
    QTest::mouseClick(w.ui.SKMEASURES->viewport(), Qt::LeftButton, {}, row5);
    EXPECT_EQ(paintOf(2, 5).text, text);
    EXPECT_EQ(paintOf(2, 5).background, w.bench.measure.cellColours.formColour);

    // After the test a flagged row keeps its colours until the scheme is applied again.
    QTest::mouseDClick(w.ui.SKMEASURES->viewport(), Qt::LeftButton, {}, row5);
    w.bench.test.MODE = 0;
    QTest::mouseClick(w.ui.SKMEASURES->viewport(), Qt::LeftButton, {}, row5);
    EXPECT_EQ(paintOf(2, 5).background, measure::kRed);
    w.measurement.ColoreMisure(0xD6DCE4, text, 0xDDEBF7, 0xD6DCE4, 0x44546A);
    EXPECT_EQ(paintOf(2, 5).background, w.bench.measure.cellColours.formColour);
    EXPECT_EQ(paintOf(2, 8).background, w.bench.measure.cellColours.windowColour);
    EXPECT_NE(w.bench.measure.cellColours.formColour, w.bench.measure.cellColours.windowColour);
}

TEST_F(MeasurementWindow, FreezeButtonsCopyAndCleanTheLiveColumn) {
    TFSkytorq& w = startBench();
    feed(Reading{});
    const QString liveColumn = column(1);
    w.ui.Rumore->setText("55"); // the noise row is not part of the snapshots
    QTest::mouseClick(w.ui.frz1, Qt::LeftButton);
    EXPECT_EQ(w.ui.SKMEASURES->cell(2, 0), "FREEZE 1");
    EXPECT_EQ(column(2), liveColumn);
    Reading other;
    other.voltCount = 11000;
    feed(other);
    EXPECT_EQ(live(1), "11,0");
    EXPECT_EQ(w.ui.SKMEASURES->cell(2, 1), "12,3");
    QTest::mouseClick(w.ui.frz2, Qt::LeftButton);
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 0), "FREEZE 2");
    EXPECT_EQ(column(3), column(1));

    QTest::mouseClick(w.ui.frz3, Qt::LeftButton);
    EXPECT_EQ(column(2), QString(22, '|'));
    EXPECT_EQ(column(3), QString(22, '|'));
    EXPECT_EQ(w.ui.SKMEASURES->cell(2, 0), "FREEZE 1");
    EXPECT_EQ(w.ui.SKMEASURES->cell(2, 24), "55");
}

TEST_F(MeasurementWindow, OnlyChangedTextsAreWrittenUntilAnotherWriterAsksForAll) {
    TFSkytorq& w = startBench();
    feed(Reading{});
    w.ui.DisplayVolt->setText("zeroing...");
    w.ui.SKMEASURES->setCell(1, 3, "0");
    Reading r;
    r.voltCount = 12349; // still 12,3 V; power 246,98 W still reads 247
    feed(r);
    EXPECT_EQ(w.ui.DisplayVolt->text(), "zeroing...");
    EXPECT_EQ(live(3), "0");
    w.measurement.markAllChanged();
    feed(r);
    EXPECT_EQ(w.ui.DisplayVolt->text(), "12,3");
    EXPECT_EQ(live(3), "247");
}

TEST_F(MeasurementWindow, AtTheFullLineRateTextsAreShownOnceAShowingsTimeHasPassed) {
    TFSkytorq& w = startBench();
    feed(Reading{});
    w.bench.link.CSPEED = 90;
    // Frames come faster than showings; the clock steps a quarter of a showing's time a frame, so
    // every 4th frame is due.
    static_assert(Measurement::kShowEveryMs % 4 == 0);
    const auto feedAt90 = [&](const Reading& reading) {
        ts.clock.monotonic += Measurement::kShowEveryMs / 4;
        feed(reading);
    };
    Reading r;
    r.voltCount = 11000;
    r.lower = 0; // alarms are not held back
    for (int frame = 1; frame <= 3; ++frame) {
        feedAt90(r);
        EXPECT_EQ(live(1), "12,3") << frame;
        EXPECT_EQ(w.ui.DisplayVolt->text(), "12,3") << frame;
    }
    EXPECT_FALSE(w.ui.showerr->isHidden());
    r.lower = 500;
    feedAt90(r);
    EXPECT_TRUE(w.ui.showerr->isHidden());
    EXPECT_EQ(live(1), "11,0");
    EXPECT_EQ(w.ui.DisplayVolt->text(), "11,0");

    // A snapshot keeps the frame that set it, and reaches the grid with the next showing.
    r.currentCount = 30000; // a new maximum, between two showings
    feedAt90(r);
    EXPECT_EQ(live(2), "20,0");
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 2), "20,0");
    r.currentCount = 25000;
    for (int frame = 2; frame <= 4; ++frame)
        feedAt90(r);
    EXPECT_EQ(live(2), "25,0");
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 2), "30,0");
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 1), "11,0");

    // When the stream stops between two turns, the last frame is shown after a moment.
    r.voltCount = 11500;
    feedAt90(r);
    EXPECT_EQ(live(1), "11,0");
    auto* lastFrames = w.findChild<QTimer*>("lastFrames");
    ASSERT_NE(lastFrames, nullptr);
    EXPECT_TRUE(lastFrames->isActive());
    w.measurement.showLastFrames();
    EXPECT_EQ(live(1), "11,5");

    // A freeze takes the frame just measured too.
    r.voltCount = 12000;
    feedAt90(r);
    QTest::mouseClick(w.ui.frz1, Qt::LeftButton);
    EXPECT_EQ(live(1), "12,0");
    EXPECT_EQ(column(2), column(1));
}

TEST_F(MeasurementWindow, AFieldThatIsNotANumberIsReportedOnceAndTheCycleGoesOn) {
    TFSkytorq& w = startBench();
    struct Case {
        LabeledEdit* field;
        const char* bad;
        const char* report;
    };
    const Case cases[] = {
        {w.ui.kmolla, "abc", "Campo K molla: \"abc\" non è un numero, si usa 0"},
        {w.ui.Lmolla, "38mm", "Campo Lunghezza molla: \"38mm\" non è un numero, si usa 0"},
        {w.ui.Tptesta, "peso", "Campo Peso testa di misura: \"peso\" non è un numero, si usa 0"},
        {w.ui.tRecupero, "x", "Campo Recupero errori: \"x\" non è un numero, si usa 1"},
    };
    for (const Case& c : cases) {
        const QString good = c.field->text();
        c.field->setText(c.bad);
        Reading r;
        feed(r);
        EXPECT_EQ(w.ui.StatusBar1->panelText(3), c.report);
        w.ui.StatusBar1->setPanelText(3, "test timer");
        r.voltCount = 11000;
        feed(r);
        EXPECT_EQ(w.ui.StatusBar1->panelText(3), "test timer") << c.bad; // once, not every frame
        EXPECT_EQ(live(1), "11,0") << c.bad;
        c.field->setText(good);
    }
    EXPECT_TRUE(ts.dialogs.messages.isEmpty());
    // With the lengths right again the geometry is valid and nobody writes the panel.
    feed(Reading{});
    EXPECT_EQ(w.ui.StatusBar1->panelText(3), "test timer");
    // An impossible geometry is the general warning, every frame.
    w.ui.RaggioBanco->setText("500");
    feed(Reading{});
    EXPECT_EQ(w.ui.StatusBar1->panelText(3), "Impostare correttamente la geometria del banco");
    w.ui.RaggioBanco->setText("330");

    // A report said again after a language switch is said in the new language.
    const QString k = w.ui.kmolla->text();
    w.ui.kmolla->setText("abc");
    feed(Reading{});
    EXPECT_EQ(w.ui.StatusBar1->panelText(3), "Campo K molla: \"abc\" non è un numero, si usa 0");
    w.ui.kmolla->setText(k);
    feed(Reading{});
    w.Lingua(1);
    w.ui.kmolla->setText("abc");
    feed(Reading{});
    EXPECT_EQ(w.ui.StatusBar1->panelText(3), "Field Spring K: \"abc\" is not a number, 0 is used");
    w.Lingua(0);
}

// A stream a little faster than the showings shows every frame: the frame nearest the due time
// shows, not only the first one past it (which would be every other frame here). A stream no
// faster than the showings shows every frame whenever it comes.
TEST_F(MeasurementWindow, AStreamJustFasterThanTheShowingsShowsEveryFrame) {
    TFSkytorq& w = startBench();
    feed(Reading{});
    const struct {
        uint16_t rate;
        int64_t stepMs;
    } streams[] = {{1000 / Measurement::kShowEveryMs + 1, 1000 / (1000 / Measurement::kShowEveryMs + 1)},
                   {1000 / Measurement::kShowEveryMs, 1}};
    Reading r;
    for (const auto& s : streams) {
        SCOPED_TRACE(s.rate);
        w.bench.link.CSPEED = s.rate;
        for (int volts = 11; volts <= 14; ++volts) {
            r.voltCount = volts * 1000;
            ts.clock.monotonic += s.stepMs;
            feed(r);
            EXPECT_EQ(live(1), QStringLiteral("%1,0").arg(volts));
        }
    }
}

// A snapshot waiting for its showing belongs to the columns as they were when it was taken.
TEST_F(MeasurementWindow, ASnapshotTakenBeforeItsColumnIsWrittenNeverLandsAfterIt) {
    TFSkytorq& w = startBench();
    feed(Reading{});
    w.bench.link.CSPEED = 90;
    const auto feedAt = [&](int64_t ms, const Reading& reading) {
        ts.clock.monotonic += ms;
        feed(reading);
    };
    Reading r;
    r.currentCount = 30000; // a new maximum, between two showings
    feedAt(11, r);
    QTest::mouseClick(w.ui.frz3, Qt::LeftButton); // Clean
    feedAt(Measurement::kShowEveryMs, Reading{});
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 2), "");

    r.currentCount = 35000;
    feedAt(11, r);
    w.record.MenuNewWorkClick(); // clears the columns and the maxima
    feedAt(Measurement::kShowEveryMs, Reading{});
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 2), "20,0") << "the new work's first maximum, not 35 A from before";

    r.currentCount = 40000;
    feedAt(11, r);
    w.ui.SKMEASURES->setCell(3, 2, "16,0"); // a record's maximum, as its load leaves it
    w.bench.record.loadedShown = true;
    feedAt(Measurement::kShowEveryMs, Reading{});
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 2), "16,0");
}

TEST_F(MeasurementWindow, OneHistoryRowPerCycleWhileTheTestRuns) {
    TFSkytorq& w = startBench();
    measure::Limits& lim = w.bench.measure.limits;
    lim.DELTATENSIONE = 100;
    lim.DELTACORRENTE = 100;
    lim.DELTAFORZA = 20;
    lim.DELTATEMPO = 10;

    // Without a test the snapshot of a new current maximum is still taken, but no row.
    Reading r;
    r.currentCount = 5000;
    feed(r);
    EXPECT_TRUE(historyCauses().isEmpty());
    EXPECT_EQ(column(3), column(1));

    w.bench.test.MODE = 1;  // a test runs
    r.currentCount = 20000; // a current step and a new maximum: the maximum names the row
    feed(r);
    feed(r); // nothing moved since the row
    r.voltCount = 13000;
    r.currentCount = 19000; // voltage and current steps: one row, the later name
    feed(r);
    r.cell1 = 1100; // 100 gf more on the head
    feed(r);
    w.bench.test.T = 10; // the period
    feed(r);
    EXPECT_EQ(historyCauses(), (QStringList{"I max", "Dcorrente", "Dforza", "DTempo"}));
    EXPECT_EQ(w.measurement.lastResult().cause(), "DTempo");

    w.bench.test.MODE = 0;
    r.cell1 = 2000;
    feed(r);
    EXPECT_EQ(historyCauses().size(), 4);
}

TEST_F(MeasurementWindow, ALoadedRecordKeepsItsNominalAndMaximumColumnsUntilATestStarts) {
    TFSkytorq& w = startBench();
    w.ui.SKMEASURES->setCell(3, 5, "16420"); // the record's maximum
    w.bench.record.loadedShown = true;       // as a record load leaves it
    Reading r;
    r.currentCount = 5000; // a new current maximum on the idle bench
    feed(r);
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 5), "16420");
    w.bench.test.MODE = 1;
    r.currentCount = 25000;
    feed(r);
    EXPECT_FALSE(w.bench.record.loadedShown);
    EXPECT_EQ(column(3), column(1));
}

TEST_F(MeasurementWindow, LimitsBeepOnlyWhenBeepsAreEnabled) {
    TFSkytorq& w = startBench();
    w.bench.measure.limits.ACORRENTE = 15000; // 20 A is over it
    ts.beeper.beeps.clear();
    feed(Reading{});
    EXPECT_TRUE(ts.beeper.beeps.empty());
    w.ui.Bipenable->setChecked(true);
    feed(Reading{});
    EXPECT_EQ(ts.beeper.beeps, (std::vector<Beep>{{1000, 30}}));
    w.ui.Bipenable->setChecked(false);
    feed(Reading{});
    EXPECT_EQ(ts.beeper.beeps.size(), 1u);
}

TEST_F(MeasurementWindow, LowerCellSwitchedOffIsNeitherReadNorAlarmed) {
    TFSkytorq& w = startBench();
    w.bench.measure.zeroing.OFFSETF4 = 30;
    Reading r;
    r.lower = 0;
    w.ui.F4en->setChecked(false);
    feed(r);
    EXPECT_TRUE(w.ui.Sha4->isHidden());
    EXPECT_TRUE(w.ui.showerr->isHidden());
    EXPECT_EQ(live(22), "3,00");
    EXPECT_EQ(w.bench.measure.zeroing.OFFSETF4, 0.0);
}

TEST_F(MeasurementWindow, DefaultButtonFillsTheAlarmTable) {
    TFSkytorq& w = startBench();
    w.ui.ALLARMPAR->setCell(2, 2, "7");
    w.ui.Button2->click(); // the settings page is not on screen
    EXPECT_EQ(w.ui.ALLARMPAR->cell(1, 1), "100");
    EXPECT_EQ(w.ui.ALLARMPAR->cell(2, 1), "11100");
    EXPECT_EQ(w.ui.ALLARMPAR->cell(3, 1), "14400");
    EXPECT_EQ(w.ui.ALLARMPAR->cell(2, 2), "");
    EXPECT_EQ(w.ui.ALLARMPAR->cell(3, 6), "2000");
    EXPECT_EQ(w.ui.ALLARMPAR->cell(1, 7), "10");
}

// Where a control shows the background colour of the scheme, whatever its kind.
QString areaColour(QWidget* w) {
    if (auto* e = qobject_cast<LabeledEdit*>(w)) w = e->edit();
    const QPalette& p = w->palette();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w))
        return p.color(QPalette::Base).name();
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
        return p.color(QPalette::Button).name();
    return p.color(QPalette::Window).name();
}

QString textColour(QWidget* w) {
    if (auto* e = qobject_cast<LabeledEdit*>(w)) w = e->edit();
    return w->palette().color(QPalette::Text).name();
}

TEST_F(MeasurementWindow, ColourSchemeReachesEveryListedControl) {
    TFSkytorq& w = startBench();
    EXPECT_EQ(w.ui.tcoloretesto->text(), "$0044546A"); // the start-up scheme
    const QString readOnly = "#102030", text = "#405060", editable = "#708090", background = "#a0b0c0",
                  description = "#c0d0e0";
    auto scheme = [](const QString& name) { return toBgr(QColor(name)); };
    w.measurement.ColoreMisure(scheme(readOnly), scheme(text), scheme(editable), scheme(background),
                               scheme(description));
    EXPECT_EQ(w.ui.tcolorecampine->text(), "$00302010");
    EXPECT_EQ(w.ui.tcoloretesto->text(), "$00605040");
    EXPECT_EQ(w.ui.tcolorecampied->text(), "$00908070");
    EXPECT_EQ(w.ui.tcoloresfondo->text(), "$00C0B0A0");
    EXPECT_EQ(w.ui.tcoloredescrizioni->text(), "$00E0D0C0");

    const measure::SchemeControls& c = measure::schemeControls();
    QStringList missing;
    auto find = [&](const char* name) {
        QWidget* x = w.findChild<QWidget*>(name);
        if (!x) missing << name;
        return x;
    };
    EXPECT_EQ(w.palette().color(QPalette::Window).name(), background);
    for (const char* name : c.background)
        if (QWidget* x = find(name)) {
            EXPECT_EQ(areaColour(x), background) << name;
        }
    const std::pair<std::span<const char* const>, QString> fields[] = {{c.readOnly, readOnly},
                                                                       {c.editable, editable}};
    for (const auto& [names, colour] : fields) {
        for (const char* name : names) {
            QWidget* x = find(name);
            if (!x) continue;
            EXPECT_EQ(areaColour(x), colour) << name;
            if (QLatin1String(name) == QLatin1String(c.noTextColour)) {
                EXPECT_NE(textColour(x), text) << name;
            } else {
                EXPECT_EQ(textColour(x), text) << name;
            }
            if (auto* e = qobject_cast<LabeledEdit*>(x)) {
                EXPECT_EQ(e->label()->palette().color(QPalette::WindowText).name(), description) << name;
            }
        }
    }
    for (const auto& names : {c.textExtra, c.textGrids}) {
        for (const char* name : names) {
            if (QWidget* x = find(name)) {
                EXPECT_EQ(textColour(x), text) << name;
            }
        }
    }
    for (const char* name : c.charts) {
        if (auto* x = qobject_cast<QChartView*>(find(name))) {
            EXPECT_EQ(x->chart()->titleBrush().color().name(), text) << name;
        }
    }
    for (const auto& names : {c.descriptionGroups, c.descriptionLabels}) {
        for (const char* name : names) {
            if (QWidget* x = find(name)) {
                EXPECT_EQ(x->palette().color(QPalette::WindowText).name(), description) << name;
            }
        }
    }
    // The head's answer box of the old window has no place in this one.
    EXPECT_EQ(missing, QStringList{"rxanswer"});
    EXPECT_EQ(paintOf(0, 3).text, scheme(text));
}

} // namespace
