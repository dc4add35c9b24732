#pragma once
// Colours of the live grid: row states during a test, the per-cell colour tables the grid draws
// with, the freeze buttons, and the pure part of applying the five-colour scheme.

#include <array>
#include <cstdint>
#include <QString>
#include <span>

#include "measure/measure_state.h"

namespace measure {

// $00BBGGRR values of the states' fixed colours.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x008000;
constexpr uint32_t kBlue = 0xFF0000;

// Row states: 0 normal, 1 alarm (black on red), 2 green text, 3 red text, 4 red on blue.
// Acts only while a test runs; true when the grid is to be repainted (any change of its colours).
bool ColoreRiga(CellColours& c, int row, uint8_t state, bool testActive, uint32_t COLORETESTO);

// Even rows take the window colour, odd rows the form colour.
inline uint32_t alternatingColour(const CellColours& c, int row) {
    return row % 2 == 0 ? c.windowColour : c.formColour;
}

// What SKMEASURESDrawCell paints a cell with.
struct CellPaint {
    uint32_t text = 0;
    uint32_t background = 0;
};
inline CellPaint cellPaint(const CellColours& c, int column, int row) {
    return {c.COLORETESTOCELLA[column][row], c.COLORESFONDOCELLA[column][row]};
}

// Last step of applying a scheme: every cell of columns 0..3, rows 0..26 back to the text colour
// on the alternating background. The system colours are those of the current palette.
void resetCellColours(CellColours& c, uint32_t textColour, uint32_t windowColour, uint32_t formColour);

// A colour as the scheme fields show it: "$" and 8 upper-case hexadecimal digits.
QString colourText(uint32_t colour);

// Live column into another column, rows 1..23 (any grid with cell(column, row) and setCell).
template <class Grid> void copyLiveColumn(Grid& g, int toColumn) {
    for (int row = 1; row <= 23; ++row)
        g.setCell(toColumn, row, g.cell(1, row));
}
template <class Grid> void frz1Click(Grid& SKMEASURES) {
    SKMEASURES.setCell(2, 0, QStringLiteral("FREEZE 1"));
    copyLiveColumn(SKMEASURES, 2);
}
template <class Grid> void frz2Click(Grid& SKMEASURES) {
    SKMEASURES.setCell(3, 0, QStringLiteral("FREEZE 2"));
    copyLiveColumn(SKMEASURES, 3);
}
// Clean: the headers stay as they are.
template <class Grid> void frz3Click(Grid& SKMEASURES) {
    for (int row = 1; row <= 23; ++row) {
        SKMEASURES.setCell(2, row, QString());
        SKMEASURES.setCell(3, row, QString());
    }
}

// Controls that applying the scheme (ColoreMisure) paints, by objectName, in its order. The
// window looks them up once. Besides these, the main window itself takes the background colour.
struct SchemeControls {
    std::span<const char* const> background; // background colour
    std::span<const char* const> readOnly;   // read-only colour as background (computed fields)
    std::span<const char* const> editable;   // editable colour as background (operator's fields)
    // Text colour as font colour: readOnly and editable except `tneliche`, then these, then a text
    // font of each chart.
    std::span<const char* const> textExtra;
    std::span<const char* const> charts;
    // Description colour: the caption of every labelled edit among readOnly and editable (lists,
    // check boxes, buttons, panels, grids and plain edits have none), and the font of these.
    std::span<const char* const> descriptionGroups;
    std::span<const char* const> descriptionLabels;
    std::span<const char* const> textGrids; // COLORETESTO as font colour
    const char* noTextColour = "tneliche";
};
const SchemeControls& schemeControls();

} // namespace measure
