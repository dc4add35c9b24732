/*
 * Maps the bench's settings to and from an INI file. write and read walk the same sections and
 * keys in the same order: numeric fields of the bench alternate with runs of Form text fields
 * taken from TextKey tables, grid cells are stored one key each, and the colour scheme comes last.
 * Reading does not stop on a bad value; Reader uses a default and records the key in the
 * ConfigRead report. load decodes the file's text and reads it. save can first copy the old file
 * to ".bak", then writes the new one atomically, both readable and writable by the owner only.
 */
#include "storage/bench_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/conversions.h"

using figures::Form;

namespace {

// Section names shared by read and write, so the two stay in step.
const QString kBench = QStringLiteral("Bench");
const QString kInterface = QStringLiteral("Interface");
const QString kWarning = QStringLiteral("BenchWarning");
const QString kOperator = QStringLiteral("Operator");
const QString kServer = QStringLiteral("Server");
const QString kMeasure = QStringLiteral("Measure");
const QString kColours = QStringLiteral("Colori");
// The display scheme as chosen in the "Vista" menu.
const std::pair<const char*, uint32_t Colours::*> kColourKeys[] = {
    {"ColoreTesto", &Colours::COLORETESTO},
    {"ColoreCampiEditabili", &Colours::COLORECAMPIE},
    {"ColoreCampiNonEditabili", &Colours::COLORECAMPINE},
    {"ColoreDescrizioni", &Colours::COLOREDESCRIZIONI},
    {"ColoreSfondo", &Colours::COLORESFONDO},
};

// Text keys of [Bench] between two numeric groups, in file order.
struct TextKey {
    const char* key;
    // A pointer to a QString member of Form, so one table drives both reading and writing.
    QString Form::*field;
    // Used only when the key is absent. A key that is present but empty reads as empty.
    const char* fallback; // what a missing key reads as
};

// [Bench] from IndirizzoIp to Filtro; TipoBase, TipoCatena, TipoTesta, TipoMolla and the second
// head diameter sit between them, so the list is cut where they go.
const TextKey kBenchTexts1[] = {{"IndirizzoIp", &Form::indirizzoip, "192.168.1.10"},
                                {"Porta", &Form::porta, "10000"}};
const TextKey kBenchTexts2[] = {{"H0", &Form::H0, "150"},
                                {"H1", &Form::H1, "38"},
                                {"PesoBase", &Form::PesoBanco, "12000"},
                                {"RaggioBase", &Form::RaggioBanco, "500"}};
const TextKey kBenchTexts3[] = {{"SpessoreCatena", &Form::SpessoreCatena, "3"},
                                {"MagliaH", &Form::AltezzaMaglia, "5"},
                                {"MagliaL", &Form::lunghezzacatena, "9"},
                                {"NumeroMaglieCatena", &Form::nMaglieCatena, "9"},
                                {"PesoCatena", &Form::PesoCatena, "60"}};
const TextKey kBenchTexts4[] = {
    {"DiaTesta", &Form::DiaTesta, "300"},      {"SerialeTesta", &Form::Serialetesta, "00000001"},
    {"VersioneFw", &Form::versionefw, "00.0"}, {"DataFw", &Form::datafw, "16/12/2016"},
    {"ResTesta", &Form::tResTesta, "5.21"},    {"PesoTesta", &Form::pesotesta, "1500"}};
// Key and field names need not match: DiametroTesta3 is stored from and read into tmaxportata.
const TextKey kBenchTexts5[] = {{"ForzaSensore", &Form::ForzaStrainGauge, "10000"},
                                {"DiametroTesta3", &Form::tmaxportata, ""},
                                {"Braccio", &Form::LBraccio, "20"},
                                {"PesoBraccetti", &Form::pesobraccetti, "207"},
                                {"PesoTara", &Form::pesotara, "0"},
                                {"Compensazione", &Form::tRecupero, "1"}};
const TextKey kBenchTexts6[] = {{"Kmolle", &Form::kmolla, "50"},
                                {"DiaMollaExt", &Form::DiaMollaExt, "20"},
                                {"DiaMollaInt", &Form::DiaMollaInt, "12"},
                                {"LunghezzaMolla", &Form::Lmolla, "80"},
                                {"MaterialeMolla", &Form::tcodicemolla, ""},
                                {"LunghezzaSpirale", &Form::LunghezzaUtile, ""},
                                {"PesoMolla", &Form::PesoMolla, ""},
                                {"Filtro", &Form::sfilter, "4"}};
const TextKey kBenchCurrent[] = {{"ncu1", &Form::ncu1, "-27"}, {"ncu2", &Form::ncu2, "374"},
                                 {"tcu1", &Form::tcu1, "0"},   {"tcu2", &Form::tcu2, "6100"},
                                 {"nvo", &Form::nvo, "11168"}, {"tvo", &Form::tvo, "12100"}};
const TextKey kBenchWeights[] = {{"tpesov1", &Form::tpesov1, "0"},
                                 {"npesov1", &Form::npesov1, "0"},
                                 {"tpesov2", &Form::tpesov2, "0"},
                                 {"npesov2", &Form::npesov2, "0"}};
// write skips the Password entry unless withPassword is set. read takes it like any other key.
const TextKey kOperatorKeys[] = {{"Operatore", &Form::toperatore, ""},
                                 {"Azienda", &Form::tnomecertificatore, ""},
                                 {"Indirizzo", &Form::Tindirizzocertificatore, ""},
                                 {"Cap", &Form::tcapcertificatore, ""},
                                 {"Telefono", &Form::Ttelefonocertificatore, ""},
                                 {"Mail", &Form::TMailCertificatore, ""},
                                 {"Logo", &Form::tlogo, "Marchio.jpg"},
                                 {"Image", &Form::timmaginefiera, "FieraScreen.jpg"},
                                 {"User", &Form::User, ""},
                                 {"Password", &Form::passw, ""}};

// Table keys: row then column, two upper-case hexadecimal digits each.
QString cellKey(const char* prefix, int row, int col) {
    // For example, cellKey("Calibrazione", 12, 4) gives "Calibrazione0C04".
    return QLatin1String(prefix) + benchconfig::hex2(row) + benchconfig::hex2(col);
}

class Writer {
public:
    Writer(IniFile& ini, const Bench& b) : ini_(ini), form_(b.form) {}
    // Writer stores text only. Numbers are formatted by the caller in write.
    void text(const QString& section, const char* key, const QString& v) {
        ini_.setValue(section, QLatin1String(key), v);
    }
    template <size_t N> void texts(const QString& section, const TextKey (&keys)[N]) {
        for (const TextKey& k : keys)
            text(section, k.key, form_.*k.field);
    }

private:
    IniFile& ini_;
    const Form& form_;
};

class Reader {
public:
    Reader(const IniFile& ini, Form& form, ConfigRead& report) : ini_(ini), form_(form), report_(report) {}

