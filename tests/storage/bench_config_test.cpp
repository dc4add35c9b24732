// The bench configuration file: every key from the state and back, the order of the file,
// numbers under either separator, damaged files and the file's permissions.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/conversions.h"
#include "storage/bench_config.h"
#include "support/qt_print.h"

namespace {

// A bench whose every configuration value differs from its default.
Bench configured() {
    // Checks benchconfig's mapping between a Bench and an IniFile. It writes and reads back
    // through the ini text under Italian and English regional settings, checks the section and key
    // order of a written file, and checks that values which do not convert take their defaults and
    // are listed in badKeys. It also covers load and save on real files, including the .bak copy
    // and owner-only permissions, lookup of the file whatever its letter case, and Windows-1252
    // text. configured() moves each value it sets away from its default, so a key that is written
    // but not read, or read but not written, shows up as a mismatch.
    Bench b;
    figures::Form& f = b.form;
    f.H0 = "151";
    f.pesotesta = "1499";
    f.sfilter = "5";
    // Form values are kept as text, so this comma value must come back as the same string under
    // either separator.
    f.tRecupero = "1,02";
    f.kmolla = "51";
    f.tcodicemolla = "Inox";
    f.ncu1 = "-26";
    f.npesov2 = "17";
    f.toperatore = "Niccolò";
    f.passw = "segreta";
    f.tlogo = "Logo2.jpg";
    f.NomeFileCertificato = "Prova 7";
    f.PathFilesCertificati = "/banco/certificati/";
    // Each calibration cell holds col*100+row: for example column 3, row 7 holds "307". Every cell
    // is therefore unique, and a swapped row or column shows up.
    for (int col = 1; col <= 4; ++col)
        for (int row = 1; row <= 12; ++row)
            figures::setCellOf(f.TCalibrazione, col, row, QString::number(col * 100 + row));
    // Column 0 holds the row labels. Each cell gets "a" followed by its column and row: column 2,
    // row 5 holds "a25".
    for (int col = 0; col <= 3; ++col)
        for (int row = 1; row <= 7; ++row)
            figures::setCellOf(f.ALLARMPAR, col, row, QStringLiteral("a%1%2").arg(col).arg(row));
    b.app.TIPOLINGUA = 1;
    b.app.SerialPort = 5;
    b.app.UltimaPagina = 3;
    b.measure.inputs.UM = 1;
    b.presets = {1, 2, 3, 1};
    measure::Constants& k = b.measure.constants;
    // These doubles are compared with EXPECT_EQ after the round trip, so the written text must
    // parse back to exactly the same value.
    k.MCORRENTE = 15.25;
    k.MTENSIONE = 1.0875;
    k.OFFSETCORRENTE = -21;
    k.XXGOFFSET = 0.5;
    k.YYGOFFSET = -0.25;
    k.MF4 = 1.5;
    k.N0F4 = 12;
    b.measure.zeroing = {1.25, -2.5, 3.75, 4.125, 0, 0, 0, 0};
    return b;
}

TEST(BenchConfig, EveryKeyComesBackUnderEitherRegionalSeparator) {
    // The file is written under each separator but always read with English settings. The Italian
    // pass therefore shows that a comma is accepted whatever the reader's regional setting.
    for (const Regional& regional : {Regional::italian(), Regional::english()}) {
        SCOPED_TRACE(QString(regional.decimal).toStdString());
        const Bench written = configured();
        IniFile ini;
        benchconfig::write(ini, written, "v", regional);
        Bench b;
        // The ini goes through toText and fromText, so the parser runs and not just the in-memory
        // table.
        const ConfigRead r = benchconfig::read(IniFile::fromText(ini.toText()), b, Regional::english());
        EXPECT_FALSE(r.damaged()) << r.badKeys.join(",").toStdString();
        const figures::Form &f = b.form, &w = written.form;
        // One loop over pointers to members compares every string field of the form that
        // configured() sets.
        for (auto m : {&figures::Form::H0, &figures::Form::pesotesta, &figures::Form::sfilter,
                       &figures::Form::tRecupero, &figures::Form::kmolla, &figures::Form::tcodicemolla,
                       &figures::Form::ncu1, &figures::Form::npesov2, &figures::Form::toperatore,
                       &figures::Form::passw, &figures::Form::tlogo, &figures::Form::NomeFileCertificato})
            EXPECT_EQ(f.*m, w.*m);
        EXPECT_EQ(f.Tptesta, w.pesotesta); // the head weight read is also the weight taken
        EXPECT_EQ(f.TCalibrazione, w.TCalibrazione);
        EXPECT_EQ(f.ALLARMPAR, w.ALLARMPAR); // row labels included
        EXPECT_EQ(b.app.TIPOLINGUA, 1);
        EXPECT_EQ(b.app.SerialPort, 5);
        EXPECT_EQ(b.app.UltimaPagina, 3);
        EXPECT_EQ(b.measure.inputs.UM, 1);
        EXPECT_EQ(b.presets.PTIPOCATENA, 2);
        EXPECT_EQ(b.presets.PTIPOTESTA, 3);
        // configured() never sets TipoTesta, so the 3 here can only come from reading the
        // head-type preset.
        EXPECT_EQ(f.TipoTesta, 3);
        const measure::Constants& k = b.measure.constants;
        EXPECT_EQ(k.MCORRENTE, 15.25);
        EXPECT_EQ(k.MTENSIONE, 1.0875);
        EXPECT_EQ(k.OFFSETCORRENTE, -21);
        EXPECT_EQ(k.XXGOFFSET, 0.5);
        EXPECT_EQ(k.YYGOFFSET, -0.25);
        EXPECT_EQ(k.MF4, 1.5);
        EXPECT_EQ(k.N0F4, 12);
        const measure::Zeroing& z = b.measure.zeroing;
        EXPECT_EQ(z.OFFSETF1, 1.25);
        EXPECT_EQ(z.OFFSETF2, -2.5);
        EXPECT_EQ(z.OFFSETF3, 3.75);
        EXPECT_EQ(z.OFFSETF4, 4.125);
    }
}

TEST(BenchConfig, KeysAreWrittenInTheFileOrder) {
    IniFile ini;
    benchconfig::write(ini, configured(), "Skytorq 3", Regional::italian());
    EXPECT_EQ(ini.sectionNames(),
              (QStringList{"Bench", "Interface", "BenchWarning", "Operator", "Measure", "Server", "Colori"}));
    const QStringList bench = ini.keys("Bench");
    // 55 named keys, plus the 48 calibration cells of 4 columns by 12 rows.
    ASSERT_EQ(bench.size(), 55 + 48);
    EXPECT_EQ(bench.mid(0, 6),
              (QStringList{"VersioneSoftware", "SerialPort", "IndirizzoIp", "Porta", "TipoBase", "H0"}));
    EXPECT_EQ(bench.mid(21, 3), (QStringList{"PesoTesta", "DiametroTesta", "ForzaSensore"}));
    EXPECT_EQ(bench.mid(37, 4), (QStringList{"Filtro", "OffsetCorrente", "mCorrente", "mtensione"}));
    // The calibration table column by column: all rows of column 1 first.
    EXPECT_EQ(bench[55], "Calibrazione0101");
    // The key holds the row, then the column, each as two characters. Index 56 is row 2 of column
    // 1, index 55+12 is row 1 of column 2, and the last key is row 12, written 0C, of column 4.
    EXPECT_EQ(bench[56], "Calibrazione0201");
    EXPECT_EQ(bench[55 + 12], "Calibrazione0102");
    EXPECT_EQ(bench.last(), "Calibrazione0C04");
    EXPECT_EQ(ini.keys("Interface"), (QStringList{"Lingua", "UnitaMisura", "UltimaPagina"}));
    const QStringList alarms = ini.keys("BenchWarning");
    // 7 rows by 4 columns, label column 0 included.
    ASSERT_EQ(alarms.size(), 28);
    EXPECT_EQ(alarms.first(), "Allarm0100");
    EXPECT_EQ(alarms.last(), "Allarm0703");
    EXPECT_EQ(ini.keys("Operator").last(), "Password");
    EXPECT_EQ(ini.keys("Measure"),
              (QStringList{"OS1", "OS2", "OS3", "OS4", "UltimoCertificato", "PercorsoCertificati"}));
    EXPECT_EQ(ini.value("Bench", "mCorrente"), "15,25"); // the regional separator
    EXPECT_EQ(ini.value("Measure", "OS1"), "1,25");
    // A summary copy leaves the password out.
    IniFile summary;
    // With the last argument false the Password key is left out and so is the whole Server
    // section.
    benchconfig::write(summary, configured(), "Skytorq 3", Regional::italian(), false);
    EXPECT_FALSE(summary.keys("Operator").contains("Password"));
    EXPECT_FALSE(summary.sectionNames().contains("Server"));
}

TEST(BenchConfig, TheServiceAddressComesBackAndIsEmptyWhenMissing) {
    Bench b;
    b.app.ServerUrl = "https://service.example/skytorq/";
    IniFile ini;
    benchconfig::write(ini, b, "v", Regional::italian());
    // The Server section holds only this one key.
    EXPECT_EQ(ini.keys("Server"), QStringList{"ServerUrl"});
    Bench back;
    benchconfig::read(IniFile::fromText(ini.toText()), back, Regional::italian());
    EXPECT_EQ(back.app.ServerUrl, b.app.ServerUrl);
    // Spaces around a hand-edited address do not count; a file without the key sends nothing.
    benchconfig::read(IniFile::fromText("[Server]\nserverurl=  http://10.0.0.5/up  \n"), back,
                      Regional::italian());
    EXPECT_EQ(back.app.ServerUrl, "http://10.0.0.5/up");
    // The same Bench still holds the address from the read above. A file without the key must
    // clear it, not keep the old value.
    benchconfig::read(IniFile::fromText("[Bench]\n"), back, Regional::italian());
    EXPECT_EQ(back.app.ServerUrl, QString());
}

TEST(BenchConfig, ValuesThatDoNotConvertTakeTheirDefaultAndAreNamed) {
    struct Case {
        const char* name;
        const char* text;
        double mCorrente;
        QStringList bad;
    };
    // The reader default for mCorrente is 15.601. "1,575E1" reads as 15.75 even though the reader
    // is given English settings. In the SerialPort=40 case the bad key is named, while mCorrente=2
    // from the same file is still taken.
    const Case cases[] = {
        {"comma", "[Bench]\nmcorrente=15,75\n", 15.75, {}},
        {"point", "[bench]\nMCORRENTE=15.75\n", 15.75, {}},
        {"exponent", "[Bench]\nmCorrente=1,575E1\n", 15.75, {}},
        {"missing key: the default", "[Bench]\n", 15.601, {}},
        {"text", "[Bench]\nmCorrente=abc\n", 15.601, {"Bench/mCorrente"}},
        {"thousands separator", "[Bench]\nmCorrente=1.015,5\n", 15.601, {"Bench/mCorrente"}},
        {"empty", "[Bench]\nmCorrente=\n", 15.601, {"Bench/mCorrente"}},
        {"integer out of range", "[Bench]\nSerialPort=40\nmCorrente=2\n", 2, {"Bench/SerialPort"}},
        {"integer with decimals", "[Interface]\nLingua=0,5\n", 15.601, {"Interface/Lingua"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        const ConfigRead r =
            benchconfig::read(IniFile::fromText(QString::fromUtf8(c.text)), b, Regional::english());
        EXPECT_EQ(b.measure.constants.MCORRENTE, c.mCorrente);
        EXPECT_EQ(r.badKeys, c.bad);
    }
}

TEST(BenchConfig, InterfaceDefaultsAndTheLastPage) {
    const struct {
        const char* text;
        int language, units, page;
    } cases[] = {
        {"[Bench]\nH0=1\n", 0, 0, 0},
        {"[Interface]\nLingua=1\nUnitaMisura=1\nUltimaPagina=4\n", 1, 1, 4},
        {"[Interface]\nUltimaPagina=7\n", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Bench b;
        // The language starts at 1, so the first case shows that a file without an Interface
        // section resets it to 0. In the third case, page 7 falls back to 0.
        b.app.TIPOLINGUA = 1;
        benchconfig::read(IniFile::fromText(QString::fromUtf8(c.text)), b, Regional());
        EXPECT_EQ(b.app.TIPOLINGUA, c.language);
        EXPECT_EQ(b.measure.inputs.UM, c.units);
        EXPECT_EQ(b.app.UltimaPagina, c.page);
    }
}

TEST(BenchConfig, GarbageLoadsDefaultsAndIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Skytorq.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The array holds a NUL in the middle, so it is written with an explicit length, sizeof minus
    // the terminator, rather than as a C string that would stop at the NUL.
    static const char bytes[] = "[Bench]\nmCorrente=17\x00\x01\x02\xff\xfe garbage\nH0=";
    f.write(bytes, sizeof(bytes) - 1);
    f.close();
    Bench b;
    const ConfigRead r = benchconfig::load(path, b, Regional());
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.damaged());
    // Both the cut line and the binary bytes count against the file. The final "H0=" has no
    // newline, yet it is still read.
    EXPECT_FALSE(r.unreadableLines.isEmpty());
    EXPECT_EQ(b.measure.constants.MCORRENTE, 15.601); // the cut line is not a value
    EXPECT_EQ(b.form.H0, "");                         // an empty value is a value
}

TEST(BenchConfig, SaveIsOwnerOnlyAndKeepsACopyOfADamagedFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Skytorq.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Control bytes in a value make the file damaged. That is the case where save must first keep
    // the old bytes as a .bak copy.
    f.write("[Bench]\nmCorrente=\x01\x02\n");
    f.close();
    ASSERT_TRUE(benchconfig::save(path, configured(), "v", Regional(), true));
    QFile copy(path + ".bak");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("[Bench]\nmCorrente=\x01\x02\n"));
    // Group and other read and write bits must be clear on both the new file and the copy.
    for (const QString& p : {path, path + ".bak"})
        EXPECT_EQ(QFile::permissions(p) & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                           QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions());
    Bench b;
    // The saved file reads back clean and includes the password, unlike a summary copy.
    EXPECT_FALSE(benchconfig::load(path, b, Regional()).damaged());
    EXPECT_EQ(b.form.passw, "segreta");
}

TEST(BenchConfig, TheFileIsFoundWhateverItsLetterCase) {
    QTemporaryDir dir;
    // With no file present, the path with the requested name is returned.
    EXPECT_EQ(benchconfig::findFile(dir.path(), "Skytorq.ini"), QDir(dir.path()).filePath("Skytorq.ini"));
    QFile f(QDir(dir.path()).filePath("skytorq.INI"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Once "skytorq.INI" exists, that file's own name is returned rather than the requested
    // spelling.
    EXPECT_EQ(benchconfig::findFile(dir.path(), "Skytorq.ini"), QDir(dir.path()).filePath("skytorq.INI"));
}

TEST(BenchConfig, Windows1252TextSurvives) {
    Bench b;
    benchconfig::read(
        IniFile::fromText(decodeText("[Operator]\nOperatore=Niccol\xf2\nAzienda=Qualit\xe0 S.r.l.\n")), b,
        Regional());
    EXPECT_EQ(b.form.toperatore, QStringLiteral("Niccolò"));
    EXPECT_EQ(b.form.tnomecertificatore, QStringLiteral("Qualità S.r.l."));
    IniFile out;
    benchconfig::write(out, b, "v", Regional());
    // The UTF-8 form of ò must appear exactly once, for the operator's name.
    EXPECT_EQ(out.toText().toUtf8().count("Niccol\xc3\xb2"), 1); // written as UTF-8
}

} // namespace
