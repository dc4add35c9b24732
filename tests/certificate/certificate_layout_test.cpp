// The certificate's pages as drawing operations: what stands where, in both languages, and that
// every text stays on the page.

#include <gtest/gtest.h>
#include <optional>
#include <QRect>

#include "certificate/certificate_layout.h"
#include "support/qt_print.h"

namespace {

using certificate::Document;
using certificate::Op;
using certificate::Page;
using certificate::Sheet;

// A tab-separated history row: the time 10:ss, with seconds i mod 60 padded to two digits, then
// the row number, then nine values i*10+c for c from 2 to 10, then "Dforza". Row 5 gives 10:05, 5,
// 52 … 60, Dforza.
QByteArray historyRow(int i) {
    QStringList cells{QStringLiteral("10:%1").arg(i % 60, 2, 10, QChar('0')), QString::number(i)};
    for (int c = 2; c < 11; ++c)
        cells << QString::number(i * 10 + c);
    cells << QStringLiteral("Dforza");
    return cells.join('\t').toUtf8();
}

// Builds a sheet in the given language with fixed operator fields. Measure rows 1 to 24 get four
// texts that end in the row number, and index 0 is left default. The history has historyRows rows,
// and its chart series come from chartSeries(history, 0).
Sheet sheet(int language, int historyRows) {
    Sheet s;
    s.language = language;
    s.company = QStringLiteral("Laboratorio Prove Srl");
    s.customerName = QStringLiteral("Mario Rossi");
    s.make = QStringLiteral("Fenice");
    for (int r = 1; r <= 24; ++r)
        s.measures[size_t(r)] = {QStringLiteral("Riga %1").arg(r), QStringLiteral("L%1").arg(r),
                                 QStringLiteral("N%1").arg(r), QStringLiteral("M%1").arg(r)};
    s.endurance = QStringLiteral("12:40");
    s.date = QStringLiteral("10/03/2016");
    s.time = QStringLiteral("10:22");
    s.noise = QStringLiteral("72");
    for (int i = 1; i <= historyRows; ++i)
        s.history.push_back(historyRow(i));
    s.charts = certificate::chartSeries(s.history, 0);
    return s;
}

// Returns the first text operation with exactly this text, also at column x when x is not
// negative, and nullopt otherwise.
std::optional<Op> find(const Page& page, const QString& text, int x = -1) {
    for (const Op& op : page)
        if (op.kind == Op::Kind::Text && op.text == text && (x < 0 || op.x == x)) return op;
    return std::nullopt;
}

// The height of a text of `size` points on the page (600 dots an inch).
int height(const Op& op) {
    // Integer division: a 12-point text is 12 × 600 / 72 = 100 dots high.
    return op.size * certificate::Dpi / 72;
}

// History pages are the row count divided by 53, rounded up: 0 → 0, 53 → 1, 54 → 2, 107 → 3. The
// total adds the first page and, when any row exists, one charts page, so 120 rows give 1 + 3 + 1
// = 5.
TEST(CertificateLayout, HistoryPagesHold53RowsEachWithTheirOwnHead) {
    struct Case {
        int rows, historyPages;
    };
    for (const Case c :
         {Case{0, 0}, Case{1, 1}, Case{53, 1}, Case{54, 2}, Case{106, 2}, Case{107, 3}, Case{120, 3}}) {
        Sheet s = sheet(0, c.rows);
        const Document doc(s);
        EXPECT_EQ(doc.historyPages(), c.historyPages) << c.rows << " rows";
        EXPECT_EQ(doc.pageCount(), 1 + c.historyPages + (c.rows > 0 ? 1 : 0))
            << "charts page after the history";
    }
    const Document doc(sheet(0, 54));
    // Row 54 is the first of the second history page, at the top of its body, under its own head.
    const Page second = doc.page(2);
    ASSERT_TRUE(find(second, QStringLiteral("Misure effettuate:")));
    EXPECT_EQ(find(second, QStringLiteral("Causa"))->y, 900);
    // At x 600 only the row-number cell can match.
    const auto row54 = find(second, QStringLiteral("54"), 600);
    ASSERT_TRUE(row54);
    EXPECT_EQ(row54->x, 600);
    EXPECT_EQ(row54->y, 1100);
    // The 53rd row closes the first page at y = 1100 + 52 x 100.
    const auto row53 = find(doc.page(1), QStringLiteral("53"), 600);
    ASSERT_TRUE(row53);
    EXPECT_EQ(row53->y, 6300);
    // Without the x filter, row 5's cell 5 × 10 + 4 = 54 would match on the first page.
    EXPECT_FALSE(find(doc.page(1), QStringLiteral("54"), 600));
}

TEST(CertificateLayout, FirstPagePrintsRows1To24OfTheLiveGridAndEmptyFieldsAsBareLabels) {
    const Page p = Document(sheet(0, 0)).page(0);
    for (int r = 1; r <= 24; ++r) {
        const auto live = find(p, QStringLiteral("L%1").arg(r));
        ASSERT_TRUE(live) << r;
        // Measure row r sits at y 2200 + 100r, so row 1 is at 2300 and row 24 at 4600. Its live
        // value is at x 1500 and its maximum at x 2700.
        EXPECT_EQ(live->y, 2200 + 100 * r);
        EXPECT_EQ(live->x, 1500);
        EXPECT_EQ(find(p, QStringLiteral("M%1").arg(r))->x, 2700);
    }
    // The sheet sets no model, so only the padded label is drawn.
    EXPECT_TRUE(find(p, QStringLiteral("Modello:   "))) << "an empty model prints its label alone";
    EXPECT_TRUE(find(p, QStringLiteral("Marca:    Fenice")));
}

TEST(CertificateLayout, BothLanguagesPrintEnduranceAndNoiseBelowTheTableWithoutOverlaps) {
    struct Case {
        int language;
        const char *title, *endurance, *noise, *date, *sign, *header;
    };
    const Case cases[] = {
        {0, "Certificato test tramite banco di misura Skytorq", "Autonomia:   12:40 ", "Rumorosità:   72",
         "Data e ora:   10/03/2016   10:22", "Firma operatore", "Misura"},
        {1, "Test certificate by misure's bench Skytorq", "Autonomy:   12:40 ", "Noisiness:   72",
         "Date and time:   10/03/2016   10:22", "Operator sign", "Measures"},
    };
    for (const Case& c : cases) {
        const Page p = Document(sheet(c.language, 0)).page(0);
        ASSERT_TRUE(find(p, QString::fromUtf8(c.title))) << c.language;
        ASSERT_TRUE(find(p, QString::fromUtf8(c.header))) << c.language;
        // 2200 + 2400 + 83 = 4683; each listed text must start below it.
        const int tableBottom = 2200 + 100 * 24 + 83;
        for (const char* t : {c.endurance, c.noise, c.date, c.sign}) {
            const auto op = find(p, QString::fromUtf8(t));
            ASSERT_TRUE(op) << c.language << " " << t;
            EXPECT_GT(op->y, tableBottom) << t << " lies below the measure table";
        }
        // No two texts share a place: each text's box (its height, and its width up to the next
        // text on its line) is free of the others.
        for (size_t i = 0; i < p.size(); ++i)
            for (size_t j = i + 1; j < p.size(); ++j) {
                const Op &a = p[i], &b = p[j];
                if (a.kind != Op::Kind::Text || b.kind != Op::Kind::Text || a.text.isEmpty() ||
                    b.text.isEmpty())
                    continue;
                // Two texts share a line when their vertical spans overlap, each running from y
                // for height(op) dots. With 100-dot texts, one at 2300 meets one at 2350 but not
                // one at 2400.
                const bool rowsMeet = a.y < b.y + height(b) && b.y < a.y + height(a);
                const std::string pair = a.text.toStdString() + " / " + b.text.toStdString();
                // On a shared line, no two texts may start at the same x, and the left text's
                // maxWidth must end by the right text's x.
                EXPECT_FALSE(rowsMeet && a.x == b.x) << pair;
                if (rowsMeet && a.x < b.x) {
                    EXPECT_LE(a.maxWidth, b.x - a.x) << pair;
                }
                if (rowsMeet && b.x < a.x) {
                    EXPECT_LE(b.maxWidth, a.x - b.x) << pair;
                }
            }
    }
}

TEST(CertificateLayout, EveryOperationStaysOnThePage) {
    Sheet s = sheet(1, 120);
    s.customerAddress = QString(200, QChar('x')); // a long text is drawn narrower, within its width
    // The thrust swing from 10 to -5000 checks that a large negative value still plots inside the
    // page.
    s.charts.thrust = {QPointF(0, 10), QPointF(60, -5000)};
    s.charts.thrustIndex = {QPointF(0, 1), QPointF(60, 2)};
    s.charts.power = {QPointF(0, 1), QPointF(60, 2)};
    s.charts.specificPower = {QPointF(0, 1), QPointF(60, 2)};
    const Document doc(s);
    ASSERT_EQ(doc.pageCount(), 5);
    const QRect paper(0, 0, certificate::PageWidth, certificate::PageHeight);
    for (int i = 0; i < doc.pageCount(); ++i)
        for (const Op& op : doc.page(i)) {
            switch (op.kind) {
            case Op::Kind::Text:
                EXPECT_GT(op.maxWidth, 0) << op.text.toStdString();
                // A text is on the page when the box from its origin, maxWidth wide and height(op)
                // high, fits inside the paper rectangle.
                EXPECT_TRUE(paper.contains(QRect(op.x, op.y, op.maxWidth, height(op))))
                    << i << " " << op.text.toStdString();
                break;
            case Op::Kind::Line:
                // Lines are checked at both ends, and polylines at every point.
                EXPECT_TRUE(paper.contains(QPoint(op.x, op.y)) && paper.contains(QPoint(op.x2, op.y2))) << i;
                break;
            case Op::Kind::Polyline:
                for (const QPoint& pt : op.points)
                    EXPECT_TRUE(paper.contains(pt)) << i;
                break;
            }
        }
}

} // namespace
