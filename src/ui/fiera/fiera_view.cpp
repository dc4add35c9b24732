/*
 * Runs the fair window. It creates the window on demand, wires the window's menu to the Hooks and
 * to local handlers, fits the window to a screen, and keeps its values, bar and charts current.
 * fiera_ is a QPointer, so after the window closes and deletes itself, the entry points that test
 * it do nothing until MenuItem25Click builds a new one. The three arrays hold one round of Points
 * seconds, indexed by PUNTA. showValues writes the large fields and the bar, and Timer1Timer adds
 * the chart points and refreshes the menu's check marks.
 */
#include "ui/fiera/fiera_view.h"

#include <cmath>
#include <QChart>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "common/conversions.h"

namespace {
// Adds a new line series to the view's chart and attaches it to every axis the chart has; the
// chart keeps the series.
QLineSeries* series(QChartView* view, const QColor& colour) {
    auto* s = new QLineSeries;
    s->setColor(colour);
    QChart* chart = view->chart();
    chart->addSeries(s);
    for (QAbstractAxis* axis : chart->axes())
        s->attachAxis(axis);
    return s;
}
} // namespace

FieraView::FieraView(Bench& bench, const Services& services, QWidget* mainWindow)
    : bench_(bench), s_(services), main_(mainWindow) {}

FieraView::~FieraView() {
    // data() gives the raw pointer, or null once the window has already deleted itself; deleting
    // null does nothing.
    delete fiera_.data();
}

void FieraView::MenuItem25Click() {
    // Closing the window deletes it and clears fiera_, so the next call builds and wires a fresh
    // window.
    if (!fiera_) {
        fiera_ = new TFiera(main_);
        fiera_->setAttribute(Qt::WA_DeleteOnClose);
        // The main window stays behind it and goes on measuring; nothing waits for the fair window.
        fiera_->setWindowModality(Qt::ApplicationModal);
        wire();
    }
    // Every call fits the window to its screen again, and FormActivate reloads the texts and
    // pictures and starts a new round of chart points.
    placeOnScreen();
    fiera_->raise();
    fiera_->activateWindow();
    FormActivate();
}

void FieraView::placeOnScreen() {
    // An audience looks at a second screen when there is one.
    QScreen* screen = main_->screen() ? main_->screen() : QGuiApplication::primaryScreen();
    // Takes the first screen that is not the main window's screen. With a single screen, the
    // window stays on that one.
    for (QScreen* other : QGuiApplication::screens())
        if (other != screen) {
            screen = other;
            break;
        }
    const QRect area = screen->geometry();
    // Values readable from three metres: 8 % of the screen's height, the texts above them less.
    const int big = std::max(24, int(std::ceil(area.height() * 0.08)));
    FieraUi& u = fiera_->ui;
    for (LabeledEdit* e : {u.tpesodrone, u.tensionebatteria, u.fcapacita, u.EForzaZ, u.ESpintaZ, u.ESpintaZ1,
                           u.Eforzaxy, u.Eangolo, u.ftensione, u.fcorrente, u.fpotenza, u.Fefficienza}) {
        QFont f = e->edit()->font();
        f.setPixelSize(big);
        e->edit()->setFont(f);
        // A zero minimum width undoes bigField's 200 pixels, so the fields can shrink to fit
        // narrow screens.
        e->edit()->setMinimumWidth(0);
    }
    for (LabeledEdit* e : {u.fmarca, u.fmodello, u.tipobatteria}) {
        QFont f = e->edit()->font();
        // Half the value size, but at least 16 pixels: 43 on a 1080-pixel screen.
        f.setPixelSize(std::max(16, big / 2));
        e->edit()->setFont(f);
        e->edit()->setMinimumWidth(0);
    }
    // Drops the 1280 by 1000 minimum, so the content can shrink to the screen.
    u.content->setMinimumSize(0, 0);
    // The bar from its top to its foot, with the window's margin below it.
    u.scaleBar(std::min(1.0, (area.height() - 8) / double(FieraUi::barHeight)));
    fiera_->setScreen(screen);
    fiera_->setGeometry(area);
    fiera_->showFullScreen();
}

