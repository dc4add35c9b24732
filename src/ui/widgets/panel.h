#pragma once
// A framed area with a centred caption that may also hold other controls; it reports clicks.

#include <QFrame>

class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(const QString& caption = QString(), QWidget* parent = nullptr);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setCaptionAlignment(Qt::Alignment a);
    // Long captions break into lines at word boundaries instead of running off the panel.
    void setWordWrap(bool wrap);
    QSize sizeHint() const override;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    bool wordWrap_ = false;
};
