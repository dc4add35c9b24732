#pragma once
// The bench configuration file (Skytorq.ini): every key the bench keeps between runs, read into
// the program's state and written from it. The same keys open every test summary.

#include <QString>
#include <QStringList>

#include "bench/bench.h"
#include "common/ini_file.h"
#include "common/regional.h"
#include "common/text_file.h"

// What a read found: the keys whose value was not usable (their default was taken) and whether
// the text was a configuration at all.
struct ConfigRead {
    bool found = false;          // the file exists and could be opened
    QStringList badKeys;         // "Section/Key" of values that did not convert
    QStringList unreadableLines; // lines that are not INI (garbage, binary, cut)
    bool damaged() const { return !badKeys.isEmpty() || !unreadableLines.isEmpty(); }
};

namespace benchconfig {

// Every written key in file order into `ini` (SalvaCfgBanco). `withPassword` false leaves the
// web-service password and address out (test summaries travel).
void write(IniFile& ini, const Bench& bench, const QString& version, const Regional& regional,
           bool withPassword = true);

// Every read key from `ini` into the state; a missing key takes its default. Numbers are read
// with either decimal separator.
ConfigRead read(const IniFile& ini, Bench& bench, const Regional& regional);

// The file `name` in `dir`, found whatever its letter case; `name` itself when none exists.
QString findFile(const QString& dir, const QString& name);

// Reads a configuration file into the state. A missing file changes nothing.
ConfigRead load(const QString& path, Bench& bench, const Regional& regional);

// Writes the configuration atomically, readable by its owner only. With `keepCopy` an existing
// file is first copied to path + ".bak" (a configuration that could not be read is never lost).
WriteResult save(const QString& path, const Bench& bench, const QString& version, const Regional& regional,
                 bool keepCopy = false);

// Two upper-case hexadecimal digits: the row and column parts of table keys ("Allarm0703").
QString hex2(int v);

// A number as the configuration holds it: "15,601" and "15.601" alike; empty when not a number.
std::optional<double> number(const QString& text);

} // namespace benchconfig
