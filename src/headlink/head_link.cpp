#include "headlink/head_link.h"

#include "common/conversions.h"
#include "headlink/head_commands.h"
#include "ui/main_ui.h"

namespace {
constexpr uint16_t kLifeAfterOpen = 4;     // a port chosen by hand: 4 s to show life
constexpr uint16_t kLifeAfterConnect = 40; // a port found by the search
constexpr uint16_t kLifeAfterData = 10;    // silence allowed after the last byte
constexpr int kSearchPorts = 30;
} // namespace

void paintPower(MainUi& ui, uint32_t colour) {
    if (colour == 0) return;
    const QColor c = bgr(colour);
    const QString sheet = QStringLiteral("QPushButton#Power { background-color: %1; }").arg(c.name());
    if (ui.Power->styleSheet() != sheet) ui.Power->setStyleSheet(sheet);
}

HeadLink::HeadLink(MainUi& ui, Bench& bench, Shell& shell, const Services& services)
    : ui_(ui), bench_(bench), shell_(shell), s_(services) {}

QString HeadLink::tr2(const char* italian, const char* english) const {
    return shell_.tr2(QString::fromUtf8(italian), QString::fromUtf8(english));
}

// --- Port and watchdog -------------------------------------------------------------------------

bool HeadLink::OpenPort(const QString& name) {
    s_.serial->close();
    const bool opened = s_.serial->open(name);
    ui_.StatusBar1->setPanelText(0, name);
    if (!opened) {
        ui_.StatusBar1->setPanelText(
            1, tr2("Attenzione errore apertura porta seriale", "Error: serial port disconnected"));
    } else {
        ui_.StatusBar1->setPanelText(
            1, tr2("Apertura porta seriale 115200,8,2", "Serial port opened 115200,8,2"));
        bench_.link.COUNTER = kLifeAfterOpen;
        s_.beeper->beep(2000, 300);
    }
    resetAssembly();
    return opened;
}

void HeadLink::closePort() {
    s_.serial->close();
    resetAssembly();
}

void HeadLink::Tx(const QByteArray& command) {
    s_.serial->write(command);
}

bool HeadLink::TestConnesso() {
    if (bench_.link.COUNTER > 0) return true;
    shell_.ShowProgress(100, tr2("Testa di misura non connessa", "Head not connected"),
                        tr2("Operazione non valida!", "Not valid operation!"), 3);
    return false;
}

void HeadLink::LFrequenzaRxClick() {
    const PortSearch search(*s_.serial); // the machine's ports are listed once for all tries
    if (OpenPort(portName(ui_.SerialChannel->currentIndex()))) {
        bench_.link.COUNTER = kLifeAfterConnect;
        return;
    }
    for (int n = 1; n <= kSearchPorts; ++n) {
        if (!OpenPort(QStringLiteral("COM%1").arg(n))) continue;
        // Showing the port found is not a new choice of the user: it must not open it again.
        const QSignalBlocker quiet(ui_.SerialChannel);
        ui_.SerialChannel->setCurrentIndex(n - 1);
        bench_.link.COUNTER = kLifeAfterConnect;
        return;
    }
}

void HeadLink::SerialChannelChange() {
    OpenPort(portName(ui_.SerialChannel->currentIndex()));
}

void HeadLink::link1Change(bool byUser) {
    if (!byUser) return;
    if (ui_.link1->isChecked()) {
        LFrequenzaRxClick();
        LLINKClick(true);
    } else {
        LLINKClick(true); // the head stops streaming while the port can still tell it
        ui_.lfrequenzarx->setCaption(QStringLiteral("Link stopped"));
        OpenPort(QStringLiteral("COM0"));
    }
}

void HeadLink::Timer3Timer() {
    if (polling_) return;
    if (!ui_.link1->isChecked()) {
        ui_.StatusBar1->setPanelText(1, tr2("LINK INTERROTTO", "LINK BREAKED"));
        return;
    }
    if (bench_.link.COUNTER > 0) {
        if (--bench_.link.COUNTER == 0) {
            s_.beeper->beep(600, 600);
            ui_.StatusBar1->setPanelText(1, tr2("USB SCONNESSO", "USB DISCONECTED"));
            ui_.lfrequenzarx->setCaption(tr2("CONNETTI", "CONNECT"));
        }
        return;
    }
    LFrequenzaRxClick();
}

