/*
 * Builds the printed certificate's pages as lists of drawing operations in page units, one page at
 * a time when asked. The Document constructor counts the history pages from the row count. page()
 * sends index 0 to the first page and indices 1..historyPages_ to the history pages. The next
 * index goes to the charts page when the chart series has points, and any other index gets an
 * empty page. Each page builder appends Op values made by the text and line helpers, and the
 * charts page uses Plot to map data onto frame coordinates. Labels are Italian unless the language
 * is 1.
 */
#include "certificate/certificate_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace certificate {

namespace {

constexpr uint32_t kBlack = 0x000000, kBlue = 0x0000FF, kRed = 0xFF0000;
// Texts stay this far from the right edge of the paper, where printers cannot print.
constexpr int kRightMargin = 150;
// History rows start at y 1100 and go down 100 units each, so a full page of 53 rows puts the last
// one at 1100 + 52 × 100 = 6300, inside the page height of 6600.
constexpr int kHistoryTop = 1100, kRowStep = 100;
// Left edges of the 12 history columns. Each cell may be as wide as the gap to the next edge minus
// 30, and the last column runs to the right margin.
constexpr std::array<int, 12> kHistoryX = {200,  600,  900,  1200, 1500, 1900,
                                           2300, 2700, 3100, 3500, 3900, 4200};

// A maxWidth of 0 or less means up to the right margin: a text at x 250 may be 4961 − 150 − 250 =
// 4561 units wide.
Op text(int x, int y, int size, const QString& t, uint32_t colour = kBlack, int maxWidth = 0) {
    Op op;
    op.kind = Op::Kind::Text;
    op.x = x;
    op.y = y;
    op.size = size;
    op.text = t;
    op.colour = colour;
    op.maxWidth = maxWidth > 0 ? maxWidth : PageWidth - kRightMargin - x;
    return op;
}

// Size, text and maxWidth keep Op's defaults, which a line does not use.
Op line(int x1, int y1, int x2, int y2, uint32_t colour = kBlack) {
    Op op;
    op.kind = Op::Kind::Line;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = colour;
    return op;
}

// Only language 1 gets the English text; 0 and every other value get the Italian.
QString pick(int language, const char16_t* italian, const char16_t* english) {
    return QString::fromUtf16(language == 1 ? english : italian);
}

QStringList cellsOf(const QByteArray& row) {
    QStringList cells;
    for (const QByteArray& c : row.split('\t'))
        cells << QString::fromUtf8(c);
    return cells;
}

// One chart of the charts page: a frame, its scales, its series.
struct Plot {
    // left and right are the same for every plot; top and bottom are set per plot before drawing,
    // and xMin..xMax is the time range mapped onto left..right.
    int left = 600, right = 4300, top = 0, bottom = 0;
    double xMin = 0, xMax = 1;

