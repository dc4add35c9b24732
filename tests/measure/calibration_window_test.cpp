// The calibration page of the real window: frames of known counts over the in-memory port, the
// page's buttons, the constants the cycle then uses, the log book, the history file and the
// parameter write that carries the new constants to the head.

#include <gtest/gtest.h>
#include <QFile>
#include <QTest>
#include <QWheelEvent>

#include "headlink/head_parameters.h"
#include "support/head_frames.h"
#include "support/window_fixture.h"

namespace {

// Each test starts the real window through WindowTest and drives it with the services in ts: a
// settable monotonic clock, an in-memory port, a delay hook and recorded dialogs.
class CalibrationWindow : public WindowTest {
protected:
    TFSkytorq& startBench() {
        TFSkytorq& w = start();
        showPageOf(w.ui.TCalibrazione); // where the operator calibrates
        w.bench.channels.FILTER = 1;    // every frame counts as it is
        // Every wait the window shows is recorded as its wait caption and Panel6 caption joined by
        // |, so tests read the last notice from shown.
        ts.delay.onWait = [this](int) {
            shown << window->ui.PannelloAttesa->caption() + "|" + window->ui.Panel6->caption();
        };
        return w;
    }
    // Advancing the clock 100 ms before each frame keeps it fresh for the two-second check of the
    // acquisition buttons. Timer2Timer then reads the queued frame and converts it with the
    // current constants.
    void feed(const Reading& r) {
        ts.clock.monotonic += 100;
        ts.port.queueInput(r.frame());
        window->headLink.Timer2Timer();
    }
    // Columns 1 to 3 of the calibration grid hold the three arm cells.
    QString cell(int col, int row) const { return window->ui.TCalibrazione->cell(col, row); }
    QStringList rowOf(int row) const { return {cell(1, row), cell(2, row), cell(3, row)}; }
    void typeRow(int row, const QStringList& texts) {
        for (int c = 1; c <= 3; ++c)
            window->ui.TCalibrazione->setCell(c, row, texts[c - 1]);
    }
    QStringList logLines() const { return window->ui.MemoLogbook->toPlainText().split('\n'); }
    // A line matches by its ending, so whatever the logbook puts before the text does not matter.
    bool logged(const QString& text) const {
        const QStringList lines = logLines();
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.endsWith(text); });
    }
    // A frame with the three arm counts set and every other field at its default.
    static Reading cells(double a, double b, double c) {
        Reading r;
        r.cell1 = a;
        r.cell2 = b;
        r.cell3 = c;
        return r;
    }

    // Scales read 600/610/590 g with arms of 200 g, then 1600/1610/1590 g; the counts move by 2000.
    void calibrateArms() {
        // Each scale reading minus the 200 g arm gives 400/410/390 g, then 1400/1410/1390 g. With
        // counts rising by 2000, each gain is 0.5, and the zeros are 1000-800 = 200, 1100-820 =
        // 280 and 1200-780 = 420.
        TFSkytorq& w = *window;
        w.ui.tpesobraccetto->setText("200");
        typeRow(2, {"600", "610", "590"});
        typeRow(4, {"1600", "1610", "1590"});
        feed(cells(1000, 1100, 1200));
        w.ui.SpeedButton1->click();
        feed(cells(3000, 3100, 3200));
        w.ui.SpeedButton2->click();
    }
    void calibrateLower() {
        // Weights 0 and 1000 g at counts 500 and 2500 give a gain of 0.5 and a zero of 500.
        TFSkytorq& w = *window;
        w.ui.tpesov1->setText("0");
        w.ui.tpesov2->setText("1000");
        Reading r;
        r.lower = 500;
        feed(r);
        w.ui.ac31->click();
        r.lower = 2500;
        feed(r);
        w.ui.ac41->click();
    }
    void calibrateCurrent(double I2 = 2000) {
        // Counts 100 and 300 give a gain of I2/200 per count, 10 for the default, and a zero of
        // 100.
        TFSkytorq& w = *window;
        w.ui.tcu1->setText("0");
        w.ui.tcu2->setText(QString::number(I2));
        Reading r;
        r.currentCount = 100;
        feed(r);
        w.ui.ac1->click();
        r.currentCount = 300;
        feed(r);
        w.ui.ac2->click();
    }
    void calibrateVoltage(double count = 12000) {
        // The voltage needs a single acquisition: 12000 mV at the given count, computed when avv1
        // is clicked.
        window->ui.tvo->setText("12000");
        Reading r;
        r.voltCount = count;
        feed(r);
        window->ui.avv1->click();
    }

    QStringList shown;
};