    QString text(const QString& section, const char* key, const char* fallback) const {
        // A missing key gives the fallback. Missing keys are never reported as bad.
        return ini_.value(section, QLatin1String(key)).value_or(QString::fromUtf8(fallback));
    }
    template <size_t N> void texts(const QString& section, const TextKey (&keys)[N]) {
        for (const TextKey& k : keys)
            form_.*k.field = text(section, k.key, k.fallback);
    }
    // An integer in [lo, hi]; anything else is reported and reads as the default.
    int integer(const QString& section, const char* key, int fallback, int lo, int hi) {
        const auto v = ini_.value(section, QLatin1String(key));
        if (!v) return fallback;
        bool ok = false;
        // Surrounding spaces are accepted. "5.0" or an out-of-range value is reported and gives
        // the default.
        const int n = v->trimmed().toInt(&ok);
        if (ok && n >= lo && n <= hi) return n;
        bad(section, key);
        return fallback;
    }
    double real(const QString& section, const char* key, double fallback) {
        const auto v = ini_.value(section, QLatin1String(key));
        if (!v) return fallback;
        // benchconfig::number accepts a comma as the decimal separator.
        if (const auto n = benchconfig::number(*v)) return *n;
        bad(section, key);
        return fallback;
    }
    // A colour written as "$00BBGGRR".
    uint32_t colour(const QString& section, const char* key, uint32_t fallback) {
        const auto v = ini_.value(section, QLatin1String(key));
        if (!v) return fallback;
        const QString t = v->trimmed();
        bool ok = false;
        // For example, "$00FF8000" gives 0xFF8000. A text without "$", non-hex digits, or a value
        // above 0xFFFFFF is reported.
        const uint32_t c = t.startsWith(QLatin1Char('$')) ? t.mid(1).toUInt(&ok, 16) : 0;
        if (ok && c <= 0xFFFFFF) return c;
        bad(section, key);
        return fallback;
    }
    void bad(const QString& section, const char* key) {
        // Recorded as "Section/Key", for example "Bench/TipoBase".
        report_.badKeys << section + '/' + QLatin1String(key);
    }

private:
    const IniFile& ini_;
    Form& form_;
    ConfigRead& report_;
};

} // namespace

