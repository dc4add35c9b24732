#include "headlink/head_link.h"
#include "ui/colour.h"

#include "common/conversions.h"
#include "headlink/head_commands.h"
#include "ui/captions.h"
#include "ui/main_ui.h"

namespace {
constexpr uint16_t kLifeAfterOpen = 4;     // a port chosen by hand: 4 s to show life
constexpr uint16_t kLifeAfterConnect = 40; // a port found by the operator's search
// A port the watchdog's search opens must speak soon: a silent one (another device, a head
// still starting) is let go, so the search goes on and finds the head within a second or two.
constexpr uint16_t kLifeAfterReconnect = 3;
constexpr uint16_t kLifeAfterData = 10; // silence allowed after the last byte
constexpr int kSearchPorts = 30;
} // namespace

HeadLink::HeadLink(MenuUi& menus, MiddleColumnUi& middle, SettingsPageUi& settings, AdcPageUi& adc,
                   LinkPageUi& linkPage, CalibrazionePageUi& calibrazione, WindowFrameUi& frame, Bench& bench,
                   Shell& shell, const Services& services)
    : menus_(menus), middle_(middle), settings_(settings), adc_(adc), linkPage_(linkPage),
      calibrazione_(calibrazione), frame_(frame), bench_(bench), shell_(shell), s_(services) {}

// --- Port and watchdog -------------------------------------------------------------------------

bool HeadLink::OpenPort(const QString& name) {
    s_.serial->close();
    const bool opened = s_.serial->open(name);
    headSpoke_ = false;
    resetAssembly();
    // The averages start again from the first frame of this port.
    bench_.channels.averaged = false;
    bench_.measure.live.levelAveraged = false;
    if (!opened) bench_.link.COUNTER = 0; // a closed port is a disconnected head
    // While the watchdog searches, "USB SCONNESSO" stays the word until the head speaks again.
    if (searching_) {
        if (opened) bench_.link.COUNTER = kLifeAfterReconnect;
        return opened;
    }
    frame_.StatusBar1->setPanelText(0, name);
    if (!opened) {
        frame_.StatusBar1->setPanelText(1, tr("Attenzione errore apertura porta seriale"));
    } else {
        frame_.StatusBar1->setPanelText(1, tr("Apertura porta seriale 115200,8,2"));
        bench_.link.COUNTER = kLifeAfterOpen;
        s_.beeper->beep(2000, 300);
    }
    return opened;
}

void HeadLink::closePort() {
    s_.serial->close();
    bench_.link.COUNTER = 0;
    resetAssembly();
}

bool HeadLink::Tx(const QByteArray& command) {
    return s_.serial->write(command);
}

bool HeadLink::TestConnesso() {
    if (bench_.link.COUNTER > 0) return true;
    reportNotConnected();
    return false;
}

void HeadLink::reportNotConnected() {
    shell_.ShowProgress(100, tr("Testa di misura non connessa"), tr("Operazione non valida!"), 3);
}

void HeadLink::LFrequenzaRxClick() {
    const PortSearch search(*s_.serial); // the machine's ports are listed once for all tries
    const uint16_t life = searching_ ? kLifeAfterReconnect : kLifeAfterConnect;
    if (OpenPort(portName(middle_.SerialChannel->currentIndex()))) {
        bench_.link.COUNTER = life;
        return;
    }
    for (int n = 1; n <= kSearchPorts; ++n) {
        if (!OpenPort(QStringLiteral("COM%1").arg(n))) continue;
        // Showing the port found is not a new choice of the user: it must not open it again.
        const QSignalBlocker quiet(middle_.SerialChannel);
        middle_.SerialChannel->setCurrentIndex(n - 1);
        bench_.link.COUNTER = life;
        return;
    }
}

void HeadLink::SerialChannelChange() {
    OpenPort(portName(middle_.SerialChannel->currentIndex()));
}

void HeadLink::link1Change(bool byUser) {
    if (!byUser) return;
    if (adc_.link1->isChecked()) {
        LFrequenzaRxClick();
        LLINKClick(true);
    } else {
        LLINKClick(true); // the head stops streaming while the port can still tell it
        middle_.lfrequenzarx->setCaption(QStringLiteral("Link stopped"));
        OpenPort(QStringLiteral("COM0"));
    }
}