// Rows 3 and 5 hold the captured counts, and rows 9 to 11 the computed gain, q = -m·n0 and zero.
// Conferma copies these to rows 6 to 8 and into the constants, and the step list moves from 5 to
// 6.
TEST_F(CalibrationWindow, ArmCellsFromTwoLoads) {
    TFSkytorq& w = startBench();
    calibrateArms();
    EXPECT_EQ(rowOf(3), QStringList({"1000", "1100", "1200"}));
    EXPECT_EQ(rowOf(5), QStringList({"3000", "3100", "3200"}));
    EXPECT_EQ(rowOf(9), QStringList({"0,500", "0,500", "0,500"}));
    EXPECT_EQ(rowOf(10), QStringList({"-100", "-140", "-210"}));
    EXPECT_EQ(rowOf(11), QStringList({"200", "280", "420"}));
    EXPECT_EQ(w.ui.ListBox1->currentRow(), 5);
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MSTRAIN1, 1) << "nothing is adopted before Conferma";

    w.ui.SpeedButton3->click();
    const measure::Constants& k = w.bench.measure.constants;
    EXPECT_EQ(std::vector<double>({k.MSTRAIN1, k.MSTRAIN2, k.MSTRAIN3}),
              std::vector<double>({0.5, 0.5, 0.5}));
    EXPECT_EQ(std::vector<double>({k.OFFSTRAIN1, k.OFFSTRAIN2, k.OFFSTRAIN3}),
              std::vector<double>({200, 280, 420}));
    EXPECT_EQ(rowOf(6), QStringList({"0,500", "0,500", "0,500"}));
    EXPECT_EQ(rowOf(7), QStringList({"-100", "-140", "-210"}));
    EXPECT_EQ(rowOf(8), QStringList({"200", "280", "420"}));
    EXPECT_TRUE(logged("Calibrazione 3 sensori forza effettuata"));
    EXPECT_EQ(shown.last(), "Calibrazione terminata, mettere un peso noto per verificare il processo|");
    EXPECT_EQ(w.ui.ListBox1->currentRow(), 6);

    // The next frame converts with the new constants: each cell reads its first scale load.
    feed(cells(1000, 1100, 1200));
    EXPECT_DOUBLE_EQ(w.bench.measure.live.F1, 400);
    EXPECT_DOUBLE_EQ(w.bench.measure.live.F2, 410);
    EXPECT_DOUBLE_EQ(w.bench.measure.live.F3, 390);
    EXPECT_EQ(cell(1, 12), "400");
}

