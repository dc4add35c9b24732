// skytorq-certificate: a saved record's certificate as a PDF without the window.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/pdf_text.h"

#ifndef SKYTORQ_CERTIFICATE
#error "SKYTORQ_CERTIFICATE must name the program"
#endif

namespace {

struct ToolRun {
    int code = -1;
    QString err;
    QString out;
};

ToolRun run(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(SKYTORQ_CERTIFICATE), args);
    // A tool that does not finish within 60 s yields the default ToolRun, whose code of -1 fails
    // any check for exit code 0, 1 or 2; standard error and output are read only after the tool
    // has exited.
    if (!p.waitForFinished(60000)) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

class CertificateTool : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Each test gets its own copies of the record and its table in a temporary folder, so runs
        // that write files never touch the fixtures.
        for (const char* f : {"Vecchio.skr", "Vecchio.skt"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(SKYTORQ_FIXTURES "/") + f, at(f)));
    }
    QString at(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(CertificateTool, WritesTheRecordsCertificateInEitherLanguageAndPaper) {
    ASSERT_EQ(run({at("Vecchio.skr"), "--pdf", at("it.pdf")}).code, 0);
    const QString it = pdfText(at("it.pdf"));
    // Both sides are simplified before the comparison, so runs of spaces or line breaks in the
    // extracted PDF text do not matter; the Italian certificate writes numbers with a decimal
    // comma, as in 133,3.
    for (const char* t : {"Certificato test tramite banco di misura Skytorq", "Verdi Giuseppe & C. s.n.c.",
                          "Marca:    Fenice", "Misure effettuate:", "133,3", "Rumorosità:   72",
                          "Operatore:    Tecnico"}) // the operator of the record's own configuration
        EXPECT_TRUE(it.simplified().contains(QString::fromUtf8(t).simplified())) << t;
    // With no --lang and no --paper the certificate comes out in Italian on A4, and the PDF's
    // title is the record's base name.
    EXPECT_TRUE(pdfInfo(at("it.pdf"), "Page size").contains("(A4)"));
    EXPECT_EQ(pdfInfo(at("it.pdf"), "Title"), "Vecchio");

    ASSERT_EQ(run({at("Vecchio.skr"), "--pdf", at("en.pdf"), "--lang", "en", "--paper", "letter"}).code, 0);
    EXPECT_TRUE(pdfText(at("en.pdf")).contains("Test certificate by misure's bench Skytorq"));
    EXPECT_TRUE(pdfInfo(at("en.pdf"), "Page size").contains("(letter)"));
}

TEST_F(CertificateTool, BadArgumentsAndFilesAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        QStringList args;
        int code;
        QString said;
    };
    // Rotto.skr is a copy of a good record, but its table Rotto.skt holds text that is not a
    // table, so the refusal must name the table file rather than the record.
    QFile broken(at("Rotto.skt"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a table\r\n");
    broken.close();
    QFile::copy(at("Vecchio.skr"), at("Rotto.skr"));
    // Argument errors exit with 2 and name the option at fault; file errors exit with 1 and name
    // the path that failed.
    const Case cases[] = {
        {"no pdf", {at("Vecchio.skr")}, 2, "no --pdf"},
        {"bad language", {at("Vecchio.skr"), "--pdf", at("x.pdf"), "--lang", "fr"}, 2, "--lang"},
        {"missing record", {at("Manca.skr"), "--pdf", at("x.pdf")}, 1, at("Manca.skr")},
        {"refused table", {at("Rotto.skr"), "--pdf", at("x.pdf")}, 1, at("Rotto.skt")},
        {"unwritable pdf", {at("Vecchio.skr"), "--pdf", at("no/folder/x.pdf")}, 1, at("no/folder/x.pdf")},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.said)) << c.name << ": " << r.err.toStdString();
    }
    // None of the refused runs may leave a certificate behind at x.pdf.
    EXPECT_FALSE(QFile::exists(at("x.pdf")));
}

TEST_F(CertificateTool, HelpAnswersWithTheUsageEvenAmongAFullCommandLine) {
    // The package check and a user's first try both ask for --help: it succeeds, on standard output,
    // and does not go on to write the certificate the rest of the line asks for.
    const ToolRun r = run({at("Vecchio.skr"), "--pdf", at("x.pdf"), "--help"});
    // --help wins over the rest of the line: the tool exits with 0, prints the usage on standard
    // output, and writes no x.pdf.
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("usage: skytorq-certificate RECORD.skr --pdf OUT.pdf"))
        << r.out.toStdString();
    EXPECT_FALSE(QFile::exists(at("x.pdf")));
}

} // namespace
