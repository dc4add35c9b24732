/*
 * Handles zeroing the measuring head and the drone weight. It takes the current zero, the force
 * offsets and the tare from the live values, asks for or captures the drone weight, derives the
 * head weight, and keeps the form fields and grids in step. Values go into bench_.measure zeroing
 * and constants, and their texts into bench_.form and the window. formChanged and
 * displaysRewritten, when set, are called after the form or the displays change.
 */
#include "testrun/weighing.h"

#include "common/conversions.h"
#include "headlink/head_link.h"
#include "ui/main_ui.h"

QString Weighing::fx(double v, int decimals) const {
    return fixed(v, decimals, s_.clock->regional());
}

void Weighing::setCurrentZero(double counts) {
    // The counts go both into the constant and, in the regional general format, into tn0current.
    bench_.measure.constants.OFFSETCORRENTE = counts;
    calibrazione_.tn0current->setText(general(counts, s_.clock->regional()));
}

void Weighing::endtest2Click() {
    if (!link_.TestConnesso()) return;
    // Zeroing is refused while a test is active, because it resets ENERGIA.
    if (bench_.testActive()) {
        shell_.ShowProgress(100, tr("Azzeramento non possibile durante il test"), QString(), 3);
        return;
    }
    Azzeramento();
}

void Weighing::Azzeramento() {
    s_.dialogs->message(tr("Togliere il drone dalla testa di misura"), Dialogs::Icon::Information);
    s_.beeper->beep(1000, 600);
    measure::MeasureState& m = bench_.measure;
    setCurrentZero(m.live.NCORRENTE);
    bench_.test.ENERGIA = 0;
    // The zero forces are the forces as displayed, so the operator sees exactly what was taken.
    const Regional regional = s_.clock->regional();
    // (The diagnostic table shows the cell forces in whole grams.)
    const auto asShown = [&](double force) { return TxtToFloat(fx(force, 0), regional); };
    // Each force is formatted with no decimals and parsed back, so a live 123.6 is stored as 124.
    m.zeroing.OFFSETF1 = asShown(m.live.F1);
    m.zeroing.OFFSETF2 = asShown(m.live.F2);
    m.zeroing.OFFSETF3 = asShown(m.live.F3);
    m.zeroing.OFFSETF4 = m.live.F4;
    adc_.SKMEASURES1->setCell(1, 2, fx(m.zeroing.OFFSETF1, 2));
    adc_.SKMEASURES1->setCell(2, 2, fx(m.zeroing.OFFSETF2, 2));
    adc_.SKMEASURES1->setCell(3, 2, fx(m.zeroing.OFFSETF3, 2));
    // The tare is the three cell offsets less the F4 offset: 500 + 510 + 490 - 20 gives 1480.
    m.zeroing.VTARA = m.zeroing.OFFSETF1 + m.zeroing.OFFSETF2 + m.zeroing.OFFSETF3 - m.zeroing.OFFSETF4;
    bench_.form.pesotara = fx(m.zeroing.VTARA, 0);
    bench_.form.Tptesta = bench_.form.pesotesta;
    adc_.Ttara->setText(bench_.form.pesotara);
    if (formChanged) formChanged();
    baricentro_.GY21->setText(general(m.constants.XXGOFFSET, s_.clock->regional()));
    baricentro_.GY22->setText(general(m.constants.YYGOFFSET, s_.clock->regional()));
    m.zeroing.VCARICO = 0;
    // Columns 1..3 of rows 1..24 are emptied and the drone weight then goes to 0, so startClick
    // will not start a test until a weight is set again.
    for (int row = 1; row <= 24; ++row)
        for (int col = 1; col <= 3; ++col)
            middle_.SKMEASURES->setCell(col, row, QString());
    m.zeroing.VPESO = 0;
    middle_.tpesodrone->setText(QStringLiteral("0"));
    if (displaysRewritten) displaysRewritten();
}

void Weighing::MenuItem29Click() {
    measure::MeasureState& m = bench_.measure;
    m.constants.XXGOFFSET = m.live.XG;
    m.constants.YYGOFFSET = m.live.YG;
}

void Weighing::MenuItem7Click() {
    measure::MeasureState& m = bench_.measure;
    setCurrentZero(m.live.NCORRENTE);
    calibrazione_.tn0current1->setText(general(m.live.NCORRENTE, s_.clock->regional()));
}

double Weighing::askWeight(const QString& title, const QString& prompt) {
    const QString proposed = middle_.tpesodrone->text();
    // Cancelling keeps the proposed text, which is then taken as the answer.
    const QString answer = s_.dialogs->inputBox(title, prompt, proposed).value_or(proposed);
    return droneWeight(answer);
}

