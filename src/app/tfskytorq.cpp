/*
 * Main window of the program. The constructor builds the handler objects, each given the UI rooms
 * it works in, the shared bench state, the other handlers it calls, and the services. It then
 * builds the widgets, registers their captions and adds one menu entry per extra language. wire()
 * connects every menu item, button, timer, serial input and handler callback, each wrapped by
 * guarded so a failure is reported through the dialogs. start(), run from the event loop once the
 * window is up, performs FormCreate: paths, configuration, port, log book, photo and language. The
 * exit chains timed progress messages (save configuration, save log, send it, goodbye) before
 * exiting, and closeEvent sends desktop closes down that same road.
 */
#include "app/tfskytorq.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

#include "common/conversions.h"
#include "common/guard.h"
#include "common/text_file.h"
#include "headlink/port_names.h"
#include "ui/power_button.h"

namespace {
// A click on a control that has no click of its own (the photo).
class ClickFilter : public QObject {
public:
    // The filter is owned by its parent QObject and dies with it.
    ClickFilter(QObject* parent, std::function<void()> clicked)
        : QObject(parent), clicked_(std::move(clicked)) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Any mouse button's release counts as a click, and the event is not consumed.
        if (e->type() == QEvent::MouseButtonRelease) clicked_();
        // Returning the base result lets the watched widget still get every event.
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> clicked_;
};
} // namespace

// Handlers are passed to the ones built after them (shell, headLink, history, measurement,
// record). C++ initialises members in their declaration order, so that order must keep each
// handler ahead of those that take it.
TFSkytorq::TFSkytorq(const Services& services, QWidget* parent)
    // Each handler gets the rooms of the window it works in.
    : QMainWindow(parent), shell(ui.room<MenuUi>(), ui.room<OverlaysUi>(), ui.room<PagesUi>(),
                                 ui.room<AdcPageUi>(), ui.room<TextPagesUi>(), bench, services),
      headLink(ui.room<MenuUi>(), ui.room<MiddleColumnUi>(), ui.room<SettingsPageUi>(), ui.room<AdcPageUi>(),
               ui.room<LinkPageUi>(), ui.room<CalibrazionePageUi>(), ui.room<WindowFrameUi>(), bench, shell,
               services),
      history(ui.room<MiddleColumnUi>(), ui.room<MisurePageUi>(), bench, services),
      headStorage(ui.room<SettingsPageUi>(), ui.room<LinkPageUi>(), ui.room<TextPagesUi>(), bench, shell,
                  headLink, services),
      figures(ui.room<LeftColumnUi>(), ui.room<MiddleColumnUi>(), ui.room<DatiPageUi>(),
              ui.room<MisurePageUi>(), ui.room<SettingsPageUi>(), ui.room<AdcPageUi>(), ui.room<LinkPageUi>(),
              ui.room<WindowFrameUi>(), bench, shell, services),
      weighing(ui.room<MiddleColumnUi>(), ui.room<BaricentroPageUi>(), ui.room<AdcPageUi>(),
               ui.room<CalibrazionePageUi>(), bench, shell, headLink, services),
      testRun(ui.room<OverlaysUi>(), ui.room<LeftColumnUi>(), ui.room<MiddleColumnUi>(),
              ui.room<MisurePageUi>(), ui.room<TimersUi>(), ui.room<WindowFrameUi>(), bench, shell, headLink,
              history, services),
      measurement(ui.room<OverlaysUi>(), ui.room<LeftColumnUi>(), ui.room<MiddleColumnUi>(),
                  ui.room<BaricentroPageUi>(), ui.room<SettingsPageUi>(), ui.room<WindowFrameUi>(), bench,
                  services),
      calibration(ui.room<CalibrazionePageUi>(), bench, shell, measurement, services),
      presets(ui.room<SettingsPageUi>(), ui.room<AdcPageUi>(), bench, services),
      config(ui.room<MiddleColumnUi>(), ui.room<PagesUi>(), ui.room<SettingsPageUi>(), ui.room<AdcPageUi>(),
             ui.room<CalibrazionePageUi>(), bench, shell, services),
      record(ui.room<LeftColumnUi>(), ui.room<MiddleColumnUi>(), ui.room<DatiPageUi>(),
             ui.room<MisurePageUi>(), bench, shell, history, services),
      certificate(ui.room<PagesUi>(), ui.room<MisurePageUi>(), ui.room<GraficiPageUi>(), bench, shell, record,
                  services),
      upload(bench, shell, services), display(ui, this, bench, shell, services), fiera(bench, services, this),
      s_(services) {
    // The widgets must exist before wire() connects them and before captions.record reads the
    // window.
    ui.build(this);
    // A bad number's message that a core library wrote as a phrase, in the language of the moment.
    showPhrasesWith([](const Phrase& p) { return Captions::translated(p); });
    wire();
    // Set before captions.record reads the window, so the combo's entries are left out of
    // translation.
    ui.SerialChannel->setProperty(Captions::keep, true); // port names
    // Registers the window's captions, which apply() rewrites in Lingua and on LanguageChange.
    captions.record(this);
    // The history's titles live in its model, not in a widget.
    HistoryModel* model = ui.GstoricoModel;
    // Each column's title sits in row 0 of the model and is registered with a getter and a setter
    // on that cell.
    for (int c = 0; c < HistoryModel::Columns; ++c)
        captions.add(
            model, [model, c] { return model->cell(c, 0); },
            [model, c](const QString& t) { model->setCell(c, 0, t); });
    // One entry per language besides the two of the design, each in its own language.
    for (int i = 2; i < languages.count(); ++i) {
        QAction* item = build::action(ui.MenuItem2, "MenuItemLingua", languages.nativeName(i));
        // For example, index 2 gives the object name "MenuItemLingua2".
        item->setObjectName(QStringLiteral("MenuItemLingua%1").arg(i));
        addAction(item);
        // Each entry captures its own index.
        onAction(item, [this, i] { Lingua(i); });
    }
}

