/*
 * Changes how the main window looks without altering any measurement: an event filter drops tool
 * tips while hints are off, colour choices are written into the bench's scheme, F6 cycles three
 * layouts, and the example screen swaps in fixed data. Before overwriting anything, the example
 * keeps a snapshot in saved_ of the form, the title, the status panels and both grids, and
 * exampleShown is true exactly while that snapshot exists. hideExample puts everything back in the
 * order it was read. Owners are told through schemeChanged, formChanged and displaysRewritten, and
 * each of these is called only when it is set.
 */
#include "shell/display_options.h"

#include <QEvent>
#include <QMainWindow>
#include <QScreen>

#include "ui/colour.h"
#include "ui/main_ui.h"

namespace {
// The example screen: a quadcopter of 1.16 kg hovering on a 3S battery.
const char* const exampleMeasures[23][3] = {
    {"10.81", "10.81", "9.6"},
    {"13.64", "13.64", "48.2"},
    {"147.45", "147.45", "462.72"},
    {"22.698", "22.698", "21693"},
    {"2099", "2099", "2099"},
    {"70", "70", "70"},
    {"1030", "1030", "1030"},
    {"24.2", "24.2", "24.2"},
    {"3.4", "3.4", "3.4"},
    {"1.2", "1.2", "1.2"},
    {"6.2", "6.2", "6.2"},
    {"9.8", "9.8", "9.8"},
    {"210", "210", "199"},
    {"5.1", "5.1", "5.01"},
    {"0", "0", "0"},
    {"0", "0", "0"},
    {nullptr, "0", "0"},
    {"0", "0", "0.01"},
    {"0", "0", "0.00"},
    {"0", "0", "0.01"},
    {"18", "18", "22"},
    {"0.01", "0.01", "-1.57"},
    {"0.76", "0.76", "2.32"},
};
// One text per row of SKSTATUS, column 1, rows 0 to 5.
const char* const exampleStates[6] = {"12.20", "120", "4", "0.6", "30", "2"};
// Shown twice: in Autonomia1 and in the third status panel.
const QString endurance = QStringLiteral("8'15\"");
} // namespace

// Services is held by value, while the window parts and the bench are held by reference and must
// outlive this object.
DisplayOptions::DisplayOptions(MainUi& ui, QMainWindow* window, Bench& bench, Shell& shell,
                               const Services& services)
    : ui_(ui), window_(window), bench_(bench), shell_(shell), s_(services) {}

void DisplayOptions::MenuItem34Click() {
    // eventFilter reads this flag on each tool-tip event, so the change takes effect at once.
    hints_ = ui_.MenuItem34->isChecked();
}

bool DisplayOptions::eventFilter(QObject* watched, QEvent* e) {
    // Returning true consumes the tool-tip event, so no tip appears. All other events, and tool
    // tips while hints are on, go to the base class. This applies only to objects this filter is
    // installed on.
    if (e->type() == QEvent::ToolTip && !hints_) return true;
    return QObject::eventFilter(watched, e);
}

void DisplayOptions::chooseColour(int which) {
    Colours& c = bench_.colours;
    // The array order must match the menu order given in the header: index 0 is text and index 4
    // is background.
    uint32_t* const choices[] = {&c.COLORETESTO, &c.COLORECAMPIE, &c.COLORECAMPINE, &c.COLOREDESCRIZIONI,
                                 &c.COLORESFONDO};
    // An index outside 0 to 4 is ignored.
    if (which < 0 || which >= 5) return;
    // The stored value is BGR. It is converted so the dialog opens on the current colour.
    const std::optional<QColor> chosen = s_.dialogs->colour(bgr(*choices[which]));
    // A cancel or an invalid colour leaves the scheme alone and tells no one.
    if (!chosen || !chosen->isValid()) return;
    *choices[which] = toBgr(*chosen);
    // Listeners are told only after a real change.
    if (schemeChanged) schemeChanged();
}

void DisplayOptions::maximize(QWidget* window) {
    // The maximized bit is ORed into the current state, so the other state bits stay as they are.
    if (!(window->windowState() & Qt::WindowMaximized))
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    // A hidden window only gets the state; its geometry is left alone until it is shown.
    if (!window->isVisible()) return;
    // Without a window manager (a kiosk display, a virtual screen) nobody honours the state.
    const QRect available = window->screen()->availableGeometry();
    // For example, a visible window 1024 wide on a 1920-wide available area is set to the whole
    // available area.
    if (window->frameGeometry().size() != available.size() && window->width() < available.width())
        window->setGeometry(available);
}

void DisplayOptions::VistaRidottaClick() {
    QWidget* left = ui_.content->findChild<QWidget*>(QStringLiteral("LeftColumn"));
    QWidget* middle = ui_.content->findChild<QWidget*>(QStringLiteral("MiddleColumn"));
    // The cycle is 0 to 1 to 2 and back to 0. Any other stored value, such as 5, also goes to 0.
    const uint8_t next = bench_.app.MODOVISTA == 0 ? 1 : bench_.app.MODOVISTA == 1 ? 2 : 0;
    bench_.app.MODOVISTA = next;
    // 0: everything; 1: the pages only; 2: the live values only.
    left->setVisible(next != 1);
    middle->setVisible(next != 1);
    ui_.PageControl1->setVisible(next != 2);
    // The narrow layouts keep their width; the full one has no minimum of its own, since its
    // columns and pages fit a laptop's screen.
    const int width = next == 1 ? 870 : next == 2 ? 764 : 0;
    // A value of 0 removes any minimum left by a narrow layout.
    ui_.content->setMinimumWidth(width);
    QFont f = ui_.PannelloAttesa->font();
    // The wait panel uses 23 px text and is 1200 wide in the full layout, and 15 px text at 832
    // wide in either narrow layout.
    f.setPixelSize(next == 0 ? 23 : 15);
    ui_.PannelloAttesa->setFont(f);
    ui_.PannelloAttesa->resize(next == 0 ? 1200 : 832, ui_.PannelloAttesa->height());
    if (next == 0) {
        // showMaximized alone is not enough without a window manager, so maximize also sets the
        // geometry.
        window_->showMaximized();
        maximize(window_);
    } else if (window_->isVisible()) {
        // A narrow window, so that another program fits beside it.
        window_->showNormal();
        // For example, the pages-only layout gives a window 894 wide: the content's minimum of 870
        // plus 24.
        window_->resize(width + 24, window_->height());
    }
}

