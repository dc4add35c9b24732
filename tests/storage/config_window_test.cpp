// The bench configuration on the real window: read at start into the controls and the state,
// written back at exit, saved and loaded from the File menu.

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>

#include "common/text_file.h"
#include "storage/bench_config.h"
#include "support/window_fixture.h"

namespace {

// A bench in use: limits, calibration, operator and interface settings that differ from the defaults.
Bench benchInUse() {
    // Drives the real main window through the WindowTest fixture. A configuration file written
    // with benchconfig::write from benchInUse() is read at start() into the window's controls and
    // into w.bench, and MenuItem16 ends the program with exit code 0 after writing the file back.
    // The save and load items of the File menu are covered too. ts records exit codes, message
    // boxes and questions, and supplies the answers the dialogs return. The tests check that the
    // values reach both controls and state, and that a comma file read under point settings keeps
    // its numbers. They also check that a file of any letter case is rewritten under its own name
    // and that a damaged file is copied to .bak before the exit rewrites it.
    Bench b;
    figures::Form& f = b.form;
    // Indexed [row-1][col-1]. Row 1, column 1 (500) becomes DELTATENSIONE, row 6 gives AFORZAZMIN
    // -100 and AFORZAZMAX 9000, and row 7, column 1 (10) gives DELTATEMPO.
    const char* alarms[7][3] = {{"500", "3700", "4440"}, {"300", "0", "30000"}, {"5", "0", "0"},
                                {"40", "0", "900"},      {"41", "0", "901"},    {"50", "-100", "9000"},
                                {"10", "0", "0"}};
    for (int row = 1; row <= 7; ++row)
        for (int col = 1; col <= 3; ++col)
            figures::setCellOf(f.ALLARMPAR, col, row, QString::fromUtf8(alarms[row - 1][col - 1]));
    // Written into column 0 of the alarm table, next to the values.
    const QStringList labels = {"Tensione [mV]", "Corrente [mA]", "Indice SK [mN/W]", "Forza X [gf]",
                                "Forza Y [gf]",  "Forza Z [gf]",  "Tempo [s]"};
    for (int row = 1; row <= 7; ++row)
        figures::setCellOf(f.ALLARMPAR, 0, row, labels[row - 1]);
    // Column, then row+10: column 4, row 12 holds "422", as checked after start.
    for (int col = 1; col <= 4; ++col)
        for (int row = 1; row <= 12; ++row)
            figures::setCellOf(f.TCalibrazione, col, row, QStringLiteral("%1%2").arg(col).arg(row + 10));
    f.toperatore = QStringLiteral("Niccolò Bianchi");
    f.tnomecertificatore = "Banco Prove S.r.l.";
    f.User = "banco7";
    f.passw = "s3greta";
    f.H0 = "152";
    f.kmolla = "55";
    f.tRecupero = "1,021";
    f.NomeFileCertificato.clear();
    b.app.SerialPort = 3;
    b.app.UltimaPagina = 2;
    b.measure.inputs.UM = 1;
    b.presets = {1, 1, 2, 1};
    // Kept equal to the third preset, the head type, so the control and the preset agree.
    b.form.TipoTesta = 2;
    b.measure.constants.MCORRENTE = 15.25;
    b.measure.constants.MTENSIONE = 1.0875;
    b.measure.constants.OFFSETCORRENTE = -20;
    b.measure.zeroing.OFFSETF1 = 12.5;
    return b;
}

class ConfigWindow : public WindowTest {
protected:
    // Written with the window's version text and the fixture clock's regional settings, as the
    // window itself would write it. The file's lines are returned for comparison with what the
    // exit writes, or an empty list if the file cannot be read.
    QStringList writeConfig(const QString& name = "Skytorq.ini") {
        IniFile ini;
        benchconfig::write(ini, benchInUse(), TFSkytorq::versionText(), ts.clock.settings);
        EXPECT_TRUE(ini.save(path(name)));
        return readTextLines(path(name)).value_or(QStringList());
    }
};

TEST_F(ConfigWindow, AnOperatorsRoundTripReachesEveryControlAndWritesBackWhatWasRead) {
    const QStringList read = writeConfig();
    TFSkytorq& w = start();
    // The controls.
    EXPECT_EQ(w.ui.ALLARMPAR->cell(3, 6), "9000");
    EXPECT_EQ(w.ui.ALLARMPAR->cell(0, 7), "Tempo [s]");
    EXPECT_EQ(w.ui.TCalibrazione->cell(4, 12), "422");
    EXPECT_EQ(w.ui.toperatore->text(), QStringLiteral("Niccolò Bianchi"));
    EXPECT_EQ(w.ui.User->text(), "banco7");
    EXPECT_EQ(w.ui.passw->text(), "s3greta");
    // The password is shown in the control but masked.
    EXPECT_EQ(w.ui.passw->edit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.ui.H0->text(), "152");
    EXPECT_EQ(w.ui.UM->itemIndex(), 1);
    EXPECT_EQ(w.ui.PageControl1->currentIndex(), 2);
    EXPECT_EQ(w.ui.SerialChannel->currentIndex(), 3);
    EXPECT_EQ(w.ui.TipoTesta->currentIndex(), 2);
    EXPECT_EQ(w.ui.TipoCatena->currentIndex(), 1);
    // Shown with the regional comma and three decimals, while the state keeps 15.25.
    EXPECT_EQ(w.ui.tmcurrent->text(), "15,250");
    EXPECT_EQ(w.ui.SKMEASURES1->cell(1, 2), "12,50");
    // The state: limits from the alarm table, calibration constants, zeroing, interface.
    const measure::Limits& l = w.bench.measure.limits;
    EXPECT_EQ(l.DELTATENSIONE, 500);
    EXPECT_EQ(l.DELTACORRENTE, 300);
    EXPECT_EQ(l.AFORZAZMAX, 9000);
    EXPECT_EQ(l.AFORZAZMIN, -100);
    EXPECT_EQ(l.DELTATEMPO, 10);
    EXPECT_EQ(w.bench.measure.constants.MCORRENTE, 15.25);
    EXPECT_EQ(w.bench.measure.constants.OFFSETCORRENTE, -20);
    EXPECT_EQ(w.bench.measure.zeroing.OFFSETF1, 12.5);
    EXPECT_EQ(w.bench.measure.inputs.UM, 1);
    EXPECT_EQ(w.bench.measure.inputs.texts.kmolla, "55");

    w.ui.MenuItem16->trigger();
    ASSERT_EQ(ts.processExit.codes, std::vector<int>{0});
    const QStringList written = readTextLines(path("Skytorq.ini")).value_or(QStringList());
    // Same keys in the same order; the values differ only where the program rewrites them: the
    // certificate folder of this start, and the tare that the start-up's drone calculation sets.
    ASSERT_EQ(written.size(), read.size());
    for (int i = 0; i < read.size(); ++i) {
        if (read[i].startsWith("PercorsoCertificati=") || read[i].startsWith("PesoTara=")) {
            // Only the key must match on these two lines; the value is free.
            EXPECT_EQ(written[i].section('=', 0, 0), read[i].section('=', 0, 0));
            continue;
        }
        EXPECT_EQ(written[i], read[i]);
    }
    // The certificate folder is rewritten as the one under this test's folder, with native
    // separators.
    EXPECT_EQ(written.filter("PercorsoCertificati=").value(0),
              "PercorsoCertificati=" + QDir::toNativeSeparators(dir.path() + "/certificati/"));
    EXPECT_EQ(QFile::permissions(path("Skytorq.ini")) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST_F(ConfigWindow, ACommaConfigurationReadUnderAPointLocaleKeepsItsCalibration) {
    // A file holding only two comma keys, read below with English settings.
    ASSERT_TRUE(writeTextLines(path("Skytorq.ini"), {"[Bench]", "mCorrente=15,25", "mtensione=1,0875"}));
    ts.clock.settings = Regional::english();
    TFSkytorq& w = start();
    EXPECT_EQ(w.bench.measure.constants.MCORRENTE, 15.25);
    w.ui.MenuItem16->trigger();
    const IniFile ini = IniFile::load(path("Skytorq.ini"));
    // Written back with the point of the current settings.
    EXPECT_EQ(ini.value("Bench", "mCorrente").value_or(""), "15.25");
    EXPECT_EQ(ini.value("Bench", "mtensione").value_or(""), "1.0875");
}

TEST_F(ConfigWindow, TheFileIsReadWhateverItsLetterCaseAndWrittenBackUnderItsName) {
    writeConfig("skytorq.ini");
    TFSkytorq& w = start();
    EXPECT_EQ(w.ui.H0->text(), "152");
    w.ui.MenuItem16->trigger();
    // A single .ini file, the lower-case original, so the exit wrote no second file under the
    // default name.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.ini"}, QDir::Files, QDir::Name | QDir::IgnoreCase),
              QStringList{"skytorq.ini"});
}

TEST_F(ConfigWindow, ADamagedFileIsReportedAndKeptAsACopyBeforeTheExitRewritesIt) {
    // One text key, one out-of-range integer and one binary line, followed by a good H0 that must
    // still be read.
    const QByteArray damaged("[Bench]\r\nmCorrente=abc\r\nSerialPort=99\r\n\x01\x02\x03\xff\r\nH0=160\r\n");
    {
        QFile f(path("Skytorq.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    TFSkytorq& w = start();
    // A single message at start names both bad keys and the .bak copy.
    ASSERT_EQ(ts.dialogs.messages.size(), 1);
    EXPECT_TRUE(ts.dialogs.messages[0].contains("Bench/mCorrente"));
    EXPECT_TRUE(ts.dialogs.messages[0].contains("Bench/SerialPort"));
    EXPECT_TRUE(ts.dialogs.messages[0].contains(".bak"));
    EXPECT_EQ(w.ui.H0->text(), "160"); // what could be read is taken
    EXPECT_EQ(w.bench.measure.constants.MCORRENTE, 15.601);
    w.ui.MenuItem16->trigger();
    QFile copy(path("Skytorq.ini.bak"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy holds the original damaged bytes exactly, even after the exit has rewritten the
    // file.
    EXPECT_EQ(copy.readAll(), damaged);
    EXPECT_EQ(IniFile::load(path("Skytorq.ini")).value("Bench", "H0").value_or(""), "160");
}

TEST_F(ConfigWindow, SaveConfigAsksBeforeReplacingAndLoadConfigShowsTheTypes) {
    TFSkytorq& w = start();
    w.bench.form.H0 = "170";
    w.bench.presets.PTIPOMOLLA = 1;
    // inputAnswers supplies the file name that the save dialog asks for.
    ts.dialogs.inputAnswers = {QString("banco2.txt")}; // another extension becomes .ini
    w.ui.MenuItem13->trigger();
    ASSERT_TRUE(QFileInfo::exists(path("banco2.ini")));
    // No question is asked when the name is new.
    EXPECT_TRUE(ts.dialogs.questions.isEmpty());
    EXPECT_EQ(QFile::permissions(path("banco2.ini")) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    // The same name again: refused when the operator says no.
    w.bench.form.H0 = "180";
    ts.dialogs.inputAnswers = {QString("banco2")};
    // The operator refuses to replace the file, so the saved H0 stays 170 and not 180.
    ts.dialogs.questionAnswers = {false};
    w.ui.MenuItem13->trigger();
    EXPECT_EQ(ts.dialogs.questions.size(), 1);
    EXPECT_EQ(IniFile::load(path("banco2.ini")).value("Bench", "H0").value_or(""), "170");

    ts.dialogs.fileAnswers = {path("banco2.ini")};
    // MenuItem18 loads the file chosen through fileAnswers into both the controls and the presets.
    w.ui.MenuItem18->trigger();
    EXPECT_EQ(w.ui.H0->text(), "170");
    EXPECT_EQ(w.ui.TipoMolla->currentIndex(), 1);
    EXPECT_EQ(w.bench.presets.PTIPOMOLLA, 1);
}

} // namespace