void TFSkytorq::start() {
    // A step that fails (a field that is not a number) is reported and ends the start-up there;
    // the window stays usable.
    guarded(s_.dialogs, [this] { FormCreate(); })();
}

TFSkytorq::~TFSkytorq() = default;

// onAction, onClick and onTimer wrap the handler the same way; with this as context, the
// connection ends when the window is destroyed.
template <class F> void TFSkytorq::onAction(QAction* a, F f) {
    connect(a, &QAction::triggered, this, guarded(s_.dialogs, std::move(f)));
}

template <class F> void TFSkytorq::onClick(QAbstractButton* b, F f) {
    connect(b, &QAbstractButton::clicked, this, guarded(s_.dialogs, std::move(f)));
}

template <class F> void TFSkytorq::onTimer(QTimer* t, F f) {
    connect(t, &QTimer::timeout, this, guarded(s_.dialogs, std::move(f)));
}

// Called once from the constructor; a second call would connect every handler twice.
void TFSkytorq::wire() {
    onAction(ui.MenuItem16, [this] { MenuItem16Click(); });
    onAction(ui.EsciVeloce, [this] { EsciVeloceClick(); });
    // The quick exit has no visible menu item, so its key is a window shortcut.
    auto* quick = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Q")), this);
    // The shortcut triggers the action, so it runs through the action's guarded handler.
    connect(quick, &QShortcut::activated, ui.EsciVeloce, &QAction::trigger);
    onAction(ui.MenuItem10, [this] { shell.MenuItem10Click(); });
    onAction(ui.MenuItem6, [this] { MenuItem6Click(); });
    // Display options: tool tips, colours, layouts, the example screen.
    ui.MenuItem34->setCheckable(true);
    ui.MenuItem34->setChecked(true); // tool tips are on at start
    // As an application-wide filter, display sees the events of every object in the program.
    qApp->installEventFilter(&display);
    onAction(ui.MenuItem34, [this] { display.MenuItem34Click(); });
    QAction* const colourItems[] = {ui.MenuItem35, ui.MenuItem36, ui.MenuItem37, ui.MenuItem38,
                                    ui.MenuItem39};
    // Five items, as many as the array holds; each passes its index to chooseColour.
    for (int i = 0; i < 5; ++i) {
        colourItems[i]->setVisible(true);
        onAction(colourItems[i], [this, i] { display.chooseColour(i); });
    }
    display.schemeChanged = [this] {
        ColoreMisure();
        const auto hex = [](uint32_t c) {
            // Field width 8, base 16, zero fill, then upper case: 0xFF00 becomes "$0000FF00".
            return QStringLiteral("$%1").arg(c, 8, 16, QLatin1Char('0')).toUpper();
        };
        ui.tcoloretesto->setText(hex(bench.colours.COLORETESTO));
        ui.tcolorecampied->setText(hex(bench.colours.COLORECAMPIE));
    };
    onAction(ui.VistaRidotta, [this] { display.VistaRidottaClick(); });
    ui.MenuItem8->setCheckable(true);
    onAction(ui.MenuItem8, [this] { display.MenuItem8Click(); });
    // The fair display: its commands are the main window's own handlers.
    const auto hook = [this](auto f) { return std::function<void()>(guarded(s_.dialogs, std::move(f))); };
    fiera.hooks.openPort = hook([this] { headLink.LFrequenzaRxClick(); });
    fiera.hooks.data = hook([this] { headLink.MenuItem27Click(); });
    fiera.hooks.power = hook([this] { headLink.MenuPowerClick(); });
    fiera.hooks.zero = hook([this] { weighing.Azzeramento(); });
    fiera.hooks.setWeight = hook([this] { weighing.MenuItem28Click(); });
    fiera.hooks.example = hook([this] { ui.MenuItem8->trigger(); });
    fiera.hooks.exit = hook([this] { MenuItem16Click(); });
    // The language command takes an index, so the guard is built around each call.
    fiera.hooks.language = [this](int index) { guarded(s_.dialogs, [this, index] { Lingua(index); })(); };
    // Read at call time and not guarded; the fair display learns whether reception is switched on.
    fiera.hooks.streamOn = [this] { return ui.link1->isChecked(); };
    onAction(ui.MenuItem25, [this] { fiera.MenuItem25Click(); });
    onAction(ui.MenuItem3, [this] { Lingua(0); });
    onAction(ui.MenuItem4, [this] { Lingua(1); });
    connect(ui.PannelloAttesa, &Panel::clicked, this,
            guarded(s_.dialogs, [this] { shell.PannelloAttesaClick(); }));

    // The form: shown from the state, edits back into it.
    formView = std::make_unique<FormView>(bench.form, this, [this] { bench.formToCycleInputs(); });
    formView->show();
    // Handlers that change bench.form call this. The cycle inputs are recomputed first, then the
    // widgets are shown from the state.
    const auto formChanged = [this] {
        bench.formToCycleInputs();
        formView->show();
    };
    display.formChanged = formChanged;
    display.displaysRewritten = [this] { measurement.markAllChanged(); };
    headLink.formChanged = formChanged;
    config.formChanged = formChanged;
    record.formChanged = formChanged;
    weighing.formChanged = formChanged;
    figures.formChanged = formChanged;
    figures.badNumbers = [this] { return formView->badNumbers(); };

    // Head parameters and the drone calculation.
    headLink.parametersReceived = [this] { headStorage.TestaParametriMisure(); };
    // The storage uses the figures' result, while the button's own handler below discards it.
    headStorage.parameterImageNeeded = [this] { return figures.BottoneCalcolaClick(); };
    onClick(ui.BottoneCalcola, [this] { figures.BottoneCalcolaClick(); });
    onClick(ui.KConfirm, [this] { headStorage.KConfirmClick(); });
    onClick(ui.LeggiTesta, [this] { headStorage.LeggiTestaClick(); });
    onAction(ui.MenuItem42, [this] { headStorage.LeggiTestaClick(); });
    onClick(ui.ScriviTesta, [this] { headStorage.ScriviTestaClick(); });
    onAction(ui.MenuItem43, [this] { headStorage.ScriviTestaClick(); });
    onClick(ui.BitBtn1, [this] { headStorage.ScriviTestaClick(); });

    // Zeroing and weighing.
    onClick(ui.endtest2, [this] { weighing.endtest2Click(); });
    onAction(ui.MenuItem29, [this] { weighing.MenuItem29Click(); });
    onAction(ui.MenuItem7, [this] { weighing.MenuItem7Click(); });
    onAction(ui.MenuItem28, [this] { weighing.MenuItem28Click(); });
    onAction(ui.Azzeraconpeso, [this] { weighing.AzzeraconpesoClick(); });
    onClick(ui.Bcatturapeso, [this] { weighing.BcatturapesoClick(); });
    onClick(ui.Bazzerapeso, [this] { weighing.BazzerapesoClick(); });
    onClick(ui.Bazzerapeso1, [this] { weighing.Bazzerapeso1Click(); });
    onClick(ui.Bcatturapeso1, [this] { weighing.Bcatturapeso1Click(); });

    // Test run.
    testRun.figuresNeeded = [this] { return figures.BottoneCalcolaClick(); };
    onClick(ui.start, [this] {
        // Starting a test, saving records, exporting and certificates are all gated by
        // refusedByExample while the example screen is on.
        if (!display.refusedByExample()) testRun.startClick();
    });
    onClick(ui.endtest1, [this] { testRun.endtest1Click(); });
    onClick(ui.endtest, [this] { testRun.endtestClick(); });
    onTimer(ui.Timer1, [this] { testRun.Timer1Timer(); });
    connect(ui.TestRun, &Panel::clicked, this, guarded(s_.dialogs, [this] { testRun.TestRunClick(); }));
    connect(ui.Panel8, &Panel::clicked, this, guarded(s_.dialogs, [this] { testRun.Panel8Click(); }));
    connect(ui.Panel3, &Panel::clicked, this, guarded(s_.dialogs, [this] { testRun.Panel3Click(); }));

    // Live measurement.
    measurement.attach(this);
    // Each frame the head link accepts is interpreted at once.
    headLink.frameAccepted = [this] { measurement.Interprete(); };
    measurement.historyEvent = [this](const QString& cause) { history.AddStorico(cause); };
    // The Power button has one painter: the relay state, changed by a command or by a frame.
    const auto relaySwitched = [this] { paintPower(ui.Power, bench.link.POWERCOLOUR); };
    measurement.relaySwitched = relaySwitched;
    // The raw view and the fair display are refreshed on each live update.
    measurement.liveShown = [this] {
        headLink.showRaw();
        fiera.showValues(); // the fair display at the main window's pace
    };
    headLink.relaySwitched = relaySwitched;
    // Every handler that rewrites the displays funnels into markAllChanged, so measurement redraws
    // all of them.
    testRun.displaysRewritten = [this] { measurement.markAllChanged(); };
    weighing.displaysRewritten = [this] { measurement.markAllChanged(); };
    figures.displaysRewritten = [this] { measurement.markAllChanged(); };
    headLink.displaysRewritten = [this] { measurement.markAllChanged(); };
    onClick(ui.frz1, [this] { measurement.frz1Click(); });
    onClick(ui.frz2, [this] { measurement.frz2Click(); });
    onClick(ui.frz3, [this] { measurement.frz3Click(); });
    onClick(ui.Button2, [this] { measurement.Button2Click(); });
    connect(ui.SKMEASURES, &QTableWidget::cellClicked, this,
            guarded(s_.dialogs, [this] { measurement.SKMEASURESClick(ui.SKMEASURES->currentRow()); }));
    connect(ui.SKMEASURES, &QTableWidget::cellDoubleClicked, this,
            guarded(s_.dialogs, [this] { measurement.SKMEASURESDblClick(ui.SKMEASURES->currentRow()); }));

    // Calibration page.
    calibration.formChanged = formChanged;
    calibration.displaysRewritten = [this] { measurement.markAllChanged(); };
    calibration.constantsReload = [this] { headStorage.TestaParametriMisure(); };
    onClick(ui.SpeedButton1, [this] { calibration.SpeedButton1Click(); });
    onClick(ui.SpeedButton2, [this] { calibration.SpeedButton2Click(); });
    onClick(ui.CalcoloSG, [this] { calibration.CalcoloSGClick(); });
    onAction(ui.clcClick, [this] { calibration.CalcoloSGClick(); });
    onClick(ui.SpeedButton3, [this] { calibration.SpeedButton3Click(); });
    // Shared by the double click and the AcqClick action; from the menu the current cell is the
    // last one selected, and it is -1 when none is current.
    const auto acquireCell = [this] {
        calibration.TCalibrazioneDblClick(ui.TCalibrazione->currentRow(), ui.TCalibrazione->currentColumn());
    };
    connect(ui.TCalibrazione, &QTableWidget::cellDoubleClicked, this, guarded(s_.dialogs, acquireCell));
    // onAction adds the guard that the connect line above builds explicitly.
    onAction(ui.AcqClick, acquireCell);
    onClick(ui.SpeedButton4, [this] { calibration.SpeedButton4Click(); });
    onClick(ui.SpeedButton5, [this] { calibration.SpeedButton5Click(); });
    onClick(ui.ac31, [this] { calibration.ac31Click(); });
    // The filter's parent is the labeled edit, but it watches the inner line edit; a release there
    // acts as the ac31 button.
    ui.npesov1->edit()->installEventFilter(
        new ClickFilter(ui.npesov1, guarded(s_.dialogs, [this] { calibration.ac31Click(); })));
    onClick(ui.ac41, [this] { calibration.ac41Click(); });
    onClick(ui.cf24, [this] { calibration.cf24Click(); });
    onClick(ui.ac1, [this] { calibration.ac1Click(); });
    onClick(ui.ac2, [this] { calibration.CalCorrente(false); });
    onClick(ui.cf1, [this] { calibration.cf1Click(); });
    onClick(ui.avv1, [this] { calibration.CalTensione(false); });
    onClick(ui.cfv1, [this] { calibration.cfv1Click(); });
    // The value passed is the one held in bench.form, not the signal's text.
    connect(ui.tpesobraccetto, &LabeledEdit::textChanged, this,
            guarded(s_.dialogs, [this] { calibration.tpesobraccettoChange(bench.form.tpesobraccetto); }));

    // Geometry presets: only the operator's choice fills fields (a list set by the program is no choice).
    presets.formChanged = formChanged;
    presets.attach();
    // activated fires only on the operator's choice, never on setCurrentIndex; the index is read
    // when it fires.
    connect(ui.TipoBase, &QComboBox::activated, this,
            guarded(s_.dialogs, [this] { presets.TipoBaseChange(ui.TipoBase->currentIndex()); }));
    connect(ui.TipoMolla, &QComboBox::activated, this,
            guarded(s_.dialogs, [this] { presets.TipoMollaChange(ui.TipoMolla->currentIndex()); }));
    connect(ui.TipoCatena, &QComboBox::activated, this,
            guarded(s_.dialogs, [this] { presets.TipoCatenaChange(ui.TipoCatena->currentIndex()); }));
    connect(ui.TipoTesta, &QComboBox::activated, this,
            guarded(s_.dialogs, [this] { presets.TipoTestaChange(ui.TipoTesta->currentIndex()); }));
    // textEdited, unlike textChanged, ignores text the program sets.
    connect(ui.pesotesta->edit(), &QLineEdit::textEdited, this,
            guarded(s_.dialogs, [this] { presets.pesotestaChange(ui.pesotesta->text()); }));

    // History.
    headLink.historyEvent = [this](const QString& cause) { history.AddStorico(cause); };
    onAction(ui.CancellaRiga1, [this] { history.cancellariga1(); });
    // Positions from these views are in viewport coordinates, hence the mapping through the
    // viewport.
    connect(ui.Gstorico, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ui.PopupMenu2->popup(ui.Gstorico->viewport()->mapToGlobal(at)); });
    connect(ui.ListaFoto, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ui.PopupMenu1->popup(ui.ListaFoto->viewport()->mapToGlobal(at)); });
    ui.TCalibrazione->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui.TCalibrazione, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ui.PopupMenu3->popup(ui.TCalibrazione->viewport()->mapToGlobal(at));
    });
    connect(ui.Rumore, &LabeledEdit::textChanged, this,
            guarded(s_.dialogs, [this] { history.RumoreChange(); }));
    connect(ui.Rumore1, &LabeledEdit::textChanged, this,
            guarded(s_.dialogs, [this] { history.Rumore1Change(); }));

    // Configuration and test records.
    config.version = versionText();
    record.version = versionText();
    record.figuresNeeded = [this] { figures.BottoneCalcolaClick(); };
    // Returns SalvaDati's result; MenuItem16Click treats a negative value as a failed save.
    record.configNeeded = [this] { return config.SalvaDati(QStringLiteral("Skytorq.ini")); };
    onAction(ui.MenuItem13, [this] { config.MenuItem13Click(); });
    onAction(ui.MenuItem18, [this] {
        config.MenuItem18Click();
        headStorage.KConfirmClick(); // the loaded calibration and limits take effect
    });
    onAction(ui.MenuItem12, [this] {
        // The flag distinguishes the plain save (false) from the certificate request (true).
        if (!display.refusedByExample()) record.SalvataggioProva(false);
    });
    onAction(ui.RichiedeCertificato, [this] {
        if (!display.refusedByExample()) record.SalvataggioProva(true);
    });
    onAction(ui.MenuItem11, [this] { record.MenuItem11Click(); });
    onAction(ui.MenuItem9, [this] { record.MenuItem9Click(); });
    onAction(ui.ExportCSV, [this] {
        if (!display.refusedByExample()) record.ExportCSVClick();
    });
    onAction(ui.MenuNewWork, [this] { record.MenuNewWorkClick(); });
    onAction(ui.MenuItem19, [this] { record.MenuItem19Click(); });
    onAction(ui.MenuItem23, [this] { record.MenuItem23Click(); });
    onAction(ui.MenuItem26, [this] { record.MenuItem26Click(); });
    onAction(ui.MenuItem24, [this] { record.MenuItem24Click(); });
    onAction(ui.MenuItem30, [this] {
        if (!display.refusedByExample()) upload.SendDataClick();
    });
    connect(ui.ListaFoto, &QTableWidget::cellDoubleClicked, this,
            guarded(s_.dialogs, [this] { record.ListaFotoDblClick(); }));
    ui.Image4->installEventFilter(
        new ClickFilter(ui.Image4, guarded(s_.dialogs, [this] { record.Image4Click(); })));
    // Certificate and charts.
    onAction(ui.MenuItem14, [this] {
        if (!display.refusedByExample()) certificate.MenuItem14Click();
    });
    onClick(ui.Button1, [this] { certificate.Button1Click(); });
    onAction(ui.SalvaImmagine1, [this] { certificate.saveChartImage(1); });
    onAction(ui.SalvaImmagine2, [this] { certificate.saveChartImage(2); });
    onAction(ui.SalvaImmagine3, [this] { certificate.saveChartImage(3); });
    // The page shown and the port chosen are state the configuration keeps.
    connect(ui.PageControl1, &QTabWidget::currentChanged, this,
            [this](int page) { bench.app.UltimaPagina = page; });
    connect(ui.SerialChannel, &QComboBox::currentIndexChanged, this,
            [this](int index) { bench.app.SerialPort = index; });

    // Head link.
    // Bytes are read as the port announces them, while reception runs (Timer2 is its switch);
    // Timer2's own ticks read from a port that cannot announce. At 90 frames a second this is
    // half the wake-ups of a 10 ms poll, and no frame waits for a tick.
    onTimer(ui.Timer2, [this] { headLink.Timer2Timer(); });
    // The port may outlive this window (a test's port, a new window on it).
    s_.serial->setOnInput([alive = QPointer<TFSkytorq>(this), poll = guarded(s_.dialogs, [this] {
                                                                  // Input that arrives while Timer2 is stopped is not
                                                                  // read here.
                                                                  if (ui.Timer2->isActive())
                                                                      headLink.Timer2Timer();
                                                              })] {
        if (alive) poll();
    });
    onTimer(ui.Timer3, [this] { headLink.Timer3Timer(); });
    // Both run on each tick, the test's step first.
    onTimer(ui.Timer4, [this] {
        testRun.Timer4Timer();
        measurement.checkSilence();
    });
    connect(ui.lfrequenzarx, &Panel::clicked, this,
            guarded(s_.dialogs, [this] { headLink.LFrequenzaRxClick(); }));
    onAction(ui.MenuItem31, [this] { headLink.LFrequenzaRxClick(); });
    // Both a click and a keyboard choice in the list open the port at once.
    connect(ui.SerialChannel, &QComboBox::activated, this,
            guarded(s_.dialogs, [this] { headLink.SerialChannelChange(); }));
    // The button's handler always passes true.
    onClick(ui.link1, [this] { headLink.link1Change(true); });
    onClick(ui.Power, [this] { headLink.PowerClick(); });
    onAction(ui.MenuPower, [this] { headLink.MenuPowerClick(); });
    onAction(ui.MenuItem41, [this] { headLink.FirmwareClick(); });
    connect(ui.Firmware1, &Panel::clicked, this, guarded(s_.dialogs, [this] { headLink.FirmwareClick(); }));
    onAction(ui.MenuItem27, [this] { headLink.MenuItem27Click(); });
    ui.MenuItem33->setCheckable(true);
    onAction(ui.MenuItem33, [this] { headLink.MenuItem33Click(); });
    onAction(ui.equilibrio, [this] { headLink.equilibrioClick(); });
    onAction(ui.MenuItem22, [this] { headLink.ConnexClick(); });
    connect(ui.bconnetti, &Panel::clicked, this, guarded(s_.dialogs, [this] { headLink.bconnettiClick(); }));
}

