/*
 * Saves and loads a test record made of two files in the certificate folder: a summary (.skr, INI)
 * and a table of history rows (.skt). It also keeps the photos stored beside them in the slots of
 * RecordState. Saving writes the summary, then the table, then asks for the configuration through
 * configNeeded. Loading clears the fields with PulisceCampi, then runs loadSummary and loadTable.
 * markSaved records the history pointer and the grid's row count and drops the journal;
 * historyUnsaved compares against those values. displays and showDisplays copy values between the
 * widgets and a RecordDisplays. formChanged is called after each change to the form state.
 */
#include "storage/record_handler.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include "common/conversions.h"
#include "common/text_file.h"
#include "shell/shell.h"
#include "storage/record_names.h"
#include "storage/table_file.h"
#include "testrun/history.h"
#include "ui/main_ui.h"

namespace {
const QString kRecordFilter = QStringLiteral("Certificato Skytorq (*.skr);;Tutti i files (*)");
const QString kImportFilter = QStringLiteral("Certificato Skytorq (*.skr *.skt);;Tutti i files (*)");
const QString kPhotoFilter = QStringLiteral("Foto drone (*.jpg *.jpeg);;Tutti i files (*)");

// Empty only when the file cannot be opened or the read fails; an empty file gives an empty array.
std::optional<QByteArray> readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

// Returns an empty array when encoding fails. A quality of -1 means Qt's default quality.
QByteArray jpeg(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPG", quality)) return {};
    return bytes;
}

QString sizeKb(const QString& path) {
    return QString::number(ReadFileSize(path));
}
} // namespace

void TestRecord::say(int progress, const QString& text, const QString& detail, int seconds) {
    shell_.ShowProgress(progress, text, detail, seconds);
}

// Returns true after showing the text; callers then stop.
bool TestRecord::refusedDuringTest(const QString& text) {
    if (!bench_.testActive()) return false;
    say(100, text);
    return true;
}

QString TestRecord::certificateFolder() {
    figures::Form& f = bench_.form;
    // An empty setting becomes CURRENTDIR/certificati/ in native separators and is stored in the
    // form. The returned path is cleaned, so "C:\bench\certificati\" becomes
    // "C:/bench/certificati".
    if (f.PathFilesCertificati.trimmed().isEmpty()) {
        f.PathFilesCertificati = QDir::toNativeSeparators(
            QDir(bench_.app.CURRENTDIR).filePath(QStringLiteral("certificati")) + '/');
        if (formChanged) formChanged();
    }
    return QDir::cleanPath(QDir::fromNativeSeparators(f.PathFilesCertificati));
}

RecordDisplays TestRecord::displays() const {
    RecordDisplays d;
    d.tpesodrone = middle_.tpesodrone->text();
    d.tpayload = middle_.tpayload->text();
    d.tmisdata = misure_.tmisdata->text();
    d.tmisora = misure_.tmisora->text();
    d.Autonomia1 = misure_.Autonomia1->text();
    d.tvbattdrone = dati_.tvbattdrone->text();
    d.tdiamax = dati_.tdiamax->text();
    // Grid rows 1..MeasureRows and columns 1..3 map to measures[row][0..2]; measures[0] is never
    // filled here.
    for (int row = 1; row <= RecordDisplays::MeasureRows; ++row)
        for (int c = 0; c < 3; ++c)
            d.measures[size_t(row)][size_t(c)] = middle_.SKMEASURES->cell(c + 1, row);
    return d;
}

void TestRecord::showDisplays(const RecordDisplays& d) {
    middle_.tpesodrone->setText(d.tpesodrone);
    middle_.tpayload->setText(d.tpayload);
    misure_.tmisdata->setText(d.tmisdata);
    misure_.tmisora->setText(d.tmisora);
    misure_.Autonomia1->setText(d.Autonomia1);
    dati_.tvbattdrone->setText(d.tvbattdrone);
    dati_.tdiamax->setText(d.tdiamax);
    for (int row = 1; row <= RecordDisplays::MeasureRows; ++row)
        for (int c = 0; c < 3; ++c)
            middle_.SKMEASURES->setCell(c + 1, row, d.measures[size_t(row)][size_t(c)]);
}

