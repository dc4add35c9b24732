// Test records on the real window: save, new work, load, import, CSV export and photos.

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "common/text_file.h"
#include "support/window_fixture.h"

#ifndef SKYTORQ_FIXTURES
#error "SKYTORQ_FIXTURES must name the folder of the test files"
#endif

namespace {

// The fixture runs the real window and collects the wait-panel text shown at each step, so each
// test can check the message of the latest step.
class Records : public WindowTest {
protected:
    TFSkytorq& begin() {
        TFSkytorq& w = start();
        // Each wait is logged as the two panel captions joined by "|". A step that sets only the
        // first caption is logged with nothing after the bar, as in "Lettura completata|".
        ts.delay.onWait = [this](int) {
            said << window->ui.PannelloAttesa->caption() + "|" + window->ui.Panel6->caption();
        };
        return w;
    }
    // Builds paths in the certificate folder under the test's path. Called with no name, it is
    // used as the folder itself when creating it.
    QString certificati(const QString& name = QString()) const {
        return QDir(path("certificati")).filePath(name);
    }
    // The target folder is made first, because QFile::copy neither creates folders nor overwrites
    // an existing file.
    void copyFixture(const QString& name, const QString& to) {
        QDir().mkpath(QFileInfo(to).path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(SKYTORQ_FIXTURES "/") + name, to)) << name.toStdString();
    }
    // A picture of `size` pixels, saved as `format`, with noise so that compression matters.
    void picture(const QString& at, int size, const char* format = "PNG") {
        QImage image(size, size, QImage::Format_RGB32);
        // A fixed seed makes every run draw the same picture. The seed advances at each pixel, and
        // the shift keeps its upper 24 bits as the pixel colour, so neighbouring pixels differ.
        uint32_t seed = 7;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                seed = seed * 1103515245 + 12345;
                image.setPixel(x, y, seed >> 8);
            }
        QDir().mkpath(QFileInfo(at).path());
        // At quality 100, Qt's PNG writer compresses least, which leaves room for the compression
        // step to shrink the file.
        ASSERT_TRUE(image.save(at, format, 100));
    }
    // Data rows are counted from 1, as the loops below use them.
    QStringList historyRow(int row) const { return window->ui.GstoricoModel->rowTexts(row); }
    QStringList said;
};