QString TFSkytorq::logBookPath() const {
    return QDir(bench.app.CURRENTDIR).filePath(QStringLiteral("Skytorq.log"));
}

QString TFSkytorq::configPath() const {
    return config.pathOf(QStringLiteral("Skytorq.ini"));
}

void TFSkytorq::ColoreMisure() {
    const Colours& c = bench.colours;
    measurement.ColoreMisure(c.COLORECAMPINE, c.COLORETESTO, c.COLORECAMPIE, c.COLORESFONDO,
                             c.COLOREDESCRIZIONI);
}

void TFSkytorq::FormCreate() {
    ui.VersioneSoftware->setText(versionText());
    // The labels of the channel constants show the state.
    const Regional regional = s_.clock->regional();
    const measure::Constants& k = bench.measure.constants;
    ui.tmcurrent->setText(general(k.MCORRENTE, regional));
    ui.tmvoltage->setText(general(k.MTENSIONE, regional));
    ui.tn0current->setText(general(k.OFFSETCORRENTE, regional));

    bench.app.CURRENTDIR = QDir::currentPath();
    QDir::setCurrent(bench.app.CURRENTDIR);
    // Native separators, with a trailing one: on Windows a path ending in "\certificati\".
    bench.form.PathFilesCertificati =
        QDir::toNativeSeparators(bench.app.CURRENTDIR + QStringLiteral("/certificati/"));
    formView->show();

    // FormResize maximises only while MODOVISTA is 0, so it does nothing under this value.
    bench.app.MODOVISTA = 2;
    display.VistaRidottaClick();

    headLink.resetAssembly();
    bench.channels.FILTER = 1;

    // Defaults are set before the configuration is read, so its colours override them, shown by
    // schemeChanged below.
    bench.colours = Colours{};
    ColoreMisure();

    // Scroll bars appear by themselves when the screen is smaller than the window's layout.

    // Found whatever its letter case; the exit writes it back under the name found.
    config.LeggiDati(QStringLiteral("skytorq.ini"), true);
    calibration.loadHistory();
    display.schemeChanged(); // the configuration's colours
    // The file name comes from the configuration just read.
    record.LeggiCertificato(bench.form.NomeFileCertificato);

    if (!bench.form.tnomcliente.isEmpty()) {
        // Only with a customer name: the customer code is derived from that name followed by
        // "MMMMMMMM" and the current time.
        bench.form.Progressivo =
            DateToStrF(bench.form.tnomcliente + QStringLiteral("MMMMMMMM"), s_.clock->now()).customerCode;
        formView->show();
    }

    // The name follows the list index: index 0 gives "COM1", and an empty list (index -1) gives
    // "COM0".
    headLink.OpenPort(QStringLiteral("COM%1").arg(ui.SerialChannel->currentIndex() + 1));
    bench.link.COUNTER = 0;
    headLink.LFrequenzaRxClick();

    // Port links from a folder that another user could write are ignored; the operator is told.
    if (const PortLinkFolder links = checkedPortLinkFolder(); !links.problem.isEmpty()) {
        // Panel 3 of the status bar also carries Lingua's messages.
        ui.StatusBar1->setPanelText(
            3, QCoreApplication::translate("Skytorq", "Collegamenti porte ignorati: %1").arg(links.problem));
        shell.AddLogBook(QStringLiteral("Collegamenti porte ignorati: ") + links.problem);
    }

    shell.Debug();
    bench.test.T = 0;

    // TestRun is painted red and hidden until a test shows it.
    ui.TestRun->setStyleSheet(QStringLiteral("background-color: #ff0000;"));
    ui.TestRun->hide();

    shell.loadLogBook(logBookPath());

    // The first photo of the certificate read above; a missing or unreadable file leaves Image4 as
    // it was.
    const QString photo = bench.record.photos[0].name;
    if (!photo.isEmpty()) {
        const QString path = QDir(record.certificateFolder()).filePath(photo);
        QPixmap picture;
        if (QFileInfo::exists(path) && picture.load(path))
            ui.Image4->setPixmap(
                picture.scaled(ui.Image4->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    // The configuration's language; Lingua falls back to 0 when it is absent or does not load.
    Lingua(bench.app.TIPOLINGUA);
    shell.AddLogBook(QStringLiteral("Avvio programma"));
    // As after a configuration loaded from the menu, the loaded calibration and limits take
    // effect.
    headStorage.KConfirmClick();

    ui.RichiedeCertificato->setVisible(true);
    ui.Panel10->setEnabled(true);

    // A test cut short by a crash or a power cut left its rows in the journal.
    if (history.offerRecovery())
        shell.AddLogBook(
            QStringLiteral("Test interrotto recuperato: %1 righe").arg(bench.history.PUNTATORESTORICO));
}

void TFSkytorq::Lingua(int index) {
    // An index outside the list, say 7 with four languages, is reported and replaced by 0.
    if (!languages.has(index)) {
        const QString text = QStringLiteral("Lingua %1 non disponibile: si usa l'italiano").arg(index);
        ui.StatusBar1->setPanelText(3, text);
        shell.AddLogBook(text);
        index = 0;
    }
    if (!languages.install(index)) {
        // A translation that does not load leaves the program in Italian.
        shell.AddLogBook(QStringLiteral("Lingua %1 non caricata").arg(index));
        languages.install(0);
        index = 0;
    }
    // Storing the index actually installed lets the saved configuration keep the fallback.
    bench.app.TIPOLINGUA = static_cast<uint16_t>(index);
    captions.apply();
    // The windows hear the change later, from the event queue; the fair display shows it now.
    if (fiera.window()) fiera.window()->captions.apply();
    formView->languageChanged();
    presets.languageChanged();
    formView->show();
    // The pause button says what a click does now.
    ui.endtest1->setText(bench.test.MODE == 2 ? QCoreApplication::translate("Skytorq", "Riprendi")
                                              : QCoreApplication::translate("Skytorq", "Pausa"));
}

void TFSkytorq::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Translations installed in Lingua arrive here later as LanguageChange, and the captions are
    // applied again.
    if (e->type() == QEvent::LanguageChange) captions.apply();
}

void TFSkytorq::MenuItem6Click() {
    // The device text comes from status panel 0, and only while the port is open; otherwise "
    // (chiusa)" fills %2, which stays empty when the port is open.
    const QString device = s_.serial->isOpen() ? ui.StatusBar1->panelText(0) : QString();
    ui.Panel3Info->setText(
        QCoreApplication::translate("Skytorq",
                                    "Porta della testa: %1%2\nConfigurazione: %3\nLog: %4\nCertificati: %5")
            .arg(ui.SerialChannel->currentText(),
                 device.isEmpty() ? QCoreApplication::translate("Skytorq", " (chiusa)") : QString(),
                 QDir::toNativeSeparators(configPath()), QDir::toNativeSeparators(logBookPath()),
                 QDir::toNativeSeparators(
                     QDir(bench.app.CURRENTDIR).filePath(QStringLiteral("certificati")))));
    ui.Panel3->adjustSize();
    // At least 560 pixels wide, whatever adjustSize chose.
    ui.Panel3->resize(std::max(ui.Panel3->width(), 560), ui.Panel3->height());
    // Overlays are placed before the panel is raised and shown.
    ui.placeOverlays(this);
    ui.Panel3->raise();
    ui.Panel3->show();
}

void TFSkytorq::FormResize() {
    if (bench.app.MODOVISTA != 0) return; // the narrow layouts keep their width
    DisplayOptions::maximize(this);
}

void TFSkytorq::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    FormResize();
}

void TFSkytorq::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    ui.placeOverlays(this);
    // Resizes that arrive before the window is shown do not maximise it; showEvent does so on
    // showing.
    if (isVisible()) FormResize();
}

