/*
 * Keeps the per-cell text and background tables the live grid paints from, and lists the controls
 * a colour scheme paints. ColoreRiga recolours one row across columns 0 to 3 from a state code
 * while a test runs, and tells the caller whether to repaint. resetCellColours stores the two
 * system colours that alternatingColour reads and refills rows 0 to 26. colourText formats a
 * colour for the scheme fields, and schemeControls groups the control-name tables into one
 * SchemeControls built on first use.
 */
#include "measure/grid_colours.h"

namespace measure {

bool ColoreRiga(CellColours& c, int row, uint8_t state, bool testActive, uint32_t COLORETESTO) {
    if (!testActive) return false;
    // Rows outside 0 to 40 leave the tables untouched and return false, as does any call made
    // while no test is active.
    if (row < 0 || row > 40) return false;
    uint32_t text, background;
    // Computed before the switch because states 0, 2 and 3 keep the row's alternating background;
    // row 5, for example, gets formColour.
    const uint32_t alternating = alternatingColour(c, row);
    switch (state) {
    case 0:
        text = COLORETESTO, background = alternating;
        break;
    case 1:
        // State 1 ignores the alternating colour: every cell of the row becomes kBlack text on
        // kRed, whatever the row's parity.
        text = kBlack, background = kRed;
        break;
    case 2:
        text = kGreen, background = alternating;
        break;
    case 3:
        text = kRed, background = alternating;
        break;
    case 4:
        // State 4 also sets both colours: red text on blue.
        text = kRed, background = kBlue;
        break;
    default:
        return false; // other states leave the row as it is
    }
    bool changed = false;
    for (int col = 0; col <= 3; ++col) {
        // True if any of the four cells differed before it was overwritten. Writing the same
        // colours again, such as repeating state 2 on a row that is already green, returns false,
        // so the grid is not repainted.
        changed |= c.COLORETESTOCELLA[col][row] != text || c.COLORESFONDOCELLA[col][row] != background;
        c.COLORETESTOCELLA[col][row] = text;
        c.COLORESFONDOCELLA[col][row] = background;
    }
    return changed;
}

void resetCellColours(CellColours& c, uint32_t textColour, uint32_t windowColour, uint32_t formColour) {
    // The two system colours are stored first because alternatingColour reads them from c in the
    // loop below and in later ColoreRiga calls.
    c.windowColour = windowColour;
    c.formColour = formColour;
    for (int col = 0; col <= 3; ++col) {
        // Only rows 0 to 26 are reset; rows beyond them keep the colours they held.
        for (int row = 0; row <= 26; ++row) {
            c.COLORESFONDOCELLA[col][row] = alternatingColour(c, row);
            c.COLORETESTOCELLA[col][row] = textColour;
        }
    }
}

QString colourText(uint32_t colour) {
    // arg with base 16 gives lower-case digits padded with '0' to 8 places, and toUpper makes them
    // upper-case: 0x0000FF becomes "$000000FF".
    return QLatin1Char('$') + QStringLiteral("%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

namespace {

// Each table lists objectNames in the order the scheme applies them; schemeControls exposes them
// as spans.
constexpr const char* kBackground[] = {"PannelloDatiCertificato", "Panel9"};
constexpr const char* kReadOnly[] = {"tmisora1",
                                     "Tmisdata1",
                                     "tdiamax",
                                     "TperditeFrame",
                                     "tvbattdrone",
                                     "tspuntobattdrone",
                                     "tpesodrone",
                                     "tpayload",
                                     "tpesodronemax",
                                     "tpayloadmax",
                                     "Progressivo",
                                     "NomeFileCertificato",
                                     "PathFilesCertificati",
                                     "PesoTotaleBanco",
                                     "tmisdata",
                                     "tmisora",
                                     "tperditaframe1",
                                     "Autonomia1",
                                     "Gstorico",
                                     "Serialetesta",
                                     "versionefw",
                                     "datafw"};
// tneliche is listed here and gets the editable background, but SchemeControls::noTextColour keeps
// it out of the text colour.
constexpr const char* kEditable[] = {"SerialChannel",
                                     "tnomcliente",
                                     "tindcliente",
                                     "ttelcliente",
                                     "tmailcliente",
                                     "tcapcliente",
                                     "tmarcadrone",
                                     "tmodellodrone",
                                     "tseriale",
                                     "tdiamin",
                                     "tdiaeliche",
                                     "tframedia",
                                     "tframespess",
                                     "tbatttype",
                                     "nvbatt",
                                     "tbattc",
                                     "tbattcmax",
                                     "batteryweight",
                                     "tcapbattdrone",
                                     "tneliche",
                                     "rcab",
                                     "rcab1",
                                     "Rumore",
                                     "Rumore1",
                                     "tmisnota",
                                     "Firmware1",
                                     "TipoTesta",
                                     "DiaTesta",
                                     "pesotesta",
                                     "pesotara",
                                     "pesobraccetti",
                                     "tResTesta",
                                     "ForzaStrainGauge",
                                     "tmaxportata",
                                     "TipoBase",
                                     "LBraccio",
                                     "H0",
                                     "H1",
                                     "PesoBanco",
                                     "RaggioBanco",
                                     "PesoCatena",
                                     "PesoMolla",
                                     "TipoMolla",
                                     "DiaMollaExt",
                                     "DiaMollaInt",
                                     "Lmolla",
                                     "kmolla",
                                     "LunghezzaUtile",
                                     "tcodicemolla",
                                     "TipoCatena",
                                     "SpessoreCatena",
                                     "nMaglieCatena",
                                     "AltezzaMaglia",
                                     "lunghezzacatena",
                                     "indirizzoip",
                                     "porta",
                                     "toperatore",
                                     "tnomecertificatore",
                                     "Tindirizzocertificatore",
                                     "tcapcertificatore",
                                     "Ttelefonocertificatore",
                                     "TMailCertificatore",
                                     "User",
                                     "passw",
                                     "tlogo",
                                     "timmaginefiera",
                                     "Bipenable",
                                     "sfilter",
                                     "KConfirm",
                                     "rxanswer"};
constexpr const char* kTextExtra[] = {"SKSTATUS", "ListaFoto", "StatoMacchina", "bconnetti",
                                      "lsha1",    "lsha2",     "lsha3"};
constexpr const char* kCharts[] = {"Chart1", "Chart2", "Chart3"};
constexpr const char* kDescriptionGroups[] = {"GruppoCliente", "GruppoDrone", "GruppoAccessoriDrone"};
constexpr const char* kDescriptionLabels[] = {
    "UMN26", "UMN27", "UMN28", "UMN29", "UMN30", "UMN31", "UMN32",   "UMN33",   "UMN34",
    "UMN35", "UMN36", "UMN37", "UMN38", "UMN39", "UMN42", "Label31", "Label32", "lperditeframe"};
constexpr const char* kTextGrids[] = {"ALLARMPAR", "BomDrone", "PerditeDrone", "PerditeDrone1"};

} // namespace

const SchemeControls& schemeControls() {
    // A function-local static built on the first call. Its spans point into the namespace-scope
    // constexpr arrays, which live for the whole program, so the returned reference and its spans
    // stay valid.
    static const SchemeControls controls{kBackground, kReadOnly,          kEditable,          kTextExtra,
                                         kCharts,     kDescriptionGroups, kDescriptionLabels, kTextGrids};
    return controls;
}

} // namespace measure
