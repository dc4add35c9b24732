// The test record summary (.skr) reader: arbitrary bytes as a summary file. Properties: what was
// read is written and read back to the same summary, and the password never travels.

#include <cstdint>

#include "common/text_file.h"
#include "fuzz_check.h"
#include "storage/record_summary.h"

namespace {
QString summaryText(const Bench& bench, const RecordDisplays& shown) {
    IniFile ini;
    recordsummary::write(ini, bench, shown, QStringLiteral("v"), Regional::italian());
    return ini.toText();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Bench bench;
    RecordDisplays shown;
    (void)recordsummary::read(IniFile::fromText(decodeText(bytes)), bench, shown);
    bench.form.passw = QStringLiteral("do-not-travel");
    const QString text = summaryText(bench, shown);
    FUZZ_CHECK(!text.contains(QStringLiteral("do-not-travel")));

    Bench back;
    RecordDisplays backShown;
    const SummaryRead found = recordsummary::read(IniFile::fromText(text), back, backShown);
    FUZZ_CHECK(found.customer && found.drone && found.certificate);
    back.form.passw = bench.form.passw;
    FUZZ_CHECK(summaryText(back, backShown) == text);
    return 0;
}