void TestRecord::markSaved() {
    history_.dropJournal(); // the rows are on disk, or replaced by a record's
    // These two values are the baseline that historyUnsaved compares against.
    savedPointer_ = bench_.history.PUNTATORESTORICO;
    savedRows_ = misure_.GstoricoModel->dataRowCount();
}

bool TestRecord::historyUnsaved() const {
    const int rows = misure_.GstoricoModel->dataRowCount();
    // An empty grid is never unsaved. Otherwise any change counts: with 10 rows and pointer 10
    // saved, an added row gives 11 and the history is unsaved.
    return rows > 0 && (rows != savedRows_ || bench_.history.PUNTATORESTORICO != savedPointer_);
}

void TestRecord::SalvataggioProva(bool) {
    if (refusedDuringTest(tr("Operazione non consentita a test attivo", "save data"))) return;
    QDir::setCurrent(bench_.app.CURRENTDIR);
    const QString folder = certificateFolder();
    const auto answer = s_.dialogs->inputBox(
        QStringLiteral("Salvataggio dati"), QStringLiteral("Nome del file"), bench_.form.NomeFileCertificato);
    if (!answer || answer->isEmpty()) {
        say(100, tr("Salvataggio annullato"));
        return;
    }
    const QString name = *answer;
    if (const auto refusal = recordnames::recordNameRefusal(name)) {
        say(100, refusal->text);
        return;
    }
    say(10, tr("Salvataggio in atto"), QString(), 0);
    if (!QDir().mkpath(folder)) {
        say(100, tr("Impossibile creare la cartella %1").arg(folder));
        return;
    }
    const QDir dir(folder);
    const QString summary = dir.filePath(name + QStringLiteral(".skr"));
    const QString table = dir.filePath(name + QStringLiteral(".skt"));
    // A single question covers both files; if the operator declines, neither file is touched.
    if ((QFileInfo::exists(summary) || QFileInfo::exists(table)) &&
        !s_.dialogs->question(QStringLiteral("Nome file dati già usato"), QStringLiteral("Continuare?"))) {
        say(100, tr("Processo di salvataggio non concluso"));
        return;
    }
    // Each file replaces its old one only when it is whole on disk; nothing is deleted first.
    const auto failed = [&](const WriteResult& r) {
        say(100, tr("Salvataggio non riuscito"), r.error());
        shell_.AddLogBook(QStringLiteral("Salvataggio non riuscito: ") + r.error());
    };
    bench_.form.NomeFileCertificato = name;
    say(30, tr("Salvataggio file di riepilogo"), QString(), 0);
    IniFile ini = IniFile::load(summary); // the summary is updated in place: keys other programs wrote stay
    recordsummary::write(ini, bench_, displays(), version, s_.clock->regional());
    // If the summary fails, the table is not written. If the table fails, the new summary stays on
    // disk.
    if (const WriteResult r = ini.save(summary); !r) return failed(r);
    say(50, tr("Salvataggio file tabella (.skt)"), QString(), 0);
    const HistoryModel& h = *misure_.GstoricoModel;
    // The row count is the smallest of the grid's rows, the history pointer and MaxDataRows: with
    // pointer 120, 100 grid rows and a limit of 500, 100 rows are written.
    const int rows = std::min<int>(
        h.dataRowCount(),
        int(std::min<uint32_t>(bench_.history.PUNTATORESTORICO, uint32_t(HistoryModel::MaxDataRows))));
    if (const WriteResult r = writeFileAtomically(table, tablefile::write(table, h, rows)); !r)
        return failed(r);
    // Reached only when both files are written; the journal is dropped now.
    markSaved();
    if (formChanged) formChanged();
    say(70, tr("Salva file configurazione (skytorq.ini)"), QString(), 0);
    // A nonzero result means the record files are saved but the configuration is not.
    if (configNeeded && configNeeded() != 0) {
        say(100, tr("Lavoro salvato; configurazione non salvata"), summary);
        return;
    }
    shell_.AddLogBook(QStringLiteral("Lavoro salvato: ") + name);
    say(100, tr("Processo di salvataggio su disco completato, nessun salvataggio su server"),
        tr("Grazie e buon lavoro"));
}