// Cell 2's scale reads 200, the arm's own weight, so its load is 0 and the first acquisition is
// refused before any count is stored.
TEST_F(CalibrationWindow, ArmRefusalsNameTheReadingsAndKeepTheConstants) {
    TFSkytorq& w = startBench();
    w.ui.tpesobraccetto->setText("200");
    typeRow(2, {"600", "200", "590"});
    feed(cells(1000, 1100, 1200));
    w.ui.SpeedButton1->click();
    EXPECT_EQ(shown.last(), "Inserire dati di peso sui vari sensori|") << "cell 2 reads the arm only";
    EXPECT_EQ(rowOf(3), QStringList({"", "", ""}));

    typeRow(2, {"600", "610", "590"});
    typeRow(4, {"1600", "1610", "1590"});
    // No frame is fed here, so this acquisition takes the last frame, which is still within two
    // seconds.
    w.ui.SpeedButton1->click();
    // Cell 2 moves only from 1100 to 1103, under 5 counts apart, so the computation is refused
    // with both readings and Conferma adopts nothing.
    feed(cells(3000, 1103, 3200));
    w.ui.SpeedButton2->click();
    EXPECT_EQ(
        shown.last(),
        "La differenza di acquisizione del sensore 2 è < di 5: controllare!|Acq. 1 = 1100, Acq. 2 = 1103");
    EXPECT_EQ(rowOf(9), QStringList({"", "", ""}));
    w.ui.SpeedButton3->click();
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MSTRAIN2, 1);
    EXPECT_FALSE(logged("Calibrazione 3 sensori forza effettuata"));
}

// MCORRENTE 15.601 and MTENSIONE 1.083 are the constants in effect at start. No Conferma button
// changes them while nothing was computed.
TEST_F(CalibrationWindow, ConfermaWithNothingComputedChangesNothing) {
    TFSkytorq& w = startBench();
    for (QPushButton* confirm : {w.ui.SpeedButton3, w.ui.cf24, w.ui.cf1, w.ui.cfv1})
        confirm->click();
    const measure::Constants k = w.bench.measure.constants;
    EXPECT_DOUBLE_EQ(k.MSTRAIN1, 1) << "empty new rows never read as 0";
    EXPECT_DOUBLE_EQ(k.MCORRENTE, 15.601);
    EXPECT_DOUBLE_EQ(k.MTENSIONE, 1.083);
    EXPECT_DOUBLE_EQ(k.MF4, 1);
    EXPECT_FALSE(w.ui.MemoLogbook->toPlainText().contains("Calibrazione"));
    EXPECT_EQ(shown.last(), "Nessun calcolo da confermare: acquisire e calcolare con i valori mostrati|");
}