void HeadLink::Timer3Timer() {
    if (polling_) return;
    if (!adc_.link1->isChecked()) {
        frame_.StatusBar1->setPanelText(1, tr("LINK INTERROTTO"));
        return;
    }
    if (bench_.link.COUNTER > 0) {
        if (!s_.serial->isOpen() || --bench_.link.COUNTER == 0) headLost();
        return;
    }
    searching_ = true;
    LFrequenzaRxClick();
    searching_ = false;
}

void HeadLink::headLost() {
    bench_.link.COUNTER = 0;
    // One beep when a head that spoke goes quiet, not one per silent port the search tries.
    if (headSpoke_ || !silenceSaid_) s_.beeper->beep(600, 600);
    headSpoke_ = false;
    silenceSaid_ = true;
    frame_.StatusBar1->setPanelText(1, tr("USB SCONNESSO"));
    middle_.lfrequenzarx->setCaption(tr("CONNETTI"));
}

// --- Reception ---------------------------------------------------------------------------------

void HeadLink::Timer2Timer() {
    if (polling_) return;
    // A port that closed itself (cable pulled, read error) is a disconnected head at once.
    if (!s_.serial->isOpen()) {
        if (bench_.link.COUNTER > 0) headLost();
        return;
    }
    polling_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{polling_};
    const PollResult r = poll_.poll(*s_.serial, [this](std::string_view frame) {
        switch (decodeAndApply(frame)) {
        case Outcome::Abandoned:
            return FrameAction::StopRead; // the rest of this read is lost; the next "[" resyncs
        case Outcome::Accepted:
            ++bench_.link.SPEED;
            if (frameAccepted) frameAccepted();
            break;
        case Outcome::Other:
            break;
        }
        return FrameAction::Continue;
    });
    if (r.refill) {
        bench_.link.COUNTER = kLifeAfterData;
        if (!headSpoke_) {
            headSpoke_ = true;
            // Back after a silence: the status says so at the first byte.
            if (silenceSaid_) frame_.StatusBar1->setPanelText(1, tr("Apertura porta seriale 115200,8,2"));
            silenceSaid_ = false;
        }
    }
    if (r.overflow) middle_.lfrequenzarx->setCaption(QStringLiteral("Error"));
}

bool HeadLink::EstraiMisure(std::string_view frame) {
    return decodeAndApply(frame) == Outcome::Accepted;
}

HeadLink::Outcome HeadLink::decodeAndApply(std::string_view frame) {
    const DecodedFrame decoded = decodeFrame(frame, s_.clock->regional());
    if (const auto* m = std::get_if<MeasurementFrame>(&decoded)) {
        applyMeasurementTexts(*m);
        const bool complete = applyMeasurement(*m, bench_.channels);
        if (m->status == MeasurementFrame::Status::BadField) {
            reportBadFrame(*m);
            return Outcome::Abandoned;
        }
        return complete ? Outcome::Accepted : Outcome::Other;
    }
    if (const auto* bad = std::get_if<BadFrame>(&decoded)) {
        ++badFrames_;
        frame_.StatusBar1->setPanelText(1, Captions::translated(badFrameNote(*bad, badFrames_)));
    } else if (const auto* p = std::get_if<ParameterList>(&decoded)) {
        applyParameterList(*p);
    } else if (const auto* v = std::get_if<IdentificationFrame>(&decoded)) {
        frame_.StatusBar1->setPanelText(1, v->text);
        applyIdentification(v->identification, false);
        s_.beeper->beep(2000, 300);
    } else if (const auto* e = std::get_if<HeadMessage>(&decoded)) {
        shell_.ShowProgress(100, tr("Messaggio dalla testa di misura"), e->text, 3);
    }
    return Outcome::Other;
}

void HeadLink::applyMeasurementTexts(const MeasurementFrame& m) {
    // Kept for the next showing: the raw table and the rate reach the screen with the live values.
    rawFrame_ = m;
    rawChanged_ = true;
}