void FieraView::wire() {
    FieraUi& u = fiera_->ui;
    // Connects an action to a Hooks member through a pointer to that member; an unset hook is
    // skipped. mirrorChecks runs afterwards, so the checkable Link items show the bench's real
    // state instead of the toggle the click made.
    const auto call = [this](QAction* a, std::function<void()> FieraView::Hooks::*hook) {
        // fiera_ is the context object, so these connections end when the window is deleted.
        connect(a, &QAction::triggered, fiera_, [this, hook] {
            if (hooks.*hook) (hooks.*hook)();
            mirrorChecks();
        });
    };
    call(u.LinkOpenport, &Hooks::openPort);
    call(u.LinkData, &Hooks::data);
    call(u.LinkPower, &Hooks::power);
    call(u.MisuraAzzeraForze, &Hooks::zero);
    call(u.ConfigEsempio, &Hooks::example);
    call(u.Esci, &Hooks::exit);
    connect(u.MisuraImpostaPeso, &QAction::triggered, fiera_, [this] {
        if (hooks.setWeight) hooks.setWeight();
        // After the hook has run, the weight field shows VPESO divided by 1000, with two decimals.
        fiera_->ui.tpesodrone->setText(fixed(bench_.measure.zeroing.VPESO / 1000, 2, s_.clock->regional()));
    });
    connect(u.LinguaItaliano, &QAction::triggered, fiera_, [this] {
        // Language 0 is Italian and language 1 is English.
        if (hooks.language) hooks.language(0);
    });
    connect(u.LinguaInglese, &QAction::triggered, fiera_, [this] {
        if (hooks.language) hooks.language(1);
    });
    // Closing deletes the window, because of WA_DeleteOnClose.
    connect(u.Normal, &QAction::triggered, fiera_, &QWidget::close);
    // The next second that plays writes slot Points - 1 and then wraps the round, which clears the
    // arrays and starts new series.
    connect(u.Cancella, &QAction::triggered, fiera_, [this] { PUNTA = Points - 1; });
    connect(u.ConfigAdattaSchermo, &QAction::triggered, fiera_, [this] { placeOnScreen(); });
    connect(u.ConfigCambiaImmagine, &QAction::triggered, fiera_, [this] { choosePicture(false); });
    connect(u.ConfigCambiaLogo, &QAction::triggered, fiera_, [this] { choosePicture(true); });
    // Turning power off also hides the energy fields and unchecks Energy, and turning Energy on
    // checks Power. Each setChecked fires the other action's toggled, so energy data is never
    // shown without power data.
    connect(u.ConfigDatiPotenza, &QAction::toggled, fiera_, [this](bool on) {
        FieraUi& f = fiera_->ui;
        for (LabeledEdit* e : {f.ftensione, f.fcorrente, f.fpotenza})
            e->setVisible(on);
        if (!on) {
            for (LabeledEdit* e : {f.fcapacita, f.tensionebatteria, f.Fefficienza})
                e->setVisible(false);
            f.ConfigDatiEnergia->setChecked(false);
        }
    });
    connect(u.ConfigDatiEnergia, &QAction::toggled, fiera_, [this](bool on) {
        FieraUi& f = fiera_->ui;
        for (LabeledEdit* e : {f.fcapacita, f.tensionebatteria, f.Fefficienza})
            e->setVisible(on);
        if (on) f.ConfigDatiPotenza->setChecked(true);
    });
    connect(u.Timer1, &QTimer::timeout, fiera_, [this] { Timer1Timer(); });
}

void FieraView::mirrorChecks() {
    if (!fiera_) return;
    // The marks say what is, not what was clicked.
    fiera_->ui.LinkPower->setChecked(bench_.link.POWERCOLOUR == bench_.colours.ROSSO);
    // The Data mark stays unchecked when no streamOn hook is set.
    fiera_->ui.LinkData->setChecked(hooks.streamOn && hooks.streamOn());
}