bool TestRecord::loadSummary(const QString& path) {
    const auto bytes = readAll(path);
    if (!bytes) return false;
    // The values start from what is shown, so fields the summary does not set keep their current
    // values.
    RecordDisplays d = displays();
    const SummaryRead found = recordsummary::read(IniFile::fromText(decodeText(*bytes)), bench_, d);
    // The noise fields write their grid cells when shown; the record's own cells come after them.
    if (formChanged) formChanged();
    showDisplays(d);
    // The record's own measure cells are kept apart from the grid, which later updates can change.
    bench_.record.loadedMeasures = d.measures;
    showPhotos();
    return found.any();
}

bool TestRecord::loadTable(const QString& path) {
    const auto bytes = readAll(path);
    if (!bytes) return false;
    tablefile::Table t = tablefile::read(*bytes);
    if (!t.error.isEmpty()) {
        say(100, tr("File tabella non letto: %1").arg(t.error), path, 5);
        return false;
    }
    // An empty table clears the history and sets the pointer to 0; otherwise the pointer equals
    // the number of rows loaded.
    const auto rows = uint32_t(t.rows.size());
    if (rows == 0) {
        history_.clear();
        bench_.history.PUNTATORESTORICO = 0;
    } else {
        misure_.GstoricoModel->replaceRows(std::move(t.rows));
        bench_.history.PUNTATORESTORICO = rows;
    }
    // A table just loaded counts as saved, so New work does not ask about it.
    markSaved();
    return true;
}

void TestRecord::LeggiCertificato(const QString& requested, const QString& fromFolder) {
    if (requested.isEmpty()) {
        say(100, tr("Specificare il nome file"));
        return;
    }
    const QString name = recordnames::recordOfPick(requested);
    // An empty fromFolder means the configured certificate folder.
    const QDir dir(fromFolder.isEmpty() ? certificateFolder() : fromFolder);
    const QString summary = dir.filePath(name + QStringLiteral(".skr"));
    const QString table = dir.filePath(name + QStringLiteral(".skt"));
    const bool haveSummary = QFileInfo(summary).isFile(), haveTable = QFileInfo(table).isFile();
    // If neither file exists, nothing is cleared and the shown record stays.
    if (!haveSummary && !haveTable) {
        // The same Italian as the start of a reading, in English an error.
        say(100, tr("Lettura in corso", "record not found"),
            tr("Lavoro %1 non trovato in %2").arg(name, dir.path()), 5);
        return;
    }
    say(0, tr("Lettura in corso"), QStringLiteral("File: ") + name, 0);
    // Everything is cleared before loading, so nothing from the previous record remains; this also
    // clears the history and drops its journal.
    PulisceCampi();
    bench_.form.NomeFileCertificato = name;
    QStringList problems;
    // The two files are handled independently: a missing or unreadable one adds a line to
    // problems, and the other still loads.
    if (!haveSummary)
        problems << tr("Lavoro incompleto: file dati riepilogativo %1.skr non esistente!").arg(name);
    else if (!loadSummary(summary))
        problems << tr("File dati riepilogativo non leggibile: %1").arg(summary);
    if (!haveTable)
        problems << tr("File dati tabella: %1.skt non esistente!").arg(name);
    else if (!loadTable(table))
        problems << tr("File dati tabella non letto: %1").arg(table);
    // The record counts as shown even if the read was incomplete.
    bench_.record.loadedShown = true;
    if (formChanged) formChanged();
    if (!problems.isEmpty())
        say(100, tr("Lettura incompleta"), problems.join('\n'), 5);
    else
        say(100, tr("Lettura completata"));
}

void TestRecord::MenuItem11Click() {
    if (refusedDuringTest(tr("Caricamento dati non possibile a test attivo"))) return;
    const auto chosen =
        s_.dialogs->openFile(QStringLiteral("Leggi Lavoro"), certificateFolder(), kRecordFilter);
    if (!chosen || chosen->isEmpty()) return;
    const QFileInfo info(*chosen);
    LeggiCertificato(info.fileName(), info.absolutePath());
    if (figuresNeeded) figuresNeeded();
}

