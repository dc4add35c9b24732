/*
 * Creates the panels that float over the window, each hidden and given a starting size, and places
 * them. placeOverlays centres the wait panel and the information panel and sets the two banners at
 * fixed heights. fitWaitPanel resizes the wait panel to its current texts and centres it again.
 * fitWaitPanel reads the wait panel's parent, so buildOverlays must have run first.
 */
#include "ui/overlays.h"

#include <algorithm>
#include <QVBoxLayout>

#include "ui/widgets/build.h"

void OverlaysUi::buildOverlays(QWidget* w) {
    PannelloAttesa =
        build::panel(w, "PannelloAttesa", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Attendere ...")));
    PannelloAttesa->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PannelloAttesa->setFrameShape(QFrame::Box);
    PannelloAttesa->setLineWidth(2);
    {
        QFont f = PannelloAttesa->font();
        f.setPointSizeF(f.pointSizeF() * 1.6);
        f.setBold(true);
        PannelloAttesa->setFont(f);
    }
    PannelloAttesa->setWordWrap(true);
    auto* box = new QVBoxLayout(PannelloAttesa);
    // A top margin of 56 leaves room for the caption drawn above Panel6. fitWaitPanel replaces it
    // with a margin computed from the caption's height.
    box->setContentsMargins(16, 56, 16, 16);
    Panel6 = build::panel(PannelloAttesa, "Panel6");
    Panel6->setFrameShape(QFrame::NoFrame);
    Panel6->setWordWrap(true);
    Panel6->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    {
        QFont f = Panel6->font();
        f.setPointSizeF(f.pointSizeF() * 0.7);
        f.setBold(false);
        Panel6->setFont(f);
    }
    // The range is 0 to 100, so the value reads as a percentage. Its text is hidden.
    ProgressPannelloAttesa = build::named(new QProgressBar(PannelloAttesa), "ProgressPannelloAttesa");
    ProgressPannelloAttesa->setRange(0, 100);
    ProgressPannelloAttesa->setValue(0);
    ProgressPannelloAttesa->setTextVisible(false);
    box->addWidget(Panel6, 1);
    box->addWidget(ProgressPannelloAttesa);
    PannelloAttesa->resize(560, 190);
    PannelloAttesa->hide();

    Panel3 = build::panel(w, "Panel3");
    Panel3->setFrameShape(QFrame::Box);
    auto* info = new QVBoxLayout(Panel3);
    VersioneSoftware =
        build::label(Panel3, "VersioneSoftware", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Skytorq")));
    {
        QFont f = VersioneSoftware->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        VersioneSoftware->setFont(f);
    }
    info->addWidget(VersioneSoftware, 0, Qt::AlignHCenter);
    auto* contact = new QLabel(
        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Skytorq drone test bench\nsupport@skytorq.example")),
        Panel3);
    contact->setAlignment(Qt::AlignCenter);
    info->addWidget(contact);
    Panel3Info = build::label(Panel3, "Panel3Info", QString());
    Panel3Info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    info->addWidget(Panel3Info);
    Panel3->resize(560, 260);
    Panel3->hide();

    // Both banners share one style and size. placeOverlays sets them 70 px apart vertically, so
    // both can show at once.
    showerr = build::panel(w, "showerr");
    showerr1 = build::panel(w, "showerr1");
    for (Panel* p : {showerr, showerr1}) {
        QFont f = p->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.5);
        p->setFont(f);
        p->setFrameShape(QFrame::Box);
        p->resize(520, 60);
        // A banner tells; it must not swallow the clicks meant for the buttons under it.
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        p->hide();
    }
}

void OverlaysUi::fitWaitPanel() {
    QWidget* w = PannelloAttesa->parentWidget();
    // Without a parent there is no window to fit in, so nothing changes.
    if (!w) return;
    // As wide as its longest line needs, within the window; long lines break, and the panel
    // grows down to hold them.
    const QFontMetrics head(PannelloAttesa->font()), detail(Panel6->font());
    constexpr int margin = 16, minWidth = 560;
    // The panel is never narrower than 560 px, even when the window is narrower than 600.
    const int maxWidth = std::max(minWidth, w->width() - 40);
    // Example: in a 1000 px window with a 700 px caption, wanted = 700 + 32 + 16 = 748, which lies
    // within 560 to 960. The width is 748, and text wraps at 748 − 40 = 708 px.
    const int wanted = std::max(head.horizontalAdvance(PannelloAttesa->caption()),
                                detail.horizontalAdvance(Panel6->caption())) +
                       2 * margin + 16;
    const int width = std::clamp(wanted, minWidth, maxWidth);
    const int textWidth = width - 2 * margin - 8;
    const auto lines = [textWidth](const QFontMetrics& m, const QString& text) {
        // Empty text takes no height. The max with the font height below still reserves one line
        // for it.
        if (text.isEmpty()) return 0;
        // The 100000 px tall box only bounds the measurement, so wrapped text is never cut short
        // while measuring.
        return m.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap | Qt::AlignHCenter, text)
            .height();
    };
    const int headHeight = std::max(lines(head, PannelloAttesa->caption()), head.height());
    const int detailHeight = std::max(lines(detail, Panel6->caption()), detail.height());
    const int top = margin + headHeight + 8;
    PannelloAttesa->layout()->setContentsMargins(margin, top, margin, margin);
    Panel6->setMinimumHeight(detailHeight + 8);
    const int height = top + detailHeight + 8 + 12 + ProgressPannelloAttesa->sizeHint().height() + margin;
    // The height is capped at the window height less 40 but never goes below 120, which keeps a
    // panel with very long text inside the window.
    PannelloAttesa->resize(width, std::min(height, std::max(120, w->height() - 40)));
    const QPoint c = w->rect().center();
    PannelloAttesa->move(c - QPoint(PannelloAttesa->width() / 2, PannelloAttesa->height() / 2));
}

void OverlaysUi::placeOverlays(QWidget* w) {
    const QPoint c = w->rect().center();
    for (QWidget* p : {static_cast<QWidget*>(PannelloAttesa), static_cast<QWidget*>(Panel3)})
        p->move(c - QPoint(p->width() / 2, p->height() / 2));
    // The banners are centred across but pinned 120 and 190 px from the top. Being 60 px tall,
    // they leave a 10 px gap between them.
    showerr->move(c.x() - showerr->width() / 2, 120);
    showerr1->move(c.x() - showerr1->width() / 2, 190);
}