void FieraView::choosePicture(bool logo) {
    // An empty result means the dialog was cancelled, and nothing changes.
    const std::optional<QString> file =
        s_.dialogs->openFile(logo ? QStringLiteral("Logo") : QStringLiteral("Immagine fiera"),
                             QDir::currentPath(), QStringLiteral("Immagini (*.jpg *.jpeg *.png *.bmp)"));
    if (!file) return;
    QPixmap picture;
    // Both checks run before anything changes, so a bad file leaves the current picture in place.
    if (!QFileInfo::exists(*file) || !picture.load(*file)) {
        s_.dialogs->message(QStringLiteral("Errore: file inesistente o non leggibile: ") + *file,
                            Dialogs::Icon::Warning);
        return; // the picture shown and the name kept stay as they were
    }
    (logo ? fiera_->ui.Image2 : fiera_->ui.Image1)
        ->setPixmap(logo ? picture.scaledToHeight(fiera_->ui.Image2->height(), Qt::SmoothTransformation)
                         : picture);
    (logo ? bench_.form.tlogo : bench_.form.timmaginefiera) = *file;
}

void FieraView::newSeries() {
    FieraUi& u = fiera_->ui;
    // removeAllSeries also deletes the old series, so the L pointers are valid only once they are
    // reassigned just below.
    for (QChartView* v : {u.ChartSpinta, u.ChartPotenza, u.ChartCorrente})
        v->chart()->removeAllSeries();
    LSPINTA = series(u.ChartSpinta, Qt::blue);
    LSPINTASPECIFICA = series(u.ChartSpinta, Qt::red);
    LPOTENZA = series(u.ChartPotenza, Qt::blue);
    LPOTENZASPECIFICA = series(u.ChartPotenza, Qt::red);
    LCORRENTE = series(u.ChartCorrente, Qt::blue);
}

void FieraView::FormActivate() {
    if (!fiera_) return;
    FieraUi& u = fiera_->ui;
    const figures::Form& f = bench_.form;
    const Regional r = s_.clock->regional();
    u.fmarca->setText(f.tmarcadrone);
    u.fmodello->setText(f.tmodellodrone);
    // The nominal voltage of the chosen cell count (item 0 is one cell of 3.7 V).
    u.tensionebatteria->setText(fixed((f.nvbatt + 1) * 3.7, 1, r));
    u.fcapacita->setText(f.tcapbattdrone);
    u.tipobatteria->setText(f.tbatttype);
    u.tpesodrone->setText(fixed(bench_.measure.zeroing.VPESO / 1000, 2, r));
    // Each part is added only when it is not empty; the parts are joined with three spaces.
    QStringList title{QStringLiteral("Skytorq")};
    if (!f.tnomecertificatore.isEmpty()) title << f.tnomecertificatore;
    if (!f.Ttelefonocertificatore.isEmpty()) title << QStringLiteral("tel.: ") + f.Ttelefonocertificatore;
    if (!f.TMailCertificatore.isEmpty()) title << QStringLiteral("mail: ") + f.TMailCertificatore;
    fiera_->setWindowTitle(title.join(QStringLiteral("   ")));
    QPixmap picture;
    // A missing or unreadable file leaves the pixmap that is already shown.
    if (QFileInfo::exists(f.tlogo) && picture.load(f.tlogo))
        u.Image2->setPixmap(picture.scaledToHeight(u.Image2->height(), Qt::SmoothTransformation));
    if (QFileInfo::exists(f.timmaginefiera) && picture.load(f.timmaginefiera)) u.Image1->setPixmap(picture);
    newSeries();
    // The chart round starts again from slot 0.
    PUNTA = 0;
    mirrorChecks();
    showValues();
}

