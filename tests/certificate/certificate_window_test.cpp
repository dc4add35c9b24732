// "Stampa dati" and "Grafici" on the real window: the certificate as a real PDF read back with
// poppler's tools, and the charts' series after the button.

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <set>

#include "measure/measure_captions.h"
#include "support/pdf_text.h"
#include "support/window_fixture.h"

#ifndef SKYTORQ_FIXTURES
#error "SKYTORQ_FIXTURES must name the folder of the test files"
#endif

namespace {

// Fixture on the started window. fill enters the operator fields, the measure grid and the
// history. print triggers the print action with the test printer pointed at a file, and returns
// that path. secondsOn and range build the sets of history seconds that are compared page by page.
class CertificateWindow : public WindowTest {
protected:
    // The operator's fields, a live grid whose cells all differ, and `rows` history rows whose
    // seconds are 10, 20, ... and whose force Z is -(seconds x 10).
    TFSkytorq& fill(int rows) {
        TFSkytorq& w = start();
        w.ui.tnomecertificatore->setText("Laboratorio Volo Srl");
        w.ui.Tindirizzocertificatore->setText("Via Emilia 12, Forlì");
        w.ui.tcapcertificatore->setText("47121");
        w.ui.Ttelefonocertificatore->setText("0543 777888");
        w.ui.TMailCertificatore->setText("lab@volo.it");
        w.ui.toperatore->setText("Anna Bianchi");
        w.ui.tnomcliente->setText("Mario Rossi");
        w.ui.tindcliente->setText("Corso Italia 3, Ravenna");
        w.ui.tcapcliente->setText("48121");
        w.ui.ttelcliente->setText("0544 123456");
        w.ui.tmailcliente->setText("mario@rossi.it");
        w.ui.tmarcadrone->setText("Fenice");
        w.ui.tmodellodrone->setText("X4 Pro");
        w.ui.tpesodrone->setText("1820");
        w.ui.Autonomia1->setText("00:12:40");
        w.ui.tmisdata->setText("12/02/2018");
        w.ui.tmisora->setText("15:30");
        w.ui.Rumore->setText("72");
        // Cell (c, r) holds r*100 + c, so row 7 reads 701, 702, 703, and no two cells are equal.
        for (int r = 1; r <= 24; ++r)
            for (int c = 1; c <= 3; ++c)
                w.ui.SKMEASURES->setCell(c, r, QString::number(r * 100 + c));
        // Row i has the time 15:ss, seconds i*10 and force Z -(i*10). The eighth to tenth cells
        // hold i, 88 and 11,25, with a decimal comma. The charts test expects these as the power,
        // specific-power and thrust-index values.
        for (int i = 1; i <= rows; ++i)
            w.ui.GstoricoModel->appendRow({QStringLiteral("15:%1").arg(i % 60, 2, 10, QChar('0')),
                                           QString::number(i * 10), QString::number(-i * 10), "3", "-2",
                                           "14,8", "6,5", QString::number(i), "88", "11,25", "4", "DTempo"});
        // The history pointer is set to the number of rows appended.
        w.bench.history.PUNTATORESTORICO = uint32_t(rows);
        return w;
    }
    QString print(TFSkytorq& w, const QString& name) {
        // The test printer writes the PDF to this path, and the caller reads the file back from
        // the returned path.
        ts.printer.path = path(name);
        w.ui.MenuItem14->trigger();
        return ts.printer.path;
    }
    // The seconds of the history rows a page of the PDF shows (the second cell of each row).
    static std::set<int> secondsOn(const QString& pageText) {
        // Matches a line that starts with a 15:ss time and captures the next number, the seconds:
        // "15:07 70 -70 …" yields 70.
        static const QRegularExpression row(QStringLiteral(R"(^\s*15:\d\d\s+(\d+)\s)"),
                                            QRegularExpression::MultilineOption);
        std::set<int> seconds;
        for (auto it = row.globalMatch(pageText); it.hasNext();)
            seconds.insert(it.next().captured(1).toInt());
        return seconds;
    }
    // Returns history rows as their seconds: range(54, 106) is {540, 550, …, 1060}.
    static std::set<int> range(int first, int last) {
        std::set<int> s;
        for (int i = first; i <= last; ++i)
            s.insert(i * 10);
        return s;
    }
};

// Mode 1 is a running test and mode 2 a paused one. For each language, exactly one message
// appears, and there is no print job and no file.
TEST_F(CertificateWindow, PrintingDuringATestIsRefusedWithItsMessageInTheLanguage) {
    TFSkytorq& w = fill(3);
    w.bench.test.MODE = 1;
    for (int language : {0, 1}) {
        w.Lingua(language);
        // Clearing the messages per language means each pass sees only its own refusal.
        ts.dialogs.messages.clear();
        print(w, "never.pdf");
        ASSERT_EQ(ts.dialogs.messages.size(), 1);
        EXPECT_EQ(ts.dialogs.messages[0], language == 0 ? "Operazione non consentita a test attivo"
                                                        : "Operation not possible during the test");
    }
    EXPECT_EQ(ts.printer.jobs, 0) << "no print dialog";
    EXPECT_FALSE(QFileInfo::exists(path("never.pdf")));
    // Paused, the certificate prints.
    w.bench.test.MODE = 2;
    print(w, "paused.pdf");
    EXPECT_TRUE(QFileInfo::exists(path("paused.pdf")));
}

TEST_F(CertificateWindow, ASavedRecordWith120RowsPrintsEveryPartInBothLanguagesOnThePage) {
    TFSkytorq& w = fill(120);
    // The input dialog's answer names the record that MenuItem12 saves under certificati. The
    // print job and the PDF title then carry that name.
    ts.dialogs.inputAnswers = {QString("Collaudo 7")};
    w.ui.MenuItem12->trigger();
    ASSERT_TRUE(QFileInfo::exists(path("certificati/Collaudo 7.skt")));

    const QString it = print(w, "it.pdf");
    ASSERT_TRUE(QFileInfo::exists(it)) << ts.dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(ts.printer.title, "Collaudo 7") << "the job is named after the record";
    // 120 rows split as 53 + 53 + 14 history rows over three pages, between the first page and the
    // charts.
    EXPECT_EQ(pdfInfo(it, "Pages"), "5") << "first page, 3 history pages, charts";
    EXPECT_TRUE(pdfInfo(it, "Page size").contains("(A4)")) << pdfInfo(it, "Page size").toStdString();
    EXPECT_EQ(pdfInfo(it, "Title"), "Collaudo 7");

    const QString first = pdfText(it, 1);
    // Both sides are simplified, so spacing and line breaks in the extracted PDF text do not
    // affect the match.
    for (const char* t :
         {"Certificato test tramite banco di misura Skytorq", "Dati certificatore:", "Laboratorio Volo Srl",
          "Via Emilia 12, Forlì      CAP: 47121", "Operatore:    Anna Bianchi",
          "Dati cliente:", "Mario Rossi", "Corso Italia 3, Ravenna     CAP: 48121",
          "Tel.   0544 123456       Mail   mario@rossi.it", "Marca:    Fenice", "Modello:   X4 Pro",
          "Autonomia:   00:12:40", "Data e ora:   12/02/2018   15:30", "Rumorosità:   72", "Firma operatore"})
        EXPECT_TRUE(first.simplified().contains(QString::fromUtf8(t).simplified())) << t;
    // Every row of the live grid: its caption with its live, nominal and maximum values on one line.
    const QStringList lines = first.split('\n');
    for (int r = 1; r <= 24; ++r) {
        const QString live = QString::number(r * 100 + 1);
        // The live value is matched as a whole word: row 1's 101 must not be found inside row 11's
        // 1101.
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
            return l.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(live)));
        });
        ASSERT_NE(line, lines.end()) << "row " << r;
        EXPECT_TRUE(line->contains(measure::measureCaption(r, 0).trimmed())) << line->toStdString();
        EXPECT_TRUE(line->contains(QString::number(r * 100 + 2)) &&
                    line->contains(QString::number(r * 100 + 3)))
            << line->toStdString();
    }
    // 53 rows a page, each page with its head.
    const std::array<std::set<int>, 3> pages = {range(1, 53), range(54, 106), range(107, 120)};
    for (int p = 0; p < 3; ++p) {
        const QString text = pdfText(it, p + 2);
        EXPECT_TRUE(text.contains("Misure effettuate:")) << p;
        EXPECT_TRUE(text.contains("Pot.spec.")) << p;
        EXPECT_EQ(secondsOn(text), pages[size_t(p)]) << "history page " << p + 1;
    }
    EXPECT_TRUE(pdfText(it, 5).contains("Potenza assorbita [W]"));

    w.Lingua(1);
    const QString en = print(w, "en.pdf");
    const QString english = pdfText(en, 1);
    for (const char* t :
         {"Test certificate by misure's bench Skytorq", "Certifier informations:", "Laboratorio Volo Srl",
          "Postal Code: 47121", "Customer information:", "Mario Rossi", "Brand:    Fenice", "Measures",
          "Nominal", "Test results:", "Autonomy:   00:12:40", "Date and time:   12/02/2018   15:30",
          "Noisiness:   72", "Operator sign"})
        EXPECT_TRUE(english.simplified().contains(QString::fromUtf8(t).simplified())) << t;
    EXPECT_TRUE(english.contains(measure::measureCaption(1, 1).trimmed()));
    EXPECT_TRUE(pdfText(en, 2).contains("Measurements:"));
    // The fourth PDF page is the third history page, holding rows 107 to 120.
    EXPECT_EQ(secondsOn(pdfText(en, 4)), range(107, 120));

    // Nothing lies outside the paper.
    for (const QString& file : {it, en}) {
        std::vector<PdfPageBox> boxes;
        const std::vector<PdfWord> words = pdfWords(file, boxes);
        ASSERT_EQ(boxes.size(), 5u);
        // More than 24 × 4 = 96 words, so an empty or near-empty extraction cannot pass the loop
        // below.
        ASSERT_GT(words.size(), 24u * 4);
        for (const PdfWord& word : words) {
            const PdfPageBox& b = boxes[size_t(word.page)];
            EXPECT_TRUE(word.xMin >= 0 && word.yMin >= 0 && word.xMax <= b.width && word.yMax <= b.height)
                << word.text.toStdString() << " on page " << word.page + 1 << " at " << word.xMax << ","
                << word.yMax;
        }
    }
}