// Each change after the computation makes the shown result stale. Conferma must then adopt
// nothing, leave rows 6 to 8 alone, log nothing and write no history file. The window is rebuilt
// for each case so no case inherits another's acquisitions.
TEST_F(CalibrationWindow, ConfermaAdoptsOnlyWhatWasComputedFromTheValuesShown) {
    struct Case {
        const char* name;
        std::function<void(TFSkytorq&)> after; // what happens between computing and Conferma
    };
    const Case cases[] = {
        {"a new first acquisition", [](TFSkytorq& w) { w.ui.SpeedButton1->click(); }},
        {"a scale reading edited", [](TFSkytorq& w) { w.ui.TCalibrazione->setCell(2, 4, "1700"); }},
        {"a new value edited into text", [](TFSkytorq& w) { w.ui.TCalibrazione->setCell(1, 10, "abc"); }},
        {"the arm weight edited", [](TFSkytorq& w) { w.ui.tpesobraccetto->setText("150"); }},
        {"a refused computation",
         [](TFSkytorq& w) {
             // Cell 3's second weight becomes 592-200 = 392 g against 390 g at the first load,
             // under 5 g apart, so the recomputation is refused.
             w.ui.TCalibrazione->setCell(3, 4, "592");
             w.ui.CalcoloSG->click();
         }},
        {"the same count captured again", [](TFSkytorq& w) { w.calibration.TCalibrazioneDblClick(5, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        TFSkytorq& w = startBench();
        calibrateArms();
        ASSERT_EQ(rowOf(9), QStringList({"0,500", "0,500", "0,500"}));
        c.after(w);
        const measure::Constants before = w.bench.measure.constants;
        const QStringList rows6to8 = rowOf(6) + rowOf(7) + rowOf(8);
        w.ui.SpeedButton3->click();
        EXPECT_EQ(w.bench.measure.constants.MSTRAIN1, before.MSTRAIN1);
        EXPECT_EQ(w.bench.measure.constants.OFFSTRAIN3, before.OFFSTRAIN3);
        EXPECT_EQ(rowOf(6) + rowOf(7) + rowOf(8), rows6to8);
        EXPECT_FALSE(logged("Calibrazione 3 sensori forza effettuata"));
        EXPECT_FALSE(QFile::exists(path("calibrazioni.csv")));
    }
}

// Before any frame, ac1 keeps ncu1 at its start value. After a frame, 2000 ms with no new one
// already counts as stale for the current, voltage and lower-cell buttons. Each keeps its start
// value until a fresh frame is accepted.
TEST_F(CalibrationWindow, NoAcquisitionFromAFrozenOrAbsentStream) {
    TFSkytorq& w = startBench();
    w.ui.ac1->click();
    EXPECT_EQ(w.bench.form.ncu1, "-27") << "no frame since the start";
    EXPECT_TRUE(shown.last().startsWith("Nessun dato valido dalla testa negli ultimi 2 s"))
        << shown.last().toStdString();

    Reading r;
    r.currentCount = 100;
    feed(r);
    ts.clock.monotonic += 2000; // the head was unplugged: the last count stays in the channels
    w.ui.ac1->click();
    w.ui.avv1->click();
    w.ui.ac31->click();
    EXPECT_EQ(w.bench.form.ncu1, "-27");
    EXPECT_EQ(w.bench.form.nvo, "11168");
    EXPECT_EQ(w.bench.form.npesov1, "0");

    feed(r);
    w.ui.ac1->click();
    EXPECT_EQ(w.bench.form.ncu1, "100");
}

TEST_F(CalibrationWindow, LowerCell) {
    TFSkytorq& w = startBench();
    calibrateLower();
    EXPECT_EQ(w.ui.npesov1->text(), "500");
    EXPECT_EQ(w.ui.npesov2->text(), "2500");
    EXPECT_EQ(w.ui.tmf4->text(), "0,500");
    EXPECT_EQ(w.ui.tn0f4->text(), "500");
    w.ui.cf24->click();
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MF4, 0.5);
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.N0F4, 500);
    EXPECT_EQ(w.ui.tmfv->text(), "0,500");
    EXPECT_EQ(w.ui.tn0fv->text(), "500");
    EXPECT_TRUE(logged("Calibrazione sensore forza inferiore effettuata"));

    Reading r;
    r.lower = 2500;
    feed(r);
    EXPECT_DOUBLE_EQ(w.bench.measure.live.F4, 1000);
    EXPECT_EQ(w.ui.Label33->text(), "1000 = ");
    EXPECT_EQ(w.ui.f4cal->text(), "2500");

    // The same count twice: "Error" with both readings; nothing waits for Conferma.
    w.ui.ac31->click();
    w.ui.ac41->click();
    EXPECT_EQ(ts.dialogs.messages.last(), "Error\nAcquisizione 1 = 2500, Acquisizione 2 = 2500");
    w.ui.cf24->click();
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.N0F4, 500);
}

