/*
 * Reads and writes the bench configuration for the window. LeggiDati turns a name into a file,
 * loads it into the shared Bench state through benchconfig::load, and then calls show() to copy
 * the values into the calibration, ADC, settings and page controls; it also reports a read that
 * was missing or partial. SalvaDati writes the state back through benchconfig::save. If the start
 * file was read damaged, it first keeps a .bak copy and then clears that mark. The two menu
 * handlers only ask the operator for a name or a file and hand it to SalvaDati or LeggiDati.
 * pathOf ties these together: it maps the start file's name to the name found when it was read, so
 * the exit writes back that same file.
 */
#include "storage/config_handler.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

#include "common/conversions.h"
#include "shell/shell.h"
#include "storage/bench_config.h"
#include "ui/main_ui.h"

namespace {
const QString kStartFile = QStringLiteral("Skytorq.ini");
} // namespace

QString ConfigHandler::pathOf(const QString& name) const {
    const QString dir = bench_.app.CURRENTDIR;
    // Any letter case of "Skytorq.ini" means the file LeggiDati found at start, so "SKYTORQ.INI"
    // resolves to the stored configName, for example "skytorq.ini".
    if (name.compare(kStartFile, Qt::CaseInsensitive) == 0)
        return QDir(dir).filePath(bench_.record.configName);
    return QDir(dir).filePath(name); // an absolute name stays as it is
}

void ConfigHandler::LeggiDati(const QString& name, bool startFile) {
    const QString dir = bench_.app.CURRENTDIR;
    // An absolute name is used as given. A relative one has its backslashes turned into slashes
    // and is looked up in the working folder whatever its letter case.
    const QString path =
        QFileInfo(name).isAbsolute() ? name : benchconfig::findFile(dir, QDir::fromNativeSeparators(name));
    if (!QFileInfo(path).isFile()) {
        shell_.ShowProgress(100, tr("Errore: file di configurazione %1  non trovato").arg(name),
                            tr("La cartella di riferimento è :%1").arg(dir), 3);
        return;
    }
    // Only the start read records the name found, because pathOf and the exit save depend on it; a
    // read from the menu leaves it unchanged.
    if (startFile) bench_.record.configName = QFileInfo(path).fileName();
    const ConfigRead report = benchconfig::load(path, bench_, s_.clock->regional());
    // show runs before the outcome is checked, so the controls always reflect the state, whether
    // or not the file was read.
    show();
    if (!report.found) {
        s_.dialogs->message(tr("Impossibile leggere la configurazione %1").arg(path), Dialogs::Icon::Warning);
        // A damaged start file makes the next SalvaDati of that file keep a .bak copy before
        // rewriting it.
        if (startFile) bench_.record.configDamaged = true;
        return;
    }
    if (!report.damaged()) return;
    // What could not be read took its default; the file stays as it was until the operator saves.
    if (startFile) bench_.record.configDamaged = true;
    // The message lists each bad key and then a count of lines, for example "Setup/Scala,
    // Banco/Porta, 3 righe illeggibili".
    QStringList what = report.badKeys;
    if (!report.unreadableLines.isEmpty())
        what << tr("%1 righe illeggibili").arg(report.unreadableLines.size());
    const QString copy =
        startFile ? tr("\nAll'uscita il file sarà copiato in %1.bak prima di essere riscritto.").arg(path)
                  : QString();
    s_.dialogs->message(
        tr("Configurazione %1 letta in parte; valori predefiniti per: %2").arg(path, what.join(", ")) + copy,
        Dialogs::Icon::Warning);
    shell_.AddLogBook(QStringLiteral("Configurazione letta in parte: ") + what.join(QStringLiteral(", ")));
}

