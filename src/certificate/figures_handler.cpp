#include "certificate/figures_handler.h"

#include "certificate/figures.h"
#include "common/conversions.h"
#include "ui/main_ui.h"

namespace {
figures::GridTexts gridTexts(const StringGrid& g) {
    figures::GridTexts t(static_cast<size_t>(g.colCount()));
    for (int c = 0; c < g.colCount(); ++c)
        for (int r = 0; r < g.rowCount(); ++r)
            t[static_cast<size_t>(c)] << g.cell(c, r);
    return t;
}
} // namespace

void Figures::BottoneCalcolaClick() {
    shell_.AddLogBook(QStringLiteral("Calcolo parametri drone"));
    if (TestaParametriMisure) TestaParametriMisure();

    const Regional regional = s_.clock->regional();
    figures::Inputs in;
    in.pesotesta = ui_.pesotesta->text();
    in.sfilter = ui_.sfilter->text();
    in.language = bench_.app.TIPOLINGUA;
    in.tcapbattdrone = ui_.tcapbattdrone->text();
    in.tbattc = ui_.tbattc->text();
    in.tResTesta = ui_.tResTesta->text();
    in.nvbatt = ui_.nvbatt->currentIndex();
    in.tnomecertificatore = ui_.tnomecertificatore->text();
    in.Ttelefonocertificatore = ui_.Ttelefonocertificatore->text();
    in.TMailCertificatore = ui_.TMailCertificatore->text();
    in.toperatore = ui_.toperatore->text();
    in.ALLARMPAR = gridTexts(*ui_.ALLARMPAR);
    in.PerditeDrone = gridTexts(*ui_.PerditeDrone);
    in.PerditeDrone1 = gridTexts(*ui_.PerditeDrone1);
    in.DiaTesta = ui_.DiaTesta->text();
    in.tneliche = ui_.tneliche->text();
    in.tdiamin = ui_.tdiamin->text();
    in.tdiaeliche = ui_.tdiaeliche->text();
    in.tframespess = ui_.tframespess->text();
    in.TCalibrazione = gridTexts(*ui_.TCalibrazione);
    in.ForzaStrainGauge = ui_.ForzaStrainGauge->text();
    in.tmaxportata = ui_.tmaxportata->text();
    in.tn0current = ui_.tn0current->text();
    in.tmcurrent = ui_.tmcurrent->text();
    in.tmvoltage = ui_.tmvoltage->text();
    in.pesobraccetti = ui_.pesobraccetti->text();
    in.LBraccio = ui_.LBraccio->text();
    in.tmfv = ui_.tmfv->text();
    in.tn0fv = ui_.tn0fv->text();
    in.tRecupero = ui_.tRecupero->text();
    in.pesotara = ui_.pesotara->text();
    in.PesoBanco = ui_.PesoBanco->text();
    in.PesoMolla = ui_.PesoMolla->text();
    in.PesoCatena = ui_.PesoCatena->text();
    in.TipoTesta = ui_.TipoTesta->currentIndex();
    const measure::MeasureState& m = bench_.measure;
    in.VPESO = m.zeroing.VPESO;
    in.OFFSTRAIN1 = m.constants.OFFSTRAIN1;
    in.OFFSTRAIN2 = m.constants.OFFSTRAIN2;
    in.OFFSTRAIN3 = m.constants.OFFSTRAIN3;
    in.MAXFORZACELLE = m.constants.MAXFORZACELLE;
    for (int row = 1; row <= 24; ++row)
        in.paramHex[static_cast<size_t>(row)] = ui_.ParamTesta->cell(1, row);

    const figures::Readers read{[&](const QString& s) {
                                    return TxtToInt(s, regional, [this](const QString& msg) {
                                        s_.dialogs->message(msg, Dialogs::Icon::Information);
                                    });
                                },
                                [&](const QString& s) { return TxtToFloat(s, regional); }};
    const figures::Result r = figures::calculate(in, read, regional);

    // What the steps carried out produced, step by step.
    const auto done = [&](int step) { return r.stepsDone >= step; };
    measure::MeasureState& ms = bench_.measure;
    if (done(2)) {
        ms.zeroing.VTESTA = r.VTESTA;
        ms.zeroing.VTARA = r.VTARA;
        ui_.pesotara->setText(r.pesotara);
        ui_.Ttara->setText(r.Ttara);
        ui_.Tptesta->setText(r.Tptesta);
    }
    if (done(3)) bench_.channels.FILTER = r.FILTER;
    if (done(4)) {
        ui_.tvbattdrone->setText(r.tvbattdrone);
        ui_.tspuntobattdrone->setText(r.tspuntobattdrone);
    }
    if (done(5)) ms.limits = r.limits;
    if (done(6)) {
        ui_.content->window()->setWindowTitle(r.caption);
        ui_.StatusBar1->setPanelText(2, r.operatorPanel);
    }
    if (done(7)) ms.constants.RESTESTA = r.RESTESTA;
    if (done(8)) {
        for (int row = 1; row <= 5; ++row)
            ui_.PerditeDrone->setCell(5, row, r.cableR[static_cast<size_t>(row)]);
        ms.constants.RESCAVI = r.RESCAVI;
        ui_.rcab->setText(r.rcab);
    }
    if (done(9)) {
        for (int row = 1; row <= 5; ++row)
            ui_.PerditeDrone1->setCell(5, row, r.connectorR[static_cast<size_t>(row)]);
        ms.constants.RESCONN = r.RESCONN;
        ui_.rcab1->setText(r.rcab1);
    }
    if (done(13)) {
        ui_.tdiamax->setText(r.tdiamax);
        ms.constants.ATTTESTA = r.ATTTESTA;
        ui_.SKSTATUS->setCell(1, 2, r.propOnHead);
        ui_.DisAttenuazione->setVisible(r.showDisAttenuazione);
        if (r.geometryMessage && bench_.app.TIPOLINGUA <= 1) {
            const bool it = bench_.app.TIPOLINGUA == 0;
            shell_.ShowProgress(100, it ? r.geometryMessage->italian : r.geometryMessage->english,
                                it ? r.geometryMessage->italian2 : r.geometryMessage->english2, 3);
        }
    }
    if (done(14)) {
        ui_.TperditeFrame->setText(r.TperditeFrame);
        ui_.tperditaframe1->setText(r.TperditeFrame);
    }
    if (done(15))
        for (const auto& cell : r.alarmCells)
            ui_.ALLARMPAR->setCell(cell.col, cell.row, cell.text);
    if (done(16)) {
        for (int row = 1; row <= 24; ++row) {
            const auto& p = r.param[static_cast<size_t>(row)];
            ui_.ParamTesta->setCell(0, row, p[0]);
            if (row <= 19) {
                ui_.ParamTesta->setCell(1, row, p[1]);
                ui_.ParamTesta->setCell(2, row, p[2]);
            } else if (!p[1].isEmpty()) {
                ui_.ParamTesta->setCell(1, row, p[1]);
            }
        }
    }
    if (done(17)) ui_.PesoTotaleBanco->setText(r.PesoTotaleBanco);
    if (done(18) && r.tpesodronemax) ui_.tpesodronemax->setText(*r.tpesodronemax);
    if (displaysRewritten) displaysRewritten();
    if (r.failure) throw *r.failure; // reported by the handler guard, like any bad number
}
