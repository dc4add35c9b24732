#include "measure/measurement.h"
#include "ui/colour.h"

#include <algorithm>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>

#include "bench/bench_engine.h"
#include "measure/grid_colours.h"
#include "ui/appear_watcher.h"
#include "ui/captions.h"
#include "ui/main_ui.h"
#include "ui/measures_delegate.h"
#include "ui/scheme_paint.h"

using measure::Slot;

Measurement::Measurement(OverlaysUi& overlays, LeftColumnUi& left, MiddleColumnUi& middle,
                         BaricentroPageUi& baricentro, SettingsPageUi& settings, WindowFrameUi& frame,
                         Bench& bench, const Services& services)
    : overlays_(overlays), left_(left), middle_(middle), baricentro_(baricentro), settings_(settings),
      frame_(frame), bench_(bench), s_(services), cycle_(services.clock->regional()) {}

void Measurement::attach(QWidget* window) {
    window_ = window;
    for (int i = 0; i < measure::kSlotCount; ++i) {
        const measure::SlotTarget& where = measure::slotTarget(static_cast<Slot>(i));
        QWidget* w = window->findChild<QWidget*>(QLatin1String(where.control));
        Target& t = targets_[static_cast<size_t>(i)];
        if (auto* grid = qobject_cast<StringGrid*>(w)) {
            t.grid = grid;
            t.column = where.column;
            t.row = where.row;
        } else if (auto* labelled = qobject_cast<LabeledEdit*>(w)) {
            t.edit = labelled->edit();
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            t.edit = edit;
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            t.label = label;
        }
    }

    appearWatcher_ = std::make_unique<AppearWatcher>([this](const QWidget* w) { writeUnshown(w); });
    for (Target& t : targets_) {
        t.widget = t.grid   ? static_cast<QWidget*>(t.grid)
                   : t.edit ? static_cast<QWidget*>(t.edit)
                            : static_cast<QWidget*>(t.label);
        QWidget* w = t.widget;
        if (w && std::find(liveWidgets_.begin(), liveWidgets_.end(), w) == liveWidgets_.end()) {
            liveWidgets_.push_back(w);
            appearWatcher_->watch(w);
            // A value redrawn with every showing paints its own background, so what lies beneath it
            // (the compass, a group's frame) is not painted again each time.
            if (t.edit) t.edit->setAutoFillBackground(true);
            // Numbers and short captions need no text shaping (no ligatures; kerning is cosmetic in
            // Latin script); the plain layout costs a fraction of it, at every change.
            QFont font = w->font();
            font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
            w->setFont(font);
        }
    }
    lastFrameMs_ = s_.clock->monotonicMs();

    const measure::SchemeControls& c = measure::schemeControls();
    auto find = [window](std::span<const char* const> names, std::vector<QWidget*>& into) {
        for (const char* name : names)
            if (QWidget* w = window->findChild<QWidget*>(QLatin1String(name))) into.push_back(w);
    };
    scheme_.background.push_back(window);
    find(c.background, scheme_.background);
    find(c.readOnly, scheme_.readOnly);
    find(c.editable, scheme_.editable);
    for (const auto* list : {&scheme_.readOnly, &scheme_.editable})
        for (QWidget* w : *list) {
            if (w->objectName() != QLatin1String(c.noTextColour)) scheme_.text.push_back(w);
            if (qobject_cast<LabeledEdit*>(w)) scheme_.captions.push_back(w);
        }
    find(c.textExtra, scheme_.text);
    find(c.charts, scheme_.charts);
    find(c.descriptionGroups, scheme_.descriptionGroups);
    find(c.descriptionLabels, scheme_.descriptionLabels);
    find(c.textGrids, scheme_.textGrids);

    middle_.SKMEASURES->setItemDelegate(new MeasuresDelegate(bench_.measure.cellColours, middle_.SKMEASURES));
    QObject::connect(middle_.SKMEASURES, &QTableWidget::itemChanged, window,
                     [this](const QTableWidgetItem* item) { columnWritten(item->column()); });
    // The alarm banner: white on red, whatever the scheme.
    for (Panel* p : {overlays_.showerr, overlays_.showerr1}) {
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, QColor(0xd0, 0x10, 0x10));
        pal.setColor(QPalette::WindowText, Qt::white);
        p->setPalette(pal);
    }

    lastFrames_ = new QTimer(window);
    lastFrames_->setObjectName(QStringLiteral("lastFrames"));
    lastFrames_->setSingleShot(true);
    lastFrames_->setInterval(kShowEveryMs);
    QObject::connect(lastFrames_, &QTimer::timeout, window, [this] { showLastFrames(); });

    readFieldsNow();
    connectFields();
}

