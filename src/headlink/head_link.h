#pragma once
// The window's side of the head link: the port and its watchdog, the reception poll, what each kind
// of frame does to the window, and the commands to the head.

#include <functional>
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <string_view>

#include "bench/bench.h"
#include "common/services_set.h"
#include "headlink/frame_decoder.h"
#include "headlink/link_poll.h"
#include "headlink/serial_port.h"
#include "shell/shell.h"
#include "ui/appear_watcher.h"

struct MenuUi;
struct MiddleColumnUi;
struct SettingsPageUi;
struct AdcPageUi;
struct LinkPageUi;
struct CalibrazionePageUi;
struct WindowFrameUi;

class HeadLink {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

public:
    HeadLink(MenuUi& menus, MiddleColumnUi& middle, SettingsPageUi& settings, AdcPageUi& adc,
             LinkPageUi& linkPage, CalibrazionePageUi& calibrazione, WindowFrameUi& frame, Bench& bench,
             Shell& shell, const Services& services);

    // What happened here that other parts act on; TFSkytorq wires them.
    std::function<void()> frameAccepted;              // a measurement frame filled the channels
    std::function<void(const QString&)> historyEvent; // the relay switched: a history row with this cause
    std::function<void()> relaySwitched;              // POWERCOLOUR changed by a relay command
    std::function<void()> parametersReceived;         // the head's parameter words are in the form
    std::function<void()> formChanged;                // fields of the form were set from the head
    std::function<void()> displaysRewritten;          // fields the live cycle also writes were changed

    // Port and watchdog.
    bool OpenPort(const QString& name);
    // Sends a command; false when it could not go out.
    bool Tx(const QByteArray& command);
    bool TestConnesso();
    // "Testa di misura non connessa" on the wait panel.
    void reportNotConnected();
    // Open the selected port, or search COM1..COM30 for the head.
    void LFrequenzaRxClick();
    // Open the port chosen in the list.
    void SerialChannelChange();
    // The "Link" box: connect and stream, or stop and close.
    void link1Change(bool byUser);
    // The watchdog, once a second.
    void Timer3Timer();
    // The head is gone (silent, or its port closed): say so and let the watchdog search.
    void headLost();
    void closePort();

    // Reception.
    // One poll of the port: as bytes arrive, and on Timer2's ticks.
    void Timer2Timer();
    // One frame decoded and applied; true for a complete measurement.
    bool EstraiMisure(std::string_view frame);
    void latchFrameRate(); // the per-second part of Timer4Timer: CSPEED := SPEED, SPEED := 0
    void resetAssembly() { poll_.receiver().reset(); }
    uint16_t PUNTARXBUF() const { return poll_.receiver().position(); }

    // Commands.
    // Ask the head to start or stop streaming.
    void DataLink(bool on);
    // Tell the head the stream state the "Link" box shows.
    void LLINKClick(bool byUser);
    // Switch the drone's power relay, with its safety notice and history row.
    bool ReleBanco(bool on);
    // The Power button: switch the relay when the head is connected.
    void PowerClick();
    // Switch the relay to the other state.
    void MenuPowerClick();
    // Ask the head's identification.
    void FirmwareClick();
    // Switch the stream on or off.
    void MenuItem27Click();
    // Switch the head's demonstration mode.
    void MenuItem33Click();
    // Ask the head to balance its cells.
    void equilibrioClick();
    // Clear the current, level and tare offsets.
    void ConnexClick();
    // The connect panel shows "Non connesso".
    void bconnettiClick();

    int badFrames() const { return badFrames_; }
    // The raw field table and the frame rate of the last frames, when the live values are shown.
    void showRaw();

private:
    enum class Outcome { Accepted, Other, Abandoned };
    Outcome decodeAndApply(std::string_view frame);
    QString portName(int index) const { return QStringLiteral("COM%1").arg(index + 1); }
    void applyMeasurementTexts(const MeasurementFrame& m);
    void applyParameterList(const ParameterList& p);
    void applyIdentification(const HeadIdentification& id, bool withType);
    void reportBadFrame(const MeasurementFrame& m);

    MenuUi& menus_;
    MiddleColumnUi& middle_;
    SettingsPageUi& settings_;
    AdcPageUi& adc_;
    LinkPageUi& linkPage_;
    CalibrazionePageUi& calibrazione_;
    WindowFrameUi& frame_;
    Bench& bench_;
    Shell& shell_;
    Services s_;
    LinkPoll poll_;
    int badFrames_ = 0;
    // The last measurement frame, made into texts only when shown: most frames are never seen.
    MeasurementFrame rawFrame_;
    bool rawChanged_ = false;
    AppearWatcher rawAppears_{[this](const QWidget*) { showRaw(); }};
    bool rawWatched_ = false; // the page is built after the handlers
    // A modal box opened while a frame is handled lets the timers run: a poll must not start
    // inside a poll, nor the watchdog reopen the port under it.
    bool polling_ = false;
    bool searching_ = false;   // the watchdog looks for the head: no status texts per try
    bool headSpoke_ = false;   // bytes arrived since the port opened
    bool silenceSaid_ = false; // "USB SCONNESSO" is the status's last word
};
