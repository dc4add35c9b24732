#pragma once
// Services for tests: fixed time, no waiting, scripted dialogs; each records what it was asked.

#include <deque>
#include <functional>
#include <QStringList>
#include <vector>

#include "certificate/print_target.h"
#include "common/services.h"
#include "common/services_set.h"
#include "headlink/memory_port.h"
#include "server/qt_http_poster.h"
#include "support/qt_print.h"

struct Beep {
    int hz;
    int ms;
    bool operator==(const Beep&) const = default;
};

class RecordingBeeper : public Beeper {
public:
    void beep(int hz, int ms) override { beeps.push_back({hz, ms}); }
    std::vector<Beep> beeps;
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return time; }
    Regional regional() const override { return settings; }
    int64_t monotonicMs() const override { return monotonic; }
    int64_t monotonic = 0; // tests move it on
    QDateTime time = QDateTime(QDate(2018, 2, 12), QTime(15, 30, 5));
    Regional settings = Regional::italian();
};

// No waiting: the time is recorded (onWait sees the window as it is during the hold) and what
// follows runs at once.
class RecordingDelay : public Delay {
public:
    void after(int ms, std::function<void()> then) override {
        waits.push_back(ms);
        if (onWait) onWait(ms);
        if (then) then();
    }
    std::vector<int> waits;
    std::function<void(int)> onWait;
};

class ScriptedDialogs : public Dialogs {
public:
    void message(const QString& text, Icon) override { messages << text; }
    bool question(const QString& title, const QString& text) override {
        questions << title + QStringLiteral(": ") + text;
        return pop(questionAnswers, true);
    }
    // Out of line: inlined into every test, GCC 12 warns falsely about the optional's QString.
    std::optional<QString> inputBox(const QString& title, const QString&, const QString&) override;
    std::optional<QString> openFile(const QString& title, const QString&, const QString&) override;
    std::optional<QString> saveFile(const QString& title, const QString&, const QString&) override;
    std::optional<QColor> colour(const QColor&) override {
        return pop(colourAnswers, std::optional<QColor>());
    }

    QStringList messages, questions, inputs, fileDialogs;
    std::deque<bool> questionAnswers;
    std::deque<std::optional<QString>> inputAnswers, fileAnswers;
    std::deque<std::optional<QColor>> colourAnswers;

private:
    template <class T> static T pop(std::deque<T>& q, T fallback) {
        if (q.empty()) return fallback;
        T v = q.front();
        q.pop_front();
        return v;
    }
    static std::optional<QString> popText(std::deque<std::optional<QString>>& q);
};

class RecordingExit : public ProcessExit {
public:
    void exit(int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

// The print dialog and the printer stand-in: the operator gives up (`cancel`) or the pages go to
// the PDF file `path` through the real painter.
class PdfPrintTarget : public PrintTarget {
public:
    void print(std::shared_ptr<const certificate::Document> doc, Done done) override;
    QString path;
    bool cancel = false;
    int jobs = 0;
    QString title; // of the last job
};

// One set of test services, wired into a Services value.
struct TestServices {
    RecordingBeeper beeper;
    FixedClock clock;
    RecordingDelay delay;
    ScriptedDialogs dialogs;
    RecordingExit processExit;
    MemoryPort port;
    PdfPrintTarget printer;
    // The real poster: tests give it a server of their own on 127.0.0.1.
    QtHttpPoster http{5000};
    Services services() {
        return Services{&beeper, &clock, &delay, &dialogs, &processExit, &port, &printer, &http};
    }
};
