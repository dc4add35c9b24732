/*
 * Builds the left column into a LeftColumnUi: the bench picture with its two bubbles, four hidden
 * marks and their labels, the status grid, and the test panel with clock, buttons and a hidden
 * run-time field. Each helper creates its controls under the given parent. buildLeftColumn then
 * stacks picture, status and test panel top to bottom. The marks, their labels, the pause button
 * and the run panel start hidden, so other code must show them.
 */
#include "ui/left_column.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>

#include "ui/art/bench_picture.h"

namespace {

constexpr int bubbleSize = 16;
// Side of each red mark in picture pixels; the mark is centred on its cell point.
constexpr int markSize = 20;
const QColor markRed(0xe0, 0x20, 0x20);

// A hidden red circle centred on the cell point of `cell`; a cell at (100, 60) gives the geometry
// (90, 50, 20, 20).
Shape* mark(QWidget* picture, const char* name, int cell) {
    Shape* s = build::shape(picture, name, Shape::Kind::Circle, markRed);
    const QPoint c = art::BenchPicture::cell(cell);
    s->setGeometry(c.x() - markSize / 2, c.y() - markSize / 2, markSize, markSize);
    s->hide();
    return s;
}

// An empty, hidden, bold red label at a fixed rectangle of the picture; its text is set later.
QLabel* markLabel(QWidget* picture, const char* name, const QRect& where, Qt::Alignment align) {
    QLabel* l = build::label(picture, name, QString());
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // A palette, not a style sheet, so the colour scheme can still recolour the text.
    QPalette pal = l->palette();
    // Red set as the label's text colour, kept apart from the mark's own red.
    pal.setColor(QPalette::WindowText, QColor(0xc0, 0x10, 0x10));
    l->setPalette(pal);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setGeometry(where);
    l->hide();
    return l;
}

void buildPicture(LeftColumnUi& ui, QWidget* parent) {
    ui.Image1 = build::label(parent, "Image1", QString());
    ui.Image1->setPixmap(QPixmap::fromImage(art::benchPicture()));
    ui.Image1->setFixedSize(art::BenchPicture::size);

    // Both bubbles rest on the head's centre; the handlers move them 10 px per degree (level)
    // and 1 px per 5 gf (unbalance) from there.
    const QPoint rest = art::BenchPicture::centre - QPoint(bubbleSize / 2, bubbleSize / 2);
    // The bubbles are children of Image1, so their geometry is in picture pixels.
    ui.bolla = build::shape(ui.Image1, "bolla", Shape::Kind::Circle, QColor(0xc6, 0xe8, 0x3c));
    ui.bolla->setGeometry(QRect(rest, QSize(bubbleSize, bubbleSize)));
    ui.bolla->setToolTip(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Inclinazione piano")));
    ui.bolla2 = build::shape(ui.Image1, "bolla2", Shape::Kind::Circle, QColor(0x3c, 0x8c, 0xe6));
    ui.bolla2->setGeometry(QRect(rest, QSize(bubbleSize, bubbleSize)));
    ui.bolla2->setToolTip(
        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Spostamento del baricentro delle masse")));
    // Where both rest on the centre, the level bubble is the one to see.
    ui.bolla->raise();

    ui.Sha1 = mark(ui.Image1, "Sha1", 1);
    ui.Sha2 = mark(ui.Image1, "Sha2", 2);
    ui.Sha3 = mark(ui.Image1, "Sha3", 3);
    ui.Sha4 = mark(ui.Image1, "Sha4", 4);
    const QPoint c1 = art::BenchPicture::cell(1);
    const QPoint c2 = art::BenchPicture::cell(2);
    const QPoint c3 = art::BenchPicture::cell(3);
    // Starts 16 px right of cell 1's point and, 16 px high from y - 8, is centred on it
    // vertically.
    ui.lsha1 = markLabel(ui.Image1, "lsha1", QRect(c1.x() + 16, c1.y() - 8, 80, 16), Qt::AlignLeft);
    // Pinned 2 px from the picture's left edge, 34 px above cell 2's point.
    ui.lsha2 = markLabel(ui.Image1, "lsha2", QRect(2, c2.y() - 34, 80, 16), Qt::AlignLeft);
    // Right-aligned, ending 2 px from the picture's right edge (width - 82 + 80), 34 px above cell
    // 3's point.
    ui.lsha3 = markLabel(ui.Image1, "lsha3", QRect(art::BenchPicture::size.width() - 82, c3.y() - 34, 80, 16),
                         Qt::AlignRight);
    ui.lsha4 = markLabel(ui.Image1, "lsha4", QRect(8, 76, 80, 16), Qt::AlignLeft);
}

void buildStatus(LeftColumnUi& ui, QWidget* parent) {
    ui.StatoMacchina =
        build::panel(parent, "StatoMacchina", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Skytorq status")));
    ui.StatoMacchina->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* box = new QVBoxLayout(ui.StatoMacchina);
    // The top margin leaves one text line plus 8 px for the caption drawn at the panel's top.
    box->setContentsMargins(5, ui.StatoMacchina->fontMetrics().height() + 8, 5, 5);

    ui.SKSTATUS = build::grid(ui.StatoMacchina, "SKSTATUS", 2, 6, 1, 0);
    // The six captions fill column 0 from row 0, one per row, matching the six rows the height
    // below is sized for.
    ui.SKSTATUS->setColumnTexts(0, 0,
                                {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tensione banco [V]:")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Corrente banco [mA]:")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Eliche sulla testa [%]:")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Perdite testa [V]:")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Perdite testa [W]:")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Perdite testa [%]:"))});
    ui.SKSTATUS->setColumnWidth(0, 190);
    ui.SKSTATUS->horizontalHeader()->setStretchLastSection(true);
    ui.SKSTATUS->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.SKSTATUS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rowHeight = ui.SKSTATUS->verticalHeader()->defaultSectionSize();
    // Six rows plus the frame on both sides: with both scroll bars off, the grid shows all rows
    // with no empty space below, and a seventh row would be cut off.
    ui.SKSTATUS->setFixedHeight(6 * rowHeight + 2 * ui.SKSTATUS->frameWidth());
    box->addWidget(ui.SKSTATUS);
}

