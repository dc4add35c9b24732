#pragma once
// Services for a replay: nothing waits, nothing sounds, nobody answers. What the program would
// show in a dialog goes to standard error, and every question is answered no (or cancel), so a
// replay never blocks and never changes a file on its own.

#include <cstdio>
#include <QString>

#include "common/services.h"

class SilentBeeper : public Beeper {
public:
    void beep(int, int) override {}
};

class NoDelay : public Delay {
public:
    void wait(int) override {}
};

class StderrDialogs : public Dialogs {
public:
    void message(const QString& text, Icon) override { say("message", text); }
    bool question(const QString& title, const QString& text) override {
        say("question (answered no)", title + QStringLiteral(": ") + text);
        return false;
    }
    std::optional<QString> inputBox(const QString& title, const QString& prompt, const QString&) override {
        say("input (cancelled)", title + QStringLiteral(": ") + prompt);
        return std::nullopt;
    }
    std::optional<QString> openFile(const QString& title, const QString&, const QString&) override {
        say("open file (cancelled)", title);
        return std::nullopt;
    }
    std::optional<QString> saveFile(const QString& title, const QString&, const QString&) override {
        say("save file (cancelled)", title);
        return std::nullopt;
    }
    std::optional<QColor> colour(const QColor&) override {
        say("colour (cancelled)", QString());
        return std::nullopt;
    }

private:
    static void say(const char* what, const QString& text) {
        std::fprintf(stderr, "skytorq-replay: %s: %s\n", what, text.toLocal8Bit().constData());
    }
};

// The program may ask to end (its exit command); a replay ends when the capture does.
class IgnoredExit : public ProcessExit {
public:
    void exit(int) override {}
};
