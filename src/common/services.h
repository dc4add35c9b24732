#pragma once
// Everything that reaches outside the program or blocks goes through these interfaces, so the
// handlers run the same way with the real services and with the ones tests put in their place.

#include <cstdint>
#include <functional>
#include <optional>
#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include "common/http_answer.h"
#include "common/regional.h"

class Beeper {
public:
    virtual ~Beeper() = default;
    // Returns at once: the tone plays on its own, for the duration. A beep asked for while one
    // still sounds is dropped, not queued; without a sound card nothing sounds and nothing waits.
    virtual void beep(int frequencyHz, int durationMs) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual Regional regional() const = 0;
    // Milliseconds of a clock that never jumps (no date changes, no daylight saving).
    virtual int64_t monotonicMs() const = 0;
};

// How long a timed message stays up, and what goes on after it: `then` runs once the time has
// passed, from the event loop; the caller goes on at once. Nothing sleeps.
class Delay {
public:
    virtual ~Delay() = default;
    virtual void after(int milliseconds, std::function<void()> then) = 0;
};

class Dialogs {
public:
    enum class Icon { Information, Warning, Error };
    virtual ~Dialogs() = default;
    virtual void message(const QString& text, Icon icon = Icon::Information) = 0;
    virtual bool question(const QString& title, const QString& text) = 0;
    virtual std::optional<QString> inputBox(const QString& title, const QString& prompt,
                                            const QString& value) = 0;
    virtual std::optional<QString> openFile(const QString& title, const QString& dir,
                                            const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& title, const QString& dir,
                                            const QString& filter) = 0;
    virtual std::optional<QColor> colour(const QColor& initial) = 0;
};

// How the program ends: the real one leaves the event loop with the code, tests record it.
class ProcessExit {
public:
    virtual ~ProcessExit() = default;
    virtual void exit(int code) = 0;
};

// One form post ("application/x-www-form-urlencoded") at a time per call; returns at once.
// `done` runs exactly once, from the event loop, with the answer or why there was none, at the
// latest when the time-out has passed; it is not run when `context` is gone by then.
class HttpPoster {
public:
    virtual ~HttpPoster() = default;
    virtual void post(const QUrl& url, const QByteArray& formBody, QObject* context,
                      std::function<void(const HttpAnswer&)> done) = 0;
};