// A history line holds the time, the group, the old gain and zero, the new gain and zero, and both
// acquisitions. The old 15,601 and -18 are the start constants. After a restart, the
// last-calibration label is rebuilt from the file.
TEST_F(CalibrationWindow, DroneCurrent) {
    TFSkytorq& w = startBench();
    calibrateCurrent();
    EXPECT_EQ(w.ui.ncu1->text(), "100");
    EXPECT_EQ(w.ui.ncu2->text(), "300");
    EXPECT_EQ(w.ui.tmcurrent1->text(), "10,000");
    EXPECT_EQ(w.ui.tn0current1->text(), "100");
    w.ui.cf1->click();
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MCORRENTE, 10);
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.OFFSETCORRENTE, 100);
    EXPECT_EQ(w.ui.tmcurrent->text(), "10,000");
    EXPECT_EQ(w.ui.tn0current->text(), "100");
    EXPECT_TRUE(logged("Calibrazione sensore corrente drone effettuata"));

    Reading r;
    r.currentCount = 300;
    feed(r);
    EXPECT_EQ(w.ui.Label11->text(), "2000 = ");
    EXPECT_EQ(w.ui.Label16->text(), "x(300 -");

    // The history has the line, and the page its date, also after a restart.
    const QStringList lines = readTextLines(path("calibrazioni.csv")).value();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1],
              "2018-02-12 15:30:05\tcorrente\t15,601\t-18\t10,000\t100\tN1 100; N2 300\tI1 0 mA; I2 2000 mA");
    EXPECT_EQ(w.ui.DataCalCorrente->text(), "Ultima calibrazione: 2018-02-12 15:30:05");
    EXPECT_EQ(w.ui.DataCalTensione->text(), "Ultima calibrazione: -");
    window.reset();
    start();
    EXPECT_EQ(window->ui.DataCalCorrente->text(), "Ultima calibrazione: 2018-02-12 15:30:05");
}

// 0 and 20000 mA one count apart give a gain of 20000, far beyond 65,535. The refusal is shown and
// logged, the port receives nothing and the new gain field stays empty.
TEST_F(CalibrationWindow, AGainTheHeadCannotKeepIsRefusedAndNothingIsWritten) {
    TFSkytorq& w = startBench();
    w.ui.tcu1->setText("0");
    w.ui.tcu2->setText("20000");
    Reading r;
    r.currentCount = 100;
    feed(r);
    w.ui.ac1->click();
    r.currentCount = 101;
    feed(r);
    ts.port.clearWritten();
    w.ui.ac2->click();
    EXPECT_EQ(ts.dialogs.messages.last(),
              "tmcurrent1: 20000 è fuori dall'intervallo 0,001..65,535 della testa: nessun parametro è stato "
              "scritto sulla testa");
    EXPECT_TRUE(
        logged("Calibrazione corrente rifiutata, nessun parametro scritto sulla testa: tmcurrent1: 20000 "
               "è fuori dall'intervallo 0,001..65,535 della testa: nessun parametro è stato scritto sulla "
               "testa"));
    EXPECT_TRUE(ts.port.written().isEmpty());
    EXPECT_TRUE(w.ui.tmcurrent1->text().isEmpty());
    w.ui.cf1->click();
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MCORRENTE, 15.601);
    EXPECT_FALSE(logged("Calibrazione sensore corrente drone effettuata"));
}

TEST_F(CalibrationWindow, DroneVoltage) {
    TFSkytorq& w = startBench();
    // A count of 70000 is refused outright, so MTENSIONE keeps its start value. 12000 mV at count
    // 12000 then gives a gain of 1.
    calibrateVoltage(70000);
    EXPECT_EQ(ts.dialogs.messages.last(), "Acquisizione tensione 70000 fuori dall'intervallo 1..65535");
    w.ui.cfv1->click();
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MTENSIONE, 1.083) << "a count past 16 bits never wraps";

    calibrateVoltage();
    EXPECT_EQ(w.ui.nvo->text(), "12000");
    EXPECT_EQ(w.ui.tmvoltage1->text(), "1,000");
    w.ui.cfv1->click();
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MTENSIONE, 1);
    EXPECT_EQ(w.ui.tmvoltage->text(), "1,000");
    EXPECT_TRUE(logged("Calibrazione ADC tensione drone effettuata"));
    Reading r;
    r.voltCount = 11000;
    feed(r);
    EXPECT_EQ(w.ui.Label23->text(), "11000 = ");
    EXPECT_EQ(w.ui.Label24->text(), "x(11000");
}