// The record copied from the fixture folder is loaded and shown. Printing then uses the record's
// values and customer, even though the live grid has been written since.
TEST_F(CertificateWindow, ALoadedRecordPrintsItsOwnColumnsWhileTheHeadWritesTheLiveOne) {
    TFSkytorq& w = start();
    QDir().mkpath(path("certificati"));
    for (const char* f : {"Vecchio.skr", "Vecchio.skt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(SKYTORQ_FIXTURES "/") + f, path("certificati/") + f));
    w.record.LeggiCertificato("Vecchio");
    ASSERT_TRUE(w.bench.record.loadedShown);
    w.ui.SKMEASURES->setCell(1, 1, "99999"); // a frame from the head
    w.ui.SKMEASURES->setCell(2, 1, "88888");
    const QString text = pdfText(print(w, "old.pdf"), 1);
    EXPECT_TRUE(text.contains("14650")) << text.toStdString();
    EXPECT_TRUE(text.contains("14800") && text.contains("16420"));
    EXPECT_FALSE(text.contains("99999") || text.contains("88888"));
    EXPECT_TRUE(text.contains("Verdi Giuseppe")) << "the record's customer";
    EXPECT_EQ(ts.printer.title, "Vecchio");

    // Once a test runs, the grid on screen is the truth again.
    w.bench.record.loadedShown = false;
    // The 99999 written into the grid earlier now reaches the certificate.
    EXPECT_TRUE(pdfText(print(w, "run.pdf"), 1).contains("99999"));
}

// A destination in a missing folder gives one message that starts with the failure text and the
// path, and no file. A cancelled dialog gives neither a message nor a file.
TEST_F(CertificateWindow, AFailedPrintNamesItsDestinationAndAGiveUpSaysNothing) {
    TFSkytorq& w = fill(2);
    const QString unwritable = path("no/such/folder/c.pdf");
    print(w, "no/such/folder/c.pdf");
    ASSERT_EQ(ts.dialogs.messages.size(), 1);
    EXPECT_TRUE(ts.dialogs.messages[0].startsWith("Stampa non riuscita su " + unwritable))
        << ts.dialogs.messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(unwritable));

    ts.dialogs.messages.clear();
    ts.printer.cancel = true;
    print(w, "cancelled.pdf");
    EXPECT_TRUE(ts.dialogs.messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("cancelled.pdf")));
}

