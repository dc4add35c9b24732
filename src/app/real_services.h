#pragma once
// The services the program uses on a real desk.

#include <memory>
#include <QElapsedTimer>
#include <QLocale>
#include <QWidget>

#include "certificate/print_target.h"
#include "common/services.h"
#include "common/tone_player.h"

// Tones through ALSA on a player thread (common/tone_player.h); silent without a sound card.
class SilentOrAlsaBeeper : public Beeper {
public:
    SilentOrAlsaBeeper();
    void beep(int frequencyHz, int durationMs) override;

private:
    TonePlayer player_;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Regional regional() const override;
    int64_t monotonicMs() const override;

private:
    // The system's settings are read once: a frame's numbers are read with them 90 times a second.
    Regional regional_ = Regional::fromLocale(QLocale::system());
    QElapsedTimer monotonic_ = started();
    static QElapsedTimer started() {
        QElapsedTimer t;
        t.start();
        return t;
    }
};

// A single-shot timer of the event loop.
class TimerDelay : public Delay {
public:
    void after(int milliseconds, std::function<void()> then) override;

private:
    QObject context_; // pending continuations die with the services
};

class QtDialogs : public Dialogs {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void message(const QString& text, Icon icon) override;
    bool question(const QString& title, const QString& text) override;
    std::optional<QString> inputBox(const QString& title, const QString& prompt,
                                    const QString& value) override;
    std::optional<QString> openFile(const QString& title, const QString& dir, const QString& filter) override;
    std::optional<QString> saveFile(const QString& title, const QString& dir, const QString& filter) override;
    std::optional<QColor> colour(const QColor& initial) override;

private:
    QWidget* parent_ = nullptr;
};

class EventLoopExit : public ProcessExit {
public:
    void exit(int code) override;
};

// The certificate's pages in a preview first; its print button opens the print dialog with the
// machine's printers and a PDF file. Nothing waits: the preview is window-modal and `done` runs
// when it closes.
class PreviewPrintTarget : public PrintTarget {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void print(std::shared_ptr<const certificate::Document> doc, Done done) override;

private:
    QWidget* parent_ = nullptr;
};