void TestRecord::MenuItem9Click() {
    QDir::setCurrent(bench_.app.CURRENTDIR);
    if (refusedDuringTest(tr("Caricamento dati non possibile a test attivo"))) return;
    const auto chosen =
        s_.dialogs->openFile(QStringLiteral("Importa Lavoro"), certificateFolder(), kImportFilter);
    if (!chosen || chosen->isEmpty()) return;
    const auto bytes = readAll(*chosen);
    if (!bytes) {
        say(100, tr("File non leggibile"), *chosen);
        return;
    }
    // The content decides: a table file changes only the history, a summary only the record fields.
    if (bytes->startsWith(tablefile::kHeader.toUtf8())) {
        if (loadTable(*chosen)) say(100, tr("Tabella importata"), *chosen);
        return;
    }
    if (!loadSummary(*chosen)) {
        say(100, tr("Il file non è un lavoro Skytorq"), *chosen);
        return;
    }
    bench_.record.loadedShown = true;
    say(100, tr("Riepilogo importato"), *chosen);
}

void TestRecord::ExportCSVClick() {
    QString name = bench_.form.NomeFileCertificato;
    if (name.isEmpty()) {
        const auto answer = s_.dialogs->inputBox(QStringLiteral("Esporta dati CSV"),
                                                 QStringLiteral("Nome del file"), QString());
        if (!answer || answer->isEmpty()) {
            say(100, tr("Esportazione annullata"));
            return;
        }
        name = *answer;
    }
    if (const auto refusal = recordnames::recordNameRefusal(name)) {
        say(100, refusal->text);
        return;
    }
    // The CSV goes to the working folder, not the certificate folder, and is named after the
    // record or the name typed.
    const QString path = QDir(bench_.app.CURRENTDIR).filePath(name + QStringLiteral(".csv"));
    if (const WriteResult r = writeFileAtomically(path, tablefile::csv(*misure_.GstoricoModel)); !r) {
        say(100, tr("Esportazione non riuscita"), r.error());
        return;
    }
    say(100, tr("Dati esportati"), path);
}

void TestRecord::MenuNewWorkClick() {
    if (refusedDuringTest(tr("Operazione non consentita a test attivo", "new work"))) return;
    if (historyUnsaved() && !s_.dialogs->question(QStringLiteral("Nuovo lavoro"),
                                                  tr("La tabella dati non è stata salvata. Cancellarla?")))
        return;
    bench_.record.photos = {};
    dati_.Image4->clear();
    figures::Form& f = bench_.form;
    // The BOM's 15 rows in 3 columns are emptied; of the measure grid only columns 2 and 3 are
    // cleared.
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 15; ++row)
            figures::setCellOf(f.BomDrone, col, row, QString());
    for (int col = 2; col <= 3; ++col)
        for (int row = 1; row <= RecordDisplays::MeasureRows; ++row)
            middle_.SKMEASURES->setCell(col, row, QString());
    history_.clear();
    const QDateTime now = s_.clock->now();
    const Regional regional = s_.clock->regional();
    // The new work takes today's date and time in the operator's short formats.
    misure_.tmisdata->setText(now.date().toString(regional.shortDate));
    misure_.tmisora->setText(now.time().toString(regional.shortTime));
    measure::MeasureState& m = bench_.measure;
    m.live.PERDITECENTRALINA = 0;
    bench_.history.PUNTATORESTORICO = 0;
    bench_.test.T = 0;
    m.live.CORRENTEMAX = 0;
    bench_.test.CAPACITA = 0;
    bench_.test.ENERGIA = 0;
    m.zeroing.VCARICO = 0;
    m.zeroing.VPESO = 0;
    for (LabeledEdit* e : {middle_.tpesodrone, middle_.tpayload, misure_.Autonomia1, dati_.tdiamax,
                           dati_.TperditeFrame, dati_.tvbattdrone, dati_.tspuntobattdrone})
        e->setText(QString());
    for (QString* t :
         {&f.tmisnota,     &f.Rumore,        &f.Rumore1,      &f.tnomcliente, &f.ttelcliente,
          &f.tmailcliente, &f.Progressivo,   &f.tindcliente,  &f.tcapcliente, &f.NomeFileCertificato,
          &f.tmarcadrone,  &f.tmodellodrone, &f.tseriale,     &f.tdiamin,     &f.tframedia,
          &f.tdiaeliche,   &f.tframespess,   &f.tneliche,     &f.tbatttype,   &f.tcapbattdrone,
          &f.tbattc,       &f.tbattcmax,     &f.batteryweight})
        t->clear();
    bench_.record.loadedShown = false;
    // markSaved runs after the history is cleared, so historyUnsaved is false for the new work.
    markSaved();
    showPhotos();
    if (formChanged) formChanged();
}

