/*
 * Writes, reads and empties a record's summary INI through shared key tables. Each table entry
 * pairs a key with a member pointer into the form or the record's displays, so write, read and
 * clear walk the same lists. write emits Progressivo and the bench configuration, then [Customer],
 * [Drone] and [Certificate]. read fills only from the sections it finds.
 */
#include "storage/record_summary.h"

#include "storage/bench_config.h"
#include "storage/record_names.h"

using figures::Form;

namespace {

const QString kCustomer = QStringLiteral("Customer");
const QString kDrone = QStringLiteral("Drone");
const QString kCertificate = QStringLiteral("Certificate");

// Binds an INI key to a QString member of the form, used as f.*field when writing, reading and
// clearing.
struct Key {
    const char* key;
    QString Form::*field;
};

const Key kCustomerKeys[] = {{"CustomerName", &Form::tnomcliente},
                             {"CustomerAddress", &Form::tindcliente},
                             {"CustomerTel", &Form::ttelcliente},
                             {"CustomerMail", &Form::tmailcliente},
                             {"CustomerCap", &Form::tcapcliente}};
// [Drone] before BattVoltage, then after it, in the order written.
const Key kDroneKeys1[] = {
    {"Brand", &Form::tmarcadrone},       {"Model", &Form::tmodellodrone},  {"Seriale", &Form::tseriale},
    {"DiaMin", &Form::tdiamin},          {"DiaEliche", &Form::tdiaeliche}, {"NumEliche", &Form::tneliche},
    {"FrameDiameter", &Form::tframedia}, {"FrameArm", &Form::tframespess}, {"BattType", &Form::tbatttype}};
// These keys are kept apart from kDroneKeys1 because BattVoltage, an integer rather than a form
// text, sits between the two groups in the written order.
const Key kDroneKeys2[] = {{"BattSpunto", &Form::tbattc},
                           {"BattSpuntoMax", &Form::tbattcmax},
                           {"BattPeso", &Form::batteryweight},
                           {"BatteryCapacity", &Form::tcapbattdrone}};

struct Table {
    const char* prefix;
    figures::GridTexts Form::*grid;
    // These are inclusive bounds, with columns from 0 to lastCol and rows from 1 to lastRow. That
    // makes 4 × 15 = 60 keys for BomDrone and 6 × 5 = 30 for each wiring table.
    int lastCol, lastRow;
};
const Table kTables[] = {{"BomDrone", &Form::BomDrone, 3, 15},
                         {"ResistenzaCavi", &Form::PerditeDrone, 5, 5},
                         {"ResistenzaConnettori", &Form::PerditeDrone1, 5, 5}};

using benchconfig::hex2;

// The texts of [Certificate] between the tables and the grid columns, in file order.
struct ShownKey {
    const char* key;
    QString RecordDisplays::*shown; // null: a form field
    QString Form::*field;
};
const ShownKey kCertificateTexts[] = {{"Data", &RecordDisplays::tmisdata, nullptr},
                                      {"Ora", &RecordDisplays::tmisora, nullptr},
                                      {"Rumorosità", nullptr, &Form::Rumore},
                                      {"Rumorosità max", nullptr, &Form::Rumore1},
                                      {"Autonomia", &RecordDisplays::Autonomia1, nullptr},
                                      {"NotaCertificato", nullptr, &Form::tmisnota},
                                      {"PesoDrone", &RecordDisplays::tpesodrone, nullptr},
                                      {"Payload", &RecordDisplays::tpayload, nullptr}};

// Returns the displays member when the entry has one and the form member otherwise, giving read
// and clear one writable reference.
QString& target(const ShownKey& k, Form& f, RecordDisplays& d) {
    return k.shown ? d.*k.shown : f.*k.field;
}

// Indexed by measure column 0..2; each key is followed by the row's hex2 text.
const char* const kMeasureKeys[] = {"LiveValue", "NominalValue", "MaxValue"};

} // namespace

