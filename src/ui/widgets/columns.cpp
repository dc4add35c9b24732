#include "ui/widgets/columns.h"

#include <algorithm>
#include <QEvent>
#include <QResizeEvent>

namespace {

QSize minimumOf(const QWidget* w) {
    if (w->isHidden()) return {};
    return w->minimumSizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
}

// The width a block asks for; a block framing columns of its own asks for them side by side.
int preferredWidth(const QWidget* w) {
    if (w->isHidden()) return 0;
    return std::min(std::max(w->sizeHint().width(), minimumOf(w).width()), w->maximumWidth());
}

} // namespace

Columns::Columns(QWidget* parent) : QWidget(parent), box_(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    box_->setContentsMargins(0, 0, 0, 0);
}

void Columns::addWidget(QWidget* block, int stretch, Qt::Alignment alignment) {
    box_->addWidget(block, stretch, alignment);
    updateGeometry();
}

QWidget* Columns::addLayout(QLayout* block, int stretch, Qt::Alignment alignment) {
    auto* holder = new QWidget(this);
    holder->setLayout(block);
    block->setContentsMargins(0, 0, 0, 0);
    addWidget(holder, stretch, alignment);
    return holder;
}

void Columns::setSpacing(int pixels) {
    box_->setSpacing(pixels);
}

void Columns::decideWith(Columns* other) {
    peers_.push_back(other);
    other->peers_.push_back(this);
}

bool Columns::stacked() const {
    return box_->direction() == QBoxLayout::TopToBottom;
}

int Columns::sideBySideWidth() const {
    int width = 0;
    int shown = 0;
    for (int i = 0; i < box_->count(); ++i)
        if (const QWidget* w = box_->itemAt(i)->widget(); w && !w->isHidden()) {
            width += preferredWidth(w);
            ++shown;
        }
    return width + std::max(0, shown - 1) * box_->spacing();
}

QSize Columns::minimumSizeHint() const {
    // The narrowest is the widest block alone; the height is the one of the present arrangement.
    int width = 0;
    for (int i = 0; i < box_->count(); ++i)
        if (const QWidget* w = box_->itemAt(i)->widget()) width = std::max(width, minimumOf(w).width());
    return {width, box_->totalMinimumSize().height()};
}

QSize Columns::sizeHint() const {
    // Side by side whatever the present arrangement, so that a page around can tell the width at
    // which everything inside it stands side by side.
    return QSize(sideBySideWidth(), box_->totalSizeHint().height()).expandedTo(minimumSizeHint());
}

void Columns::resizeEvent(QResizeEvent* event) {
    arrangeFor(event->size().width());
    QWidget::resizeEvent(event);
}

bool Columns::event(QEvent* event) {
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        arrangeFor(width());
        for (Columns* peer : peers_)
            peer->arrangeFor(peer->width());
    }
    return done;
}

void Columns::arrangeFor(int width) {
    int needed = sideBySideWidth();
    for (const Columns* peer : peers_)
        needed = std::max(needed, peer->sideBySideWidth());
    const auto direction = width >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (direction == box_->direction()) return;
    box_->setDirection(direction);
    // The height needed changes with the arrangement: the page around must know.
    updateGeometry();
}