double Weighing::droneWeight(const QString& text) const {
    try {
        // A text that is not a number becomes a ConversionError naming the drone-weight field;
        // askWeight and AzzeraconpesoClick pass it on to their callers.
        return StrToFloat(text, s_.clock->regional());
    } catch (const ConversionError&) {
        // Said with the field it belongs to, in the window's language.
        throw ConversionError(text, tr("Peso del drone [gr]: '%1' non è un numero").arg(text));
    }
}

void Weighing::setMaxDroneWeightByHead() {
    // Head types 0, 1 and 2 set a maximum of 1000, 4000 and 15000; any other type leaves the field
    // as it is.
    switch (bench_.form.TipoTesta) {
    case 0:
        middle_.tpesodronemax->setText(QStringLiteral("1000"));
        break;
    case 1:
        middle_.tpesodronemax->setText(QStringLiteral("4000"));
        break;
    case 2:
        middle_.tpesodronemax->setText(QStringLiteral("15000"));
        break;
    default:
        break;
    }
}

void Weighing::MenuItem28Click() {
    measure::Zeroing& z = bench_.measure.zeroing;
    z.VPESO =
        askWeight(QStringLiteral("Impostazione peso drone"), QStringLiteral("Immettere peso del drone [gr]"));
    middle_.tpesodrone->setText(fx(z.VPESO, 0));
    // The maximum payload is tare, drone weight and head weight together.
    middle_.tpayloadmax->setText(fx(z.VTARA + z.VPESO + z.VTESTA, 0));
    setMaxDroneWeightByHead();
    if (displaysRewritten) displaysRewritten(); // the next frame writes its own values again
}

void Weighing::AzzeraconpesoClick() {
    const QString title = QStringLiteral("Azzeramento col drone sulla testa di misura");
    const QString prompt = QStringLiteral("Immettere il peso del drone [gr]");
    const QString proposed = middle_.tpesodrone->text();
    const QString answer = s_.dialogs->inputBox(title, prompt, proposed).value_or(proposed);
    measure::MeasureState& m = bench_.measure;
    setCurrentZero(m.live.NCORRENTE);
    bench_.test.ENERGIA = 0;
    const Regional regional = s_.clock->regional();
    measure::Zeroing& z = m.zeroing;
    // An answer that is not a number throws here, after the current zero and the energy above have
    // already been reset.
    z.VPESO = droneWeight(answer);
    middle_.tpesodrone->setText(fx(z.VPESO, 0));
    figures::Form& f = bench_.form;
    z.VTESTA = TxtToInt(f.pesotesta, regional,
                        [this](const QString& msg) { s_.dialogs->message(msg, Dialogs::Icon::Information); });
    f.Tptesta = f.pesotesta;
    // The entered weight comes out of the existing tare: a tare of 1500 and a weight of 1200 leave
    // 300, so the payload maximum below is the old tare plus the head weight.
    z.VTARA -= z.VPESO;
    f.pesotara = fx(z.VTARA, 0);
    adc_.Ttara->setText(f.pesotara);
    if (formChanged) formChanged();
    middle_.tpayloadmax->setText(fx(z.VTARA + z.VPESO + z.VTESTA, 0));
    setMaxDroneWeightByHead();
    if (displaysRewritten) displaysRewritten();
}

void Weighing::BcatturapesoClick() {
    if (!link_.TestConnesso()) return;
    measure::MeasureState& m = bench_.measure;
    // The weight is the live vertical force at the moment of the click.
    m.zeroing.VPESO = m.live.VFORZA;
    middle_.tpesodrone->setText(fx(m.zeroing.VPESO, 0));
}

void Weighing::BazzerapesoClick() {
    if (!link_.TestConnesso()) return;
    bench_.measure.zeroing.VPESO = 0;
    middle_.tpesodrone->setText(QStringLiteral("0"));
}

void Weighing::Bazzerapeso1Click() {
    if (!link_.TestConnesso()) return;
    bench_.measure.zeroing.VCARICO = 0;
    middle_.tpayload->setText(QStringLiteral("0"));
}

void Weighing::Bcatturapeso1Click() {
    measure::MeasureState& m = bench_.measure;
    figures::Form& f = bench_.form;
    m.zeroing.VTARA = 0;
    f.pesotara = QStringLiteral("0");
    // The head weight is the three cell forces less F4, scaled by RECERRORE; the tare was set to 0
    // just before, and Tptesta mirrors the new head weight text.
    m.zeroing.VTESTA = (m.live.F1 + m.live.F2 + m.live.F3 - m.live.F4) * m.forces.RECERRORE;
    f.pesotesta = fx(m.zeroing.VTESTA, 0);
    f.Tptesta = f.pesotesta;
    adc_.Ttara->setText(f.pesotara);
    if (formChanged) formChanged();
    if (displaysRewritten) displaysRewritten();
}
