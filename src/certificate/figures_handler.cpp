#include "certificate/figures_handler.h"

#include "bench/bench_engine.h"
#include "certificate/figures.h"
#include "common/conversions.h"
#include "common/guard.h"
#include "ui/captions.h"
#include "ui/main_ui.h"

bool Figures::BottoneCalcolaClick() {
    shell_.AddLogBook(QStringLiteral("Calcolo parametri drone"));
    const Regional regional = s_.clock->regional();
    // One box for the whole calculation: every field that is not a number, by its caption, and
    // what the integer reader had to say; the steps before the first bad one take effect as ever.
    QStringList said = badNumbers ? badNumbers() : QStringList();
    const bool listed = !said.isEmpty();
    const figures::Readers read{
        [&](const QString& s) { return TxtToInt(s, regional, [&](const QString& msg) { said << msg; }); },
        [&](const QString& s) { return TxtToFloat(s, regional); }};
    std::optional<figures::Result> result;
    try {
        result = confirmSettings(bench_, regional, read);
    } catch (const ConversionError& e) {
        if (!listed) said << messageOf(e);
    }
    if (formChanged) formChanged();
    if (!said.isEmpty()) s_.dialogs->message(said.join(QLatin1Char('\n')), Dialogs::Icon::Warning);
    if (!result) return false;
    const figures::Result& r = *result;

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
        if (r.geometryMessage)
            shell_.ShowProgress(100, Captions::translated(r.geometryMessage->text),
                                Captions::translated(r.geometryMessage->text2), 3);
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
    // A bad number the check did not list (a field it does not know) is reported as ever.
    if (r.failure && !listed) throw *r.failure;
    return !r.failure;
}
