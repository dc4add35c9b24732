#include "measure/measure_captions.h"

#include <array>

namespace measure {

namespace {
struct Caption {
    const char16_t* italian;
    const char16_t* english;
};

constexpr std::array<Caption, MeasureRows> kCaptions = {{
    {u"Tensione: [V]", u"Voltage: [V]"},
    {u"Corrente [A]", u"Current [A]"},
    {u"Potenza [W]:", u"Power [W]:"},
    {u"Energia [Wh]:", u"Energy [Wh]:"},
    {u"Capacità [mAh]:", u"Capacity [mAh]:"},
    {u"Efficienza [%]:", u"Efficiency [%]:"},
    {u"Pressione [mBar]:", u"Pressure [mBar]:"},
    {u"Temperatura:", u"Temperature [°C]:"},
    {u"Perdite cavi[W]:", u"Wires' losses[W]:"},
    {u"Perdite conn.[W]:", u"Conn.'s losses [W]:"},
    {u"Perdite centr.[W]:", u"Unit's losses [W]:"},
    {u"Perdite tot. [W]:", u"Total losses [W]:"},
    {u"Potenza spec. [W/kgf]", u"Spec.power [W/kgf]"},
    {u"Indice SK [mN/W]: ", u"SK Index [mN/W]: "},
    {u"Beccheggio [gradi]:", u"Pitch [degrees]:"},
    {u"Rollio [gradi]:", u"Roll [degrees]:"},
    {u"", u""},
    {u"Delta Forza X [kgf]:", u"Load var X [kgf]:"},
    {u"Delta Forza Y [kgf]:", u"Load var Y [kgf]:"},
    {u"Delta Forza XY [kgf]:", u"Load var XY [kgf]:"},
    {u"Direzione [gradi]:", u"Direction [gradi]:"},
    {u"Forza Z [kgf]:", u"Load Z [kgf]:"},
    {u"Spinta Z [kgf]:", u"Thrust Z [kgf]:"},
    {u"Rumorosità [dB]:", u"Noisiness [dB]:"},
}};
} // namespace

QString measureCaption(int row, int language) {
    if (row < 1 || row > MeasureRows) return QString();
    const Caption& c = kCaptions[static_cast<size_t>(row - 1)];
    return QString::fromUtf16(language == 1 ? c.english : c.italian);
}

} // namespace measure