void buildTestPanel(LeftColumnUi& ui, QWidget* parent) {
    ui.Panel10 = build::panel(parent, "Panel10");
    auto* grid = new QGridLayout(ui.Panel10);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);

    // Wall clock: plain fields without captions, so their accessible names say what they show.
    ui.Tmisdata1 = build::named(new QLineEdit(ui.Panel10), "Tmisdata1");
    ui.Tmisdata1->setAccessibleName(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Data")));
    ui.tmisora1 = build::named(new QLineEdit(ui.Panel10), "tmisora1");
    ui.tmisora1->setAccessibleName(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Ora")));
    // Read-only and without focus: they only display, and tabbing skips them.
    for (QLineEdit* e : {ui.Tmisdata1, ui.tmisora1}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        e->setFocusPolicy(Qt::NoFocus);
    }
    grid->addWidget(ui.Tmisdata1, 0, 0, 1, 3);
    grid->addWidget(ui.tmisora1, 0, 3, 1, 3);

    ui.start = build::button(ui.Panel10, "start", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Start")));
    ui.endtest1 =
        build::button(ui.Panel10, "endtest1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Pausa")));
    ui.endtest = build::button(ui.Panel10, "endtest", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "End")));
    int col = 0;
    // Each button spans two of the grid's six columns in row 1: Start 0–1, Pause 2–3, End 4–5.
    for (QPushButton* b : {ui.start, ui.endtest1, ui.endtest}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setMinimumHeight(34);
        grid->addWidget(b, 1, col, 1, 2);
        col += 2;
    }
    // Pause makes sense only once a test has started.
    ui.endtest1->hide();

    ui.TestRun = build::panel(ui.Panel10, "TestRun");
    auto* run = new QHBoxLayout(ui.TestRun);
    run->setContentsMargins(8, 6, 8, 6);
    ui.tempotest = build::named(new QLineEdit(ui.TestRun), "tempotest");
    ui.tempotest->setAccessibleName(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tempo di test")));
    ui.tempotest->setReadOnly(true);
    ui.tempotest->setAlignment(Qt::AlignCenter);
    ui.tempotest->setFocusPolicy(Qt::NoFocus);
    QFont f = ui.tempotest->font();
    f.setBold(true);
    // The run time is drawn 1.4 times the default size, so it can be read from a distance.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    ui.tempotest->setFont(f);
    run->addWidget(ui.tempotest);
    ui.TestRun->hide();
    // The hidden run panel already holds row 2 across all six columns, so showing it shifts
    // nothing above.
    grid->addWidget(ui.TestRun, 2, 0, 1, 6);
}

} // namespace

void LeftColumnUi::buildLeftColumn(QWidget* page) {
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
    // The helpers create the blocks first; the addWidget order below alone sets their order on the
    // page.
    buildPicture(*this, page);
    buildStatus(*this, page);
    buildTestPanel(*this, page);
    // The test's controls right under the status they act on, with no gap to cross.
    box->addWidget(Image1, 0, Qt::AlignHCenter);
    box->addWidget(StatoMacchina);
    box->addWidget(Panel10);
    // The stretch takes the spare height, keeping the blocks packed at the top.
    box->addStretch(1);
}
