// The INI reader and the bench configuration on top of it: arbitrary bytes as Skytorq.ini.
// Properties: what was read is written back and read again unchanged (text and values), and a
// configuration the program wrote reads back with no value refused.

#include <cstdint>

#include "common/ini_file.h"
#include "common/text_file.h"
#include "fuzz_check.h"
#include "storage/bench_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const IniFile ini = IniFile::fromText(decodeText(bytes));
    const QString text = ini.toText();
    const IniFile again = IniFile::fromText(decodeText(text.toUtf8()));
    FUZZ_CHECK(again.toText() == text);
    FUZZ_CHECK(again.unreadableLines().isEmpty());
    for (const QString& section : ini.sectionNames())
        for (const QString& key : ini.keys(section))
            FUZZ_CHECK(again.value(section, key) == ini.value(section, key));

    // The configuration's keys live in these sections; other texts need not go through it (a
    // configuration read and written twice is slow beside the INI itself).
    bool configuration = false;
    for (const char* name : {"Measure", "Bench", "Interface", "BenchWarning", "Operator"})
        configuration = configuration || !ini.keys(QString::fromLatin1(name)).isEmpty();
    if (!configuration) return 0;

    const Regional regional = Regional::italian();
    Bench bench;
    (void)benchconfig::read(ini, bench, regional);
    IniFile written;
    benchconfig::write(written, bench, QStringLiteral("v"), regional);
    Bench back;
    const ConfigRead report = benchconfig::read(IniFile::fromText(written.toText()), back, regional);
    FUZZ_CHECK(report.badKeys.isEmpty());
    FUZZ_CHECK(report.unreadableLines.isEmpty());
    IniFile rewritten;
    benchconfig::write(rewritten, back, QStringLiteral("v"), regional);
    FUZZ_CHECK(rewritten.toText() == written.toText());
    return 0;
}
