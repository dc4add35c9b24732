#pragma once
// A main window started in its own empty working folder with the test services.

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "app/tfskytorq.h"
#include "support/test_services.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override {
        window.reset();
        QDir::setCurrent(previous);
    }
    TFSkytorq& start() {
        window = std::make_unique<TFSkytorq>(ts.services());
        window->start();
        // Timed messages of the start-up (the drone calculation reports missing drone data) are
        // not what the tests watch.
        ts.delay.waits.clear();
        return *window;
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    QString previous;
    TestServices ts;
    std::unique_ptr<TFSkytorq> window;
};

// Chooses the pages that hold `control`, as the operator does before reading it: the live values
// reach only the controls on the pages shown.
inline void showPageOf(QWidget* control) {
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) stack->setCurrentWidget(w);
}