void Measurement::readFieldsNow() {
    // The state is the truth: the switches show what the cycle will use.
    const measure::CycleInputs& in = bench_.measure.inputs;
    settings_.UM->setItemIndex(in.UM);
    settings_.F4en->setChecked(in.F4en);
    middle_.DisAttenuazione->setChecked(in.DisAttenuazione);
    settings_.Bipenable->setChecked(in.Bipenable);
}

void Measurement::connectFields() {
    // The field texts reach the cycle through the form (FormView); these switches are the cycle's own.
    measure::CycleInputs& in = bench_.measure.inputs;
    QObject::connect(settings_.UM, &RadioGroup::itemIndexChanged, window_, [&in](int i) { in.UM = i; });
    QObject::connect(settings_.F4en, &QCheckBox::toggled, window_, [&in](bool on) { in.F4en = on; });
    QObject::connect(middle_.DisAttenuazione, &QCheckBox::toggled, window_,
                     [&in](bool on) { in.DisAttenuazione = on; });
    QObject::connect(settings_.Bipenable, &QCheckBox::toggled, window_,
                     [&in](bool on) { in.Bipenable = on; });
}

void Measurement::Interprete() {
    lastFrameMs_ = s_.clock->monotonicMs();
    framed_ = true;
    if (silent_) showSilence(false);
    const measure::CycleContext ctx = cycleContext(bench_);
    const measure::CycleResult& r =
        cycle_.run(bench_.measure, bench_.channels.MISURE, bench_.channels.FILTER, ctx);

    if (r.powerColour != bench_.link.POWERCOLOUR) {
        bench_.link.POWERCOLOUR = r.powerColour; // the Power button switches by this colour
        if (relaySwitched) relaySwitched();
    }
    showAlarm(r);
    if (r.status3) {
        // A warning said every frame is translated once, not 90 times a second.
        if (!status3_ || !(status3_->phrase == *r.status3) ||
            status3_->language != Captions::languageChanges())
            status3_ = Status3{*r.status3, Captions::translated(*r.status3), Captions::languageChanges()};
        frame_.StatusBar1->setPanelText(3, status3_->text);
    }
    if (r.gridColoursChanged) repaintGrid();
    for (int i = 0; i < r.beepCount; ++i)
        s_.beeper->beep(r.beeps[static_cast<size_t>(i)].frequencyHz,
                        r.beeps[static_cast<size_t>(i)].durationMs);
    // A snapshot takes this frame's live texts, whether this frame is shown or a later one.
    // A loaded record keeps its nominal and maximum columns until the next test starts.
    if (bench_.test.MODE != 0) bench_.record.loadedShown = false;
    if (!bench_.record.loadedShown) {
        if (r.snapshotMax) snapshot(3);
        if (r.snapshotNom) snapshot(2);
    }
    ++framesSinceShown_;
    if (timeToShow())
        showLive();
    else
        lastFrames_->start(); // if the stream stops here, these frames are shown all the same
    if (r.tpayload) middle_.tpayload->setText(*r.tpayload);
    if (r.addStorico && historyEvent) historyEvent(r.cause());
}

bool Measurement::frameWithin(int64_t ms) const {
    return framed_ && s_.clock->monotonicMs() - lastFrameMs_ < ms;
}

void Measurement::checkSilence() {
    if (!silent_ && s_.clock->monotonicMs() - lastFrameMs_ >= kSilenceMs) showSilence(true);
}

void Measurement::showSilence(bool silent) {
    silent_ = silent;
    // Values that stopped moving are greyed, so a frozen reading never passes for a live one.
    for (QWidget* w : liveWidgets_)
        w->setEnabled(!silent);
    const QString said = tr("Nessun dato dalla testa");
    if (silent) {
        frame_.StatusBar1->setPanelText(1, said);
    } else if (frame_.StatusBar1->panelText(1) == said) {
        frame_.StatusBar1->setPanelText(1, tr("Apertura porta seriale 115200,8,2"));
    }
}

