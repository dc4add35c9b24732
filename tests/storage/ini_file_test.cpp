// The INI format as the bench's configuration files use it.

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "common/ini_file.h"

namespace {

// Checks IniFile's reading, writing and encoding rules. FormatCases writes raw bytes to a file,
// loads it, and runs each Lookup, where an empty optional means the key must not be found. The
// other tests cover key order under setValue, Windows-1252 input saved back as UTF-8, the count of
// unreadable lines, line breaks in values flattened to one line, and a missing file loading as an
// empty configuration.
struct Lookup {
    const char* section;
    const char* key;
    std::optional<const char*> value; // empty: not found
};

struct FormatCase {
    const char* name;
    // Raw bytes, so bytes that are not UTF-8 reach the file unchanged.
    QByteArray bytes;
    std::vector<Lookup> lookups;
};

// Decodes as UTF-8, so the test's own literals such as "Rumorosità" compare with what was decoded
// from the file.
QString str(const char* s) {
    return QString::fromUtf8(s);
}

TEST(IniFile, FormatCases) {
    const std::vector<FormatCase> cases = {
        {"lookup ignores the case of sections and keys",
         "[Bench]\nSerialPort=COM3\n",
         {{"bench", "serialport", "COM3"}, {"BENCH", "SERIALPORT", "COM3"}}},
        {"CR LF and LF read alike",
         "[A]\r\nx=1\r\ny=2\r\n[B]\ny=3\n",
         {{"A", "x", "1"}, {"A", "y", "2"}, {"B", "y", "3"}}},
        {"comments are not keys",
         "; saved by the bench\n[A]\n;x=commented\n# y=commented\nz=1\n",
         {{"A", ";x", std::nullopt}, {"A", "x", std::nullopt}, {"A", "# y", std::nullopt}, {"A", "z", "1"}}},
        {"of a key written twice the first counts", "[A]\nk=first\nK=second\n", {{"A", "k", "first"}}},
        {"an empty value is a value", "[A]\nempty=\n", {{"A", "empty", ""}}},
        {"missing sections and keys are not found",
         "[A]\nk=1\n",
         {{"B", "k", std::nullopt}, {"A", "other", std::nullopt}}},
        {"a key before any section is dropped",
         "k=0\n[A]\nk=1\n",
         {{"A", "k", "1"}, {"", "k", std::nullopt}}},
        {"spaces around the equals sign are not part of key or value",
         "[A]\n  key = some value  \n",
         {{"A", "key", "some value"}}},
        {"a value may hold an equals sign", "[A]\nformula=a=b\n", {{"A", "formula", "a=b"}}},
        {"UTF-8 letters", "[Allarmi]\nRumorosit\xc3\xa0 max=80\n", {{"Allarmi", "Rumorosità max", "80"}}},
        {"Windows-1252 letters",
         "[Allarmi]\nRumorosit\xe0 max=80\nUnit\xe0=\x80 5\n",
         {{"Allarmi", "Rumorosità max", "80"}, {"Allarmi", "Unità", "€ 5"}}},
    };
    QTemporaryDir dir;
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("case.ini");
        QFile f(path);
        // The same path is reused with Truncate, so each case loads only its own bytes.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        const IniFile ini = IniFile::load(path);
        for (const Lookup& l : c.lookups) {
            SCOPED_TRACE(std::string(l.section) + "/" + l.key);
            const auto v = ini.value(str(l.section), str(l.key));
            if (l.value) {
                ASSERT_TRUE(v.has_value());
                EXPECT_EQ(*v, str(*l.value));
            } else {
                // The streamed message is only evaluated when the expectation fails, which is when
                // v does hold a value.
                EXPECT_FALSE(v.has_value()) << v->toStdString();
            }
        }
    }
}

TEST(IniFile, KeysKeepTheirOrderAndSettingAnExistingKeyKeepsItsPlace) {
    IniFile ini = IniFile::fromText("[B]\nz=1\na=2\n[A]\nm=3\n");
    // "b" and "A" match [B] and a=2 case-insensitively. The value changes in place, and the
    // original spellings B and a stay in the output.
    ini.setValue("b", "A", "20"); // another case: the same key
    ini.setValue("B", "new", "4");
    ini.setValue("C", "k", "5");
    // A new key goes to the end of its section, a new section goes to the end of the file, and
    // lines end in CR LF.
    EXPECT_EQ(ini.toText(), "[B]\r\nz=1\r\na=20\r\nnew=4\r\n[A]\r\nm=3\r\n[C]\r\nk=5\r\n");
}

TEST(IniFile, AWindows1252FileSurvivesARoundTripAndIsWrittenAsUtf8) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Skytorq.ini");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The literal is split because c, a and f are hex digits and would otherwise extend the
        // \x93 escape. The bytes 0x93 and 0x94 are Windows-1252 curly quotes, which become U+201C
        // and U+201D.
        f.write("[Allarmi]\r\nRumorosit\xe0 max=80\r\nNote=\x93"
                "caff\xe8\x94\r\n");
    }
    const IniFile first = IniFile::load(path);
    ASSERT_TRUE(first.save(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[Allarmi]\r\nRumorosit\xc3\xa0 max=80\r\nNote=\xe2\x80\x9c"
                                      "caff\xc3\xa8\xe2\x80\x9d\r\n"));
    const IniFile second = IniFile::load(path);
    EXPECT_EQ(second.value("Allarmi", QStringLiteral("Rumorosità max")), QStringLiteral("80"));
    EXPECT_EQ(second.value("Allarmi", "Note"), QStringLiteral("\u201Ccaffè\u201D"));
    // Saving and loading again loses nothing.
    EXPECT_EQ(second.toText(), first.toText());
}

TEST(IniFile, LinesThatAreNotIniAreCountedAndValuesStayOnOneLine) {
    const struct {
        const char* name;
        const char* text;
        int unreadable;
    } cases[] = {
        {"clean file with comments and blank lines", "; c\n\n[A]\n# c\nk=1\n", 0},
        {"a line without equals sign", "[A]\nk=1\ngarbage\n", 1},
        {"a key before any section", "k=0\n[A]\n", 1},
        {"an empty key", "[A]\n=1\n", 1},
        {"control characters of binary bytes", "[A]\nk=\x01\x02\n", 1},
        {"a cut section line", "[A\nk=1\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IniFile::fromText(QString::fromUtf8(c.text)).unreadableLines().size(), c.unreadable);
    }
    IniFile ini;
    // Each CR LF or LF inside a value becomes one space, giving "prima riga seconda terza".
    ini.setValue("A", "note", "prima riga\r\nseconda\nterza");
    ini.setValue("A", "after", "x");
    EXPECT_EQ(ini.toText(), "[A]\r\nnote=prima riga seconda terza\r\nafter=x\r\n");
    // Read back, the file still has exactly two keys, so the value did not split into extra lines.
    EXPECT_EQ(IniFile::fromText(ini.toText()).keys("a"), (QStringList{"note", "after"}));
}

TEST(IniFile, AMissingFileIsAnEmptyConfiguration) {
    const IniFile ini = IniFile::load("/nonexistent/Skytorq.ini");
    // A missing file gives empty text rather than an error.
    EXPECT_EQ(ini.toText(), QString());
}

} // namespace
