// The CSV export's round trip: arbitrary cell texts into the history, the export split back into
// lines and cells. Properties: one line per row, 12 cells per line, each cell the text that was
// put in with the characters that would break the table (TAB, CR, LF) turned into spaces.

#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_check.h"
#include "storage/table_file.h"

namespace {
QString flattened(QString text) {
    for (const char c : {'\t', '\r', '\n'})
        text.replace(QLatin1Char(c), QLatin1Char(' '));
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    HistoryModel model;
    std::vector<QStringList> rows;
    while (in.remaining_bytes() > 0 && rows.size() < 64) {
        QStringList cells;
        const int n = in.ConsumeIntegralInRange(0, HistoryModel::Columns + 2);
        for (int c = 0; c < n; ++c)
            cells << QString::fromUtf8(in.ConsumeRandomLengthString(40));
        if (in.ConsumeBool() && !rows.empty()) {
            // Cells written one at a time, as the grid's editor does.
            const int r = in.ConsumeIntegralInRange(1, int(rows.size()));
            for (int c = 0; c < std::min<int>(n, HistoryModel::Columns); ++c) {
                model.setCell(c, r, cells[c]);
                rows[size_t(r - 1)][c] = cells[c];
            }
            continue;
        }
        model.appendRow(cells);
        while (cells.size() < HistoryModel::Columns)
            cells << QString();
        rows.push_back(cells.mid(0, HistoryModel::Columns));
    }

    const QByteArray csv = tablefile::csv(model);
    FUZZ_CHECK(csv.endsWith("\r\n"));
    const QList<QByteArray> lines = csv.first(csv.size() - 2).split('\n');
    FUZZ_CHECK(size_t(lines.size()) == rows.size() + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        QByteArray line = lines[qsizetype(r + 1)];
        if (r + 1 < rows.size()) {
            FUZZ_CHECK(line.endsWith('\r'));
            line.chop(1);
        }
        const QStringList cells = QString::fromUtf8(line).split(QLatin1Char('\t'));
        FUZZ_CHECK(cells.size() == HistoryModel::Columns);
        for (int c = 0; c < HistoryModel::Columns; ++c) {
            FUZZ_CHECK(cells[c] == flattened(rows[r][c]));
            FUZZ_CHECK(model.cell(c, int(r + 1)) == flattened(rows[r][c]));
        }
    }
    return 0;
}