TEST_F(Records, ASavedTestComesBackAfterNewWorkWithEveryField) {
    TFSkytorq& w = begin();
    w.ui.tnomcliente->setText("Mario Rossi");
    w.ui.tmarcadrone->setText("Fenice");
    w.ui.tcapbattdrone->setText("5200");
    w.ui.nvbatt->setCurrentIndex(3);
    w.ui.tmisnota->setText("Nota;\tcon TAB");
    w.ui.Rumore1->setText("88");
    w.ui.BomDrone->setCell(2, 3, "APC 10x4.5");
    w.ui.PerditeDrone1->setCell(1, 2, "XT90");
    w.ui.tpesodrone->setText("1820");
    picture(path("altrove/fronte.png"), 64);
    // The queued answer stands in for the next file dialog. MenuItem23 then copies the chosen
    // picture into the certificate folder under its base name.
    ts.dialogs.fileAnswers = {path("altrove/fronte.png")};
    w.ui.MenuItem23->trigger();
    ASSERT_EQ(w.bench.record.photos[0].name, "fronte.png");
    // A few hundred history rows, each different.
    for (int t = 1; t <= 300; ++t) {
        w.bench.test.T = uint32_t(t);
        w.bench.measure.live.CORRENTE = 1000 + t;
        w.history.AddStorico(t % 2 ? "Forza Z" : "Corrente");
    }
    w.ui.SKMEASURES->setCell(1, 5, "14650");
    w.ui.SKMEASURES->setCell(2, 5, "14800");
    w.ui.SKMEASURES->setCell(3, 24, "89");
    std::vector<QStringList> rows;
    for (int r = 1; r <= 300; ++r)
        rows.push_back(historyRow(r));

    // The queued name answers the prompt of MenuItem12, the save, which writes both the .skr
    // summary and the .skt table.
    ts.dialogs.inputAnswers = {QString("Prova A")};
    w.ui.MenuItem12->trigger();
    ASSERT_TRUE(QFileInfo::exists(certificati("Prova A.skr")));
    ASSERT_TRUE(QFileInfo::exists(certificati("Prova A.skt")));
    // On failure, the full list of wait messages is printed to show which step stopped.
    EXPECT_TRUE(said.last().startsWith("Processo di salvataggio su disco completato"))
        << said.join("\n").toStdString();
    EXPECT_FALSE(readTextLines(certificati("Prova A.skr"))->join("\n").contains("password"));

    // CSV: one line per history row, the history's twelve columns, as a spreadsheet import splits it.
    w.ui.ExportCSV->trigger();
    const auto csv = readTextLines(path("Prova A.csv"));
    ASSERT_TRUE(csv.has_value());
    // 301 lines: the title line plus one line for each of the 300 history rows.
    ASSERT_EQ(csv->size(), 301);
    EXPECT_EQ(csv->first().split('\t'),
              (QStringList{"Data e ora", "Sec", "Forza Z", "Forza X", "Forza Y", "Tensione", "Corrente",
                           "Potenza", "Pot.spec.", "SKI", "Perdite", "Causa"}));
    for (int r = 1; r <= 300; ++r)
        ASSERT_EQ(csv->at(r).split('\t'), rows[size_t(r - 1)]) << r;

    // New work asks nothing here, because the history has just been saved. It then empties the
    // history, the fields, the photo list and the record name.
    w.ui.MenuNewWork->trigger();
    EXPECT_TRUE(ts.dialogs.questions.isEmpty()); // the history was saved
    EXPECT_EQ(w.ui.GstoricoModel->dataRowCount(), 0);
    EXPECT_EQ(w.ui.tnomcliente->text(), "");
    EXPECT_EQ(w.ui.ListaFoto->cell(0, 0), "");
    EXPECT_EQ(w.ui.NomeFileCertificato->text(), "");

    // MenuItem11 loads the chosen .skr along with its table, restoring both the fields and the 300
    // history rows.
    ts.dialogs.fileAnswers = {certificati("Prova A.skr")};
    w.ui.MenuItem11->trigger();
    EXPECT_TRUE(said.contains("Lettura completata|")) << said.join("\n").toStdString();
    ASSERT_EQ(w.ui.GstoricoModel->dataRowCount(), 300);
    // After a load, the history pointer equals the number of rows read, so the next added row goes
    // after the last one.
    EXPECT_EQ(w.bench.history.PUNTATORESTORICO, 300u);
    for (int r = 1; r <= 300; ++r)
        ASSERT_EQ(historyRow(r), rows[size_t(r - 1)]) << r;
    EXPECT_EQ(w.ui.NomeFileCertificato->text(), "Prova A");
    EXPECT_EQ(w.ui.tnomcliente->text(), "Mario Rossi");
    EXPECT_EQ(w.ui.tmarcadrone->text(), "Fenice");
    EXPECT_EQ(w.ui.tcapbattdrone->text(), "5200");
    EXPECT_EQ(w.ui.nvbatt->currentIndex(), 3);
    EXPECT_EQ(w.ui.tmisnota->text(), "Nota;\tcon TAB");
    EXPECT_EQ(w.ui.Rumore1->text(), "88");
    EXPECT_EQ(w.ui.BomDrone->cell(2, 3), "APC 10x4.5");
    EXPECT_EQ(w.ui.PerditeDrone1->cell(1, 2), "XT90");
    EXPECT_EQ(w.ui.tpesodrone->text(), "1820");
    EXPECT_EQ(w.ui.SKMEASURES->cell(1, 5), "14650");
    EXPECT_EQ(w.ui.SKMEASURES->cell(2, 5), "14800");
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 24), "89");
    // Name column 0 of photo slot 0 shows the photo added before the save.
    EXPECT_EQ(w.ui.ListaFoto->cell(0, 0), "fronte.png");
    EXPECT_TRUE(w.bench.record.loadedShown);

    // Saved again after a load: every row, and the next row follows the last.
    w.history.AddStorico("Tempo");
    EXPECT_EQ(w.ui.GstoricoModel->dataRowCount(), 301);
    // The same name again: the answer true accepts overwriting the existing record.
    ts.dialogs.inputAnswers = {QString("Prova A")};
    ts.dialogs.questionAnswers = {true};
    w.ui.MenuItem12->trigger();
    const auto table = readTextLines(certificati("Prova A.skt"));
    ASSERT_TRUE(table.has_value());
    // The count line holds rows plus one: 301 rows give "Numero righe: 302". The file is 3 header
    // lines and then the 301 rows.
    EXPECT_EQ(table->at(2), "Numero righe: 302");
    EXPECT_EQ(table->size(), 3 + 301);
}