    // With withZero the range always includes 0, so a series that stays above zero still has 0 at
    // the foot of its scale. An empty list without zero leaves lo above hi and gives 0..1. A flat
    // series such as all 5s gives 4..6, so px and series never divide by a zero span.
    static std::pair<double, double> range(const QList<QPointF>& points, bool x, bool withZero) {
        double lo = withZero ? 0 : std::numeric_limits<double>::max();
        double hi = withZero ? 0 : std::numeric_limits<double>::lowest();
        for (const QPointF& p : points) {
            const double v = x ? p.x() : p.y();
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        if (lo > hi) return {0, 1};
        if (hi - lo < 1e-9) return {lo - 1, hi + 1};
        return {lo, hi};
    }
    // A linear map of time onto left..right: with xMin 0 and xMax 100, x 25 gives 600 + 0.25 ×
    // 3700 = 1525.
    int px(double x) const { return left + int(std::lround((x - xMin) / (xMax - xMin) * (right - left))); }
    // Five significant digits, so 12345.6 prints as 12346 and very large or small values switch to
    // exponent form.
    static QString number(double v) { return QString::number(v, 'g', 5); }

    // The title sits 200 units above the frame. Five ticks with time labels mark the quarters of
    // xMin..xMax, and "s" is written past the right end of the axis.
    void frame(Page& page, const QString& title) const {
        page.push_back(text(left, top - 200, 12, title));
        page.push_back(line(left, top, right, top));
        page.push_back(line(right, top, right, bottom));
        page.push_back(line(right, bottom, left, bottom));
        page.push_back(line(left, bottom, left, top));
        for (int i = 0; i <= 4; ++i) {
            const int x = left + (right - left) * i / 4;
            page.push_back(line(x, bottom, x, bottom + 30));
            page.push_back(text(x - 100, bottom + 40, 8, number(xMin + (xMax - xMin) * i / 4)));
        }
        page.push_back(text(right + 60, bottom + 40, 8, QStringLiteral("s")));
    }
    // The series on a vertical scale of its own, labelled on the left or on the right.
    void series(Page& page, const QList<QPointF>& points, uint32_t colour, bool rightScale) const {
        // Each series gets its own vertical range that includes 0, so thrust and thrust index
        // share one frame but each fills its full height.
        const auto [yMin, yMax] = range(points, false, true);
        for (int i = 0; i <= 4; ++i) {
            const int y = bottom - (bottom - top) * i / 4;
            const QString label = number(yMin + (yMax - yMin) * i / 4);
            // Right-hand labels go just past the frame, capped at 500 units. Left-hand labels
            // start 480 units before the frame and are capped at 440, so they end 40 units short
            // of it.
            if (rightScale)
                page.push_back(text(right + 40, y - 40, 8, label, colour, 500));
            else
                page.push_back(text(left - 480, y - 40, 8, label, colour, 440));
        }
        Op poly;
        poly.kind = Op::Kind::Polyline;
        poly.colour = colour;
        poly.points.reserve(static_cast<size_t>(points.size()));
        // Y is measured up from bottom: a value equal to yMax lands on top, and yMin lands on
        // bottom.
        for (const QPointF& p : points)
            poly.points.emplace_back(
                px(p.x()), bottom - int(std::lround((p.y() - yMin) / (yMax - yMin) * (bottom - top))));
        page.push_back(std::move(poly));
    }
};

} // namespace

QString certificateTitle(int language) {
    return pick(language, u"Certificato test tramite banco di misura Skytorq",
                u"Test certificate by misure's bench Skytorq");
}

// The 12 headers line up one to one with kHistoryX's 12 columns.
QStringList historyHeaders(int language) {
    if (language == 1)
        return {QStringLiteral("Date time"),  QStringLiteral("Sec"),        QStringLiteral("Strength Z"),
                QStringLiteral("Strength X"), QStringLiteral("Strength Y"), QStringLiteral("Voltage"),
                QStringLiteral("Current"),    QStringLiteral("Power"),      QStringLiteral("Spec.pwr"),
                QStringLiteral("SKI"),        QStringLiteral("Losses"),     QStringLiteral("Reason")};
    return {QStringLiteral("Data e ora"), QStringLiteral("Sec"),     QStringLiteral("Forza Z"),
            QStringLiteral("Forza X"),    QStringLiteral("Forza Y"), QStringLiteral("Tensione"),
            QStringLiteral("Corrente"),   QStringLiteral("Potenza"), QStringLiteral("Pot.spec."),
            QStringLiteral("SKI"),        QStringLiteral("Perdite"), QStringLiteral("Causa")};
}

// One title for each of the charts page's three plots, in plot order.
QStringList chartTitles(int language) {
    if (language == 1)
        return {QStringLiteral("Blue -> Thrust [gr]  / Red -> Specific thrust Isk [mN/w]"),
                QStringLiteral("Electric power [W]"), QStringLiteral("Specific power [W/kg]")};
    return {QStringLiteral("Blue -> Spinta [gr]  / Red -> Spinta specifica Isk [mN/w]"),
            QStringLiteral("Potenza assorbita [W]"), QStringLiteral("Potenza specifica [W/kg]")};
}

// Rounds up: 0 rows give 0 history pages, 53 give 1 and 54 give 2.
Document::Document(Sheet sheet) : sheet_(std::move(sheet)) {
    const int rows = static_cast<int>(sheet_.history.size());
    historyPages_ = (rows + HistoryRowsPerPage - 1) / HistoryRowsPerPage;
}

Page Document::page(int index) const {
    // Index 0 is always the first page. A negative index or one past pageCount() − 1 falls through
    // to an empty page.
    if (index == 0) return firstPage();
    if (index >= 1 && index <= historyPages_) return historyPage(index - 1);
    if (index == historyPages_ + 1 && !sheet_.charts.empty()) return chartsPage();
    return {};
}

Page Document::firstPage() const {
    const Sheet& s = sheet_;
    const int l = s.language;
    const bool en = l == 1;
    Page p;
    p.push_back(text(1100, 300, 14, certificateTitle(l)));

    p.push_back(text(200, 600, 12, pick(l, u"Dati certificatore:", u"Certifier informations:")));
    // Capped at 1700 so the company ends at 1950, 50 units before the operator text at x 2000.
    p.push_back(text(250, 800, 10, s.company, kBlack, 2000 - 250 - 50));
    p.push_back(text(250, 950, 10, s.address + pick(l, u"      CAP: ", u"      Postal Code: ") + s.postcode));
    p.push_back(text(250, 1100, 10,
                     QStringLiteral("Tel. ") + s.phone + QStringLiteral("   ") +
                         (en ? QStringLiteral("@Mail ") : QStringLiteral("Mail ")) + s.mail));
    p.push_back(text(2000, 800, 10, QStringLiteral("Operatore:    ") + s.operatorName));
    p.push_back(line(200, 1300, PageWidth - 200, 1300));

    p.push_back(text(2400, 1350, 12, pick(l, u"Dati cliente:", u"Customer information:")));
    p.push_back(text(2450, 1550, 10, s.customerName));
    p.push_back(text(2450, 1700, 10,
                     s.customerAddress + pick(l, u"     CAP: ", u"     Postal Code: ") + s.customerPostcode));
    p.push_back(text(2450, 1850, 10,
                     QStringLiteral("Tel.   ") + s.customerPhone +
                         pick(l, u"       Mail   ", u"       @Mail   ") + s.customerMail));
    // The drone's column ends where the customer's begins.
    constexpr int droneWidth = 2400 - 250 - 50;
    p.push_back(text(200, 1350, 12, pick(l, u"Dati drone:", u"Drone information:"), kBlack, droneWidth));
    p.push_back(text(250, 1550, 10, pick(l, u"Marca:    ", u"Brand:    ") + s.make, kBlack, droneWidth));
    p.push_back(text(250, 1700, 10, pick(l, u"Modello:   ", u"Model:   ") + s.model, kBlack, droneWidth));
    p.push_back(line(200, 2050, PageWidth - 200, 2050));

    // The measure table: the caption column is as wide as the gap to the live column.
    constexpr std::array<int, 4> columns = {250, 1500, 2100, 2700};
    const QStringList heads = en ? QStringList{QStringLiteral("Measures"), QStringLiteral("Live"),
                                               QStringLiteral("Nominal"), QStringLiteral("Max")}
                                 : QStringList{QStringLiteral("Misura"), QStringLiteral("Istantaneo"),
                                               QStringLiteral("Nominale"), QStringLiteral("Massimo")};
    // Every column but the last is capped at the gap to the next column minus 40; the last runs to
    // the right margin.
    for (int c = 0; c < 4; ++c)
        p.push_back(text(columns[size_t(c)], 2100, 12, heads[c], kBlack,
                         c < 3 ? columns[size_t(c) + 1] - columns[size_t(c)] - 40 : 0));
    // Rows 1..24 of measures are drawn and row 0 never is. Row r sits at 2200 + 100r, so row 24
    // lands at 4600, above the footer at 5000.
    for (int r = 1; r <= 24; ++r)
        for (int c = 0; c < 4; ++c)
            p.push_back(text(columns[size_t(c)], 2200 + 100 * r, 10, s.measures[size_t(r)][size_t(c)], kBlack,
                             c < 3 ? columns[size_t(c) + 1] - columns[size_t(c)] - 40 : 0));

    // The footer below the table, in both languages: endurance, date, noise, signature.
    constexpr int footerWidth = 2800 - 250 - 50;
    // Only the English certificate has this heading; the Italian footer starts directly with the
    // endurance line.
    if (en) p.push_back(text(200, 5000, 12, QStringLiteral("Test results:")));
    p.push_back(text(250, 5200, 10,
                     pick(l, u"Autonomia:   ", u"Autonomy:   ") + s.endurance + QStringLiteral(" "), kBlack,
                     footerWidth));
    p.push_back(
        text(250, 5400, 10,
             pick(l, u"Data e ora:   ", u"Date and time:   ") + s.date + QStringLiteral("   ") + s.time,
             kBlack, footerWidth));
    p.push_back(
        text(250, 5600, 10, pick(l, u"Rumorosità:   ", u"Noisiness:   ") + s.noise, kBlack, footerWidth));
    p.push_back(text(2800, 5200, 10, pick(l, u"Firma operatore", u"Operator sign")));
    // The signature line runs under the operator's sign caption, at 5700.
    p.push_back(line(2500, 5700, 4000, 5700));
    return p;
}

// index counts from 0 among the history pages, not among all pages.
Page Document::historyPage(int index) const {
    const int l = sheet_.language;
    Page p;
    p.push_back(text(1100, 300, 14, certificateTitle(l)));
    p.push_back(text(200, 600, 12, pick(l, u"Misure effettuate:", u"Measurements:")));
    const auto width = [](int c) {
        return c < 11 ? kHistoryX[size_t(c) + 1] - kHistoryX[size_t(c)] - 30 : 0;
    };
    const QStringList heads = historyHeaders(l);
    for (int c = 0; c < 12; ++c)
        p.push_back(text(kHistoryX[size_t(c)], 900, 10, heads[c], kBlack, width(c)));
    const int first = index * HistoryRowsPerPage;
    // The last page may be partial: with 60 rows, page 1 draws rows 53..59.
    const int last = std::min<int>(first + HistoryRowsPerPage, int(sheet_.history.size()));
    for (int i = first; i < last; ++i) {
        const QStringList cells = cellsOf(sheet_.history[size_t(i)]);
        const int y = kHistoryTop + kRowStep * (i - first);
        // A row with fewer than 12 cells leaves the remaining columns blank, and cells past the
        // twelfth are not drawn.
        for (int c = 0; c < 12 && c < cells.size(); ++c)
            p.push_back(text(kHistoryX[size_t(c)], y, 10, cells[c], kBlack, width(c)));
    }
    return p;
}

Page Document::chartsPage() const {
    const int l = sheet_.language;
    const ChartSeries& s = sheet_.charts;
    const QStringList titles = chartTitles(l);
    Page p;
    p.push_back(text(1100, 300, 14, certificateTitle(l)));
    // The bottom scale spans the data only, as on the window's charts.
    const auto [xMin, xMax] = Plot::range(s.thrust, true, false);
    // Frames start at 800, 2750 and 4700 and are 1500 tall, so the last ends at 6200. This leaves
    // room for each title 200 units above its frame.
    const std::array<int, 3> tops = {800, 2750, 4700};
    for (int i = 0; i < 3; ++i) {
        Plot plot;
        plot.top = tops[size_t(i)];
        plot.bottom = plot.top + 1500;
        plot.xMin = xMin;
        plot.xMax = xMax;
        plot.frame(p, titles[i]);
        if (i == 0) {
            plot.series(p, s.thrust, kBlue, false);
            plot.series(p, s.thrustIndex, kRed, true);
        } else if (i == 1) {
            plot.series(p, s.power, kBlue, false);
        } else {
            plot.series(p, s.specificPower, kRed, false);
        }
    }
    return p;
}

} // namespace certificate
