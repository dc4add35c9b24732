/*
 * Gathers a certificate sheet from the bench's form, the record's shown values and its history.
 * Each measurement row gets its caption in the chosen language, followed by its three shown
 * columns. The charts are derived from the history and the drone weight before the history itself
 * is moved into the sheet.
 */
#include "storage/record_sheet.h"

#include "measure/measure_captions.h"

namespace recordsheet {

double droneWeight(const RecordDisplays& shown) {
    // A weight text without a number gives 0.0 instead of failing.
    return certificate::cellNumber(shown.tpesodrone.toUtf8()).value_or(0.0);
}

certificate::Sheet sheetOf(const Bench& bench, const RecordDisplays& shown, std::vector<QByteArray> history,
                           int language) {
    const figures::Form& f = bench.form;
    certificate::Sheet s;
    s.language = language;
    if (!f.NomeFileCertificato.trimmed().isEmpty()) s.title = f.NomeFileCertificato.trimmed();
    s.company = f.tnomecertificatore;
    s.address = f.Tindirizzocertificatore;
    s.postcode = f.tcapcertificatore;
    s.phone = f.Ttelefonocertificatore;
    s.mail = f.TMailCertificatore;
    s.operatorName = f.toperatore;
    s.customerName = f.tnomcliente;
    s.customerAddress = f.tindcliente;
    s.customerPostcode = f.tcapcliente;
    s.customerPhone = f.ttelcliente;
    s.customerMail = f.tmailcliente;
    s.make = f.tmarcadrone;
    s.model = f.tmodellodrone;
    for (int row = 1; row <= measure::MeasureRows; ++row) {
        auto& out = s.measures[size_t(row)];
        out[0] = measure::measureCaption(row, language);
        for (int c = 0; c < 3; ++c)
            out[size_t(c) + 1] = shown.measures[size_t(row)][size_t(c)];
    }
    s.endurance = shown.Autonomia1;
    s.date = shown.tmisdata;
    s.time = shown.tmisora;
    s.noise = f.Rumore;
    // The charts read the history before the next line moves it into the sheet, so swapping them
    // would hand chartSeries an emptied vector.
    s.charts = certificate::chartSeries(history, droneWeight(shown));
    s.history = std::move(history);
    return s;
}

} // namespace recordsheet
