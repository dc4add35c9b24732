/*
 * Keeps the history grid's rows as packed UTF-8 byte arrays of TAB-separated fields and serves
 * them two ways: as string-grid cells, where row 0 holds the titles and data starts at row 1, and
 * as a Qt table model whose row i is grid row i + 1. Every write goes through `pack`, which cleans
 * each text and joins exactly 12 fields, so a stored row has 11 TABs. Reads split a row only when
 * needed, through `field` or `rowTexts`. Row insertions and removals are wrapped in the matching
 * begin/end calls so an attached view stays in step, and edits emit dataChanged or
 * headerDataChanged.
 */
#include "testrun/history_model.h"

#include <algorithm>

namespace {
constexpr char Sep = '\t';

// TAB separates the cells of a row; CR and LF end rows in the table file and the export. A cell
// holding any of them (typed into the grid, pasted) would shift or split the row there.
QString cleaned(const QString& text) {
    // Catches the three characters that would break a row apart; each becomes a single space, so a
    // cell typed as "a", TAB, "b" is stored as "a b".
    const auto breaks = [](QChar c) {
        return c == QLatin1Char(Sep) || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    // A clean text, the usual case, is returned without copying its characters.
    if (std::none_of(text.begin(), text.end(), breaks)) return text;
    QString t = text;
    std::replace_if(t.begin(), t.end(), breaks, QLatin1Char(' '));
    return t;
}

// Twelve empty fields, which is Columns - 1 separators with nothing between them; built once and
// shared by every row that setGridRowCount adds.
const QByteArray& emptyRow() {
    static const QByteArray row(HistoryModel::Columns - 1, Sep);
    return row;
}
} // namespace

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent), titles_(italianTitles()) {}