void Measurement::showLastFrames() {
    if (framesSinceShown_ > 0) showLive();
}

bool Measurement::timeToShow() const {
    // While the head sends no faster than a person reads, every frame shows; faster, a frame shows
    // when a showing's time has passed since the last one.
    if (bench_.link.CSPEED <= 1000 / kShowEveryMs) return true;
    // The frame nearest the due time shows: waiting for the first one past it would let a stream
    // a little faster than the showings show only every other frame.
    const int64_t halfFrameMs = 500 / bench_.link.CSPEED;
    return s_.clock->monotonicMs() - shownAtMs_ + halfFrameMs >= kShowEveryMs;
}

void Measurement::showLive() {
    framesSinceShown_ = 0;
    shownAtMs_ = s_.clock->monotonicMs();
    if (liveShown) liveShown();
    const measure::CycleResult& r = cycle_.result();
    cycle_.display().takeChanged([this](Slot slot, const QString& text) { write(slot, text); });
    writeUnshown();
    showSnapshots();
    const int spintaColour = r.spintaNegative ? 1 : 0;
    if (spintaColour != spintaColour_) {
        spintaColour_ = spintaColour;
        QLineEdit* e = baricentro_.DisplaySpinta->edit();
        QPalette p = e->palette();
        // Active and inactive only: a silent head's displays are disabled, and grey.
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, QPalette::Text, r.spintaNegative ? Qt::red : Qt::blue);
        e->setPalette(p);
    }
    const std::pair<QWidget*, measure::Marker> markers[] = {{left_.bolla, r.bolla}, {left_.bolla2, r.bolla2}};
    for (const auto& [w, m] : markers) {
        const QPoint at(m.left, m.top);
        if (w->pos() != at) w->move(at);
    }
    // The rose is drawn at the page's scale; it places its marker itself.
    baricentro_.rosa->placeMarker(QPoint(r.bolla1.left, r.bolla1.top));
}

void Measurement::snapshot(int column) {
    auto& texts = snapshots_[static_cast<size_t>(column - 2)];
    for (int row = 1; row <= 23; ++row)
        // Row 17 is a spacer with no value of its own.
        texts[static_cast<size_t>(row)] =
            row == 17 ? middle_.SKMEASURES->cell(1, row) : cycle_.display().text(measure::liveSlot(row));
    snapshotsPending_.set(static_cast<size_t>(column - 2));
}

void Measurement::showSnapshots() {
    const QScopedValueRollback<bool> writing(writingSnapshots_, true);
    for (int column = 2; column <= 3; ++column) {
        if (!snapshotsPending_.test(static_cast<size_t>(column - 2))) continue;
        const auto& texts = snapshots_[static_cast<size_t>(column - 2)];
        for (int row = 1; row <= 23; ++row)
            middle_.SKMEASURES->setCell(column, row, texts[static_cast<size_t>(row)]);
    }
    snapshotsPending_.reset();
}

void Measurement::columnWritten(int column) {
    // Whoever wrote it (Clean, Start, a tare, new work, a record loaded) wrote it after the
    // snapshot was taken: the snapshot is older than what the column now holds.
    if (!writingSnapshots_ && (column == 2 || column == 3))
        snapshotsPending_.reset(static_cast<size_t>(column - 2));
}

void Measurement::write(Slot slot, const QString& text) {
    const Target& t = targets_[static_cast<size_t>(slot)];
    const auto i = static_cast<size_t>(slot);
    // Most of the controls are on pages the operator is not looking at: theirs are written when
    // they appear.
    if (t.widget && window_ && !t.widget->isVisibleTo(window_)) {
        unshown_.set(i);
        return;
    }
    unshown_.reset(i);
    if (t.grid) {
        t.grid->setCell(t.column, t.row, text);
    } else if (t.edit) {
        if (t.edit->text() != text) t.edit->setText(text);
    } else if (t.label) {
        if (t.label->text() != text) t.label->setText(text);
    }
}

void Measurement::writeUnshown(const QWidget* appeared) {
    if (unshown_.none()) return;
    for (size_t i = 0; i < unshown_.size(); ++i)
        if (unshown_.test(i) && (!appeared || targets_[i].widget == appeared))
            write(static_cast<Slot>(i), cycle_.display().text(static_cast<Slot>(i)));
}