// The fixture files come from the test-files folder and are placed as a record in the certificate
// folder before the window starts.
TEST_F(Records, ARecordOfTheOldFormInWindows1252LoadsCompletely) {
    copyFixture("Vecchio.skr", certificati("Vecchio.skr"));
    copyFixture("Vecchio.skt", certificati("Vecchio.skt"));
    TFSkytorq& w = begin();
    ts.dialogs.fileAnswers = {certificati("Vecchio.skr")};
    w.ui.MenuItem11->trigger();
    EXPECT_EQ(w.ui.tnomcliente->text(), "Verdi Giuseppe & C. s.n.c.");
    // Accented letters and curved quotes come back as the right characters, so the file's bytes
    // were decoded in the file's own encoding.
    EXPECT_EQ(w.ui.tindcliente->text(), QStringLiteral("Via Sàntini 4, Forlì"));
    EXPECT_EQ(w.ui.tmodellodrone->text(), QStringLiteral("Quadri X4 “Pro”"));
    EXPECT_EQ(w.ui.tseriale->text(), "F-0042");
    EXPECT_EQ(w.ui.nvbatt->currentIndex(), 3);
    EXPECT_EQ(w.ui.tbattcmax->text(), "50");
    EXPECT_EQ(w.ui.Rumore->text(), "72");
    EXPECT_EQ(w.ui.Rumore1->text(), "89");
    EXPECT_EQ(w.ui.tmisdata->text(), "10/03/2016");
    EXPECT_EQ(w.ui.Autonomia1->text(), "12:40");
    EXPECT_EQ(w.ui.tmisnota->text(), "Prova con vento debole; eliche nuove");
    EXPECT_EQ(w.ui.BomDrone->cell(1, 1), "Tattu");
    EXPECT_EQ(w.ui.BomDrone->cell(3, 15), "ultima");
    EXPECT_EQ(w.ui.PerditeDrone->cell(1, 1), "12"); // column 5 is computed again after the load
    EXPECT_EQ(w.ui.PerditeDrone1->cell(2, 3), "XT60");
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 1), "16420");
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 24), "89");
    // Photo slot 3 holds name and size: the first argument 0 is the name column and 1 is the size
    // column.
    EXPECT_EQ(w.ui.ListaFoto->cell(0, 3), "lato.jpg");
    EXPECT_EQ(w.ui.ListaFoto->cell(1, 3), "80");
    // P = 4 on line 3 and three rows: all three, the pointer on the last.
    ASSERT_EQ(w.ui.GstoricoModel->dataRowCount(), 3);
    EXPECT_EQ(w.bench.history.PUNTATORESTORICO, 3u);
    EXPECT_EQ(historyRow(3), (QStringList{"10/03/2016 10:22:09", "9", "-1700", "14", "-11", "14610", "10200",
                                          "149,0", "87,6", "11,4", "0,5", "Forza Z"}));
    // The bench's own configuration is not touched by the record's copy of it.
    EXPECT_EQ(w.ui.passw->text(), "password");
    // The operator field also stays empty, so the record's Operator section is not applied.
    EXPECT_EQ(w.ui.toperatore->text(), "");
}

// None of these names may reach the completion message. Nothing is created in the certificate
// folder, or outside it as "fuori.skr".
TEST_F(Records, RecordNamesThatAreNotPlainNamesAreRefusedAndNothingIsWritten) {
    TFSkytorq& w = begin();
    for (const char* name : {"../fuori", "Test 1.5kg", ".nascosto", "a/b"}) {
        SCOPED_TRACE(name);
        ts.dialogs.inputAnswers = {QString::fromUtf8(name)};
        w.ui.MenuItem12->trigger();
        EXPECT_FALSE(said.last().startsWith("Processo di salvataggio")) << said.last().toStdString();
    }
    EXPECT_FALSE(QDir(path("certificati")).exists() && !QDir(path("certificati")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("fuori.skr")));
    // A cancelled prompt (nullopt) stops the save with its own message.
    ts.dialogs.inputAnswers = {std::nullopt};
    w.ui.MenuItem12->trigger();
    EXPECT_EQ(said.last(), "Salvataggio annullato|");
}