TEST_F(CertificateWindow, GraficiShowsTheHistorysPointsOnceWithTheRecordsWeightAndCountsBadRows) {
    TFSkytorq& w = fill(120);
    // Rows 40 and 41 lose usable seconds, one empty and one "12a". Of 120 rows, 118 become points,
    // and the waiting text reports 2 undrawn rows.
    w.ui.GstoricoModel->setCell(1, 40, "");    // no seconds
    w.ui.GstoricoModel->setCell(1, 41, "12a"); // not a number
    QStringList said;
    // Each wait records the waiting panel's and Panel6's captions. Exactly two captures, one per
    // press, contain the count of 2, so the count restarts with each press.
    ts.delay.onWait = [&](int) { said << w.ui.PannelloAttesa->caption() + "|" + w.ui.Panel6->caption(); };
    // VPESO 500 differs from the 1820 typed into the weight field. The thrust points at 1820 +
    // seconds show that the field's weight is used.
    w.bench.measure.zeroing.VPESO = 500; // the weight on the head now: not the record's
    // Each press must leave 118 points per series, not 236, so the series are replaced and not
    // appended to.
    for (int press = 0; press < 2; ++press) {
        w.ui.PageControl1->setCurrentIndex(0);
        QTest::mouseClick(w.ui.Button1, Qt::LeftButton);
        EXPECT_EQ(w.ui.PageControl1->currentWidget(), w.ui.TabSheet7);
        for (QLineSeries* s :
             {w.ui.thrustSeries, w.ui.thrustIndexSeries, w.ui.powerSeries, w.ui.specificPowerSeries})
            ASSERT_EQ(s->count(), 118) << s->objectName().toStdString() << " press " << press;
        // Point 0 is row 1 at 10 s, and point 117 is row 120 at 1200 s; rows 40 and 41 drop out
        // between them.
        EXPECT_EQ(w.ui.thrustSeries->at(0), QPointF(10, 1820 + 10));
        EXPECT_EQ(w.ui.thrustSeries->at(117), QPointF(1200, 1820 + 1200));
        EXPECT_EQ(w.ui.powerSeries->at(117), QPointF(1200, 120));
        EXPECT_EQ(w.ui.thrustIndexSeries->at(0), QPointF(10, 11.25));
        EXPECT_EQ(w.ui.specificPowerSeries->at(0), QPointF(10, 88));
    }
    // The seconds axis spans exactly the first and last plotted seconds.
    EXPECT_EQ(w.ui.Chart1Seconds->min(), 10);
    EXPECT_EQ(w.ui.Chart1Seconds->max(), 1200);
    EXPECT_EQ(w.ui.Chart1->chart()->series().size(), 2);
    EXPECT_EQ(said.filter("Righe non disegnate: 2").size(), 2) << said.join('\n').toStdString();
    EXPECT_EQ(w.ui.Chart2->chart()->title(), "Potenza assorbita [W]");

    // An empty history leaves the charts empty; the page still shows.
    w.ui.GstoricoModel->clear();
    w.ui.PageControl1->setCurrentIndex(0);
    QTest::mouseClick(w.ui.Button1, Qt::LeftButton);
    EXPECT_EQ(w.ui.PageControl1->currentWidget(), w.ui.TabSheet7);
    EXPECT_EQ(w.ui.thrustSeries->count(), 0);
}

// The window is resized before the press so the chart has room to render. The saved PNG must load
// and be wider than 10 pixels, and a save into a missing folder gives one message naming that
// path.
TEST_F(CertificateWindow, EachChartSavesAsAPictureAndAFailureNamesTheFile) {
    TFSkytorq& w = fill(10);
    w.resize(1200, 900);
    QTest::mouseClick(w.ui.Button1, Qt::LeftButton);
    ts.dialogs.fileAnswers = {path("power.png")};
    w.ui.SalvaImmagine2->trigger();
    const QImage picture(path("power.png"));
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 10);
    ts.dialogs.fileAnswers = {path("no/such/folder/x.png")};
    w.ui.SalvaImmagine1->trigger();
    ASSERT_EQ(ts.dialogs.messages.size(), 1);
    EXPECT_TRUE(ts.dialogs.messages[0].contains(path("no/such/folder/x.png")));
}

} // namespace