// --- Reception ---------------------------------------------------------------------------------

void HeadLink::Timer2Timer() {
    if (polling_) return;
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
            ui_.lfrequenzarx->setCaption(QStringLiteral("RX: %1 s/s").arg(bench_.link.CSPEED));
            if (Interprete) Interprete();
            break;
        case Outcome::Other:
            break;
        }
        return FrameAction::Continue;
    });
    if (r.refill) bench_.link.COUNTER = kLifeAfterData;
    if (r.overflow) ui_.lfrequenzarx->setCaption(QStringLiteral("Error"));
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
        ui_.StatusBar1->setPanelText(1, badFrameNote(*bad, badFrames_, bench_.app.TIPOLINGUA));
    } else if (const auto* p = std::get_if<ParameterList>(&decoded)) {
        applyParameterList(*p);
    } else if (const auto* v = std::get_if<IdentificationFrame>(&decoded)) {
        ui_.StatusBar1->setPanelText(1, v->text);
        applyIdentification(v->identification, false);
        s_.beeper->beep(2000, 300);
    } else if (const auto* e = std::get_if<HeadMessage>(&decoded)) {
        shell_.ShowProgress(100, tr2("Messaggio dalla testa di misura", "Message from head"), e->text, 3);
    }
    return Outcome::Other;
}

void HeadLink::applyMeasurementTexts(const MeasurementFrame& m) {
    for (int i = 0; i < m.texts; ++i)
        ui_.StringGrid2->setCell(1, i + 1, m.text(i));
}

void HeadLink::reportBadFrame(const MeasurementFrame& m) {
    ++badFrames_;
    // A modal box per frame would stop the bench; the status bar keeps the last one and a count.
    ui_.StatusBar1->setPanelText(1, badFrameNote(m, badFrames_, bench_.app.TIPOLINGUA));
}

void HeadLink::applyParameterList(const ParameterList& p) {
    const Regional regional = s_.clock->regional();
    const auto fx = [&](double v, int d) { return fixed(v, d, regional); };
    measure::Constants& k = bench_.measure.constants;
    for (int row = 1; row <= ParameterList::kWords; ++row) {
        ui_.ParamTesta->setCell(1, row, p.hex[static_cast<size_t>(row - 1)]);
        ui_.ParamTesta->setCell(2, row, QString::number(p.word[static_cast<size_t>(row - 1)]));
    }
    const auto v = [&](int row) { return p.value(row); };
    const auto whole = [&](int row) { return QString::number(static_cast<qint64>(v(row))); };
    for (int c = 1; c <= 3; ++c)
        ui_.TCalibrazione->setCell(c, 8, whole(c));
    for (int c = 1; c <= 3; ++c)
        ui_.TCalibrazione->setCell(c, 6, fx(v(3 + c), 3));
    ui_.DiaTesta->setText(whole(7));
    ui_.pesotesta->setText(whole(8));
    ui_.Tptesta->setText(ui_.pesotesta->text());
    ui_.Ttara->setText(ui_.pesotara->text());
    ui_.ForzaStrainGauge->setText(whole(9));
    if (p.written) k.MAXFORZACELLE = p.word[8];
    ui_.tmaxportata->setText(whole(10));
    ui_.tResTesta->setText(fx(v(11), 3));
    k.OFFSETCORRENTE = v(12);
    ui_.tn0current->setText(fx(k.OFFSETCORRENTE, 0));
    k.MCORRENTE = v(13);
    ui_.tmcurrent->setText(fx(k.MCORRENTE, 3));
    k.MTENSIONE = v(14);
    ui_.tmvoltage->setText(fx(k.MTENSIONE, 3));
    ui_.pesobraccetti->setText(whole(15));
    ui_.LBraccio->setText(whole(16));
    if (!p.written) {
        k.MF4 = v(17);
        ui_.tmfv->setText(fx(k.MF4, 3));
        ui_.tmf4->setText(ui_.tmfv->text());
        k.N0F4 = v(18);
        ui_.tn0fv->setText(fx(k.N0F4, 0));
        ui_.tn0f4->setText(ui_.tn0fv->text());
    }
    ui_.tRecupero->setText(fx(v(19), 3));
    if (displaysRewritten) displaysRewritten();

    if (p.written) {
        if (TestaParametriMisure) TestaParametriMisure();
        shell_.ShowProgress(100, tr2("Scrittura dati sulla testa ok", "Data save on head ok"), QString(), 3);
        s_.beeper->beep(2000, 300);
        return;
    }
    if (p.identification) applyIdentification(*p.identification, true);
    const int d = TxtToInt(ui_.versionefw->text().left(1), regional,
                           [this](const QString& m) { s_.dialogs->message(m, Dialogs::Icon::Information); });
    ui_.F4en->setChecked(d >= 5);
    if (TestaParametriMisure) TestaParametriMisure();
    const QString summary = (d >= 5 ? QStringLiteral("*") : QString()) + ui_.TipoTesta->currentText() +
                            QStringLiteral("  Ser.:") + ui_.Serialetesta->text() + QStringLiteral(" Rel.:") +
                            ui_.versionefw->text() + QStringLiteral(" Data:") + ui_.datafw->text();
    shell_.ShowProgress(100, tr2("Importati dati di configurazione da testa", "Data imported from head"),
                        summary, 3);
    ui_.StatusBar1->setPanelText(1, summary);
}