void HeadLink::showRaw() {
    // The raw table is on a page of its own: written when that page is shown.
    if (!rawWatched_) {
        rawWatched_ = true;
        rawAppears_.watch(linkPage_.StringGrid2);
    }
    if (rawChanged_ && linkPage_.StringGrid2->isVisibleTo(linkPage_.StringGrid2->window())) {
        rawChanged_ = false;
        for (int i = 0; i < rawFrame_.texts; ++i)
            linkPage_.StringGrid2->setCell(1, i + 1, rawFrame_.text(i));
    }
    const QString rate = QStringLiteral("RX: %1 s/s").arg(bench_.link.CSPEED);
    if (middle_.lfrequenzarx->caption() != rate) middle_.lfrequenzarx->setCaption(rate);
}

void HeadLink::reportBadFrame(const MeasurementFrame& m) {
    ++badFrames_;
    // A modal box per frame would stop the bench; the status bar keeps the last one and a count.
    frame_.StatusBar1->setPanelText(1, Captions::translated(badFrameNote(m, badFrames_)));
}

void HeadLink::applyParameterList(const ParameterList& p) {
    const Regional regional = s_.clock->regional();
    const auto fx = [&](double v, int d) { return fixed(v, d, regional); };
    measure::Constants& k = bench_.measure.constants;
    figures::Form& f = bench_.form;
    for (int row = 1; row <= ParameterList::kWords; ++row) {
        f.paramHex[static_cast<size_t>(row)] = p.hex[static_cast<size_t>(row - 1)];
        linkPage_.ParamTesta->setCell(2, row, QString::number(p.word[static_cast<size_t>(row - 1)]));
    }
    const auto v = [&](int row) { return p.value(row); };
    const auto whole = [&](int row) { return QString::number(static_cast<qint64>(v(row))); };
    for (int c = 1; c <= 3; ++c)
        figures::setCellOf(f.TCalibrazione, c, 8, whole(c));
    for (int c = 1; c <= 3; ++c)
        figures::setCellOf(f.TCalibrazione, c, 6, fx(v(3 + c), 3));
    f.DiaTesta = whole(7);
    f.pesotesta = whole(8);
    f.Tptesta = f.pesotesta;
    adc_.Ttara->setText(f.pesotara);
    f.ForzaStrainGauge = whole(9);
    if (p.written) k.MAXFORZACELLE = p.word[8];
    f.tmaxportata = whole(10);
    f.tResTesta = fx(v(11), 3);
    k.OFFSETCORRENTE = v(12);
    calibrazione_.tn0current->setText(fx(k.OFFSETCORRENTE, 0));
    k.MCORRENTE = v(13);
    calibrazione_.tmcurrent->setText(fx(k.MCORRENTE, 3));
    k.MTENSIONE = v(14);
    calibrazione_.tmvoltage->setText(fx(k.MTENSIONE, 3));
    f.pesobraccetti = whole(15);
    f.LBraccio = whole(16);
    if (!p.written) {
        k.MF4 = v(17);
        calibrazione_.tmfv->setText(fx(k.MF4, 3));
        calibrazione_.tmf4->setText(calibrazione_.tmfv->text());
        k.N0F4 = v(18);
        calibrazione_.tn0fv->setText(fx(k.N0F4, 0));
        calibrazione_.tn0f4->setText(calibrazione_.tn0fv->text());
    }
    f.tRecupero = fx(v(19), 3);
    if (formChanged) formChanged();
    if (displaysRewritten) displaysRewritten();

    if (p.written) {
        if (parametersReceived) parametersReceived();
        shell_.ShowProgress(100, tr("Scrittura dati sulla testa ok"), QString(), 3);
        s_.beeper->beep(2000, 300);
        return;
    }
    if (p.identification) applyIdentification(*p.identification, true);
    // The firmware generation is the version's first digit. Frame handling never opens a box: a
    // version that does not start with one is said in the status bar and counts as generation 0.
    const QString generation = f.versionefw.left(1);
    const int d = generation.size() == 1 && generation[0].isDigit() ? generation.toInt() : 0;
    if (d == 0 && generation != QStringLiteral("0"))
        frame_.StatusBar1->setPanelText(1, tr("Versione firmware non valida: '%1'").arg(f.versionefw));
    settings_.F4en->setChecked(d >= 5);
    if (parametersReceived) parametersReceived();
    const QString summary = (d >= 5 ? QStringLiteral("*") : QString()) + settings_.TipoTesta->currentText() +
                            QStringLiteral("  Ser.:") + f.Serialetesta + QStringLiteral(" Rel.:") +
                            f.versionefw + QStringLiteral(" Data:") + f.datafw;
    shell_.ShowProgress(100, tr("Importati dati di configurazione da testa"), summary, 3);
    frame_.StatusBar1->setPanelText(1, summary);
}