// An existing record, and a No to the overwrite question: the save stops, and both files keep
// their old lines.
TEST_F(Records, SavingOverAnExistingRecordAndAnsweringNoLeavesBothFiles) {
    QDir().mkpath(certificati());
    ASSERT_TRUE(writeTextLines(certificati("Prova.skr"), {"[Customer]", "CustomerName=vecchio"}));
    ASSERT_TRUE(writeTextLines(certificati("Prova.skt"), {"vecchia tabella"}));
    TFSkytorq& w = begin();
    ts.dialogs.inputAnswers = {QString("Prova")};
    ts.dialogs.questionAnswers = {false};
    w.ui.MenuItem12->trigger();
    EXPECT_EQ(said.last(), "Processo di salvataggio non concluso|");
    EXPECT_EQ(readTextLines(certificati("Prova.skr")), (QStringList{"[Customer]", "CustomerName=vecchio"}));
    EXPECT_EQ(readTextLines(certificati("Prova.skt")), QStringList{"vecchia tabella"});
}

TEST_F(Records, AFailedSaveNamesTheFileAndLeavesTheOldOnesWhole) {
    // A folder holding the table's name makes writing the table fail.
    QDir().mkpath(certificati("Prova.skt")); // a folder where the table file should go
    ASSERT_TRUE(writeTextLines(certificati("Prova.skr"), {"[Customer]", "CustomerName=vecchio"}));
    TFSkytorq& w = begin();
    w.history.AddStorico("Forza Z");
    ts.dialogs.inputAnswers = {QString("Prova")};
    ts.dialogs.questionAnswers = {true};
    w.ui.MenuItem12->trigger();
    // The failure message names the table path. No completion message appears anywhere, and the
    // old summary is still a file.
    EXPECT_TRUE(said.last().startsWith("Salvataggio non riuscito|" + certificati("Prova.skt")))
        << said.last().toStdString();
    EXPECT_TRUE(said.filter("completato").isEmpty());
    EXPECT_TRUE(QFileInfo(certificati("Prova.skt")).isDir());
    EXPECT_TRUE(QFileInfo(certificati("Prova.skr")).isFile());
}

// The grid holds its title row plus MaxDataRows data rows, and the pointer is already at the last
// row. Both additions are therefore refused, with a single message between them.
TEST_F(Records, TheHistoryStopsAtTheLargestTableWithOneMessage) {
    TFSkytorq& w = begin();
    w.ui.GstoricoModel->setGridRowCount(HistoryModel::MaxDataRows + 1);
    w.bench.history.PUNTATORESTORICO = HistoryModel::MaxDataRows;
    w.history.AddStorico("Forza Z");
    w.history.AddStorico("Forza Z");
    EXPECT_EQ(w.ui.GstoricoModel->dataRowCount(), HistoryModel::MaxDataRows);
    EXPECT_EQ(ts.dialogs.messages.size(), 1);
    ts.dialogs.inputAnswers = {QString("Piena")};
    w.ui.MenuItem12->trigger();
    const auto table = readTextLines(certificati("Piena.skt"));
    ASSERT_TRUE(table.has_value());
    // The 65535 count is MaxDataRows plus one, so MaxDataRows is 65534 rows.
    EXPECT_EQ(table->at(2), "Numero righe: 65535"); // fits the 16 bits of older readers
}

