#include "bench/bench.h"

Bench::Bench() {
    // The channel constants of the bench as designed, until the head or a calibration says more.
    measure::Constants& k = measure.constants;
    k.MTENSIONE = 1.083;
    k.OFFSETCORRENTE = -18;
    k.MCORRENTE = 15.601;
    k.MF4 = 1;
    k.N0F4 = 0;
    formToCycleInputs();
}

void Bench::formToCycleInputs() {
    measure::FieldTexts& t = measure.inputs.texts;
    t.tRecupero = form.tRecupero;
    t.kmolla = form.kmolla;
    t.Tptesta = form.Tptesta;
    t.LBraccio = form.LBraccio;
    t.RaggioBanco = form.RaggioBanco;
    t.Lmolla = form.Lmolla;
    t.lunghezzacatena = form.lunghezzacatena;
    measure.inputs.TipoTesta = form.TipoTesta;
}
