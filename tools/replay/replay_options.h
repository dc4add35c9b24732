#pragma once
// Command line of skytorq-replay.

#include <optional>
#include <QString>
#include <QStringList>

struct ReplayOptions {
    QString dir;         // working folder of the program; empty: the current one
    int pollBytes = 115; // bytes that arrive between two polls: what 115200 baud carries in 10 ms
    bool test = false;   // a test runs from the first poll
    QString config;      // bench configuration; empty: Skytorq.ini of the working folder
    QString capture;     // raw bytes as the head sent them
};

// The options, or an empty result with `message` set: the help text when asked for (helpShown),
// otherwise what is wrong followed by the usage.
std::optional<ReplayOptions> parseReplayOptions(const QStringList& arguments, QString& message,
                                                bool& helpShown);