void HeadLink::applyIdentification(const HeadIdentification& id, bool withType) {
    if (id.serial) ui_.Serialetesta->setText(*id.serial);
    if (withType && id.headType) {
        ui_.tipot->setText(QString(*id.headType));
        const int index = headTypeIndex(*id.headType);
        if (index >= 0) ui_.TipoTesta->setCurrentIndex(index);
    }
    if (id.version) ui_.versionefw->setText(*id.version);
    if (id.date) ui_.datafw->setText(*id.date);
}

void HeadLink::latchFrameRate() {
    bench_.link.CSPEED = bench_.link.SPEED;
    bench_.link.SPEED = 0;
}

// --- Commands ----------------------------------------------------------------------------------

void HeadLink::DataLink(bool on) {
    ui_.StatusBar1->setPanelText(1, QString());
    Tx(HeadCommand::stream(on));
    const QSignalBlocker quiet(ui_.link1); // a change from code neither opens nor closes the port
    ui_.link1->setChecked(on);
}

void HeadLink::LLINKClick(bool byUser) {
    ui_.StatusBar1->setPanelText(1, QString());
    if (byUser) Tx(HeadCommand::stream(ui_.link1->isChecked()));
}

void HeadLink::ReleBanco(bool on) {
    if (on) {
        s_.dialogs->message(tr2("Stiamo alimentando il drone, in caso di guasti alcune parti si potrebbero "
                                "mettere in movimento, "
                                "allontanarsi ad almeno 3 metri ",
                                "We are to electrically powered the drone, in case of fault the propellers "
                                "could move alone, work at "
                                "least 3 meter from the drone "),
                            Dialogs::Icon::Warning);
        s_.beeper->beep(300, 300);
        bench_.link.POWERCOLOUR = bench_.colours.ROSSO;
        paintPower(ui_, bench_.link.POWERCOLOUR);
        if (AddStorico) AddStorico(QStringLiteral("PWR ON"));
    } else {
        bench_.link.POWERCOLOUR = bench_.colours.VERDE;
        paintPower(ui_, bench_.link.POWERCOLOUR);
        if (AddStorico) AddStorico(QStringLiteral("PWR Off"));
    }
    Tx(HeadCommand::relay(on));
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
        const QSignalBlocker quiet(ui_.link1);
        ui_.link1->setChecked(!ui_.link1->isChecked());
    }
    Tx(HeadCommand::stream(ui_.link1->isChecked()));
}

void HeadLink::MenuItem33Click() {
    Tx(HeadCommand::demo(ui_.MenuItem33->isChecked()));
}

void HeadLink::equilibrioClick() {
    Tx(HeadCommand::balance());
}

void HeadLink::ConnexClick() {
    measure::MeasureState& m = bench_.measure;
    m.constants.OFFSETCORRENTE = 0;
    ui_.tn0current->setText(QStringLiteral("0"));
    for (int c = 1; c <= 3; ++c)
        ui_.SKMEASURES1->setCell(c, 2, QStringLiteral("0"));
    m.constants.XXGOFFSET = 0;
    m.constants.YYGOFFSET = 0;
    m.zeroing.VTARA = 0;
    m.zeroing.VCARICO = 0;
    ui_.pesotara->setText(QStringLiteral("0"));
}

void HeadLink::bconnettiClick() {
    ui_.bconnetti->setCaption(QStringLiteral("Non connesso"));
}
