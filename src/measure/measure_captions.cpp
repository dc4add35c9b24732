/*
 * Keeps one caption per row of the live grid, Italian and English side by side in a constant
 * table, and returns the one asked for by row and language. QT_TRANSLATE_NOOP only marks the
 * Italian text for the translation tools and leaves it unchanged, so the table is a plain array
 * read by index.
 */
#include "measure/measure_captions.h"

#include <array>

namespace measure {

namespace {
// The Italian texts are the captions' source texts in the translation files.
struct Caption {
    // Read as UTF-8, so accented letters such as the one in "Capacità" survive.
    const char* italian;
    const char16_t* english;
};

// Entries run in row order with no gaps: row 1 is entry 0 and row 24 is entry 23.
constexpr std::array<Caption, MeasureRows> kCaptions = {{
    {QT_TRANSLATE_NOOP("Skytorq", "Tensione: [V]"), u"Voltage: [V]"},
    {QT_TRANSLATE_NOOP("Skytorq", "Corrente [A]"), u"Current [A]"},
    {QT_TRANSLATE_NOOP("Skytorq", "Potenza [W]:"), u"Power [W]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Energia [Wh]:"), u"Energy [Wh]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Capacità [mAh]:"), u"Capacity [mAh]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Efficienza [%]:"), u"Efficiency [%]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Pressione [mBar]:"), u"Pressure [mBar]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Temperatura:"), u"Temperature [°C]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Perdite cavi[W]:"), u"Wires' losses[W]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Perdite conn.[W]:"), u"Conn.'s losses [W]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Perdite centr.[W]:"), u"Unit's losses [W]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Perdite tot. [W]:"), u"Total losses [W]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Potenza spec. [W/kgf]"), u"Spec.power [W/kgf]"},
    {QT_TRANSLATE_NOOP("Skytorq", "Indice SK [mN/W]: "), u"SK Index [mN/W]: "},
    {QT_TRANSLATE_NOOP("Skytorq", "Beccheggio [gradi]:"), u"Pitch [degrees]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Rollio [gradi]:"), u"Roll [degrees]:"},
    {"", u""},
    {QT_TRANSLATE_NOOP("Skytorq", "Delta Forza X [kgf]:"), u"Load var X [kgf]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Delta Forza Y [kgf]:"), u"Load var Y [kgf]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Delta Forza XY [kgf]:"), u"Load var XY [kgf]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Direzione [gradi]:"), u"Direction [gradi]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Forza Z [kgf]:"), u"Load Z [kgf]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Spinta Z [kgf]:"), u"Thrust Z [kgf]:"},
    {QT_TRANSLATE_NOOP("Skytorq", "Rumorosità [dB]:"), u"Noisiness [dB]:"},
}};
} // namespace

QString measureCaption(int row, int language) {
    // Rows outside 1..24 return an empty string instead of reading past the table.
    if (row < 1 || row > MeasureRows) return QString();
    const Caption& c = kCaptions[static_cast<size_t>(row - 1)];
    // Every language other than 1, not only 0, gets the Italian text.
    return language == 1 ? QString::fromUtf16(c.english) : QString::fromUtf8(c.italian);
}

} // namespace measure
