#pragma once
// A filled circle or rectangle placed over a picture: the level bubbles and measurement marks.

#include <QColor>
#include <QWidget>

class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Circle, Rectangle, RoundRect };
    explicit Shape(Kind kind, const QColor& brush, QWidget* parent = nullptr);
    QColor brushColor() const { return brush_; }
    void setBrushColor(const QColor& c);
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    QColor brush_;
};