void TFSkytorq::MenuItem16Click() {
    // exiting_ stops a second Exit or a desktop close from starting the sequence again while its
    // messages are up.
    if (exiting_) return; // the sequence is under way
    // With a test active, the window stays open and nothing is saved.
    if (bench.testActive()) {
        shell.ShowProgress(100, QCoreApplication::translate("Skytorq", "Terminare il test prima di uscire"),
                           QString(), 1);
        return;
    }
    // The example screen is switched off through its own menu handler before the configuration is
    // saved.
    if (display.exampleShown()) {
        // The example's drone never reaches the configuration.
        ui.MenuItem8->setChecked(false);
        display.MenuItem8Click();
    }
    shell.ShowProgress(100, QCoreApplication::translate("Skytorq", "Salvataggio file di configurazione"),
                       QString(), 1);
    if (config.SalvaDati(QStringLiteral("Skytorq.ini")) < 0) {
        // The program can always be closed: say what was not saved and let the operator choose.
        shell.ShowProgress(
            100, QCoreApplication::translate("Skytorq", "Errore salvataggio file di configurazione"),
            configPath(), 3);
        const bool quit = s_.dialogs->question(
            QStringLiteral("Skytorq"),
            QCoreApplication::translate(
                "Skytorq", "Impossibile salvare la configurazione in %1.\nUscire senza salvarla?")
                .arg(configPath()));
        // On "No" exiting_ is still false, so the operator may try Exit again.
        if (!quit) return;
        shell.AddLogBook(QStringLiteral("Configurazione non salvata: ") + configPath());
    }
    // Set only once the configuration is settled; from here on Exit and close requests are ignored
    // until closeAllowed_ is set.
    exiting_ = true;
    // A clean exit drops the journal, so the next start has no interrupted test to recover.
    history.dropJournal();
    shell.AddLogBook(QStringLiteral("Termine programma"));
    // Each message stays up for its time while the window goes on living; the next step follows it.
    shell.ShowProgress(
        100, QCoreApplication::translate("Skytorq", "Salvataggio file di log"), QString(), 1, [this] {
            // False when the file could not be written; unreadAtStart marks a log that was
            // unreadable at start-up.
            const LogBookWrite written = shell.saveLogBook(logBookPath());
            if (!written)
                s_.dialogs->message(
                    QCoreApplication::translate("Skytorq", "Impossibile scrivere il file di log %1")
                        .arg(logBookPath()),
                    Dialogs::Icon::Warning);
            else if (written.unreadAtStart)
                // The old log is kept whole: this run's lines went after it, unread or not.
                s_.dialogs->message(QCoreApplication::translate(
                                        "Skytorq",
                                        "Il file di log %1 non era leggibile all'avvio: le righe di "
                                        "questa sessione sono state aggiunte in fondo, il resto è intatto")
                                        .arg(logBookPath()),
                                    Dialogs::Icon::Information);
            shell.ShowProgress(
                100, QCoreApplication::translate("Skytorq", "Connessione al server"), QString(), 1, [this] {
                    // The log book goes to the service; the exit waits for it at most the poster's
                    // time-out and then goes on whatever came back.
                    shell.ShowProgress(
                        50, QCoreApplication::translate("Skytorq", "Invio del file di log al server"),
                        QStringLiteral("Skytorq.log"), 0);
                    // The outcome callback continues the chain whether the send worked or not.
                    upload.SendToServer(
                        QStringLiteral("log"), logBookPath(), [this](const upload::Outcome& r) {
                            const auto goodbye = [this] {
                                shell.ShowProgress(
                                    100,
                                    QCoreApplication::translate("Skytorq", "Grazie di aver lavorato con me"),
                                    QCoreApplication::translate("Skytorq", "ti auguro una buona giornata :)"),
                                    3, [this] {
                                        // Set before exit, so any close request from now on is
                                        // accepted instead of restarting the sequence.
                                        closeAllowed_ = true;
                                        s_.processExit->exit(0);
                                    });
                            };
                            // A non-negative code goes straight to the goodbye; a negative one
                            // first shows the code and reason, then the goodbye.
                            if (r.code >= 0) return goodbye();
                            shell.ShowProgress(
                                100,
                                QCoreApplication::translate("Skytorq", "Problemi di connessione al server %1")
                                    .arg(r.code),
                                r.reason, 3, goodbye);
                        });
                });
        });
}

// The quick exit skips the configuration save, the log save and the upload, yet drops the journal
// as the full exit does.
void TFSkytorq::EsciVeloceClick() {
    exiting_ = true;
    history.dropJournal();
    closeAllowed_ = true;
    s_.processExit->exit(0);
}

void TFSkytorq::closeEvent(QCloseEvent* e) {
    // Closing the window from the desktop takes the same road as "Esci", so the configuration
    // and the log book are never lost; a running test keeps the window open.
    if (closeAllowed_) {
        e->accept();
        return;
    }
    // The close is refused and the exit sequence runs instead; it accepts later through
    // closeAllowed_, or not at all when a test is running.
    e->ignore();
    guarded(s_.dialogs, [this] { MenuItem16Click(); })();
}
