#pragma once
// Names of test records and photos: plain file names inside the certificate folder.

#include <optional>
#include <QString>

namespace recordnames {

// Why `name` cannot name a record, in the language installed at the moment, or nothing when it
// can: a record name is a plain file name without folder separators, dots (readers of the bench
// cut names at the first dot), characters that file systems refuse, or control characters.
struct Refusal {
    QString text;
};
std::optional<Refusal> recordNameRefusal(const QString& name);

// The record a picked file belongs to: its file name without a trailing ".skr" or ".skt" (any
// letter case). "Test 1.5kg.skr" is the record "Test 1.5kg".
QString recordOfPick(const QString& path);

// The bare file name of a photo from anywhere (either separator); empty when what remains is not a
// plain file name.
QString photoName(const QString& path);

// A name of the form "stem_2.ext", "stem_3.ext", ... that `exists` says is free.
template <class Exists> QString freeName(const QString& name, Exists exists) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(ext);
        if (!exists(candidate)) return candidate;
    }
}

} // namespace recordnames