// All four calibrations are confirmed first, so every word that carries a new constant holds the
// new value.
TEST_F(CalibrationWindow, TheHeadWriteCarriesEveryNewConstant) {
    TFSkytorq& w = startBench();
    calibrateArms();
    w.ui.SpeedButton3->click();
    calibrateLower();
    w.ui.cf24->click();
    calibrateCurrent();
    w.ui.cf1->click();
    calibrateVoltage();
    w.ui.cfv1->click();
    ts.port.clearWritten();

    w.ui.BitBtn1->click();
    const QByteArray sent = ts.port.written();
    ASSERT_TRUE(sent.startsWith("[s")) << sent.toStdString();
    // The frame is [s, 24 words of four hex digits, then five more characters: 2 + 96 + 5 = 103.
    // word(row) reads the row-th word after the first two characters.
    ASSERT_EQ(sent.size(), 2 + 24 * 4 + 4 + 1);
    const auto word = [&](int row) {
        return static_cast<uint16_t>(sent.mid(2 + 4 * (row - 1), 4).toUInt(nullptr, 16));
    };
    const auto real = [](const QString& text) { return TxtToFloat(text); };
    // Each word decodes to the field the page shows, and to the constant the cycle uses.
    const measure::Constants& k = w.bench.measure.constants;
    const struct {
        int row;
        QString field;
        double constant;
    } words[] = {
        {1, cell(1, 8), k.OFFSTRAIN1},
        {2, cell(2, 8), k.OFFSTRAIN2},
        {3, cell(3, 8), k.OFFSTRAIN3},
        {4, cell(1, 6), k.MSTRAIN1},
        {5, cell(2, 6), k.MSTRAIN2},
        {6, cell(3, 6), k.MSTRAIN3},
        {12, w.ui.tn0current->text(), k.OFFSETCORRENTE},
        {13, w.ui.tmcurrent->text(), k.MCORRENTE},
        {14, w.ui.tmvoltage->text(), k.MTENSIONE},
        {17, w.ui.tmfv->text(), k.MF4},
        {18, w.ui.tn0fv->text(), k.N0F4},
    };
    for (const auto& c : words) {
        SCOPED_TRACE(c.row);
        // Each decoded word must match both the page field and the constant the cycle uses.
        EXPECT_DOUBLE_EQ(decodeParameterWord(c.row, word(c.row)), real(c.field));
        EXPECT_DOUBLE_EQ(decodeParameterWord(c.row, word(c.row)), c.constant);
    }
    // The raw words show the encodings: zeros as counts, and gains in thousandths, so 0.5 becomes
    // 500, 10 becomes 10000 and 1 becomes 1000.
    EXPECT_EQ(word(1), 200);
    EXPECT_EQ(word(4), 500);
    EXPECT_EQ(word(12), 100);
    EXPECT_EQ(word(13), 10000);
    EXPECT_EQ(word(14), 1000);
    EXPECT_EQ(word(17), 500);
    EXPECT_EQ(word(18), 500);
    EXPECT_EQ(decodeParameterWord(15, word(15)), real(w.ui.pesobraccetti->text()));
    EXPECT_TRUE(logged("Salva parametri sulla testa di misura " + QString::fromLatin1(sent)));
    const QStringList history = readTextLines(path("calibrazioni.csv")).value();
    // The header plus one line per confirmed calibration, four in all.
    EXPECT_EQ(history.size(), 5);
}