QStringList HistoryModel::italianTitles() {
    // QT_TRANSLATE_NOOP only marks the Italian texts for extraction under the Skytorq context; the
    // strings returned here are the Italian ones.
    return {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Data ora")),
            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Secondi")),
            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza Z")),
            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza X")),
            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza Y")),
            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tensione")),
            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Corrente")),
            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Potenza")),
            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Pot.spec.")),
            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Isk")),
            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Perd.")),
            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Causa"))};
}

void HistoryModel::setTitles(const QStringList& titles) {
    // Missing titles become empty and extra ones are ignored; titles_ has held 12 entries since
    // the constructor, so the index stays in range.
    for (int c = 0; c < Columns; ++c)
        titles_[c] = c < titles.size() ? titles[c] : QString();
    emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
}

QByteArray HistoryModel::pack(const QStringList& texts) {
    QString joined;
    for (int c = 0; c < Columns; ++c) {
        if (c > 0) joined += QLatin1Char(Sep);
        // Texts past column 11 are dropped and missing ones leave empty fields, so three texts
        // pack as "a", "b" and "c" joined by TABs, followed by nine more TABs.
        if (c < texts.size()) joined += cleaned(texts[c]);
    }
    QByteArray row = joined.toUtf8();
    row.squeeze(); // the conversion reserves room for three bytes a character
    return row;
}

QByteArray HistoryModel::field(const QByteArray& row, int col) {
    qsizetype start = 0;
    // Skips col separators: for "a", TAB, "b", TAB, "c" and col 2 the search stops after the
    // second TAB at offset 4 and returns "c"; a row with too few TABs gives an empty field.
    for (int c = 0; c < col; ++c) {
        start = row.indexOf(Sep, start);
        if (start < 0) return {};
        ++start;
    }
    qsizetype end = row.indexOf(Sep, start);
    if (end < 0) end = row.size();
    return row.mid(start, end - start);
}

bool HistoryModel::isDataCell(int col, int row) const {
    return col >= 0 && col < Columns && row >= 1 && row <= dataRowCount();
}

void HistoryModel::setGridRowCount(int n) {
    // Grid rows include the title row, so n = 5 means 4 data rows; an n of 0 or below is treated
    // as 1, an empty history.
    const int want = std::max(n, 1) - 1;
    const int have = dataRowCount();
    if (want < have) {
        beginRemoveRows({}, want, have - 1);
        rows_.resize(want);
        endRemoveRows();
    } else if (want > have) {
        beginInsertRows({}, have, want - 1);
        rows_.resize(want, emptyRow());
        endInsertRows();
    }
}

QString HistoryModel::cell(int col, int row) const {
    if (row == 0) return col >= 0 && col < Columns ? titles_[col] : QString();
    if (!isDataCell(col, row)) return {};
    return QString::fromUtf8(field(rows_[row - 1], col));
}

void HistoryModel::setCell(int col, int row, const QString& text) {
    if (row == 0) {
        if (col < 0 || col >= Columns || titles_[col] == text) return;
        titles_[col] = text;
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    if (!isDataCell(col, row)) return;
    // The whole row is unpacked, changed and packed again, which also cleans the new text; an
    // unchanged text emits no signal.
    QStringList texts = rowTexts(row);
    if (texts[col] == text) return;
    texts[col] = text;
    rows_[row - 1] = pack(texts);
    const QModelIndex i = index(row - 1, col);
    emit dataChanged(i, i);
}

QStringList HistoryModel::rowTexts(int row) const {
    if (row == 0) return titles_;
    if (!isDataCell(0, row)) return {};
    QStringList texts = QString::fromUtf8(rows_[row - 1]).split(QLatin1Char(Sep));
    // Pads to 12 texts so callers can index any column, even when the packed row has fewer fields.
    while (texts.size() < Columns)
        texts << QString();
    return texts;
}

void HistoryModel::setRowTexts(int row, const QStringList& texts) {
    if (row == 0) {
        setTitles(texts);
        return;
    }
    if (!isDataCell(0, row)) return;
    rows_[row - 1] = pack(texts);
    emit dataChanged(index(row - 1, 0), index(row - 1, Columns - 1));
}

int HistoryModel::appendRow(const QStringList& texts) {
    const int r = dataRowCount();
    beginInsertRows({}, r, r);
    rows_.push_back(pack(texts));
    endInsertRows();
    // Returns the grid row: with 4 data rows the new one is model row 4 and grid row 5.
    return r + 1;
}

bool HistoryModel::removeGridRow(int row) {
    if (!isDataCell(0, row)) return false;
    beginRemoveRows({}, row - 1, row - 1);
    rows_.erase(rows_.begin() + (row - 1));
    endRemoveRows();
    return true;
}

void HistoryModel::clear() {
    if (rows_.empty()) return;
    beginResetModel();
    rows_.clear();
    // Also releases the vector's buffer; an already empty history returns early without a model
    // reset.
    rows_.shrink_to_fit();
    endResetModel();
}

void HistoryModel::replaceRows(std::vector<QByteArray> rows) {
    beginResetModel();
    // The rows are taken as they are, neither repacked nor cleaned, and the view sees one reset
    // instead of an insert for each row.
    rows_ = std::move(rows);
    endResetModel();
}

qsizetype HistoryModel::storedBytes() const {
    // Counts the vector's slots plus each row's allocated bytes, which the squeeze in pack keeps
    // close to the text length.
    qsizetype n = static_cast<qsizetype>(rows_.capacity() * sizeof(QByteArray));
    for (const QByteArray& r : rows_)
        n += r.capacity();
    return n;
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : dataRowCount();
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Numbers line up on their last digit; the time of day and the cause read from the left.
    if (role == Qt::TextAlignmentRole) {
        const bool words = index.column() == 0 || index.column() == Columns - 1;
        // Column 0 (the time) and column 11 (the cause) are left aligned; the other ten are right
        // aligned.
        return QVariant::fromValue(Qt::AlignVCenter | (words ? Qt::AlignLeft : Qt::AlignRight));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return cell(index.column(), index.row() + 1);
}

bool HistoryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    setCell(index.column(), index.row() + 1, value.toString());
    return true;
}

Qt::ItemFlags HistoryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Column 0 is the grid's fixed column: shown like a title, not typed into.
    if (index.column() > 0) f |= Qt::ItemIsEditable;
    return f;
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < Columns ? titles_[section] : QVariant();
    // The vertical header numbers follow the grid rows, so model row 0 is shown as 1.
    return section + 1;
}
