#pragma once
// Tells when a watched control appears on screen: its page was chosen, or its column was shown
// again. Live values skip controls that nobody can see and catch up here.

#include <functional>
#include <QEvent>
#include <QObject>
#include <QWidget>

class AppearWatcher : public QObject {
public:
    explicit AppearWatcher(std::function<void(const QWidget*)> appeared) : appeared_(std::move(appeared)) {}
    void watch(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) appeared_(static_cast<const QWidget*>(o));
        return false;
    }

private:
    std::function<void(const QWidget*)> appeared_;
};