// The head's net reading is FSUP minus F4, PTESTA and PTARA from a default frame. A known weight
// 1.25 times that gives factor 1,250 and hides the panel that SpeedButton5 showed. Three times
// that is refused as outside 0,5..2, and the stored factor stays.
TEST_F(CalibrationWindow, RecoveryFactorFromAKnownWeight) {
    TFSkytorq& w = startBench();
    feed(Reading{});
    const measure::Forces& f = w.bench.measure.forces;
    const double onHead = f.FSUP - w.bench.measure.live.F4 - f.PTESTA - f.PTARA;
    ASSERT_GT(onHead, 0);
    w.ui.SpeedButton5->click();
    EXPECT_FALSE(w.ui.disrecerrori->isHidden());
    // fixed writes three decimals with the Italian decimal comma, as the page fields expect.
    w.ui.LabeledEdit1->setText(fixed(onHead * 1.25, 3, Regional::italian()));
    w.ui.SpeedButton4->click();
    EXPECT_EQ(w.bench.form.tRecupero, "1,250");
    EXPECT_EQ(w.ui.tRecupero->text(), "1,250");
    EXPECT_TRUE(w.ui.disrecerrori->isHidden());

    w.ui.LabeledEdit1->setText(fixed(onHead * 3, 3, Regional::italian()));
    w.ui.SpeedButton4->click();
    EXPECT_TRUE(ts.dialogs.messages.last().startsWith("Fattore di recupero 3 "))
        << ts.dialogs.messages.last().toStdString();
    EXPECT_TRUE(ts.dialogs.messages.last().endsWith("fuori dall'intervallo 0,5..2"));
    EXPECT_EQ(w.bench.form.tRecupero, "1,250");
}

// --- Geometry presets ------------------------------------------------------------------------

TEST_F(CalibrationWindow, APresetFillsFieldsOnlyOnTheOperatorsChoice) {
    // setCurrentIndex alone, as the program calls it, fills nothing, and KConfirm returns the list
    // to the stored entry. Emitting activated, as an operator's choice does, fills the spring
    // constant and code and stores the index. An edit typed afterwards survives KConfirm.
    TFSkytorq& w = startBench();
    // The program selecting an entry is no choice: the stored spring stays.
    w.ui.TipoMolla->setCurrentIndex(2);
    EXPECT_EQ(w.ui.kmolla->text(), "50");
    w.ui.KConfirm->click();
    EXPECT_EQ(w.ui.TipoMolla->currentIndex(), 0) << "back to the stored entry";

    w.ui.TipoMolla->setCurrentIndex(2);
    emit w.ui.TipoMolla->activated(2);
    EXPECT_EQ(w.ui.kmolla->text(), "4000");
    EXPECT_EQ(w.ui.tcodicemolla->text(), "709784");
    EXPECT_EQ(w.bench.presets.PTIPOMOLLA, 2);
    w.ui.kmolla->setText("3900"); // the operator's own correction
    w.ui.KConfirm->click();
    EXPECT_EQ(w.ui.TipoMolla->currentIndex(), 2) << "the choice is kept";
    EXPECT_EQ(w.ui.kmolla->text(), "3900");

    w.ui.TipoTesta->setCurrentIndex(2);
    emit w.ui.TipoTesta->activated(2);
    w.ui.KConfirm->click();
    EXPECT_EQ(w.ui.TipoTesta->currentIndex(), 2);
    EXPECT_EQ(w.bench.presets.PTIPOTESTA, 2);
}

TEST_F(CalibrationWindow, TheStoredGeometryWinsAtStart) {
    // The file is written before the window starts, so its stored spring constant 1234 wins over
    // the 4000 that entry 2 would fill.
    writeTextLines(path("Skytorq.ini"), {"[Bench]", "TipoMolla=2", "Kmolle=1234", "TipoCatena=1",
                                         "MagliaL=77", "TipoBase=1", "RaggioBase=600"});
    TFSkytorq& w = startBench();
    EXPECT_EQ(w.ui.TipoMolla->currentIndex(), 2);
    EXPECT_EQ(w.ui.kmolla->text(), "1234");
    EXPECT_EQ(w.ui.TipoCatena->currentIndex(), 1);
    EXPECT_EQ(w.ui.lunghezzacatena->text(), "77");
    EXPECT_EQ(w.ui.RaggioBanco->text(), "600");
}

