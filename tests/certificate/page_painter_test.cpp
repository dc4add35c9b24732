// The painter on paged devices: the page sits at the same place whatever the resolution, paper
// and margins of the device, a small paper takes the whole page, and a device that refuses a
// step stops the job with a reason.

#include <gtest/gtest.h>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "certificate/page_painter.h"
#include "support/pdf_text.h"

namespace {

using certificate::Document;
using certificate::Sheet;

Document document(int rows) {
    Sheet s;
    s.customerName = QStringLiteral("Mario Rossi");
    s.customerAddress =
        QStringLiteral("Corso Italia 3, Ravenna, un indirizzo molto lungo che non finisce mai");
    for (int i = 1; i <= rows; ++i)
        s.history.push_back(
            QStringLiteral("10:00\t%1\t-100\t1\t2\t14,8\t6,5\t96\t88\t11\t4\tDTempo").arg(i).toUtf8());
    return Document(s);
}

// A printer that takes `pages` pages and refuses the next one.
class ShortPrinter : public QPdfWriter {
public:
    ShortPrinter(const QString& path, int pages) : QPdfWriter(path), left_(pages - 1) {}
    bool newPage() override { return left_-- > 0 && QPdfWriter::newPage(); }

private:
    int left_;
};

class PagePainter : public ::testing::Test {
protected:
    QString at(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Where the customer's name lies, in points from the paper's corner, on a device so made.
    QRectF customerOn(const QString& name, const QPageSize& paper, int dpi, const QMarginsF& marginsMm) {
        {
            QPdfWriter w(at(name));
            w.setPageSize(paper);
            w.setResolution(dpi);
            EXPECT_TRUE(w.setPageMargins(marginsMm, QPageLayout::Millimeter)) << name.toStdString();
            EXPECT_EQ(w.pageLayout().paintRectPixels(dpi).topLeft().isNull(), marginsMm.isNull())
                << name.toStdString();
            EXPECT_TRUE(certificate::paintDocument(w, document(0))) << name.toStdString();
        }
        std::vector<PdfPageBox> pages;
        for (const PdfWord& word : pdfWords(at(name), pages))
            if (word.text == QStringLiteral("Mario"))
                return QRectF(QPointF(word.xMin, word.yMin), QPointF(word.xMax, word.yMax));
        ADD_FAILURE() << "no customer on " << name.toStdString();
        return {};
    }
    QTemporaryDir dir;
};

TEST_F(PagePainter, ThePageSitsAtTheSamePlaceOnEveryResolutionPaperAndMargin) {
    const QRectF reference = customerOn("a4-600.pdf", QPageSize(QPageSize::A4), 600, {});
    // The layout's 2450 dots at 600 dpi are 294 points from the paper's left edge.
    EXPECT_NEAR(reference.left(), 2450 * 72.0 / 600, 1.0);
    struct Case {
        const char* name;
        QPageSize paper;
        int dpi;
        QMarginsF margins;
    };
    const Case cases[] = {
        {"a4-300.pdf", QPageSize(QPageSize::A4), 300, {}},
        {"letter-1200.pdf", QPageSize(QPageSize::Letter), 1200, {}},
        {"a4-margins.pdf", QPageSize(QPageSize::A4), 600, {12, 15, 10, 10}},
    };
    for (const Case& c : cases) {
        const QRectF r = customerOn(c.name, c.paper, c.dpi, c.margins);
        EXPECT_NEAR(r.left(), reference.left(), 1.0) << c.name;
        EXPECT_NEAR(r.top(), reference.top(), 1.0) << c.name;
        EXPECT_NEAR(r.height(), reference.height(), 0.5) << c.name;
    }
    // A5 is smaller than the page: all of it, smaller, and nothing off the paper.
    const QRectF small = customerOn("a5.pdf", QPageSize(QPageSize::A5), 600, {});
    EXPECT_LT(small.height(), reference.height());
    std::vector<PdfPageBox> pages;
    for (const PdfWord& w : pdfWords(at("a5.pdf"), pages))
        EXPECT_TRUE(w.xMax <= pages[0].width && w.yMax <= pages[0].height) << w.text.toStdString();
}

TEST_F(PagePainter, ADeviceThatRefusesAStepStopsTheJobAndSaysWhich) {
    {
        ShortPrinter printer(at("short.pdf"), 2);
        const certificate::PaintResult r = certificate::paintDocument(printer, document(120));
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.error.contains("page 3")) << r.error.toStdString();
    }
    {
        QPdfWriter nowhere(at("no/such/folder/x.pdf"));
        const certificate::PaintResult r = certificate::paintDocument(nowhere, document(1));
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.error.contains("begin")) << r.error.toStdString();
    }
    const certificate::PaintResult r = certificate::writePdf(document(1), at("no/such/folder/y.pdf"));
    EXPECT_FALSE(r);
    EXPECT_FALSE(QFileInfo::exists(at("no/such/folder/y.pdf")));
}

} // namespace
