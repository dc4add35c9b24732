/*
 * A QFrame that paints its caption over the styled frame, inside the contents rect less a small
 * inset, with the alignment and wrap flag its setters store. Each setter repaints through update,
 * and sizeHint grows the frame to fit the caption. Left clicks and double clicks are reported as
 * signals.
 */
#include "ui/widgets/panel.h"

#include <QMouseEvent>
#include <QPainter>

Panel::Panel(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setAccessibleName(caption);
}

void Panel::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void Panel::setCaptionAlignment(Qt::Alignment a) {
    alignment_ = a;
    update();
}

void Panel::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    update();
}

QSize Panel::sizeHint() const {
    const QSize base = QFrame::sizeHint();
    // The caption is measured as a single line, plus 16 by 10 pixels; word wrap does not change
    // this hint.
    const QSize text = fontMetrics().size(0, caption_) + QSize(16, 10);
    return base.expandedTo(text);
}

void Panel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const int flags = static_cast<int>(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0);
    p.drawText(contentsRect().adjusted(4, 2, -4, -2), flags, caption_);
}

void Panel::mouseReleaseEvent(QMouseEvent* e) {
    // clicked fires only when the release lands inside the panel, so a press that is dragged off
    // and released outside sends nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QFrame::mouseReleaseEvent(e);
}

void Panel::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClicked();
    QFrame::mouseDoubleClickEvent(e);
}
