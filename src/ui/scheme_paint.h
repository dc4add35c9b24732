#pragma once
// How one colour of the scheme reaches one control, whatever its kind. Palettes only: they are
// cheap, inherited by what the control holds, and leave the style's own drawing legible.

#include <QColor>

class QWidget;

namespace scheme {

// The control's own area: the field of an edit, list or grid; the face of a button; the body
// of a panel, a group or the window.
void paintBackground(QWidget* w, const QColor& c);
// The text the control shows (the field's text for a labelled edit).
void paintText(QWidget* w, const QColor& c);
// A labelled edit's caption, a label's text, a group's title.
void paintCaption(QWidget* w, const QColor& c);
// The title text of a chart view.
void paintChartText(QWidget* w, const QColor& c);

} // namespace scheme
