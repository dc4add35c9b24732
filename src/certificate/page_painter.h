#pragma once
// Paints a certificate on a paged device: a printer, a PDF writer, a print preview. The layout's
// page units (600 dots an inch from the paper's corner) become the device's, whatever its
// resolution and margins; a paper smaller than the layout's page takes the whole page, smaller.

#include <QByteArray>
#include <QString>

#include "certificate/certificate_layout.h"

class QPagedPaintDevice;

namespace certificate {

struct PaintResult {
    QString error; // empty when every page reached the device
    explicit operator bool() const { return error.isEmpty(); }
};

// Begins, paints every page and ends; the first step the device refuses stops the job and is
// named in the result.
PaintResult paintDocument(QPagedPaintDevice& device, const Document& doc);

enum class Paper { A4, Letter };

// The certificate as PDF bytes, or the reason there are none.
PaintResult pdfBytes(const Document& doc, Paper paper, QByteArray& out);
// The certificate as a PDF file, written whole or not at all.
PaintResult writePdf(const Document& doc, const QString& path, Paper paper = Paper::A4);

} // namespace certificate