TEST_F(Records, TheChosenRecordIsTheOneLoaded) {
    // A record whose name holds a dot, in another folder than the certificate folder, beside a
    // record named by the part before the dot.
    QDir().mkpath(certificati());
    ASSERT_TRUE(writeTextLines(certificati("Test 1.skr"), {"[Customer]", "CustomerName=sbagliato"}));
    TFSkytorq& w = begin();
    QDir().mkpath(path("altrove"));
    ASSERT_TRUE(writeTextLines(path("altrove/Test 1.5kg.skr"), {"[Customer]", "CustomerName=giusto"}));
    ts.dialogs.fileAnswers = {path("altrove/Test 1.5kg.skr")};
    w.ui.MenuItem11->trigger();
    // The exact file picked in the dialog is loaded. "Test 1.skr" in the certificate folder, which
    // a name cut at the first dot would reach, is ignored.
    EXPECT_EQ(w.ui.tnomcliente->text(), "giusto");
    EXPECT_EQ(w.ui.NomeFileCertificato->text(), "Test 1.5kg");
    // Only the summary: loaded, and the missing table reported.
    EXPECT_TRUE(said.filter("Lettura incompleta|").size() == 1) << said.join("\n").toStdString();
    // A record with no file at all leaves the window as it was.
    ts.dialogs.fileAnswers = {certificati("Nessuno.skr")};
    w.ui.MenuItem11->trigger();
    EXPECT_EQ(w.ui.tnomcliente->text(), "giusto");
    // A table without summary: the incomplete record is reported, and B never shows A's customer.
    copyFixture("Vecchio.skt", certificati("Solo.skt"));
    ts.dialogs.fileAnswers = {certificati("Solo.skt")};
    w.ui.MenuItem11->trigger();
    // A table picked on its own clears the customer fields, then loads its 3 rows and reports the
    // record as incomplete.
    EXPECT_EQ(w.ui.tnomcliente->text(), "");
    EXPECT_EQ(w.ui.GstoricoModel->dataRowCount(), 3);
    EXPECT_TRUE(said.filter("Lavoro incompleto").size() == 1) << said.join("\n").toStdString();
}

// MenuItem9 imports a file and tells table from summary by its content, since the table here has a
// .txt name.
TEST_F(Records, ImportDecidesByContent) {
    copyFixture("Vecchio.skr", certificati("Vecchio.skr"));
    copyFixture("Vecchio.skt", path("tabella.txt"));
    TFSkytorq& w = begin();
    w.ui.tnomcliente->setText("Cliente attuale");
    ts.dialogs.fileAnswers = {path("tabella.txt")};
    w.ui.MenuItem9->trigger();
    EXPECT_EQ(w.ui.GstoricoModel->dataRowCount(), 3);
    EXPECT_EQ(w.ui.tnomcliente->text(), "Cliente attuale"); // a table changes only the history
    ts.dialogs.fileAnswers = {certificati("Vecchio.skr")};
    w.ui.MenuItem9->trigger();
    EXPECT_EQ(w.ui.tnomcliente->text(), "Verdi Giuseppe & C. s.n.c.");
    EXPECT_EQ(w.ui.GstoricoModel->dataRowCount(), 3); // a summary changes only the fields
    // A damaged table leaves the history as it was.
    ASSERT_TRUE(writeTextLines(path("rotta.skt"), {"Tabella dati Skytorq", "x", "Numero righe: 2000000000"}));
    ts.dialogs.fileAnswers = {path("rotta.skt")};
    w.ui.MenuItem9->trigger();
    EXPECT_EQ(w.ui.GstoricoModel->dataRowCount(), 3);
    EXPECT_EQ(w.bench.history.PUNTATORESTORICO, 3u);
}

// While MODE is 1, new work is refused. With MODE 0 and an unsaved history, one question is asked:
// No keeps everything, Yes clears it.
TEST_F(Records, NewWorkIsRefusedDuringATestAndAsksForAnUnsavedHistory) {
    TFSkytorq& w = begin();
    w.history.AddStorico("Forza Z");
    w.bench.measure.zeroing.VPESO = 1500;
    w.ui.tnomcliente->setText("Cliente");
    w.bench.test.MODE = 1;
    w.ui.MenuNewWork->trigger();
    EXPECT_EQ(w.ui.GstoricoModel->dataRowCount(), 1);
    w.bench.test.MODE = 0;
    ts.dialogs.questionAnswers = {false};
    w.ui.MenuNewWork->trigger();
    EXPECT_EQ(ts.dialogs.questions.size(), 1);
    EXPECT_EQ(w.ui.GstoricoModel->dataRowCount(), 1);
    ts.dialogs.questionAnswers = {true};
    w.ui.MenuNewWork->trigger();
    EXPECT_EQ(w.ui.GstoricoModel->dataRowCount(), 0);
    EXPECT_EQ(w.bench.measure.zeroing.VPESO, 0);
    EXPECT_EQ(w.ui.tnomcliente->text(), "");
    // A cleared measure date is filled from the clock's current date in its short format.
    EXPECT_EQ(w.ui.tmisdata->text(), ts.clock.time.date().toString(ts.clock.settings.shortDate));
}