void Measurement::showAlarm(const measure::CycleResult& r) {
    const measure::CellAlarm& a = r.alarm;
    bool same = alarmShownOnce_ && a == shownAlarm_;
    for (size_t i = 0; same && i < 4; ++i)
        if (a.shown[i] && r.cellText[i] != shownCellText_[i]) same = false;
    if (same && (a.code == 0 || overlays_.showerr->caption() == Captions::translated(r.alarmTitle))) return;
    alarmShownOnce_ = true;
    shownAlarm_ = a;

    Shape* const shapes[] = {left_.Sha1, left_.Sha2, left_.Sha3, left_.Sha4};
    QLabel* const labels[] = {left_.lsha1, left_.lsha2, left_.lsha3, left_.lsha4};
    for (size_t i = 0; i < 4; ++i) {
        if (a.shown[i]) {
            shownCellText_[i] = r.cellText[i];
            labels[i]->setText(r.cellText[i]);
        }
        shapes[i]->setVisible(a.shown[i]);
        labels[i]->setVisible(a.shown[i]);
    }
    const bool banner = a.code > 0;
    if (banner) {
        overlays_.showerr->setCaption(Captions::translated(r.alarmTitle));
        overlays_.showerr1->setCaption(Captions::translated(r.alarmMessage));
    }
    for (Panel* p : {overlays_.showerr, overlays_.showerr1}) {
        p->setVisible(banner);
        if (banner) p->raise();
    }
}

void Measurement::repaintGrid() {
    middle_.SKMEASURES->viewport()->update();
}

void Measurement::ColoreRiga(int row, uint8_t state) {
    if (measure::ColoreRiga(bench_.measure.cellColours, row, state, bench_.testActive(),
                            bench_.colours.COLORETESTO))
        repaintGrid();
}

// A freeze takes the live column as the last frame left it, shown yet or not.
void Measurement::frz1Click() {
    showLive();
    measure::frz1Click(*middle_.SKMEASURES);
}

void Measurement::frz2Click() {
    showLive();
    measure::frz2Click(*middle_.SKMEASURES);
}

void Measurement::frz3Click() {
    measure::frz3Click(*middle_.SKMEASURES);
}

void Measurement::Button2Click() {
    measure::Button2Click(*settings_.ALLARMPAR);
}

void Measurement::ColoreMisure(uint32_t COLORECAMPINE, uint32_t COLORETESTO, uint32_t COLORECAMPIE,
                               uint32_t COLORESFONDO, uint32_t COLOREDESCRIZIONI) {
    settings_.tcolorecampine->setText(measure::colourText(COLORECAMPINE));
    settings_.tcoloretesto->setText(measure::colourText(COLORETESTO));
    settings_.tcolorecampied->setText(measure::colourText(COLORECAMPIE));
    settings_.tcoloresfondo->setText(measure::colourText(COLORESFONDO));
    settings_.tcoloredescrizioni->setText(measure::colourText(COLOREDESCRIZIONI));

    for (QWidget* w : scheme_.background)
        scheme::paintBackground(w, bgr(COLORESFONDO));
    for (QWidget* w : scheme_.readOnly)
        scheme::paintBackground(w, bgr(COLORECAMPINE));
    for (QWidget* w : scheme_.editable)
        scheme::paintBackground(w, bgr(COLORECAMPIE));
    for (QWidget* w : scheme_.text)
        scheme::paintText(w, bgr(COLORETESTO));
    for (QWidget* w : scheme_.charts)
        scheme::paintChartText(w, bgr(COLORETESTO));
    for (QWidget* w : scheme_.captions)
        scheme::paintCaption(w, bgr(COLOREDESCRIZIONI));
    for (QWidget* w : scheme_.descriptionGroups)
        scheme::paintCaption(w, bgr(COLOREDESCRIZIONI));
    for (QWidget* w : scheme_.descriptionLabels)
        scheme::paintCaption(w, bgr(COLOREDESCRIZIONI));
    for (QWidget* w : scheme_.textGrids)
        scheme::paintText(w, bgr(COLORETESTO));

    // The grid alternates the system's window and form colours, not the scheme's.
    const QPalette system = QApplication::palette();
    measure::resetCellColours(bench_.measure.cellColours, COLORETESTO, toBgr(system.color(QPalette::Base)),
                              toBgr(system.color(QPalette::Window)));
    repaintGrid();
}
