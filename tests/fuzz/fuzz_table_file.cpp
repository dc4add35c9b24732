// The table file (.skt) reader: arbitrary bytes as a table file. Properties: a table that was
// read holds rows of exactly 12 cells that the history keeps, and writing it gives a file that
// reads back to the same rows.

#include <algorithm>
#include <cstdint>

#include "fuzz_check.h"
#include "storage/table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    tablefile::Table t = tablefile::read(bytes);
    if (!t.error.isEmpty()) {
        FUZZ_CHECK(t.rows.empty());
        return 0;
    }
    FUZZ_CHECK(t.rows.size() <= size_t(HistoryModel::MaxDataRows));
    for (const QByteArray& row : t.rows) {
        FUZZ_CHECK(row.count('\t') == HistoryModel::Columns - 1);
        FUZZ_CHECK(!row.contains('\n'));
    }
    const std::vector<QByteArray> rows = t.rows;
    HistoryModel model;
    model.replaceRows(std::move(t.rows));
    FUZZ_CHECK(size_t(model.dataRowCount()) == rows.size());
    for (int r = 1; r <= model.dataRowCount(); ++r)
        FUZZ_CHECK(model.rowTexts(r).size() == HistoryModel::Columns);

    const QByteArray file = tablefile::write(QStringLiteral("fuzz.skt"), model, model.dataRowCount());
    const tablefile::Table back = tablefile::read(file);
    FUZZ_CHECK(back.error.isEmpty());
    FUZZ_CHECK(back.rows == rows);
    return 0;
}
