// skytorq-certificate RECORD.skr --pdf OUT.pdf [--lang it|en] [--paper a4|letter]: the certificate
// of a saved test record as a PDF file, through the record readers and the painter of the window.

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "certificate/page_painter.h"
#include "common/ini_file.h"
#include "common/text_file.h"
#include "storage/bench_config.h"
#include "storage/record_sheet.h"
#include "storage/record_summary.h"
#include "storage/table_file.h"

namespace {

// Shared by usage(), which writes it to standard error after a mistake, and by --help, which
// writes it to standard output.
const char* const usageLine =
    "usage: skytorq-certificate RECORD.skr --pdf OUT.pdf [--lang it|en] [--paper a4|letter]\n";

// Prints the reason and the usage and returns status 2, which this tool uses for command-line
// mistakes; fail() returns 1 for trouble with files.
int usage(const char* why) {
    std::fprintf(stderr, "skytorq-certificate: %s\n%s", why, usageLine);
    return 2;
}

int fail(const QString& text) {
    std::fprintf(stderr, "skytorq-certificate: %s\n", qPrintable(text));
    return 1;
}

// On an open or read error it returns an empty optional and leaves the device's error text in
// error, so the caller can name the cause. An empty file gives an empty array, not a failure.
std::optional<QByteArray> readAll(const QString& path, QString& error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return std::nullopt;
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        error = f.errorString();
        return std::nullopt;
    }
    return bytes;
}

// The table file beside the summary: same name, ".skt" in either letter case.
QString tableBeside(const QFileInfo& summary) {
    // Only these three spellings are tried, so "rec.sKt" is not found on a case-sensitive file
    // system; the first that exists wins. completeBaseName keeps everything before the last dot,
    // so "a.b.skr" looks for "a.b.skt".
    for (const char* ext : {".skt", ".SKT", ".Skt"}) {
        const QString path = summary.dir().filePath(summary.completeBaseName() + QLatin1String(ext));
        if (QFileInfo::exists(path)) return path;
    }
    return QString();
}

} // namespace

int main(int argc, char** argv) {
    // Painting needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // mid(1) drops the program name, so the loop sees only options and the record.
    const QStringList args = app.arguments().mid(1);
    QString record, pdf;
    // 0 is Italian and 1 English, as set by --lang; the value goes on to sheetOf.
    int language = 0;
    certificate::Paper paper = certificate::Paper::A4;
    // Options may come in any order. An option with a value consumes the next argument by
    // advancing i inside the body, and hasValue guards that advance, so a trailing "--pdf" is
    // reported instead of read past the end.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // Asked for, the usage is the answer: standard output and success.
            std::fputs(usageLine, stdout);
            std::puts("The certificate of a saved test record as a PDF file; the table file (.skt) "
                      "beside the record gives its history. See skytorq-certificate(1).");
            return 0;
        } else if (a == QLatin1String("--pdf")) {
            if (!hasValue) return usage("--pdf needs a file name");
            pdf = args[++i];
        } else if (a == QLatin1String("--lang")) {
            if (!hasValue) return usage("--lang needs it or en");
            const QString v = args[++i];
            if (v == QLatin1String("it"))
                language = 0;
            else if (v == QLatin1String("en"))
                language = 1;
            else
                return usage("--lang takes it or en");
        } else if (a == QLatin1String("--paper")) {
            if (!hasValue) return usage("--paper needs a4 or letter");
            // Paper names are folded to lower case so "A4" or "Letter" work; --lang is compared
            // exactly as given.
            const QString v = args[++i].toLower();
            if (v == QLatin1String("a4"))
                paper = certificate::Paper::A4;
            else if (v == QLatin1String("letter"))
                paper = certificate::Paper::Letter;
            else
                return usage("--paper takes a4 or letter");
        } else if (a.startsWith(QLatin1String("--"))) {
            // Unknown "--" words stop here, but a single-dash word other than -h falls through and
            // is taken as the record name.
            return usage(qPrintable(QStringLiteral("unknown option ") + a));
        } else if (record.isEmpty()) {
            record = a;
        } else {
            // A second bare argument is refused rather than replacing the first record.
            return usage("one record at a time");
        }
    }
    if (record.isEmpty()) return usage("no record named");
    if (pdf.isEmpty()) return usage("no --pdf file named");

    const QFileInfo summary(record);
    QString error;
    const auto bytes = readAll(record, error);
    if (!bytes) return fail(QStringLiteral("cannot read %1: %2").arg(record, error));
    Bench bench;
    RecordDisplays shown;
    const IniFile ini = IniFile::fromText(decodeText(*bytes));
    // The certifier and operator of the test are in the record's copy of the bench configuration:
    // the window prints those of the bench it runs on, a record printed later prints its own.
    benchconfig::read(ini, bench, Regional());
    // found.any() being false means none of the sections named in the message was read, which is
    // how a file of the wrong kind is told apart.
    const SummaryRead found = recordsummary::read(ini, bench, shown);
    if (!found.any())
        return fail(
            QStringLiteral("%1 is not a test record (no [Customer], [Drone] or [Certificate])").arg(record));
    // The certificate name comes from the record's own file name, e.g. "T123.skr" gives "T123",
    // overriding what the stored configuration holds.
    bench.form.NomeFileCertificato = summary.completeBaseName();

    std::vector<QByteArray> history;
    // A missing table file is only a warning: the certificate is still written, with an empty
    // history.
    if (const QString table = tableBeside(summary); table.isEmpty()) {
        std::fprintf(stderr, "skytorq-certificate: no table file beside %s: the certificate has no history\n",
                     qPrintable(record));
    } else {
        const auto tableBytes = readAll(table, error);
        if (!tableBytes) return fail(QStringLiteral("cannot read %1: %2").arg(table, error));
        tablefile::Table t = tablefile::read(*tableBytes);
        // Unlike a missing table, one that is present but refused by the reader stops the run.
        if (!t.error.isEmpty()) return fail(QStringLiteral("%1 refused: %2").arg(table, t.error));
        history = std::move(t.rows);
    }

    // history is moved into the sheet and not used again.
    const certificate::Document doc(recordsheet::sheetOf(bench, shown, std::move(history), language));
    // The result tests false on failure and then carries the error text.
    if (const certificate::PaintResult r = certificate::writePdf(doc, pdf, paper); !r)
        return fail(QStringLiteral("cannot write %1: %2").arg(pdf, r.error));
    std::printf("%s: %d pages\n", qPrintable(pdf), doc.pageCount());
    return 0;
}
