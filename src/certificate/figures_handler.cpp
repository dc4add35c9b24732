#include "certificate/figures_handler.h"

#include "bench/bench_engine.h"
#include "certificate/figures.h"
#include "common/conversions.h"
#include "ui/main_ui.h"

void Figures::BottoneCalcolaClick() {
    shell_.AddLogBook(QStringLiteral("Calcolo parametri drone"));
    const Regional regional = s_.clock->regional();
    const figures::Readers read{[&](const QString& s) {
                                    return TxtToInt(s, regional, [this](const QString& msg) {
                                        s_.dialogs->message(msg, Dialogs::Icon::Information);
                                    });
                                },
                                [&](const QString& s) { return TxtToFloat(s, regional); }};
    const figures::Result r = confirmSettings(bench_, regional, read);
    if (formChanged) formChanged();

    // What the steps carried out produced, step by step.
    const auto done = [&](int step) { return r.stepsDone >= step; };
    if (done(2)) adc_.Ttara->setText(r.Ttara);
    if (done(4)) {
        dati_.tvbattdrone->setText(r.tvbattdrone);
        dati_.tspuntobattdrone->setText(r.tspuntobattdrone);
    }
    if (done(6)) {
        frame_.content->window()->setWindowTitle(r.caption);
        frame_.StatusBar1->setPanelText(2, r.operatorPanel);
    }
    if (done(8)) dati_.rcab->setText(r.rcab);
    if (done(9)) dati_.rcab1->setText(r.rcab1);
    if (done(13)) {
        dati_.tdiamax->setText(r.tdiamax);
        left_.SKSTATUS->setCell(1, 2, r.propOnHead);
        middle_.DisAttenuazione->setVisible(r.showDisAttenuazione);
        if (r.geometryMessage && bench_.app.TIPOLINGUA <= 1) {
            const bool it = bench_.app.TIPOLINGUA == 0;
            shell_.ShowProgress(100, it ? r.geometryMessage->italian : r.geometryMessage->english,
                                it ? r.geometryMessage->italian2 : r.geometryMessage->english2, 3);
        }
    }
    if (done(14)) {
        dati_.TperditeFrame->setText(r.TperditeFrame);
        misure_.tperditaframe1->setText(r.TperditeFrame);
    }
    if (done(16))
        for (int row = 1; row <= 24; ++row) {
            const auto& p = r.param[static_cast<size_t>(row)];
            linkPage_.ParamTesta->setCell(0, row, p[0]);
            if (row <= 19) linkPage_.ParamTesta->setCell(2, row, p[2]);
        }
    if (done(17)) settings_.PesoTotaleBanco->setText(r.PesoTotaleBanco);
    if (done(18) && r.tpesodronemax) middle_.tpesodronemax->setText(*r.tpesodronemax);
    if (displaysRewritten) displaysRewritten();
    if (r.failure) throw *r.failure; // reported by the handler guard, like any bad number
}
