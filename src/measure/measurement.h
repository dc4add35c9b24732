#pragma once
// The window side of the live measurement: one conversion cycle per accepted frame, its texts
// moved into the controls, markers, alarm banner and colours; the measurement grid's own drawing,
// clicks and freeze buttons; the alarm table defaults and the colour scheme of the controls.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QString>
#include <vector>

#include "bench/bench.h"
#include "common/services_set.h"
#include "measure/live_cycle.h"
#include "ui/appear_watcher.h"

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
class StringGrid;
struct OverlaysUi;
struct LeftColumnUi;
struct MiddleColumnUi;
struct BaricentroPageUi;
struct SettingsPageUi;
struct WindowFrameUi;

class Measurement {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

public:
    Measurement(OverlaysUi& overlays, LeftColumnUi& left, MiddleColumnUi& middle,
                BaricentroPageUi& baricentro, SettingsPageUi& settings, WindowFrameUi& frame, Bench& bench,
                const Services& services);

    // What a cycle decided that other parts act on; TFSkytorq wires them.
    std::function<void(const QString&)> historyEvent; // a history row with this cause
    std::function<void()> relaySwitched;              // the frame's relay bit changed POWERCOLOUR
    std::function<void()> liveShown;                  // the live values reached the screen

    // Once the controls exist: the table of where each text goes, the field inputs of the cycle,
    // the drawing and clicks of the measurement grid.
    void attach(QWidget* window);

    // One conversion cycle over the averaged channels, shown in the window. Every frame moves the
    // data, decides alarms, beeps and history rows; the live texts and markers reach the controls
    // at most once every kShowEveryMs by the monotonic clock (every frame while the head sends no
    // faster). Painting is most of what a frame costs, and a person gains nothing from more: a
    // digit that changes more often than about ten times a second cannot be read, and a change
    // shown within a tenth of a second looks immediate.
    void Interprete();
    static constexpr int kShowEveryMs = 80;
    // Once a second: with no frame for kSilenceMs the live values grey and the status says so;
    // the next frame brings them back.
    void checkSilence();
    static constexpr int64_t kSilenceMs = 2000;
    bool silent() const { return silent_; }
    // A good frame arrived less than `ms` ago by the monotonic clock (never before the first).
    bool frameWithin(int64_t ms) const;
    // Frames not shown yet when the stream stops: their timer "lastFrames" calls this.
    void showLastFrames();
    // Another handler has written into the live controls: the next cycle writes every text again.
    void markAllChanged() { cycle_.display().markAllChanged(); }
    const measure::CycleResult& lastResult() const { return cycle_.result(); }
    const measure::LiveCycle& cycle() const { return cycle_; }

    // Row colours of the measurement grid; they change only while a test runs.
    void ColoreRiga(int row, uint8_t state);
    void SKMEASURESClick(int row) { ColoreRiga(row, 0); }
    void SKMEASURESDblClick(int row) { ColoreRiga(row, 1); }
    // Freeze buttons: copy or clear columns of the measurement grid.
    void frz1Click();
    void frz2Click();
    void frz3Click();
    // The alarm table back to its defaults.
    void Button2Click();

    void ColoreMisure(uint32_t COLORECAMPINE, uint32_t COLORETESTO, uint32_t COLORECAMPIE,
                      uint32_t COLORESFONDO, uint32_t COLOREDESCRIZIONI);

private:
    struct Target {
        StringGrid* grid = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* label = nullptr;
        QWidget* widget = nullptr; // whichever of the three it is
        int column = -1, row = -1;
    };
    bool timeToShow() const;
    // The live texts, the thrust colour and the markers of the last cycle into the controls.
    void showLive();
    // The live column of this frame, kept for the "Nom." (2) or "Max" (3) column; the next showing
    // writes it, so a frame that sets a new maximum costs no paint of its own.
    void snapshot(int column);
    void showSnapshots();
    // A cell of the grid changed: a snapshot still waiting for that column is dropped.
    void columnWritten(int column);
    void write(measure::Slot slot, const QString& text);
    // The texts that changed while their control was on a page not shown, into the controls that
    // are shown now (all of them, or those of `appeared`).
    void writeUnshown(const QWidget* appeared = nullptr);
    void showAlarm(const measure::CycleResult& r);
    void readFieldsNow();
    void connectFields();
    void repaintGrid();

    OverlaysUi& overlays_;
    LeftColumnUi& left_;
    MiddleColumnUi& middle_;
    BaricentroPageUi& baricentro_;
    SettingsPageUi& settings_;
    WindowFrameUi& frame_;
    Bench& bench_;
    Services s_;
    measure::LiveCycle cycle_;
    std::array<Target, measure::kSlotCount> targets_{};
    std::bitset<measure::kSlotCount> unshown_;
    std::unique_ptr<AppearWatcher> appearWatcher_;
    QWidget* window_ = nullptr;

    // What the window shows now, so an unchanged cycle touches no widget.
    int framesSinceShown_ = 0;
    int64_t shownAtMs_ = 0;
    int64_t lastFrameMs_ = 0;
    bool framed_ = false; // a frame has arrived since the program started
    bool silent_ = false;
    std::vector<QWidget*> liveWidgets_; // the controls the cycle writes
    void showSilence(bool silent);
    QTimer* lastFrames_ = nullptr;
    int spintaColour_ = -1; // 0 blue, 1 red
    measure::CellAlarm shownAlarm_;
    std::array<QString, 4> shownCellText_;
    std::array<std::array<QString, 24>, 2> snapshots_; // "Nom." and "Max", rows 1..23
    std::bitset<2> snapshotsPending_;
    bool writingSnapshots_ = false;
    struct Status3 {
        Phrase phrase;
        QString text;
        int language = 0;
    };
    std::optional<Status3> status3_; // the bar's third panel's warning, translated
    bool alarmShownOnce_ = false;

    // Controls the colour scheme paints, looked up once.
    struct SchemeTargets {
        std::vector<QWidget*> background, readOnly, editable, text, charts, descriptionGroups,
            descriptionLabels, textGrids, captions;
    } scheme_;
};