void ConfigHandler::show() {
    // The shown field takes the stored value before formChanged refreshes the form.
    bench_.form.tpesobraccetto = bench_.form.pesobraccetti;
    if (formChanged) formChanged();
    const Bench& b = bench_;
    const Regional regional = s_.clock->regional();
    const measure::Constants& k = b.measure.constants;
    // Calibration factors are shown with 3 decimals and the current offset with none, each using
    // the operator's decimal separator.
    calibration_.tmcurrent->setText(fixed(k.MCORRENTE, 3, regional));
    calibration_.tmvoltage->setText(fixed(k.MTENSIONE, 3, regional));
    calibration_.tn0current->setText(fixed(k.OFFSETCORRENTE, 0, regional));
    calibration_.tmfv->setText(general(k.MF4, regional));
    calibration_.tn0fv->setText(general(k.N0F4, regional));
    adc_.Ttara->setText(b.form.pesotara);
    const measure::Zeroing& z = b.measure.zeroing;
    adc_.SKMEASURES1->setCell(1, 2, fixed(z.OFFSETF1, 2, regional));
    adc_.SKMEASURES1->setCell(2, 2, fixed(z.OFFSETF2, 2, regional));
    adc_.SKMEASURES1->setCell(3, 2, fixed(z.OFFSETF3, 2, regional));
    settings_.UM->setItemIndex(b.measure.inputs.UM);
    // The lists show the stored entries without running their change handlers.
    const Presets& p = b.presets;
    const std::pair<QComboBox*, int> lists[] = {{settings_.TipoBase, p.PTIPOBASE},
                                                {settings_.TipoCatena, p.PTIPOCATENA},
                                                {settings_.TipoTesta, p.PTIPOTESTA},
                                                {settings_.TipoMolla, p.PTIPOMOLLA},
                                                {middle_.SerialChannel, b.app.SerialPort}};
    for (const auto& [list, index] : lists) {
        const QSignalBlocker quiet(list);
        // An index past the end of a list is skipped, and that list keeps its current entry.
        if (index < list->count()) list->setCurrentIndex(index);
    }
    // The stored page is restored only if the page control has that many pages.
    if (b.app.UltimaPagina < pages_.PageControl1->count())
        pages_.PageControl1->setCurrentIndex(b.app.UltimaPagina);
}

int ConfigHandler::SalvaDati(const QString& name) {
    const QString path = pathOf(name);
    // The comparison is made on resolved paths, so a name that differs from the start file only in
    // letter case still counts as the start file.
    const bool startFile = path == pathOf(kStartFile);
    const bool keepCopy = startFile && bench_.record.configDamaged;
    const WriteResult r = benchconfig::save(path, bench_, version, s_.clock->regional(), keepCopy);
    if (!r) {
        s_.dialogs->message(r.error(), Dialogs::Icon::Error);
        return -1;
    }
    if (keepCopy) {
        // The damaged mark is cleared only after a successful save, so a failed save still makes
        // the next save keep a copy.
        bench_.record.configDamaged = false;
        shell_.AddLogBook(QStringLiteral("Configurazione illeggibile conservata in ") + path +
                          QStringLiteral(".bak"));
    }
    return 0;
}

void ConfigHandler::MenuItem13Click() {
    const auto answer = s_.dialogs->inputBox(QStringLiteral("Salvataggio configurazione banco"),
                                             QStringLiteral("Nome del file"), QString());
    if (!answer || answer->trimmed().isEmpty()) return;
    QString name = QDir::fromNativeSeparators(answer->trimmed());
    const QFileInfo info(name);
    // The extension is always .ini: another one is replaced.
    const QString base = info.suffix().isEmpty() ? name : name.left(name.size() - info.suffix().size() - 1);
    name = base + QStringLiteral(".ini");
    const QString path = pathOf(name);
    if (QFileInfo::exists(path) && !s_.dialogs->question(QStringLiteral("Salva config"),
                                                         tr("Il file %1 esiste già. Sostituirlo?").arg(path)))
        return;
    // SalvaDati already tells the operator why a save failed, so only success is reported here.
    if (SalvaDati(name) == 0) shell_.ShowProgress(100, tr("Configurazione salvata"), path, 3);
}

void ConfigHandler::MenuItem18Click() {
    QDir::setCurrent(bench_.app.CURRENTDIR);
    const auto chosen =
        s_.dialogs->openFile(QStringLiteral("Leggi config"), QDir(bench_.app.CURRENTDIR).filePath(kStartFile),
                             QStringLiteral("Configurazione Skytorq (*.ini);;Tutti i files (*)"));
    if (!chosen || chosen->isEmpty()) return;
    // The picked file is passed as an absolute path, so it is read as given and not treated as the
    // start file.
    LeggiDati(QFileInfo(*chosen).absoluteFilePath());
}
