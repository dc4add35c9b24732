#include "headlink/head_storage.h"

#include "certificate/figures.h"
#include "common/conversions.h"
#include "headlink/head_commands.h"
#include "headlink/head_parameters.h"
#include "ui/main_ui.h"

void HeadStorage::TestaParametriMisure() {
    const Regional regional = s_.clock->regional();
    measure::Constants& k = bench_.measure.constants;
    const auto number = [&](const QString& text) { return StrToFloat(text, regional); };
    // In this order: a field that is not a number stops the loading there.
    k.OFFSTRAIN1 = number(ui_.TCalibrazione->cell(1, 8));
    k.OFFSTRAIN2 = number(ui_.TCalibrazione->cell(2, 8));
    k.OFFSTRAIN3 = number(ui_.TCalibrazione->cell(3, 8));
    k.MSTRAIN1 = number(ui_.TCalibrazione->cell(1, 6));
    k.MSTRAIN2 = number(ui_.TCalibrazione->cell(2, 6));
    k.MSTRAIN3 = number(ui_.TCalibrazione->cell(3, 6));
    k.N0F4 = number(ui_.tn0fv->text());
    k.MF4 = number(ui_.tmfv->text());
    k.OFFSETCORRENTE = number(ui_.tn0current->text());
    k.MCORRENTE = number(ui_.tmcurrent->text());
    k.MTENSIONE = number(ui_.tmvoltage->text());
    const int32_t force = TxtToInt(ui_.ForzaStrainGauge->text(), regional, [this](const QString& m) {
        s_.dialogs->message(m, Dialogs::Icon::Information);
    });
    // A force that does not fit the head's word keeps the last good one (never its low 16 bits).
    if (const auto refusal =
            figures::cellForceRefusal(ui_.ForzaStrainGauge->text(), regional, bench_.app.TIPOLINGUA))
        s_.dialogs->message(refusal->message(), Dialogs::Icon::Warning);
    else
        k.MAXFORZACELLE = static_cast<uint16_t>(force);
}

void HeadStorage::LeggiTestaClick() {
    link_.Tx(HeadCommand::readParameters());
    shell_.AddLogBook(QStringLiteral("Letto i parametri dalla testa di misura"));
}

void HeadStorage::ScriviTestaClick() {
    if (BottoneCalcolaClick) BottoneCalcolaClick();
    QStringList cells;
    for (int row = 1; row <= 24; ++row)
        cells << ui_.ParamTesta->cell(1, row);
    const auto built = buildParameterWrite(cells);
    if (const auto* error = std::get_if<ParameterWriteError>(&built)) {
        // A word that does not fit the head's layout would corrupt every word after it: refuse.
        shell_.ShowProgress(100, error->message(bench_.app.TIPOLINGUA), QString(), 3);
        return;
    }
    const ParameterWrite& write = std::get<ParameterWrite>(built);
    const QString command = QString::fromLatin1(write.command);
    ui_.Memo1->appendPlainText(QStringLiteral("tx: ") + command);
    link_.Tx(write.command);
    ui_.ParamTesta->setCell(1, 25, hex4(write.checksum));
    ui_.ParamTesta->setCell(2, 25, QString::number(write.checksum));
    ui_.ParamTesta->setCell(3, 25, QStringLiteral("check"));
    shell_.AddLogBook(QStringLiteral("Salva parametri sulla testa di misura ") + command);
}

void HeadStorage::KConfirmClick() {
    shell_.AddLogBook(QStringLiteral("Modifica configurazione"));
    if (BottoneCalcolaClick) BottoneCalcolaClick();
    const Presets& p = bench_.presets;
    ui_.TipoCatena->setCurrentIndex(p.PTIPOCATENA);
    ui_.TipoMolla->setCurrentIndex(p.PTIPOMOLLA);
    ui_.TipoTesta->setCurrentIndex(p.PTIPOTESTA);
    ui_.TipoBase->setCurrentIndex(p.PTIPOBASE);
}
