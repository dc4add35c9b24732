/*
 * Applies one scheme colour to a control by editing its palette, never its style sheet. A
 * LabeledEdit is first redirected to its field or its caption.
 */
#include "ui/scheme_paint.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QChartView>
#include <QComboBox>
#include <QLineEdit>

#include "ui/widgets/labeled_edit.h"

namespace scheme {

namespace {

// Text keeps the style's disabled colour, so a disabled control still looks disabled.
enum class Disabled { Too, Keep };

// Active and Inactive always get the colour. Disabled gets it only with Disabled::Too, so text
// calls leave greyed-out text alone. The palette is set once after the loop.
void setRoles(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c,
              Disabled disabled = Disabled::Too) {
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles) {
        p.setColor(QPalette::Active, role, c);
        p.setColor(QPalette::Inactive, role, c);
        if (disabled == Disabled::Too) p.setColor(QPalette::Disabled, role, c);
    }
    w->setPalette(p);
}

} // namespace

void paintBackground(QWidget* w, const QColor& c) {
    // For a labelled edit the field is coloured, not the caption beside it.
    if (auto* e = qobject_cast<LabeledEdit*>(w)) w = e->edit();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w)) {
        setRoles(w, {QPalette::Base}, c);
    } else if (qobject_cast<QComboBox*>(w)) {
        // A list that cannot be typed into shows its face (button) colour, one that can its base.
        setRoles(w, {QPalette::Base, QPalette::Button}, c);
    } else if (qobject_cast<QAbstractButton*>(w)) {
        setRoles(w, {QPalette::Button, QPalette::Window}, c);
        // Without auto-fill the Window colour would not be drawn behind the button.
        w->setAutoFillBackground(true);
    } else {
        setRoles(w, {QPalette::Window}, c);
        // Top-level windows paint their own background, so only child widgets switch auto-fill on.
        if (!w->isWindow()) w->setAutoFillBackground(true);
    }
}

void paintText(QWidget* w, const QColor& c) {
    if (auto* e = qobject_cast<LabeledEdit*>(w)) w = e->edit();
    setRoles(w, {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}, c, Disabled::Keep);
}

void paintCaption(QWidget* w, const QColor& c) {
    if (auto* e = qobject_cast<LabeledEdit*>(w)) w = e->label();
    setRoles(w, {QPalette::WindowText}, c, Disabled::Keep);
}

void paintChartText(QWidget* w, const QColor& c) {
    // Only chart views have a title to colour; any other widget is left unchanged.
    if (auto* v = qobject_cast<QChartView*>(w)) {
        if (QChart* chart = v->chart()) chart->setTitleBrush(QBrush(c));
    }
}

} // namespace scheme
