/*
 * Builds the measurement page: a history table over a HistoryModel at the top, and under it a
 * panel of test details in three columns plus a note row. The table's widths come from its titles
 * and sample values rather than its rows, its rows have a fixed height, and a delegate paints
 * column 0 in the button colour. The detail panel aligns its captions across all three columns and
 * gives date, time and endurance a minimum width.
 */
#include "ui/page_misure.h"

#include <algorithm>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

// Column 0 of the history is a fixed column: it is drawn like the titles.
class FixedColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills the option first, and only the background is changed afterwards, so
    // text, font and selection still come from the model and the style. Any other column is drawn
    // normally.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == 0) option->backgroundBrush = option->palette.button();
    }
};

// Works like build::edit, but also sets the read-only state when the field is created.
LabeledEdit* field(QWidget* parent, const char* name, const QString& caption, bool readOnly,
                   const QString& text = QString()) {
    LabeledEdit* e = build::edit(parent, name, caption, text);
    e->setReadOnly(readOnly);
    return e;
}

} // namespace

void MisurePageUi::buildMisurePage(QWidget* page) {
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(6);

    // The model is parented to the page, which owns it along with the view.
    GstoricoModel = build::named(new HistoryModel(page), "GstoricoModel");
    Gstorico = build::named(new QTableView(page), "Gstorico");
    Gstorico->setModel(GstoricoModel);
    // The delegate is parented to the view, so it lives exactly as long as the table.
    Gstorico->setItemDelegateForColumn(0, new FixedColumnDelegate(Gstorico));
    // Cells and titles share one font, so the width estimates below hold for both.
    QFont cells(QStringLiteral("Arial"));
    cells.setPixelSize(13);
    Gstorico->setFont(cells);
    Gstorico->horizontalHeader()->setFont(cells);
    Gstorico->horizontalHeader()->setMinimumSectionSize(20);
    Gstorico->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Gstorico->horizontalHeader()->setHighlightSections(false);
    // Each column as wide as its title or its widest likely value, whichever is wider; the cause
    // takes the rest, so the table fills its area. Sizing to the rows themselves would read all
    // of a long history.
    {
        const QFontMetrics m(cells);
        // One sample per column, in column order from 0 with the time first; the comma is the
        // decimal separator. Only the first 11 columns are sized here.
        const QStringList widest = {
            QStringLiteral("23:59:59"), QStringLiteral("999999"), QStringLiteral("-99999"),
            QStringLiteral("-99999"),   QStringLiteral("-99999"), QStringLiteral("99,9"),
            QStringLiteral("999,9"),    QStringLiteral("9999,9"), QStringLiteral("9999"),
            QStringLiteral("99,99"),    QStringLiteral("9999")};
        for (int c = 0; c < widest.size(); ++c) {
            const QString title = GstoricoModel->headerData(c, Qt::Horizontal).toString();
            // The width is the wider of title and sample, plus 18 px of padding. For example, a 40
            // px title over the 55 px "23:59:59" gives 73 px.
            Gstorico->setColumnWidth(c, std::max(m.horizontalAdvance(title), m.horizontalAdvance(widest[c])) +
                                            18);
        }
        Gstorico->horizontalHeader()->setStretchLastSection(true);
    }
    // Fixed row heights keep a history of many thousand rows quick to scroll.
    Gstorico->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font height plus 6 px; in Fixed mode no row is measured from its content.
    Gstorico->verticalHeader()->setDefaultSectionSize(QFontMetrics(cells).height() + 6);
    Gstorico->verticalHeader()->hide();
    Gstorico->setWordWrap(false);
    Gstorico->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Gstorico->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Editing starts on a double click, the edit key or any typed key, wherever the model allows
    // it.
    Gstorico->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    // The menu is requested through the customContextMenuRequested signal rather than built from
    // actions.
    Gstorico->setContextMenuPolicy(Qt::CustomContextMenu);
    box->addWidget(Gstorico, 1);

    Panel9 = build::panel(page, "Panel9");
    box->addWidget(Panel9);
    auto* g = new QVBoxLayout(Panel9);
    g->setContentsMargins(6, 6, 6, 6);
    g->setSpacing(4);

    // Date, time and endurance are read-only; the two noise fields start at "0" and can be edited.
    tmisdata = field(Panel9, "tmisdata", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Data")), true);
    tmisora = field(Panel9, "tmisora", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Ora")), true);
    Autonomia1 = field(Panel9, "Autonomia1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Autonomia")), true);
    auto* frameLabel = new QLabel(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Perdite frame [%]")), Panel9);
    tperditaframe1 = build::named(new QLineEdit(Panel9), "tperditaframe1");
    tperditaframe1->setReadOnly(true);
    // tperditaframe1 is a plain line edit, so its caption is a separate label linked as buddy and
    // placed by hand in frameRow.
    frameLabel->setBuddy(tperditaframe1);
    Rumore = field(Panel9, "Rumore", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Rumorosità")), false,
                   QStringLiteral("0"));
    Rumore1 = field(Panel9, "Rumore1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Rumorosità max")), false,
                    QStringLiteral("0"));
    UMN40 = build::label(Panel9, "UMN40", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "db")));
    UMN41 = build::label(Panel9, "UMN41", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "db")));
    tmisnota =
        field(Panel9, "tmisnota", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Nota dell'operatore")), false);
    Button1 = build::button(Panel9, "Button1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Grafici")));

    // The captions line up on the longest, whether the columns stand side by side or stack.
    build::alignLabels({tmisdata->label(), Rumore->label(), tmisnota->label(), tmisora->label(),
                        Rumore1->label(), Autonomia1->label(), frameLabel});
    auto* frameRow = new QHBoxLayout;
    frameRow->setSpacing(4);
    frameRow->addWidget(frameLabel);
    frameRow->addWidget(tperditaframe1, 1);
    auto* noise = new QHBoxLayout;
    noise->setSpacing(4);
    noise->addWidget(Rumore, 1);
    noise->addWidget(UMN40);
    auto* noiseMax = new QHBoxLayout;
    noiseMax->setSpacing(4);
    noiseMax->addWidget(Rumore1, 1);
    noiseMax->addWidget(UMN41);

    // The date, time and endurance always show whole: on a narrow page their three columns stand
    // one under the other.
    for (LabeledEdit* e : {tmisdata, tmisora, Autonomia1}) {
        const QFontMetrics m(e->edit()->font());
        // "00 Mmm 0000" is the sample used for the widest expected text; the extra 12 px covers
        // the frame and margins.
        e->edit()->setMinimumWidth(m.horizontalAdvance(QStringLiteral("00 Mmm 0000")) + 12);
    }
    auto* columns = build::named(new Columns(Panel9), "Panel9Columns");
    columns->setSpacing(8);
    // Each pair makes one column, with a read-only field on top and a noise or frame-loss row
    // under it. Stretch 1 gives the three columns equal shares of the width.
    const std::pair<LabeledEdit*, QLayout*> pairs[] = {
        {tmisdata, noise}, {tmisora, noiseMax}, {Autonomia1, frameRow}};
    for (const auto& [top, bottom] : pairs) {
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(top);
        column->addLayout(bottom);
        columns->addLayout(column, 1);
    }
    auto* note = new QHBoxLayout;
    note->setSpacing(8);
    // The note takes all the free width, and the chart button sits at its right.
    note->addWidget(tmisnota, 1);
    note->addWidget(Button1);
    g->addWidget(columns);
    g->addLayout(note);
}
