#include "ui/page_baricentro.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "ui/art/compass_rose.h"
#include "ui/art/rose_view.h"

namespace {

constexpr int markerSize = 18;

// Large read-only display; it sits in a corner of the page, where the round rose leaves room.
LabeledEdit* display(QWidget* parent, const char* name, const QString& caption, Qt::Alignment corner) {
    LabeledEdit* e = build::edit(parent, name, caption, QString(), LabeledEdit::LabelAt::Above);
    e->setReadOnly(true);
    e->edit()->setFocusPolicy(Qt::NoFocus);
    e->edit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont big = e->edit()->font();
    big.setPointSizeF(big.pointSizeF() * 2.6);
    big.setBold(true);
    e->edit()->setFont(big);
    QFont caption_font = e->label()->font();
    caption_font.setBold(true);
    e->label()->setFont(caption_font);
    e->label()->setAlignment(corner & Qt::AlignHorizontal_Mask);
    e->setFixedWidth(196);
    return e;
}

} // namespace

void BaricentroPageUi::buildBaricentroPage(QWidget* page) {
    auto* row = new QHBoxLayout(page);
    // The rose needs every pixel of the page's height.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    rosa = build::named(new RoseView(page), "rosa");
    // At rest the marker's centre is the rose's centre; it moves 1 px of the rose per gf, at most 400.
    bolla1 = build::shape(rosa, "bolla1", Shape::Kind::Circle, QColor(0xe0, 0x20, 0x20));
    bolla1->resize(markerSize, markerSize);
    rosa->setMarker(bolla1);
    rosa->placeMarker(art::CompassRose::centre - QPoint(markerSize / 2, markerSize / 2));
    bolla1->setToolTip(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Baricentro delle masse")));

    DisplaySpinta = display(rosa, "DisplaySpinta",
                            QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Spinta [kgf]")), Qt::AlignLeft);
    DisplayPot = display(rosa, "DisplayPot", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Potenza [W]")),
                         Qt::AlignRight);
    DisplayVolt = display(rosa, "DisplayVolt", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tensione [V]")),
                          Qt::AlignLeft);
    DisplayCorrente = display(rosa, "DisplayCorrente",
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Corrente [A]")), Qt::AlignRight);
    auto* corners = new QGridLayout(rosa);
    corners->setContentsMargins(6, 6, 6, 6);
    corners->addWidget(DisplaySpinta, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    corners->addWidget(DisplayPot, 0, 2, Qt::AlignRight | Qt::AlignTop);
    corners->addWidget(DisplayVolt, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    corners->addWidget(DisplayCorrente, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    corners->setRowStretch(1, 1);
    corners->setColumnStretch(1, 1);
    bolla1->raise();

    GroupBox1 = build::group(page, "GroupBox1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Inerziale")));
    auto* inertial = new QVBoxLayout(GroupBox1);
    GY21 = build::edit(GroupBox1, "GY21", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Zero X")),
                       QStringLiteral("0"), LabeledEdit::LabelAt::Above);
    GY22 = build::edit(GroupBox1, "GY22", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Zero Y")),
                       QStringLiteral("0"), LabeledEdit::LabelAt::Above);
    for (LabeledEdit* e : {GY21, GY22}) {
        e->setReadOnly(true);
        inertial->addWidget(e);
    }
    inertial->addStretch(1);
    GroupBox1->setFixedWidth(90);
    GroupBox1->hide();

    // The rose takes the page and draws itself centred, as large as the page allows; the displays
    // keep the page's corners.
    row->addWidget(rosa, 1);
    row->addWidget(GroupBox1, 0, Qt::AlignTop);
}
