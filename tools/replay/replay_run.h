#pragma once
// One replay: the bench as the program starts it in a working folder, then a capture fed through the real
// poll, receiver, decoder and measurement cycle, one TSV line per accepted measurement frame.

#include <cstdio>
#include <QByteArray>

#include "replay_options.h"

// Reads the whole capture; false with `error` set when it is missing or unreadable.
bool readCapture(const QString& path, QByteArray& bytes, QString& error);

// Runs the replay on the program's core alone (no window); the exit code of the program.
int runReplay(const ReplayOptions& options, const QByteArray& capture, std::FILE* out, std::FILE* err);
