#pragma once
// The printed certificate as drawing operations: texts, lines and polylines at positions of a page
// of 600 dots an inch. Pure: built from the record's texts and a language, painted by whatever
// device prints it (printer, PDF, preview). Page 0 is the certifier, customer, drone and measure
// page; then the history, 53 rows a page; last the charts page when the history has points.

#include <array>
#include <cstdint>
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

#include "certificate/chart_series.h"

namespace certificate {

inline constexpr int Dpi = 600;
// As wide as A4 and as tall as Letter: the page sits the same on both papers.
inline constexpr int PageWidth = 4961, PageHeight = 6600;
inline constexpr int HistoryRowsPerPage = 53;
// The fixed title of the print job when the record has no name.
inline const QString kDefaultTitle = QStringLiteral("aaa.pdf");

struct Op {
    enum class Kind { Text, Line, Polyline };
    Kind kind = Kind::Text;
    int x = 0, y = 0;    // text: its top-left corner; line: its start
    int x2 = 0, y2 = 0;  // line: its end
    int size = 10;       // text: points
    uint32_t colour = 0; // 0xRRGGBB
    QString text;
    // Text: the widest it may be drawn (page units); a wider text is drawn narrower, never cut.
    int maxWidth = 0;
    std::vector<QPoint> points; // polyline
};
using Page = std::vector<Op>;

// What a certificate shows: the record's texts, as the window or a record file holds them.
struct Sheet {
    int language = 0; // 0 Italian, 1 English
    QString title = kDefaultTitle;
    QString company, address, postcode, phone, mail, operatorName;
    QString customerName, customerAddress, customerPostcode, customerPhone, customerMail;
    QString make, model;
    // The live grid: [row 1..24][column 0..3] = caption, live, nominal, maximum.
    std::array<std::array<QString, 4>, 25> measures;
    QString endurance, date, time, noise;
    std::vector<QByteArray> history; // rows as the history keeps them (12 cells joined by TAB)
    ChartSeries charts;
};

class Document {
public:
    explicit Document(Sheet sheet);
    const QString& title() const { return sheet_.title; }
    int pageCount() const { return 1 + historyPages_ + (sheet_.charts.empty() ? 0 : 1); }
    int historyPages() const { return historyPages_; }
    // The operations of page `index` (0..pageCount() - 1), built when asked: a long history makes
    // many pages, and a printer takes them one at a time.
    Page page(int index) const;

private:
    Page firstPage() const;
    Page historyPage(int index) const;
    Page chartsPage() const;

    Sheet sheet_;
    int historyPages_ = 0;
};

// The certificate's titles in a language: the first page's and the history pages' head.
QString certificateTitle(int language);
QStringList historyHeaders(int language);
QStringList chartTitles(int language);

} // namespace certificate
