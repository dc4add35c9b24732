// The preview shows one page at a time and moves through them without leaving the document; its
// job prints on a thread of its own and reports once, whichever way it ends.

#include <gtest/gtest.h>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "certificate/print_preview.h"
#include "support/pdf_text.h"

namespace {

using certificate::PrintPreview;
using Outcome = PrintTarget::Outcome;

std::shared_ptr<const certificate::Document> document(int rows) {
    certificate::Sheet s;
    s.title = QStringLiteral("Prova X8");
    s.customerName = QStringLiteral("Mario Rossi");
    for (int i = 1; i <= rows; ++i)
        s.history.push_back(
            QStringLiteral("10:00\t%1\t-100\t1\t2\t14,8\t6,5\t96\t88\t11\t4\tDTempo").arg(i).toUtf8());
    return std::make_shared<const certificate::Document>(s);
}

class PrintPreviewTest : public ::testing::Test {
protected:
    PrintTarget::Done recorder() {
        return [this](const Outcome& o) { outcomes.push_back(o); };
    }
    // Starts the job into a PDF file; the test's event loop runs until it ends.
    void print(PrintPreview& preview, const QString& path, bool stopAtOnce = false) {
        auto printer = PrintPreview::newPrinter(*document(0));
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        QSignalSpy ended(&preview, &PrintPreview::jobEnded);
        preview.print(printer);
        EXPECT_TRUE(preview.printing());
        if (stopAtOnce) preview.reject();
        ASSERT_TRUE(ended.wait(120000));
        EXPECT_FALSE(preview.printing());
    }
    QString at(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
    std::vector<Outcome> outcomes;
};

TEST_F(PrintPreviewTest, MovesThroughThePagesAndPaintsTheOneShown) {
    PrintPreview preview(document(120), recorder()); // the first page and three of history
    preview.show();
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Prova X8"));
    EXPECT_EQ(preview.page(), 0);
    const struct {
        Qt::Key key;
        int page;
    } steps[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_End, 3},
                 {Qt::Key_PageDown, 3}, {Qt::Key_Home, 0},     {Qt::Key_PageUp, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(&preview, step.key);
        EXPECT_EQ(preview.page(), step.page) << "after key " << step.key;
    }
    preview.showPage(99);
    EXPECT_EQ(preview.page(), 3);
    preview.showPage(-4);
    EXPECT_EQ(preview.page(), 0);

    // The page is painted: black text on the white paper.
    const QImage shown = preview.grab().toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            dark += qGray(shown.pixel(x, y)) < 60;
    EXPECT_GT(dark, 100);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(PrintPreviewTest, PrintsEveryPageAndReportsOnce) {
    PrintPreview preview(document(120), recorder());
    preview.show();
    print(preview, at(QStringLiteral("prova.pdf")));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].state, Outcome::State::Printed);
    EXPECT_EQ(outcomes[0].destination, at(QStringLiteral("prova.pdf")));
    EXPECT_EQ(pdfInfo(at(QStringLiteral("prova.pdf")), QStringLiteral("Pages")), QStringLiteral("4"));
    EXPECT_TRUE(pdfText(at(QStringLiteral("prova.pdf")), 1).contains(QStringLiteral("Mario Rossi")));
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(PrintPreviewTest, AJobThatFailsOrIsStoppedSaysSoAndLeavesNoFile) {
    {
        PrintPreview preview(document(120), recorder());
        print(preview, at(QStringLiteral("missing/folder/prova.pdf")));
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].state, Outcome::State::Failed);
        EXPECT_EQ(outcomes[0].destination, at(QStringLiteral("missing/folder/prova.pdf")));
        EXPECT_FALSE(outcomes[0].error.isEmpty());
    }
    {
        // Stopped at once, a thousand pages before its end: the job ends after the page it paints.
        PrintPreview preview(document(60000), recorder());
        print(preview, at(QStringLiteral("stopped.pdf")), true);
        ASSERT_EQ(outcomes.size(), 2u);
        EXPECT_EQ(outcomes[1].state, Outcome::State::Cancelled);
        EXPECT_FALSE(QFile::exists(at(QStringLiteral("stopped.pdf"))));
    }
    {
        // Closed without printing.
        PrintPreview preview(document(3), recorder());
        preview.show();
        preview.reject();
        preview.reject();
        ASSERT_EQ(outcomes.size(), 3u);
        EXPECT_EQ(outcomes[2].state, Outcome::State::Cancelled);
    }
}

} // namespace