namespace recordsummary {

void write(IniFile& ini, const Bench& b, const RecordDisplays& d, const QString& version,
           const Regional& regional) {
    const Form& f = b.form;
    // Progressivo goes to [Measure], which read never consults; clear empties it instead.
    ini.setValue(QStringLiteral("Measure"), QStringLiteral("Progressivo"), f.Progressivo);
    // The record travels: the web-service password stays in the bench's own configuration.
    benchconfig::write(ini, b, version, regional, false);
    for (const Key& k : kCustomerKeys)
        ini.setValue(kCustomer, QLatin1String(k.key), f.*k.field);
    for (const Key& k : kDroneKeys1)
        ini.setValue(kDrone, QLatin1String(k.key), f.*k.field);
    // Written as decimal digits of the integer cell count; read parses it back with a range check.
    ini.setValue(kDrone, QStringLiteral("BattVoltage"), QString::number(f.nvbatt));
    for (const Key& k : kDroneKeys2)
        ini.setValue(kDrone, QLatin1String(k.key), f.*k.field);
    for (const Table& t : kTables)
        for (int col = 0; col <= t.lastCol; ++col)
            for (int row = 1; row <= t.lastRow; ++row)
                ini.setValue(kCertificate, QLatin1String(t.prefix) + hex2(row) + hex2(col),
                             figures::cellOf(f.*t.grid, col, row));
    for (const ShownKey& k : kCertificateTexts)
        ini.setValue(kCertificate, QString::fromUtf8(k.key), k.shown ? d.*k.shown : f.*k.field);
    for (int row = 1; row <= RecordDisplays::MeasureRows; ++row)
        for (int c = 0; c < 3; ++c)
            ini.setValue(kCertificate, QLatin1String(kMeasureKeys[c]) + hex2(row),
                         d.measures[size_t(row)][size_t(c)]);
    // Every photo slot is written, empty names included, so a later read overwrites all of them.
    for (int row = 0; row < RecordState::Photos; ++row) {
        const Photo& p = b.record.photos[size_t(row)];
        ini.setValue(kCertificate, QStringLiteral("Pic") + hex2(row), p.name);
        ini.setValue(kCertificate, QStringLiteral("Picd") + hex2(row), p.size);
    }
}

SummaryRead read(const IniFile& ini, Bench& b, RecordDisplays& d) {
    SummaryRead found;
    const QStringList sections = ini.sectionNames();
    // Section names match regardless of letter case, so a [drone] section sets found.drone too.
    found.customer = sections.contains(kCustomer, Qt::CaseInsensitive);
    found.drone = sections.contains(kDrone, Qt::CaseInsensitive);
    found.certificate = sections.contains(kCertificate, Qt::CaseInsensitive);
    Form& f = b.form;
    // A key missing from a present section reads as an empty string, so it clears the field
    // instead of keeping the old value.
    const auto text = [&](const QString& section, const QString& key) {
        return ini.value(section, key).value_or(QString());
    };
    if (found.customer)
        for (const Key& k : kCustomerKeys)
            f.*k.field = text(kCustomer, QLatin1String(k.key));
    if (found.drone) {
        for (const Key& k : kDroneKeys1)
            f.*k.field = text(kDrone, QLatin1String(k.key));
        for (const Key& k : kDroneKeys2)
            f.*k.field = text(kDrone, QLatin1String(k.key));
        const auto cells = benchconfig::number(text(kDrone, QStringLiteral("BattVoltage")));
        // Anything but a number from 0 to 5 becomes 0: "3" gives 3, while "7" or "abc" give 0.
        f.nvbatt = cells && *cells >= 0 && *cells <= 5 ? int(*cells) : 0;
        // These two keys fill the displays, not the form, and write's own loops do not set them.
        d.tvbattdrone = text(kDrone, QStringLiteral("BatteryVoltage"));
        d.tdiamax = text(kDrone, QStringLiteral("DiaMax"));
    }
    if (found.certificate) {
        for (const Table& t : kTables)
            for (int col = 0; col <= t.lastCol; ++col)
                for (int row = 1; row <= t.lastRow; ++row)
                    figures::setCellOf(f.*t.grid, col, row,
                                       text(kCertificate, QLatin1String(t.prefix) + hex2(row) + hex2(col)));
        for (const ShownKey& k : kCertificateTexts)
            target(k, f, d) = text(kCertificate, QString::fromUtf8(k.key));
        for (int row = 1; row <= RecordDisplays::MeasureRows; ++row)
            for (int c = 0; c < 3; ++c)
                d.measures[size_t(row)][size_t(c)] =
                    text(kCertificate, QLatin1String(kMeasureKeys[c]) + hex2(row));
        for (int row = 0; row < RecordState::Photos; ++row) {
            Photo& p = b.record.photos[size_t(row)];
            // A record from elsewhere names a photo in the certificate folder, never a path.
            p.name = recordnames::photoName(text(kCertificate, QStringLiteral("Pic") + hex2(row)));
            // The size text is taken as read, while the name is cut down by photoName to a bare
            // file name or nothing.
            p.size = text(kCertificate, QStringLiteral("Picd") + hex2(row));
        }
    }
    return found;
}

void clear(Bench& b, RecordDisplays& d) {
    Form& f = b.form;
    for (const Key& k : kCustomerKeys)
        (f.*k.field).clear();
    for (const Key& k : kDroneKeys1)
        (f.*k.field).clear();
    for (const Key& k : kDroneKeys2)
        (f.*k.field).clear();
    f.nvbatt = 0;
    for (const Table& t : kTables)
        for (int col = 0; col <= t.lastCol; ++col)
            for (int row = 1; row <= t.lastRow; ++row)
                // The component names and the wiring tables' row names are the window's titles.
                if (col > 0) figures::setCellOf(f.*t.grid, col, row, QString());
    for (const ShownKey& k : kCertificateTexts)
        target(k, f, d).clear();
    // Resetting the whole struct also empties the measures and the battery voltage and diameter
    // texts that read fills.
    d = RecordDisplays{};
    f.Progressivo.clear();
    // Every photo slot returns to its default, so no photo of the previous record remains listed.
    b.record.photos = {};
}

} // namespace recordsummary
