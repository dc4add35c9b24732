/*
 * Creates one sunken plain-text label per given width, named panel0, panel1 and so on. Text is
 * read and written by index, and an index without a panel is ignored.
 */
#include "ui/widgets/status_bar.h"

StatusBar::StatusBar(const QVector<int>& widths, QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (int i = 0; i < widths.size(); ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("panel%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(widths[i]);
        // The last panel takes what is left.
        addWidget(l, i + 1 == widths.size() ? 1 : 0);
        if (i + 1 < widths.size()) l->setFixedWidth(widths[i]);
        panels_.push_back(l);
    }
}

QString StatusBar::panelText(int i) const {
    // QVector::value gives nullptr for an index out of range, so such an index reads as an empty
    // string.
    return panels_.value(i) ? panels_[i]->text() : QString();
}

void StatusBar::setPanelText(int i, const QString& text) {
    if (QLabel* l = panels_.value(i)) {
        if (l->text() != text) l->setText(text);
    }
}