// A file named drone.jpg already sits in the certificate folder. Adding another drone.jpg must
// take a free name and leave the old bytes untouched.
TEST_F(Records, PhotosNeverOverwriteAnotherPhoto) {
    TFSkytorq& w = begin();
    picture(certificati("drone.jpg"), 32, "JPG");
    const QByteArray mine = [&] {
        QFile f(certificati("drone.jpg"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    picture(path("altrove/drone.jpg"), 48, "JPG");
    ts.dialogs.fileAnswers = {path("altrove/drone.jpg")};
    w.ui.MenuItem23->trigger();
    // The copy takes the name "drone_2.jpg" because "drone.jpg" is taken.
    EXPECT_EQ(w.ui.ListaFoto->cell(0, 0), "drone_2.jpg");
    QFile kept(certificati("drone.jpg"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), mine);
    // Not a picture: nothing written, no row filled.
    ASSERT_TRUE(writeTextLines(path("altrove/finta.jpg"), {"non sono una foto"}));
    ts.dialogs.fileAnswers = {path("altrove/finta.jpg")};
    w.ui.MenuItem23->trigger();
    EXPECT_EQ(w.ui.ListaFoto->cell(0, 1), "");
    EXPECT_FALSE(QFileInfo::exists(certificati("finta.jpg")));
    // Compress: a large noisy photo gets smaller; a photo that would grow stays as it was.
    picture(certificati("grande.png"), 256);
    const qint64 before = QFileInfo(certificati("grande.png")).size();
    ts.dialogs.fileAnswers = {certificati("grande.png")};
    w.ui.ListaFoto->setCurrentCell(5, 0);
    w.ui.MenuItem26->trigger();
    // The compressed photo fills slot 1, the first free slot after drone_2.jpg in slot 0.
    EXPECT_EQ(w.ui.ListaFoto->cell(0, 1), "grande.png");
    EXPECT_LT(QFileInfo(certificati("grande.png")).size(), before);
    QImage tiny(2, 2, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    QDir().mkpath(certificati());
    // PNG data saved under a .gif name: a 2×2 white image that recompression would only make
    // larger.
    ASSERT_TRUE(tiny.save(certificati("piccola.gif"), "PNG"));
    QFile small(certificati("piccola.gif"));
    ASSERT_TRUE(small.open(QIODevice::ReadOnly));
    const QByteArray smallBytes = small.readAll();
    small.close();
    w.ui.ListaFoto->setCurrentCell(2, 0);
    ts.dialogs.fileAnswers = {certificati("piccola.gif")};
    w.ui.MenuItem26->trigger();
    ASSERT_TRUE(small.open(QIODevice::ReadOnly));
    EXPECT_EQ(small.readAll(), smallBytes);
    // Removing a row leaves the file; the next photo fills the first free row.
    w.ui.ListaFoto->setCurrentCell(0, 0);
    w.ui.MenuItem24->trigger();
    // Removing slot 0 empties its row in the list but keeps drone_2.jpg on disk.
    EXPECT_EQ(w.ui.ListaFoto->cell(0, 0), "");
    EXPECT_TRUE(QFileInfo::exists(certificati("drone_2.jpg")));
    // Viewing with no photo selected says so.
    w.ui.ListaFoto->setCurrentCell(7, 0);
    // With an empty slot selected, viewing shows only this message.
    w.ui.MenuItem19->trigger();
    EXPECT_EQ(ts.dialogs.messages.last(), "Selezionare il file da visualizzare");
}

// The record has no name yet, so the CSV export asks for one.
TEST_F(Records, CsvExportAsksForANameWhenTheRecordHasNone) {
    TFSkytorq& w = begin();
    ts.dialogs.inputAnswers = {std::nullopt};
    w.ui.ExportCSV->trigger();
    EXPECT_EQ(said.last(), "Esportazione annullata|");
    ts.dialogs.inputAnswers = {QString("export")};
    w.ui.ExportCSV->trigger();
    // With a name, the CSV is written to the test's path rather than the certificate folder.
    EXPECT_EQ(said.last(), "Dati esportati|" + path("export.csv"));
    // An empty history exports only the title line.
    EXPECT_EQ(readTextLines(path("export.csv"))->size(), 1);
}

} // namespace