bool DisplayOptions::refusedByExample() {
    if (!exampleShown()) return false;
    // At progress 100 the wait panel hides itself after the 3 seconds. The caller stops on true.
    shell_.ShowProgress(100, tr("Dati di esempio: togliere \"Esempio\" dal menu Vista"), QString(), 3);
    return true;
}

void DisplayOptions::MenuItem8Click() {
    // Hiding the example is always allowed. Showing it during a test is refused, and the check
    // mark is cleared so the menu matches.
    if (!exampleShown() && bench_.testActive()) {
        ui_.MenuItem8->setChecked(false);
        shell_.ShowProgress(100, tr("Esempio non disponibile durante un test"), QString(), 3);
        return;
    }
    if (ui_.MenuItem8->isChecked())
        showExample();
    else
        hideExample();
}

void DisplayOptions::showExample() {
    // Without this guard, a second call would overwrite the snapshot with the example's own data.
    if (exampleShown()) return;
    Saved saved;
    saved.form = bench_.form;
    saved.title = window_->windowTitle();
    saved.autonomy = ui_.Autonomia1->text();
    saved.weight = ui_.tpesodrone->text();
    for (int i = 1; i <= 3; ++i)
        saved.status << ui_.StatusBar1->panelText(i);
    for (int row = 1; row <= 23; ++row)
        for (int col = 1; col <= 3; ++col)
            saved.measures << ui_.SKMEASURES->cell(col, row);
    for (int row = 0; row < 6; ++row)
        saved.states << ui_.SKSTATUS->cell(1, row);
    // saved_ is set before the example data is written, so formChanged below already sees
    // exampleShown as true.
    saved_ = std::move(saved);

    // The example's drone on the form; the measurements only on the screen.
    figures::Form& f = bench_.form;
    f.tmarcadrone = QStringLiteral("Skyline");
    f.tmodellodrone = QStringLiteral("Quad 450");
    f.tseriale = QStringLiteral("R101");
    f.tdiamin = QStringLiteral("450");
    f.tframedia = QStringLiteral("470");
    // Only the form in the bench changes. The measurements and states below are written to the
    // screen only.
    f.nvbatt = 2; // 3S, 11.1 V
    f.tneliche = QStringLiteral("4");
    f.tdiaeliche = QStringLiteral("16");
    f.tframespess = QStringLiteral("16");
    f.tcapbattdrone = QStringLiteral("3000");
    f.Progressivo = QStringLiteral("Droni Volanti S.r.l.");
    if (formChanged) formChanged();
    for (int row = 1; row <= 23; ++row)
        for (int col = 1; col <= 3; ++col)
            if (const char* t = exampleMeasures[row - 1][col - 1])
                ui_.SKMEASURES->setCell(col, row, QString::fromLatin1(t));
    for (int row = 0; row < 6; ++row)
        ui_.SKSTATUS->setCell(1, row, QString::fromLatin1(exampleStates[row]));
    ui_.tpesodrone->setText(QStringLiteral("1160"));
    ui_.Autonomia1->setText(endurance);
    window_->setWindowTitle(tr("Skytorq  Interfaccia utente"));
    ui_.StatusBar1->setPanelText(1, tr("Test in atto"));
    ui_.StatusBar1->setPanelText(2, tr("Operatore: %1").arg(QStringLiteral("Mario Rossi")));
    ui_.StatusBar1->setPanelText(3, tr("Autonomia: %1").arg(endurance));
}

void DisplayOptions::hideExample() {
    if (!exampleShown()) return;
    // The snapshot is taken out and saved_ is cleared first, so exampleShown is false while
    // formChanged and displaysRewritten run.
    const Saved saved = std::move(*saved_);
    saved_.reset();
    bench_.form = saved.form;
    if (formChanged) formChanged();
    window_->setWindowTitle(saved.title);
    ui_.Autonomia1->setText(saved.autonomy);
    ui_.tpesodrone->setText(saved.weight);
    for (int i = 1; i <= 3; ++i)
        ui_.StatusBar1->setPanelText(i, saved.status[i - 1]);
    // k walks the same row-then-column order used by showExample.
    int k = 0;
    for (int row = 1; row <= 23; ++row)
        for (int col = 1; col <= 3; ++col)
            ui_.SKMEASURES->setCell(col, row, saved.measures[k++]);
    for (int row = 0; row < 6; ++row)
        ui_.SKSTATUS->setCell(1, row, saved.states[row]);
    // The restored cells hold the screen as it was when the example began, so the owner rewrites
    // the live values from the current state.
    if (displaysRewritten) displaysRewritten();
}
