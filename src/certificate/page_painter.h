#pragma once
// Paints a certificate on a paged device: a printer, a PDF writer, a print preview. The layout's
// page units (600 dots an inch from the paper's corner) become the device's, whatever its
// resolution and margins; a paper smaller than the layout's page takes the whole page, smaller.

#include <functional>
#include <QByteArray>
#include <QString>

#include "certificate/certificate_layout.h"

class QPagedPaintDevice;
class QPainter;

namespace certificate {

struct PaintResult {
    QString error; // empty when every page reached the device
    explicit operator bool() const { return error.isEmpty(); }
};

// Told after each page with the number of pages done; false stops the job there.
using PageDone = std::function<bool(int pagesDone)>;

// Begins, paints every page and ends; the first step the device refuses stops the job and is
// named in the result. Safe on a thread of its own (a printer or PDF writer belongs to the job).
PaintResult paintDocument(QPagedPaintDevice& device, const Document& doc, const PageDone& pageDone = {});

// One page on a painter already scaled to page units (a preview on screen).
void paintPage(QPainter& painter, const Document& doc, int index);

enum class Paper { A4, Letter };

// The certificate as PDF bytes, or the reason there are none.
PaintResult pdfBytes(const Document& doc, Paper paper, QByteArray& out);
// The certificate as a PDF file, written whole or not at all.
PaintResult writePdf(const Document& doc, const QString& path, Paper paper = Paper::A4);

} // namespace certificate
