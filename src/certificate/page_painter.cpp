/*
 * Paints the layout's pages onto a Qt painter. Each page is a list of drawing operations (texts,
 * single lines, polylines) that PagePainter replays, keeping a font per size and the last pen so
 * repeated texts do not reset painter state. paintDocument drives a whole job on a paged device:
 * it turns page units into device pixels, shrinks the page onto smaller paper, and reports after
 * each page through a callback that can stop the job. pdfBytes and writePdf run the same job on a
 * PDF writer into memory and then to a file.
 */
#include "certificate/page_painter.h"

#include <algorithm>
#include <map>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "common/text_file.h"

namespace certificate {

namespace {

constexpr double kLineWidth = 4;   // page units: 0.17 mm
constexpr double kSeriesWidth = 6; // the charts' lines, a little bolder than the frames

// The top byte is dropped, so any alpha or flag bits there do not reach the colour.
QColor colourOf(uint32_t rgb) {
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

class PagePainter {
public:
    PagePainter(QPainter& p, const QFont& font) : p_(p), base_(font) {}

    void paint(const Page& page) {
        for (const Op& op : page) {
            switch (op.kind) {
            case Op::Kind::Text:
                text(op);
                break;
            case Op::Kind::Line:
                // Differs from any colour whose top byte is zero, so the next text sets its own
                // pen again instead of inheriting this line's.
                colour_ = 0xFFFFFFFF; // the pen is a line's now
                p_.setPen(QPen(colourOf(op.colour), kLineWidth));
                p_.drawLine(QPointF(op.x, op.y), QPointF(op.x2, op.y2));
                break;
            case Op::Kind::Polyline:
                // A single point draws nothing and leaves the pen as it was.
                if (op.points.size() < 2) break;
                colour_ = 0xFFFFFFFF;
                p_.setPen(
                    QPen(colourOf(op.colour), kSeriesWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p_.drawPolyline(op.points.data(), int(op.points.size()));
                break;
            }
        }
    }

private:
    // A font and its metrics for each size, made once: a long history has hundreds of thousands of
    // texts in a few sizes.
    struct Sized {
        QFont font;
        QFontMetricsF metrics;
    };
    const Sized& sized(int size) {
        auto it = fonts_.find(size);
        if (it == fonts_.end()) {
            QFont font = base_;
            // Points to page units: a point is 1/72 inch.
            font.setPixelSize(std::max(1, int(size * Dpi / 72.0 + 0.5)));
            it = fonts_.emplace(size, Sized{font, QFontMetricsF(font)}).first;
        }
        return it->second;
    }

    void text(const Op& op) {
        if (op.text.isEmpty()) return;
        const Sized& f = sized(op.size);
        // size_ starts at -1, so the first text always sets the font; later texts set it only when
        // the size changes.
        if (op.size != size_) {
            p_.setFont(f.font);
            size_ = op.size;
        }
        if (op.colour != colour_) {
            p_.setPen(colourOf(op.colour));
            colour_ = op.colour;
        }
        const QFontMetricsF& metrics = f.metrics;
        const double width = metrics.horizontalAdvance(op.text);
        if (op.maxWidth > 0 && width > op.maxWidth) {
            // Narrower, never cut: every character of a record stays on paper.
            p_.save();
            // Translating first keeps the text's left edge at op.x; scaling only x then squeezes
            // it towards that edge. Example: width 1200 and maxWidth 1000 draw at 0.833 of the
            // width, same height.
            p_.translate(op.x, op.y);
            p_.scale(op.maxWidth / width, 1.0);
            // op.y is the top of the text; the ascent moves it down to the baseline that drawText
            // expects.
            p_.drawText(QPointF(0, metrics.ascent()), op.text);
            p_.restore();
        } else {
            p_.drawText(QPointF(op.x, op.y + metrics.ascent()), op.text);
        }
    }

    QPainter& p_;
    QFont base_;
    std::map<int, Sized> fonts_;
    int size_ = -1;
    uint32_t colour_ = 0xFFFFFFFF;
};

QFont pageFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // No ligatures: "fi" stays two letters for whoever searches or copies the PDF's text.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

void paintPage(QPainter& painter, const Document& doc, int index) {
    const QFont font = pageFont();
    painter.setFont(font);
    PagePainter(painter, font).paint(doc.page(index));
}

PaintResult paintDocument(QPagedPaintDevice& device, const Document& doc, const PageDone& pageDone) {
    QPainter painter;
    if (!painter.begin(&device)) return {QStringLiteral("the device refused to begin the document")};
    const int dpi = std::max(1, device.logicalDpiX());
    const QPageLayout layout = device.pageLayout();
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paintable = layout.paintRectPixels(dpi);
    // The device draws from the corner of its printable area; the layout counts from the paper's.
    const double paperWidth = full.width() * double(Dpi) / dpi,
                 paperHeight = full.height() * double(Dpi) / dpi;
    // Never enlarges. Example: paper 0.95 of the layout's width and 0.9 of its height gives fit
    // 0.9, shrinking the whole page evenly.
    const double fit = std::min({1.0, paperWidth / PageWidth, paperHeight / PageHeight});
    // Page units to device pixels, then shrunk: a device at twice the layout's resolution draws at
    // 2 x fit.
    const double scale = double(dpi) / Dpi * fit;
    const QFont font = pageFont();
    painter.setFont(font);
    PagePainter pages(painter, font);
    for (int i = 0; i < doc.pageCount(); ++i) {
        // The first page comes with begin(); every later one must be opened, and a refusal ends
        // the painter before returning.
        if (i > 0 && !device.newPage()) {
            painter.end();
            return {QStringLiteral("the device refused page %1").arg(i + 1)};
        }
        // Reset on each page so the translation and scale do not pile up from page to page.
        painter.resetTransform();
        painter.translate(full.left() - paintable.left(), full.top() - paintable.top());
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        pages.paint(doc.page(i));
        // Called with the count of pages done, after page i is painted; false ends the job here.
        if (pageDone && !pageDone(i + 1)) {
            painter.end();
            return {QStringLiteral("stopped after page %1 of %2").arg(i + 1).arg(doc.pageCount())};
        }
    }
    if (!painter.end()) return {QStringLiteral("the device did not finish the document")};
    return {};
}

PaintResult pdfBytes(const Document& doc, Paper paper, QByteArray& out) {
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    PaintResult r;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Dpi);
        writer.setPageSize(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
        // With no margins the writer's printable area matches the paper.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(doc.title());
        writer.setCreator(QStringLiteral("Skytorq"));
        r = paintDocument(writer, doc);
    }
    return r;
}

PaintResult writePdf(const Document& doc, const QString& path, Paper paper) {
    QByteArray bytes;
    // The PDF is built in memory first, so a failed job never touches the file at path.
    if (PaintResult r = pdfBytes(doc, paper, bytes); !r) return r;
    if (const WriteResult w = writeFileAtomically(path, bytes); !w) return {w.error()};
    return {};
}

} // namespace certificate
