/*
 * Drives the calibration page. Acquisition buttons copy fresh head counts into the form, compute
 * steps turn the form's texts into lines through the calibration functions, and confirm buttons
 * write those lines into the bench's measure constants and append a history row. A computation
 * waits in bench_.calibration.pending with a snapshot of the texts it came from. confirmable
 * adopts it only while inputsOf still returns the same texts, and acquisitions and refusals clear
 * it first. Acquisitions need a frame from the head within kFreshMs, and changes are announced
 * through the formChanged, displaysRewritten and constantsReload callbacks, each only when set.
 */
#include "measure/calibration_handler.h"

#include <cmath>
#include <QDir>
#include <QListWidget>

#include "common/conversions.h"
#include "common/text_file.h"
#include "measure/measurement.h"
#include "shell/shell.h"
#include "ui/captions.h"
#include "ui/page_calibrazione.h"

using calibration::Group;
using calibration::Line;
using calibration::Refusal;
using figures::cellOf;
using figures::setCellOf;

namespace {
// A count older than this is a frozen reading (an unplugged head), never a calibration point.
constexpr int64_t kFreshMs = 2000;

// The order of Group (Celle, Inferiore, Corrente, Tensione) serves as the index into pending and
// lastDone, both of which are kGroups long.
size_t at(Group g) {
    return static_cast<size_t>(g);
}

// Blank text is refused before parsing; any text that makes TxtToFloat throw ConversionError
// counts as not a number.
bool readsAsNumber(const QString& text) {
    if (text.trimmed().isEmpty()) return false;
    try {
        TxtToFloat(text);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

// Three values as "a / b / c", each formatted by text, for the history row's readings and
// references.
QString joined(const std::array<double, 3>& v, const std::function<QString(double)>& text) {
    return text(v[0]) + QStringLiteral(" / ") + text(v[1]) + QStringLiteral(" / ") + text(v[2]);
}
} // namespace

// --- Shared steps ------------------------------------------------------------------------------

bool Calibration::liveOrRefuse(Group g) {
    if (measurement_.frameWithin(kFreshMs)) return true;
    // The group's pending computation is dropped as well, so nothing computed before the failed
    // acquisition can still be confirmed.
    clearPending(g);
    shell_.ShowProgress(100,
                        tr("Nessun dato valido dalla testa negli ultimi 2 s: "
                           "acquisizione non eseguita"),
                        QString(), 3);
    return false;
}

void Calibration::refuse(Group g, const Refusal& r) {
    // Every refusal drops the group's pending computation, so a later confirm finds nothing,
    // rather than the previous result.
    clearPending(g);
    // Only word-range refusals reach the log book, always in Italian whatever language the page
    // shows.
    if (r.wordRange)
        shell_.AddLogBook(QStringLiteral("Calibrazione ") + calibration::groupName(g) +
                          QStringLiteral(" rifiutata, nessun parametro scritto sulla testa: ") +
                          r.text.italian());
    const QString text = Captions::translated(r.text), detail = Captions::translated(r.detail);
    // A box joins text and detail on two lines, while a notice hands the detail to ShowProgress
    // separately.
    if (r.shown == Refusal::Shown::Box)
        s_.dialogs->message(detail.isEmpty() ? text : text + QLatin1Char('\n') + detail,
                            Dialogs::Icon::Warning);
    else
        shell_.ShowProgress(100, text, detail, 3);
}

void Calibration::clearPending(Group g) {
    bench_.calibration.pending[at(g)].reset();
}

QStringList Calibration::inputsOf(Group g) const {
    const figures::Form& f = bench_.form;
    const calibration::State& c = bench_.calibration;
    switch (g) {
    case Group::Celle: {
        // The arm snapshot holds the arm weight and then columns 1..3 of rows 2, 3, 4, 5, 9, 10
        // and 11, 22 texts in all. Rows 9 to 11 hold the computed values, so editing a result also
        // invalidates the computation.
        QStringList in{f.tpesobraccetto};
        for (int col = 1; col <= 3; ++col)
            for (int row : {2, 3, 4, 5, 9, 10, 11})
                in << cellOf(f.TCalibrazione, col, row);
        return in;
    }
    case Group::Inferiore:
        // For the other groups, the computed texts kept in State are part of the snapshot beside
        // the form fields.
        return {f.tpesov1, f.npesov1, f.tpesov2, f.npesov2, c.tmf4, c.tn0f4};
    case Group::Corrente:
        return {f.tcu1, f.ncu1, f.tcu2, f.ncu2, c.tmcurrent1, c.tn0current1};
    case Group::Tensione:
        return {f.tvo, f.nvo, c.tmvoltage1};
    }
    return {};
}

bool Calibration::confirmable(Group g) {
    const auto& pending = bench_.calibration.pending[at(g)];
    // Adoption needs both a computation and every input text unchanged since it ran; any edit,
    // acquisition or recomputation in between leads to the refusal below.
    if (pending && pending->inputs == inputsOf(g)) return true;
    // Nothing computed from what the page shows: nothing is adopted, nothing is logged.
    clearPending(g);
    shell_.ShowProgress(100,
                        tr("Nessun calcolo da confermare: acquisire e calcolare "
                           "con i valori mostrati"),
                        QString(), 3);
    return false;
}

void Calibration::adopted(Group g, const QString& logLine, calibration::HistoryEntry entry) {
    clearPending(g);
    shell_.AddLogBook(logLine);
    // The timestamp and group are set here, so callers fill in only the gains, zeros, readings and
    // references.
    entry.when = s_.clock->now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    entry.group = g;
    // When the append fails, the constants the caller already changed stay changed, but lastDone
    // keeps its old date, so the page never shows a calibration the history file lacks.
    if (const WriteResult w = calibration::appendHistory(historyPath(), entry); !w)
        s_.dialogs->message(
            tr("Calibrazione applicata, ma il registro non è stato scritto: %1").arg(w.error()),
            Dialogs::Icon::Warning);
    else
        bench_.calibration.lastDone[at(g)] = entry.when;
    if (formChanged) formChanged();
    if (displaysRewritten) displaysRewritten();
    // The values in use, as the head keeps them.
    const Regional regional = s_.clock->regional();
    const measure::Constants& k = bench_.measure.constants;
    // The labels show the constants as the head keeps them: gains with 3 decimals, zeros as whole
    // counts.
    page_.tmcurrent->setText(fixed(k.MCORRENTE, 3, regional));
    page_.tn0current->setText(fixed(k.OFFSETCORRENTE, 0, regional));
    page_.tmvoltage->setText(fixed(k.MTENSIONE, 3, regional));
    page_.tmfv->setText(fixed(k.MF4, 3, regional));
    page_.tn0fv->setText(fixed(k.N0F4, 0, regional));
    // Redraws the computed fields, the step and the dates, including the lastDone just set.
    show();
}

QString Calibration::historyPath() const {
    return QDir(bench_.app.CURRENTDIR).filePath(calibration::kHistoryFile);
}

void Calibration::loadHistory() {
    const auto lines = readTextLines(historyPath());
    // A history file that cannot be read is treated as an empty list of lines.
    bench_.calibration.lastDone = calibration::lastCalibrations(lines.value_or(QStringList()));
    show();
}

void Calibration::showStep(int step) {
    // Stored in the state as well, so that show() restores the same row later.
    bench_.calibration.step = step;
    page_.ListBox1->setCurrentRow(step);
}

void Calibration::show() {
    const calibration::State& c = bench_.calibration;
    page_.tmf4->setText(c.tmf4);
    page_.tn0f4->setText(c.tn0f4);
    page_.tmcurrent1->setText(c.tmcurrent1);
    page_.tn0current1->setText(c.tn0current1);
    page_.tmvoltage1->setText(c.tmvoltage1);
    page_.ListBox1->setCurrentRow(c.step);
    const std::pair<QLabel*, Group> dates[] = {{page_.DataCalCelle, Group::Celle},
                                               {page_.DataCalInferiore, Group::Inferiore},
                                               {page_.DataCalCorrente, Group::Corrente},
                                               {page_.DataCalTensione, Group::Tensione}};
    for (const auto& [label, g] : dates) {
        const QString& when = c.lastDone[at(g)];
        // An empty lastDone is shown as "-".
        label->setText(tr("Ultima calibrazione: %1").arg(when.isEmpty() ? QStringLiteral("-") : when));
    }
}

// --- Arm cells ---------------------------------------------------------------------------------

namespace {
std::array<double, 3> armWeights(const figures::Form& f, int row) {
    const double PB = TxtToFloat(f.tpesobraccetto);
    std::array<double, 3> P{};
    for (int c = 1; c <= 3; ++c)
        P[static_cast<size_t>(c - 1)] = TxtToFloat(cellOf(f.TCalibrazione, c, row)) - PB;
    return P;
}
} // namespace

void Calibration::SpeedButton1Click() {
    // The first-load weights are checked before acquiring, so counts are never taken for a load
    // with no weight entered.
    if (const auto r = calibration::armWeightRefusal(armWeights(bench_.form, 2), false))
        return refuse(Group::Celle, *r);
    if (!liveOrRefuse(Group::Celle)) return;
    clearPending(Group::Celle);
    const Regional regional = s_.clock->regional();
    // Cells 1..3 take channels MISURE[3..5], written as whole counts in row 3.
    for (int c = 1; c <= 3; ++c)
        setCellOf(bench_.form.TCalibrazione, c, 3,
                  fixed(bench_.channels.MISURE[static_cast<size_t>(2 + c)], 0, regional));
    showStep(3);
    if (formChanged) formChanged();
}

void Calibration::SpeedButton2Click() {
    // The same as the first load, but with the weights of row 4 and the counts of row 5; the lines
    // are computed straight away.
    if (const auto r = calibration::armWeightRefusal(armWeights(bench_.form, 4), true))
        return refuse(Group::Celle, *r);
    if (!liveOrRefuse(Group::Celle)) return;
    clearPending(Group::Celle);
    const Regional regional = s_.clock->regional();
    for (int c = 1; c <= 3; ++c)
        setCellOf(bench_.form.TCalibrazione, c, 5,
                  fixed(bench_.channels.MISURE[static_cast<size_t>(2 + c)], 0, regional));
    if (formChanged) formChanged();
    computeArms();
}

void Calibration::CalcoloSGClick() {
    // Recomputes from the table as it reads, without acquiring; the first-load weights are checked
    // inside armCells.
    if (const auto r = calibration::armWeightRefusal(armWeights(bench_.form, 4), true))
        return refuse(Group::Celle, *r);
    computeArms();
}

void Calibration::computeArms() {
    const figures::Form& f = bench_.form;
    calibration::ArmReadings in;
    in.P1 = armWeights(f, 2);
    in.P2 = armWeights(f, 4);
    for (int c = 1; c <= 3; ++c) {
        in.N1[static_cast<size_t>(c - 1)] = TxtToFloat(cellOf(f.TCalibrazione, c, 3));
        in.N2[static_cast<size_t>(c - 1)] = TxtToFloat(cellOf(f.TCalibrazione, c, 5));
    }
    const auto computed = calibration::armCells(in);
    if (const auto* r = std::get_if<Refusal>(&computed)) return refuse(Group::Celle, *r);
    const auto& lines = std::get<std::array<Line, 3>>(computed);
    const Regional regional = s_.clock->regional();
    for (int c = 1; c <= 3; ++c) {
        const Line& l = lines[static_cast<size_t>(c - 1)];
        // Rows 9, 10 and 11 show the gain, q and n0. Example: m 0.5 and n0 800 write 0.500, -400
        // and 800.
        setCellOf(bench_.form.TCalibrazione, c, 9, fixed(l.m, 3, regional));
        setCellOf(bench_.form.TCalibrazione, c, 10, fixed(l.q(), 0, regional));
        setCellOf(bench_.form.TCalibrazione, c, 11, fixed(l.n0, 0, regional));
    }
    const auto g = [&](double v) { return general(v, regional); };
    calibration::Pending p;
    p.lines = lines;
    p.readings = QStringLiteral("N1 ") + joined(in.N1, g) + QStringLiteral("; N2 ") + joined(in.N2, g);
    p.references = QStringLiteral("P1 ") + joined(in.P1, g) + QStringLiteral("; P2 ") + joined(in.P2, g) +
                   QStringLiteral(" g; braccetto ") + f.tpesobraccetto + QStringLiteral(" g");
    showStep(5);
    if (formChanged) formChanged();
    // The snapshot is taken after rows 9 to 11 are written. Taken before, it would already differ
    // from the page, and confirmable would always refuse.
    p.inputs = inputsOf(Group::Celle);
    bench_.calibration.pending[at(Group::Celle)] = p;
}

void Calibration::SpeedButton3Click() {
    if (!confirmable(Group::Celle)) return;
    const calibration::Pending p = *bench_.calibration.pending[at(Group::Celle)];
    const Regional regional = s_.clock->regional();
    measure::Constants& k = bench_.measure.constants;
    const auto fx = [&](double v, int d) { return fixed(v, d, regional); };
    calibration::HistoryEntry e;
    // The old values are formatted before the constants are overwritten, so the history row keeps
    // both.
    e.oldGain = fx(k.MSTRAIN1, 3) + QStringLiteral(" / ") + fx(k.MSTRAIN2, 3) + QStringLiteral(" / ") +
                fx(k.MSTRAIN3, 3);
    e.oldZero = fx(k.OFFSTRAIN1, 0) + QStringLiteral(" / ") + fx(k.OFFSTRAIN2, 0) + QStringLiteral(" / ") +
                fx(k.OFFSTRAIN3, 0);
    // All three cells from the computation itself, never from a text that might not read back.
    std::array<double*, 3> gains{&k.MSTRAIN1, &k.MSTRAIN2, &k.MSTRAIN3};
    std::array<double*, 3> zeros{&k.OFFSTRAIN1, &k.OFFSTRAIN2, &k.OFFSTRAIN3};
    for (int c = 1; c <= 3; ++c) {
        const Line& l = p.lines[static_cast<size_t>(c - 1)];
        // Rows 8, 7 and 6 take the adopted zero, q and gain, mirroring the computed rows 11, 10
        // and 9.
        setCellOf(bench_.form.TCalibrazione, c, 8, fx(l.n0, 0));
        setCellOf(bench_.form.TCalibrazione, c, 7, fx(l.q(), 0));
        setCellOf(bench_.form.TCalibrazione, c, 6, fx(l.m, 3));
        *gains[static_cast<size_t>(c - 1)] = l.m;
        *zeros[static_cast<size_t>(c - 1)] = l.n0;
    }
    e.newGain = fx(k.MSTRAIN1, 3) + QStringLiteral(" / ") + fx(k.MSTRAIN2, 3) + QStringLiteral(" / ") +
                fx(k.MSTRAIN3, 3);
    e.newZero = fx(k.OFFSTRAIN1, 0) + QStringLiteral(" / ") + fx(k.OFFSTRAIN2, 0) + QStringLiteral(" / ") +
                fx(k.OFFSTRAIN3, 0);
    e.readings = p.readings;
    e.references = p.references;
    shell_.ShowProgress(100,
                        tr("Calibrazione terminata, mettere un peso noto per verificare il "
                           "processo"),
                        QString(), 1);
    // Set before adopted, whose show() selects c.step in ListBox1.
    bench_.calibration.step = 6;
    adopted(Group::Celle, QStringLiteral("Calibrazione 3 sensori forza effettuata"), e);
}

void Calibration::TCalibrazioneDblClick(int row, int col) {
    // Only the count rows 3 and 5 of cells 1..3 acquire on a double-click; any other cell is
    // ignored.
    if ((row != 3 && row != 5) || col < 1 || col > 3) return;
    if (!liveOrRefuse(Group::Celle)) return;
    clearPending(Group::Celle);
    // One cell is reacquired, so the pending arm computation is cleared, because its snapshot
    // includes this cell.
    setCellOf(bench_.form.TCalibrazione, col, row,
              fixed(bench_.channels.MISURE[static_cast<size_t>(2 + col)], 0, s_.clock->regional()));
    if (formChanged) formChanged();
    shell_.ShowProgress(100, tr("Acquisizione effettuata cella %1").arg(col), QString(), 1);
}

// --- Recovery factor ---------------------------------------------------------------------------

void Calibration::SpeedButton4Click() {
    const double known = StrToFloat(bench_.form.LabeledEdit1, s_.clock->regional());
    if (!measurement_.frameWithin(kFreshMs)) {
        shell_.ShowProgress(100,
                            tr("Nessun dato valido dalla testa negli ultimi 2 s: "
                               "fattore non calcolato"),
                            QString(), 3);
        return;
    }
    const measure::Forces& f = bench_.measure.forces;
    // The head's reading of the known weight; when it comes to zero or less, recovery refuses it.
    const double onHead = f.FSUP - bench_.measure.live.F4 - f.PTESTA - f.PTARA;
    const auto factor = calibration::recovery(known, onHead);
    if (const auto* r = std::get_if<Refusal>(&factor)) {
        // Only the refusal's text is shown, since recovery attaches no second line.
        s_.dialogs->message(Captions::translated(r->text), Dialogs::Icon::Warning);
        return;
    }
    // The factor goes only into the form: no log line, history row or pending computation is
    // involved.
    bench_.form.tRecupero = fixed(std::get<double>(factor), 3, s_.clock->regional());
    if (formChanged) formChanged();
    if (constantsReload) constantsReload();
    page_.disrecerrori->hide();
}

void Calibration::SpeedButton5Click() {
    page_.disrecerrori->setVisible(!page_.disrecerrori->isVisible());
}

// --- Lower cell --------------------------------------------------------------------------------

void Calibration::ac31Click() {
    if (!liveOrRefuse(Group::Inferiore)) return;
    clearPending(Group::Inferiore);
    // The first count is written in the regional format; the computation waits for the second
    // acquisition.
    bench_.form.npesov1 = general(bench_.channels.MISURE1[2], s_.clock->regional());
    if (formChanged) formChanged();
}

void Calibration::ac41Click() {
    if (!liveOrRefuse(Group::Inferiore)) return;
    clearPending(Group::Inferiore);
    const Regional regional = s_.clock->regional();
    figures::Form& f = bench_.form;
    f.npesov2 = general(bench_.channels.MISURE1[2], regional);
    if (formChanged) formChanged();
    // Counts and weights are all read back from the form's texts in the regional format, so values
    // typed by hand count as much as acquired ones.
    const double N1 = StrToFloat(f.npesov1, regional), N2 = StrToFloat(f.npesov2, regional);
    const double M1 = StrToFloat(f.tpesov1, regional), M2 = StrToFloat(f.tpesov2, regional);
    const auto computed = calibration::lowerCell(N1, N2, M1, M2);
    if (const auto* r = std::get_if<Refusal>(&computed)) return refuse(Group::Inferiore, *r);
    const Line l = std::get<Line>(computed);
    calibration::State& c = bench_.calibration;
    // The computed texts go into State before the snapshot is taken, because inputsOf includes
    // tmf4 and tn0f4 for this group.
    c.tmf4 = fixed(l.m, 3, regional);
    c.tn0f4 = fixed(l.n0, 0, regional);
    calibration::Pending p;
    p.lines[0] = l;
    p.readings = QStringLiteral("N1 %1; N2 %2").arg(f.npesov1, f.npesov2);
    p.references = QStringLiteral("M1 %1 g; M2 %2 g").arg(f.tpesov1, f.tpesov2);
    p.inputs = inputsOf(Group::Inferiore);
    c.pending[at(Group::Inferiore)] = p;
    show();
}

void Calibration::cf24Click() {
    if (!confirmable(Group::Inferiore)) return;
    const calibration::Pending p = *bench_.calibration.pending[at(Group::Inferiore)];
    const Regional regional = s_.clock->regional();
    measure::Constants& k = bench_.measure.constants;
    calibration::HistoryEntry e;
    e.oldGain = fixed(k.MF4, 3, regional);
    e.oldZero = fixed(k.N0F4, 0, regional);
    // The constants come from the pending line itself, not from the rounded texts.
    k.MF4 = p.lines[0].m;
    k.N0F4 = p.lines[0].n0;
    e.newGain = fixed(k.MF4, 3, regional);
    e.newZero = fixed(k.N0F4, 0, regional);
    e.readings = p.readings;
    e.references = p.references;
    adopted(Group::Inferiore, QStringLiteral("Calibrazione sensore forza inferiore effettuata"), e);
}

// --- Drone current and voltage -----------------------------------------------------------------

void Calibration::ac1Click() {
    if (!liveOrRefuse(Group::Corrente)) return;
    clearPending(Group::Corrente);
    // The count is cut toward zero: 1234.7 gives "1234" and -3.9 gives "-3".
    bench_.form.ncu1 = QString::number(static_cast<qint64>(std::trunc(bench_.measure.live.NCORRENTE)));
    if (formChanged) formChanged();
}

void Calibration::CalCorrente(bool confirm) {
    figures::Form& f = bench_.form;
    // When confirm is true, the line is recomputed from the texts shown without acquiring or
    // checking freshness; when false, the second count is acquired first.
    if (!confirm) {
        if (!liveOrRefuse(Group::Corrente)) return;
        f.ncu2 = QString::number(static_cast<qint64>(std::trunc(bench_.measure.live.NCORRENTE)));
        if (formChanged) formChanged();
    }
    clearPending(Group::Corrente);
    const Regional regional = s_.clock->regional();
    const auto inform = [this](const QString& m) { s_.dialogs->message(m, Dialogs::Icon::Information); };
    // TxtToInt reports its messages through inform, as information boxes.
    const double N1 = TxtToInt(f.ncu1, regional, inform), N2 = TxtToInt(f.ncu2, regional, inform);
    const double I1 = TxtToFloat(f.tcu1), I2 = TxtToFloat(f.tcu2);
    const auto computed = calibration::current(N1, N2, I1, I2);
    if (const auto* r = std::get_if<Refusal>(&computed)) return refuse(Group::Corrente, *r);
    const Line l = std::get<Line>(computed);
    calibration::State& c = bench_.calibration;
    // As for the lower cell, the computed texts are stored before the snapshot, which includes
    // tmcurrent1 and tn0current1.
    c.tmcurrent1 = fixed(l.m, 3, regional);
    c.tn0current1 = fixed(l.n0, 0, regional);
    calibration::Pending p;
    p.lines[0] = l;
    p.readings = QStringLiteral("N1 %1; N2 %2").arg(f.ncu1, f.ncu2);
    p.references = QStringLiteral("I1 %1 mA; I2 %2 mA").arg(f.tcu1, f.tcu2);
    p.inputs = inputsOf(Group::Corrente);
    c.pending[at(Group::Corrente)] = p;
    show();
}

void Calibration::cf1Click() {
    if (!confirmable(Group::Corrente)) return;
    const calibration::Pending p = *bench_.calibration.pending[at(Group::Corrente)];
    const Regional regional = s_.clock->regional();
    measure::Constants& k = bench_.measure.constants;
    calibration::HistoryEntry e;
    e.oldGain = fixed(k.MCORRENTE, 3, regional);
    e.oldZero = fixed(k.OFFSETCORRENTE, 0, regional);
    k.MCORRENTE = p.lines[0].m;
    k.OFFSETCORRENTE = p.lines[0].n0;
    e.newGain = fixed(k.MCORRENTE, 3, regional);
    e.newZero = fixed(k.OFFSETCORRENTE, 0, regional);
    e.readings = p.readings;
    e.references = p.references;
    adopted(Group::Corrente, QStringLiteral("Calibrazione sensore corrente drone effettuata"), e);
}

void Calibration::CalTensione(bool confirm) {
    figures::Form& f = bench_.form;
    if (!confirm) {
        if (!liveOrRefuse(Group::Tensione)) return;
        // The voltage count is channel MISURE[19], cut toward zero.
        f.nvo = QString::number(static_cast<qint64>(std::trunc(bench_.channels.MISURE[19])));
        if (formChanged) formChanged();
    }
    clearPending(Group::Tensione);
    const Regional regional = s_.clock->regional();
    const auto inform = [this](const QString& m) { s_.dialogs->message(m, Dialogs::Icon::Information); };
    // The count as read, never cut to 16 bits: a count past the word is refused, not wrapped.
    const double N2 = TxtToInt(f.nvo, regional, inform);
    const double V2 = TxtToFloat(f.tvo);
    const auto computed = calibration::voltage(N2, V2);
    if (const auto* r = std::get_if<Refusal>(&computed)) return refuse(Group::Tensione, *r);
    calibration::State& c = bench_.calibration;
    const double m = std::get<double>(computed);
    c.tmvoltage1 = fixed(m, 3, regional);
    calibration::Pending p;
    // The voltage line's zero is fixed at 0, and cfv1Click records "0" as both the old and the new
    // zero.
    p.lines[0] = Line{m, 0};
    p.readings = QStringLiteral("N2 %1").arg(f.nvo);
    p.references = QStringLiteral("V2 %1 mV").arg(f.tvo);
    p.inputs = inputsOf(Group::Tensione);
    c.pending[at(Group::Tensione)] = p;
    show();
}

void Calibration::cfv1Click() {
    if (!confirmable(Group::Tensione)) return;
    const calibration::Pending p = *bench_.calibration.pending[at(Group::Tensione)];
    const Regional regional = s_.clock->regional();
    measure::Constants& k = bench_.measure.constants;
    calibration::HistoryEntry e;
    e.oldGain = fixed(k.MTENSIONE, 3, regional);
    e.oldZero = QStringLiteral("0");
    k.MTENSIONE = p.lines[0].m;
    e.newGain = fixed(k.MTENSIONE, 3, regional);
    e.newZero = QStringLiteral("0");
    e.readings = p.readings;
    e.references = p.references;
    adopted(Group::Tensione, QStringLiteral("Calibrazione ADC tensione drone effettuata"), e);
}

// --- Arm weight ----------------------------------------------------------------------------------

void Calibration::tpesobraccettoChange(const QString& text) {
    // The step moves to row 1 on every edit, even one that does not read as a number.
    showStep(1);
    // Only a number reaches the bench's arm weight, which travels to the head as a word.
    if (!readsAsNumber(text)) return;
    // Identical text returns early, so formChanged is not raised without a change. The text is
    // stored in pesobraccetti, while armWeights and inputsOf read tpesobraccetto.
    if (bench_.form.pesobraccetti == text) return;
    bench_.form.pesobraccetti = text;
    if (formChanged) formChanged();
}
