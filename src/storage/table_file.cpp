#include "storage/table_file.h"

#include <algorithm>
#include <QStringDecoder>

#include "common/text_file.h"

namespace tablefile {

namespace {
const QByteArray kCount = "Numero righe: ";
} // namespace

QByteArray write(const QString& fileName, const HistoryModel& history, int rows) {
    rows = std::clamp(rows, 0, history.dataRowCount());
    QByteArray out;
    out.reserve(64 + qsizetype(rows) * 128);
    out += kHeader.toUtf8() + "\r\n";
    out += "Nome file: " + fileName.toUtf8() + "\r\n";
    out += kCount + QByteArray::number(rows + 1) + "\r\n";
    for (int r = 1; r <= rows; ++r) {
        out += history.packedRow(r);
        out += "\t\r\n";
    }
    return out;
}

Table read(QByteArrayView bytes) {
    Table t;
    // Files of Windows editors and older programs may be Windows-1252; the model keeps UTF-8.
    QByteArray utf8;
    QStringDecoder check(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)check.decode(bytes);
    if (check.hasError()) {
        utf8 = decodeText(bytes).toUtf8();
        bytes = utf8;
    }
    std::vector<QByteArrayView> lines;
    lines.reserve(size_t(bytes.size() / 100 + 4));
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r')) line.chop(1);
        lines.push_back(line);
        start = end + 1;
    }
    if (lines.empty() || lines[0] != kHeader.toUtf8()) {
        t.error = QStringLiteral("not a table file: the first line is not \"%1\"").arg(kHeader);
        return t;
    }
    const QByteArrayView countLine = lines.size() > 2 ? lines[2] : QByteArrayView();
    bool ok = countLine.startsWith(kCount);
    const qlonglong count = ok ? countLine.sliced(kCount.size()).trimmed().toLongLong(&ok) : 0;
    const qsizetype present = qsizetype(lines.size()) - 3;
    // Ours announce rows + 1; older files P with P - 1 rows: either way count - 1 rows at least.
    if (!ok || count < 1 || count > 65535 || present < count - 1) {
        t.error =
            ok && count >= 1 && count <= 65535
                ? QStringLiteral("the file announces %1 rows and holds %2").arg(count - 1).arg(present)
                : QStringLiteral("line 3 is not a row count of 1 to 65535: \"%1\"")
                      .arg(QString::fromUtf8(countLine.first(std::min<qsizetype>(60, countLine.size()))));
        return t;
    }
    // A file that holds as many rows as it announces (a foreign writer) keeps them all, up to what a
    // history holds: a 65535th row is left in the file, as the older readers (count - 1) leave it.
    const qsizetype rows = std::min<qsizetype>({present, count, HistoryModel::MaxDataRows});
    t.rows.reserve(size_t(rows));
    for (qsizetype i = 0; i < rows; ++i) {
        QByteArrayView line = lines[size_t(i + 3)];
        if (line.endsWith('\t')) line.chop(1); // every cell is followed by TAB
        // Eleven cells end at a TAB; the last is the rest of the line, its TABs made spaces.
        QByteArray row;
        row.reserve(line.size() + 12);
        int tabs = 0;
        for (const char c : line) {
            if (c == '\t' && tabs++ >= HistoryModel::Columns - 1) {
                row += ' ';
                continue;
            }
            row += c;
        }
        for (; tabs < HistoryModel::Columns - 1; ++tabs)
            row += '\t';
        t.rows.push_back(std::move(row));
    }
    return t;
}

QStringList csvTitles() {
    return {QStringLiteral("Data e ora"), QStringLiteral("Sec"),     QStringLiteral("Forza Z"),
            QStringLiteral("Forza X"),    QStringLiteral("Forza Y"), QStringLiteral("Tensione"),
            QStringLiteral("Corrente"),   QStringLiteral("Potenza"), QStringLiteral("Pot.spec."),
            QStringLiteral("SKI"),        QStringLiteral("Perdite"), QStringLiteral("Causa")};
}

QByteArray csv(const HistoryModel& history) {
    QByteArray out = csvTitles().join(QLatin1Char('\t')).toUtf8() + "\r\n";
    for (int r = 1; r <= history.dataRowCount(); ++r) {
        out += history.packedRow(r);
        out += "\r\n";
    }
    return out;
}

} // namespace tablefile