void TestRecord::PulisceCampi() {
    measure::MeasureState& m = bench_.measure;
    m.live.VFORZA = m.live.TENSIONEDRONE = m.live.CORRENTE = m.live.POTENZA = 0;
    bench_.test.CAPACITA = 0;
    m.zeroing.VPESO = 0;
    RecordDisplays d;
    recordsummary::clear(bench_, d);
    // Every record field is cleared first; the drone weight is then shown as "0".
    d.tpesodrone = QStringLiteral("0");
    showDisplays(d);
    // Status grid rows 0 to 5 of column 1 are emptied.
    for (int row = 0; row <= 5; ++row)
        left_.SKSTATUS->setCell(1, row, QString());
    dati_.Image4->clear();
    bench_.history.PUNTATORESTORICO = 0;
    history_.clear();
    markSaved();
    showPhotos();
    if (formChanged) formChanged();
}

// Photos.

void TestRecord::showPhotos() {
    // One list row per slot: column 0 holds the file name and column 1 the size; empty slots show
    // empty cells.
    for (int row = 0; row < RecordState::Photos; ++row) {
        const Photo& p = bench_.record.photos[size_t(row)];
        dati_.ListaFoto->setCell(0, row, p.name);
        dati_.ListaFoto->setCell(1, row, p.size);
    }
}

void TestRecord::showPicture(const QImage& picture) {
    // The picture is scaled to fit the label while keeping its proportions.
    dati_.Image4->setPixmap(QPixmap::fromImage(picture).scaled(dati_.Image4->size(), Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation));
}

int TestRecord::selectedPhoto() const {
    const int row = dati_.ListaFoto->currentRow();
    // -1 when no row is selected or the selection is beyond the photo slots.
    return row >= 0 && row < RecordState::Photos ? row : -1;
}

int TestRecord::freePhoto() const {
    // The first slot without a name, or -1 when every slot is used.
    for (int row = 0; row < RecordState::Photos; ++row)
        if (bench_.record.photos[size_t(row)].name.isEmpty()) return row;
    return -1;
}

QString TestRecord::photoTarget(const QString& name, const QByteArray& bytes) {
    const QDir dir(certificateFolder());
    // A name is usable if no file has it, or if the file there holds exactly these bytes. freeName
    // is asked only when the wanted name is taken by a different picture.
    const auto taken = [&](const QString& n) {
        const QString path = dir.filePath(n);
        if (!QFileInfo::exists(path)) return false;
        return readAll(path) != bytes; // the same picture may stay under its name
    };
    return dir.filePath(taken(name) ? recordnames::freeName(name, taken) : name);
}

void TestRecord::MenuItem19Click() {
    const int row = selectedPhoto();
    const QString name = row < 0 ? QString() : bench_.record.photos[size_t(row)].name;
    if (name.isEmpty()) {
        s_.dialogs->message(tr("Selezionare il file da visualizzare"));
        // The size is refreshed from disk each time the photo is viewed.
        return;
    }
    const QString path = QDir(certificateFolder()).filePath(name);
    QImage picture;
    if (!QFileInfo(path).isFile() || !picture.load(path)) {
        s_.dialogs->message(tr("File non trovato: %1").arg(path));
        return;
    }
    showPicture(picture);
    bench_.record.photos[size_t(row)].size = sizeKb(path);
    showPhotos();
}