namespace benchconfig {

QString hex2(int v) {
    // At least two digits, in upper case: 10 gives "0A". Values above 255 give more digits.
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

std::optional<double> number(const QString& text) {
    QString t = text.trimmed();
    // "1,5" and "1.5" both become "1.5" before parsing, and an all-blank text gives nothing.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return std::nullopt;
    return parseDecimal(t, QLatin1Char('.'), QChar(0x1F));
}

void write(IniFile& ini, const Bench& b, const QString& version, const Regional& regional,
           bool withPassword) {
    const Form& f = b.form;
    const measure::Constants& k = b.measure.constants;
    const measure::Zeroing& z = b.measure.zeroing;
    Writer w(ini, b);
    const auto num = [](int v) { return QString::number(v); };
    // Real constants use the regional general format, and read parses them back through number.
    const auto real = [&](double v) { return general(v, regional); };

    // This key order mirrors read, so a file written here and read back lands in the same fields.
    w.text(kBench, "VersioneSoftware", version);
    w.text(kInterface, "Lingua", num(b.app.TIPOLINGUA));
    w.text(kInterface, "UnitaMisura", num(b.measure.inputs.UM));
    w.text(kInterface, "UltimaPagina", num(b.app.UltimaPagina));
    w.text(kBench, "SerialPort", num(b.app.SerialPort));
    w.texts(kBench, kBenchTexts1);
    w.text(kBench, "TipoBase", num(b.presets.PTIPOBASE));
    w.texts(kBench, kBenchTexts2);
    w.text(kBench, "TipoCatena", num(b.presets.PTIPOCATENA));
    w.texts(kBench, kBenchTexts3);
    w.text(kBench, "TipoTesta", num(b.presets.PTIPOTESTA));
    w.texts(kBench, kBenchTexts4);
    w.text(kBench, "DiametroTesta", f.DiaTesta);
    w.texts(kBench, kBenchTexts5);
    w.text(kBench, "TipoMolla", num(b.presets.PTIPOMOLLA));
    w.texts(kBench, kBenchTexts6);
    w.text(kBench, "OffsetCorrente", real(k.OFFSETCORRENTE));
    w.text(kBench, "mCorrente", real(k.MCORRENTE));
    w.text(kBench, "mtensione", real(k.MTENSIONE));
    w.texts(kBench, kBenchCurrent);
    w.text(kBench, "OffsetXbolla", real(k.XXGOFFSET));
    w.text(kBench, "OffsetYbolla", real(k.YYGOFFSET));
    w.text(kBench, "mf4", real(k.MF4));
    w.text(kBench, "n0f4", real(k.N0F4));
    w.texts(kBench, kBenchWeights);
    // Column outer, row inner: 48 calibration keys (columns 1 to 4, rows 1 to 12), then 28 alarm
    // keys (columns 0 to 3, rows 1 to 7).
    for (int col = 1; col <= 4; ++col)
        for (int row = 1; row <= 12; ++row)
            ini.setValue(kBench, cellKey("Calibrazione", row, col),
                         figures::cellOf(f.TCalibrazione, col, row));
    for (int col = 0; col <= 3; ++col)
        for (int row = 1; row <= 7; ++row)
            ini.setValue(kWarning, cellKey("Allarm", row, col), figures::cellOf(f.ALLARMPAR, col, row));
    for (const TextKey& key : kOperatorKeys)
        if (withPassword || &Form::passw != key.field) w.text(kOperator, key.key, f.*key.field);
    // OS1 to OS3 are written with two decimals. OS4 uses the general format.
    w.text(kMeasure, "OS1", fixed(z.OFFSETF1, 2, regional));
    w.text(kMeasure, "OS2", fixed(z.OFFSETF2, 2, regional));
    w.text(kMeasure, "OS3", fixed(z.OFFSETF3, 2, regional));
    w.text(kMeasure, "OS4", real(z.OFFSETF4));
    w.text(kMeasure, "UltimoCertificato", f.NomeFileCertificato);
    w.text(kMeasure, "PercorsoCertificati", f.PathFilesCertificati);
    // The service's address belongs to the bench, not to a test: summaries leave it out too.
    if (withPassword) w.text(kServer, "ServerUrl", b.app.ServerUrl);
    // The bench's own scheme; test summaries travel to other benches without it.
    if (withPassword)
        for (const auto& [key, member] : kColourKeys)
            w.text(kColours, key,
                   QStringLiteral("$%1").arg(b.colours.*member, 8, 16, QLatin1Char('0')).toUpper());
}

ConfigRead read(const IniFile& ini, Bench& b, const Regional&) {
    ConfigRead report;
    // load returns a default-constructed ConfigRead instead when the file cannot be opened.
    report.found = true;
    report.unreadableLines = ini.unreadableLines();
    Form& f = b.form;
    measure::Constants& k = b.measure.constants;
    measure::Zeroing& z = b.measure.zeroing;
    Reader r(ini, f, report);

    // A language added as a translation file has its own index; the window refuses one it lacks.
    b.app.TIPOLINGUA = static_cast<uint16_t>(r.integer(kInterface, "Lingua", 0, 0, 99));
    b.measure.inputs.UM = r.integer(kInterface, "UnitaMisura", 0, 0, 1);
    // A large page number is accepted here without a report and reset to 0 below. For example, 7
    // reads as 0.
    const int page = r.integer(kInterface, "UltimaPagina", 0, 0, 1 << 30);
    b.app.UltimaPagina = page <= 4 ? page : 0; // only the first five pages come back

    // A serial port outside 0 to 39 is reported and reads as 1.
    b.app.SerialPort = r.integer(kBench, "SerialPort", 1, 0, 39);
    r.texts(kBench, kBenchTexts1);
    b.presets.PTIPOBASE = r.integer(kBench, "TipoBase", 0, 0, 99);
    r.texts(kBench, kBenchTexts2);
    b.presets.PTIPOCATENA = r.integer(kBench, "TipoCatena", 0, 0, 99);
    r.texts(kBench, kBenchTexts3);
    b.presets.PTIPOTESTA = r.integer(kBench, "TipoTesta", 0, 0, 99);
    // The head type is copied into the form as well as the presets.
    f.TipoTesta = b.presets.PTIPOTESTA;
    r.texts(kBench, kBenchTexts4);
    // Tptesta copies pesotesta, so it must run after kBenchTexts4 has been read.
    f.Tptesta = f.pesotesta;
    r.texts(kBench, kBenchTexts5);
    b.presets.PTIPOMOLLA = r.integer(kBench, "TipoMolla", 0, 0, 99);
    r.texts(kBench, kBenchTexts6);
    k.OFFSETCORRENTE = r.real(kBench, "OffsetCorrente", -18);
    k.MCORRENTE = r.real(kBench, "mCorrente", 15.601);
    k.MTENSIONE = r.real(kBench, "mtensione", 1.083);
    r.texts(kBench, kBenchCurrent);
    k.XXGOFFSET = r.real(kBench, "OffsetXbolla", 0);
    k.YYGOFFSET = r.real(kBench, "OffsetYbolla", 0);
    k.MF4 = r.real(kBench, "mf4", 1);
    k.N0F4 = r.real(kBench, "n0f4", 0);
    r.texts(kBench, kBenchWeights);
    // A missing cell reads as an empty text. Grids have no fallbacks and no reports.
    for (int col = 1; col <= 4; ++col)
        for (int row = 1; row <= 12; ++row)
            figures::setCellOf(f.TCalibrazione, col, row,
                               ini.value(kBench, cellKey("Calibrazione", row, col)).value_or(QString()));
    for (int col = 0; col <= 3; ++col)
        for (int row = 1; row <= 7; ++row)
            figures::setCellOf(f.ALLARMPAR, col, row,
                               ini.value(kWarning, cellKey("Allarm", row, col)).value_or(QString()));
    r.texts(kOperator, kOperatorKeys);
    z.OFFSETF1 = r.real(kMeasure, "OS1", 0);
    z.OFFSETF2 = r.real(kMeasure, "OS2", 0);
    z.OFFSETF3 = r.real(kMeasure, "OS3", 0);
    z.OFFSETF4 = r.real(kMeasure, "OS4", 0);
    // Progressivo changes only when CodCliente is present.
    if (const auto code = ini.value(kMeasure, QStringLiteral("CodCliente"))) f.Progressivo = *code;
    f.NomeFileCertificato = r.text(kMeasure, "UltimoCertificato", "");
    b.app.ServerUrl = r.text(kServer, "ServerUrl", "").trimmed();
    for (const auto& [key, member] : kColourKeys)
        b.colours.*member = r.colour(kColours, key, b.colours.*member); // a summary has none
    // Runs last, so it sees the whole form as read.
    b.formToCycleInputs();
    return report;
}

QString findFile(const QString& dir, const QString& name) {
    const QDir d(dir);
    // The exact name is tried first. Then any regular or hidden file whose name differs only in
    // case, such as "BENCH.INI" for "Bench.ini". Otherwise the given name is returned even though
    // no such file exists.
    if (QFileInfo::exists(d.filePath(name))) return d.filePath(name);
    for (const QString& entry : d.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(entry);
    return d.filePath(name);
}

ConfigRead load(const QString& path, Bench& bench, const Regional& regional) {
    QFile f(path);
    // An unopenable file gives an empty report and leaves the bench untouched.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    ConfigRead report = read(IniFile::fromText(decodeText(bytes)), bench, regional);
    // A read error is added after parsing, so whatever was read still counts.
    if (f.error() != QFileDevice::NoError) report.unreadableLines << f.errorString();
    return report;
}

WriteResult save(const QString& path, const Bench& bench, const QString& version, const Regional& regional,
                 bool keepCopy) {
    // If the old file cannot be read or copied, save returns before writing, so the original stays
    // intact.
    if (keepCopy && QFileInfo::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return WriteResult::failed(QStringLiteral("%1: %2").arg(path, old.errorString()));
        if (const WriteResult copy = writeFileAtomically(path + QStringLiteral(".bak"), old.readAll(),
                                                         QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            !copy)
            return copy;
    }
    IniFile ini;
    write(ini, bench, version, regional);
    // The text is saved as UTF-8 whatever encoding load decoded.
    return writeFileAtomically(path, ini.toText().toUtf8(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace benchconfig