void FieraView::showValues() {
    if (!fiera_) return;
    FieraUi& u = fiera_->ui;
    const measure::LiveSet& l = bench_.measure.live;
    const double VPESO = bench_.measure.zeroing.VPESO;
    const Regional r = s_.clock->regional();
    // put writes a field only when its text changes, which saves a repaint on each display pass.
    const auto put = [](LabeledEdit* e, const QString& t) {
        if (e->text() != t) e->setText(t);
    };
    put(u.EForzaZ, fixed(l.VFORZA / 1000, 2, r));
    put(u.ftensione, fixed(l.TENSIONEDRONE / 1000, 1, r));
    put(u.fcorrente, fixed(l.CORRENTE / 1000, 1, r));
    put(u.fpotenza, fixed(l.POTENZA, 0, r));
    put(u.Eangolo, fixed(l.BFXYDIREZIONE, 0, r));
    put(u.Eforzaxy, fixed(l.BFXY / 1000, 2, r));
    const double S = l.VFORZA - VPESO; // negative while the propellers lift
    put(u.ESpintaZ, fixed(S / 1000, 1, r));
    // Example: 500 W with S = -2000 g gives -500 × 1000 / -2000 = 250 W/kg. Below 100 g of S the
    // field shows 0.
    put(u.Fefficienza, std::abs(S) > 100 ? fixed(-l.POTENZA * 1000 / S, 0, r) : QStringLiteral("0"));
    // Example: S = -2000 g and 500 W give -4.00. Below 20 W the field shows 0.
    put(u.ESpintaZ1, std::abs(l.POTENZA) > 20 ? fixed(S / l.POTENZA, 2, r) : QStringLiteral("0"));
    // The bar gets the raw force in grams, truncated to an int, not the thrust S.
    BarGraph(int(l.VFORZA));
}

void FieraView::BarGraph(int grams) {
    const FieraUi& u = fiera_->ui;
    Shape* c = u.Ccursore;
    // 4 grams make one bar unit: 400 g gives 100 units, which is 100 pixels at scale 1.
    const double units = std::abs(grams) * 0.25;
    const int horizon = u.barPixels(FieraUi::horizon);
    const int h = u.barPixels(FieraUi::horizon + units) - horizon;
    // A positive load grows the cursor down from the horizon over the ground, in yellow. Zero or a
    // negative load grows it up into the sky, in red; zero gives a cursor of zero height.
    if (grams > 0) {
        c->setGeometry(c->x(), horizon, c->width(), h);
        c->setBrushColor(Qt::yellow);
    } else {
        c->setGeometry(c->x(), u.barPixels(FieraUi::horizon - units), c->width(),
                       horizon - u.barPixels(FieraUi::horizon - units));
        c->setBrushColor(Qt::red);
    }
}

void FieraView::Timer1Timer() {
    if (!fiera_) return;
    const measure::LiveSet& l = bench_.measure.live;
    const double S = l.VFORZA - bench_.measure.zeroing.VPESO;
    const bool playing = fiera_->ui.PausePlay->isChecked();
    // S is negated, so lift is stored as a positive thrust.
    VSPINTA[PUNTA] = -S;
    VPOTENZA[PUNTA] = l.POTENZA;
    VCORRENTE[PUNTA] = l.CORRENTE / 1000;
    const int i = PUNTA;
    const double thrust = std::trunc(VSPINTA[i]);
    const double power = VPOTENZA[i];
    // Example: thrust 2000 g at 500 W gives 250 W/kg and 400 g per 100 W. Values at or below 50
    // give 0 rather than dividing by a near-zero number.
    const double specificPower = std::abs(VSPINTA[i]) > 50 ? 1000 * VPOTENZA[i] / VSPINTA[i] : 0;
    const double specificThrust = std::abs(VPOTENZA[i]) > 50 ? 100 * VSPINTA[i] / VPOTENZA[i] : 0;
    const std::pair<QLineSeries*, double> points[] = {{LSPINTA, thrust},
                                                      {LPOTENZA, power},
                                                      {LCORRENTE, VCORRENTE[i]},
                                                      {LPOTENZASPECIFICA, specificPower},
                                                      {LSPINTASPECIFICA, specificThrust}};
    for (const auto& [s, y] : points) {
        // Paused, the point of this second replaces the last one: a paused day stays light.
        if (!playing && s->count() > 0 && s->at(s->count() - 1).x() == i)
            s->replace(s->count() - 1, QPointF(i, y));
        else
            s->append(i, y);
    }
    mirrorChecks();
    // While paused, PUNTA stays put, so the next second lands on the same x and replaces that
    // point.
    if (!playing) return;
    // After slot Points - 1 the round wraps: the arrays are zeroed and the charts get fresh, empty
    // series.
    if (++PUNTA == Points) {
        PUNTA = 0;
        VSPINTA.fill(0);
        VPOTENZA.fill(0);
        VCORRENTE.fill(0);
        newSeries();
    }
}