void HeadLink::applyIdentification(const HeadIdentification& id, bool withType) {
    figures::Form& f = bench_.form;
    if (id.serial) f.Serialetesta = *id.serial;
    if (withType && id.headType) {
        settings_.tipot->setText(QString(*id.headType));
        const int index = headTypeIndex(*id.headType);
        if (index >= 0) {
            f.TipoTesta = index;
            bench_.presets.PTIPOTESTA = index; // the head says which it is: "Conferma" keeps it
        }
    }
    if (id.version) f.versionefw = *id.version;
    if (id.date) f.datafw = *id.date;
    if (formChanged) formChanged();
}

void HeadLink::latchFrameRate() {
    bench_.link.CSPEED = bench_.link.SPEED;
    bench_.link.SPEED = 0;
}

// --- Commands ----------------------------------------------------------------------------------

void HeadLink::DataLink(bool on) {
    frame_.StatusBar1->setPanelText(1, QString());
    Tx(HeadCommand::stream(on));
    const QSignalBlocker quiet(adc_.link1); // a change from code neither opens nor closes the port
    adc_.link1->setChecked(on);
}

void HeadLink::LLINKClick(bool byUser) {
    frame_.StatusBar1->setPanelText(1, QString());
    if (byUser) Tx(HeadCommand::stream(adc_.link1->isChecked()));
}

bool HeadLink::ReleBanco(bool on) {
    if (on) {
        s_.dialogs->message(tr("Stiamo alimentando il drone, in caso di guasti alcune parti si potrebbero "
                               "mettere in movimento, "
                               "allontanarsi ad almeno 3 metri "),
                            Dialogs::Icon::Warning);
        s_.beeper->beep(300, 300);
    }
    // The colour and the history say what the relay does: only a command that went out counts.
    if (!Tx(HeadCommand::relay(on))) {
        reportNotConnected();
        return false;
    }
    bench_.link.POWERCOLOUR = on ? bench_.colours.ROSSO : bench_.colours.VERDE;
    if (relaySwitched) relaySwitched();
    if (historyEvent) historyEvent(on ? QStringLiteral("PWR ON") : QStringLiteral("PWR Off"));
    return true;
}

void HeadLink::PowerClick() {
    if (TestConnesso()) MenuPowerClick();
}

void HeadLink::MenuPowerClick() {
    ReleBanco(bench_.link.POWERCOLOUR != bench_.colours.ROSSO);
}

void HeadLink::FirmwareClick() {
    Tx(HeadCommand::identification());
}

void HeadLink::MenuItem27Click() {
    {
        const QSignalBlocker quiet(adc_.link1);
        adc_.link1->setChecked(!adc_.link1->isChecked());
    }
    Tx(HeadCommand::stream(adc_.link1->isChecked()));
}

void HeadLink::MenuItem33Click() {
    Tx(HeadCommand::demo(menus_.MenuItem33->isChecked()));
}

void HeadLink::equilibrioClick() {
    Tx(HeadCommand::balance());
}

void HeadLink::ConnexClick() {
    measure::MeasureState& m = bench_.measure;
    m.constants.OFFSETCORRENTE = 0;
    calibrazione_.tn0current->setText(QStringLiteral("0"));
    for (int c = 1; c <= 3; ++c)
        adc_.SKMEASURES1->setCell(c, 2, QStringLiteral("0"));
    m.constants.XXGOFFSET = 0;
    m.constants.YYGOFFSET = 0;
    m.zeroing.VTARA = 0;
    m.zeroing.VCARICO = 0;
    bench_.form.pesotara = QStringLiteral("0");
    if (formChanged) formChanged();
}

void HeadLink::bconnettiClick() {
    settings_.bconnetti->setCaption(QStringLiteral("Non connesso"));
}
