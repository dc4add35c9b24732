#pragma once
// The window's side of the head link: the port and its watchdog, the 10 ms poll, what each kind
// of frame does to the window, and the commands to the head.

#include <functional>
#include <QByteArray>
#include <QObject>
#include <string_view>

#include "bench/bench.h"
#include "common/services_set.h"
#include "headlink/frame_decoder.h"
#include "headlink/link_poll.h"
#include "shell/shell.h"

struct MainUi;

class HeadLink {
public:
    HeadLink(MainUi& ui, Bench& bench, Shell& shell, const Services& services);

    // What happened here that other parts act on; TFSkytorq wires them.
    std::function<void()> frameAccepted;              // a measurement frame filled the channels
    std::function<void(const QString&)> historyEvent; // the relay switched: a history row with this cause
    std::function<void()> relaySwitched;              // POWERCOLOUR changed by a relay command
    std::function<void()> parametersReceived;         // the head's parameter words are in the form
    std::function<void()> formChanged;                // fields of the form were set from the head
    std::function<void()> displaysRewritten;          // fields the live cycle also writes were changed

    // Port and watchdog.
    bool OpenPort(const QString& name);
    void Tx(const QByteArray& command);
    bool TestConnesso();
    void LFrequenzaRxClick();
    void SerialChannelChange();
    void link1Change(bool byUser);
    void Timer3Timer();
    void closePort();

    // Reception.
    void Timer2Timer();
    bool EstraiMisure(std::string_view frame);
    void latchFrameRate(); // the per-second part of Timer4Timer: CSPEED := SPEED, SPEED := 0
    void resetAssembly() { poll_.receiver().reset(); }
    uint16_t PUNTARXBUF() const { return poll_.receiver().position(); }

    // Commands.
    void DataLink(bool on);
    void LLINKClick(bool byUser);
    void ReleBanco(bool on);
    void PowerClick();
    void MenuPowerClick();
    void FirmwareClick();
    void MenuItem27Click();
    void MenuItem33Click();
    void equilibrioClick();
    void ConnexClick();
    void bconnettiClick();

    int badFrames() const { return badFrames_; }

private:
    enum class Outcome { Accepted, Other, Abandoned };
    Outcome decodeAndApply(std::string_view frame);
    QString portName(int index) const { return QStringLiteral("COM%1").arg(index + 1); }
    void applyMeasurementTexts(const MeasurementFrame& m);
    void applyParameterList(const ParameterList& p);
    void applyIdentification(const HeadIdentification& id, bool withType);
    void reportBadFrame(const MeasurementFrame& m);
    QString tr2(const char* italian, const char* english) const;

    MainUi& ui_;
    Bench& bench_;
    Shell& shell_;
    Services s_;
    LinkPoll poll_;
    int badFrames_ = 0;
    // A modal box opened while a frame is handled lets the timers run: a poll must not start
    // inside a poll, nor the watchdog reopen the port under it.
    bool polling_ = false;
};