TEST_F(CalibrationWindow, BaseThreeMetresLeavesItsFieldsToTheOperator) {
    // Base 2 leaves H0, H1, PesoBanco and RaggioBanco to the operator, each marked with a style
    // and a tooltip that follows the language. Typing into H0 drops it from the list and clears
    // its marks, and base 0 clears the list and fills its own radius.
    TFSkytorq& w = startBench();
    w.ui.TipoBase->setCurrentIndex(2);
    emit w.ui.TipoBase->activated(2);
    EXPECT_EQ(w.bench.presets.PTIPOBASE, 2);
    EXPECT_EQ(w.ui.RaggioBanco->text(), "500");
    EXPECT_EQ(w.presets.toEnter(), QStringList({"H0", "H1", "PesoBanco", "RaggioBanco"}));
    EXPECT_FALSE(w.ui.H0->styleSheet().isEmpty());
    EXPECT_EQ(w.ui.H0->toolTip(), "Da inserire per questa base");
    // The hint follows a language switch while the field waits.
    w.Lingua(1);
    EXPECT_EQ(w.ui.H0->toolTip(), "To be entered for this base");
    w.Lingua(0);
    EXPECT_EQ(w.ui.H0->toolTip(), "Da inserire per questa base");
    QTest::keyClicks(w.ui.H0->edit(), "5");
    EXPECT_EQ(w.presets.toEnter(), QStringList({"H1", "PesoBanco", "RaggioBanco"}));
    EXPECT_TRUE(w.ui.H0->styleSheet().isEmpty());
    EXPECT_TRUE(w.ui.H0->toolTip().isEmpty());

    w.ui.TipoBase->setCurrentIndex(0);
    emit w.ui.TipoBase->activated(0);
    EXPECT_TRUE(w.presets.toEnter().isEmpty());
    EXPECT_EQ(w.ui.RaggioBanco->text(), "518");
}

TEST_F(CalibrationWindow, OnlyANumberReachesTheHeadWeightAndTheArmWeight) {
    // Typed text reaches VTESTA and Tptesta only while it reads as a number, so 2100x keeps 2100
    // there while form.pesotesta holds the raw text. Text set by the program does not count as
    // typing, so VTARA keeps 55.
    TFSkytorq& w = startBench();
    w.ui.pesotesta->setText(QString());
    QTest::keyClicks(w.ui.pesotesta->edit(), "2100");
    EXPECT_DOUBLE_EQ(w.bench.measure.zeroing.VTESTA, 2100);
    EXPECT_EQ(w.bench.form.Tptesta, "2100");
    EXPECT_EQ(w.ui.pesotara->text(), "0");
    QTest::keyClicks(w.ui.pesotesta->edit(), "x");
    EXPECT_EQ(w.bench.form.Tptesta, "2100") << "half typed";
    EXPECT_EQ(w.bench.form.pesotesta, "2100x");
    w.bench.measure.zeroing.VTARA = 55;
    w.ui.pesotesta->setText("1940"); // written by the program: no typing
    EXPECT_DOUBLE_EQ(w.bench.measure.zeroing.VTARA, 55);

    // Unlike the head weight, the arm weight is copied on a program setText too, again only when
    // it is numeric, and the step list moves to row 1.
    w.ui.tpesobraccetto->setText("215");
    EXPECT_EQ(w.ui.pesobraccetti->text(), "215");
    EXPECT_EQ(w.ui.ListBox1->currentRow(), 1);
    w.ui.tpesobraccetto->setText("21a");
    EXPECT_EQ(w.ui.pesobraccetti->text(), "215");
}

TEST_F(CalibrationWindow, AListWithoutFocusIgnoresTheWheel) {
    TFSkytorq& w = startBench();
    QComboBox* list = w.ui.TipoMolla;
    ASSERT_FALSE(list->hasFocus());
    // One wheel notch down, an angle delta of -120, over the unfocused list must neither change
    // the entry nor fill the spring constant.
    QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list, &wheel);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(w.ui.kmolla->text(), "50");
}

} // namespace