void TestRecord::MenuItem23Click() {
    const int row = freePhoto();
    if (row < 0) {
        s_.dialogs->message(tr("Massimo 10 foto per ogni prova"));
        return;
    }
    const QString folder = certificateFolder();
    const auto chosen = s_.dialogs->openFile(QStringLiteral("Carica file"), folder, kPhotoFilter);
    if (!chosen || chosen->isEmpty()) return;
    const QString name = recordnames::photoName(*chosen);
    QImage picture;
    if (name.isEmpty() || !picture.load(*chosen)) {
        s_.dialogs->message(tr("Il file non è un'immagine leggibile: %1").arg(*chosen),
                            Dialogs::Icon::Warning);
        return;
    }
    QString target = QDir(folder).filePath(name);
    // A file already in the certificate folder under its own name is not copied. Any other file is
    // re-encoded as JPEG at default quality and written under a free name; a target that does not
    // exist has an empty canonical path, so it never matches.
    if (QFileInfo(target).canonicalFilePath() != QFileInfo(*chosen).canonicalFilePath()) {
        const QByteArray bytes = jpeg(picture, -1);
        QDir().mkpath(folder);
        target = photoTarget(name, bytes);
        // Empty bytes mean encoding failed; the message then shows only the target path.
        if (const WriteResult r = writeFileAtomically(target, bytes); bytes.isEmpty() || !r) {
            s_.dialogs->message(bytes.isEmpty() ? target : r.error(), Dialogs::Icon::Warning);
            return;
        }
    }
    // The slot records the name actually written, which freeName may have changed.
    bench_.record.photos[size_t(row)] = {QFileInfo(target).fileName(), sizeKb(target)};
    showPicture(picture);
    showPhotos();
}

void TestRecord::MenuItem26Click() {
    const QString folder = certificateFolder();
    int row = selectedPhoto();
    QString source;
    // A selected slot that holds a photo is compressed in its place. Otherwise the photo goes to a
    // free slot and the operator picks the file.
    if (row >= 0 && !bench_.record.photos[size_t(row)].name.isEmpty()) {
        source = QDir(folder).filePath(bench_.record.photos[size_t(row)].name);
    } else {
        row = freePhoto();
        if (row < 0) {
            s_.dialogs->message(tr("Massimo 10 foto per ogni prova"));
            return;
        }
        const auto chosen = s_.dialogs->openFile(QStringLiteral("Comprimi"), folder, kPhotoFilter);
        if (!chosen || chosen->isEmpty()) return;
        source = *chosen;
    }
    const QString name = recordnames::photoName(source);
    const auto original = readAll(source);
    QImage picture;
    if (name.isEmpty() || !original || !picture.loadFromData(*original)) {
        s_.dialogs->message(tr("File non trovato o non leggibile: %1").arg(source), Dialogs::Icon::Warning);
        return;
    }
    // Quality 8 of 100; a result larger than the photo keeps the photo as it was.
    QByteArray bytes = jpeg(picture, 8);
    // For example, a 200 KB photo whose quality-8 copy is 250 KB is kept as it was.
    if (bytes.isEmpty() || bytes.size() >= original->size()) bytes = *original;
    QString target = QDir(folder).filePath(name);
    if (QFileInfo(target).canonicalFilePath() != QFileInfo(source).canonicalFilePath()) {
        QDir().mkpath(folder);
        target = photoTarget(name, bytes);
    }
    // Nothing is written when the bytes are unchanged and the target is the source itself.
    if (bytes != *original || target != source) {
        if (const WriteResult r = writeFileAtomically(target, bytes); !r) {
            s_.dialogs->message(r.error(), Dialogs::Icon::Warning);
            return;
        }
    }
    QImage shown;
    // The picture shown is decoded from the bytes kept, so it matches what is on disk.
    if (shown.loadFromData(bytes)) showPicture(shown);
    bench_.record.photos[size_t(row)] = {QFileInfo(target).fileName(), sizeKb(target)};
    showPhotos();
}

void TestRecord::MenuItem24Click() {
    const int row = selectedPhoto();
    if (row < 0) return;
    // Only the slot is emptied; the photo file stays in the folder.
    bench_.record.photos[size_t(row)] = {};
    showPhotos();
}

void TestRecord::Image4Click() {
    const QDir dir(certificateFolder());
    // Each readable photo is shown in turn, so the last one that loads stays in view.
    for (const Photo& p : bench_.record.photos) {
        QImage picture;
        if (!p.name.isEmpty() && picture.load(dir.filePath(p.name))) showPicture(picture);
    }
}
