/*
 * A status bar of sunken text labels, one per width passed to the constructor, reached by index.
 */
#pragma once
// The status bar's four text panels, addressed by index.

#include <QLabel>
#include <QStatusBar>
#include <QVector>

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    StatusBar(const QVector<int>& widths, QWidget* parent = nullptr);
    QString panelText(int i) const;
    void setPanelText(int i, const QString& text);
    int panelCount() const { return static_cast<int>(panels_.size()); }
    // Null for an index without a panel.
    QLabel* panel(int i) const { return panels_.value(i); }

private:
    QVector<QLabel*> panels_;
};
