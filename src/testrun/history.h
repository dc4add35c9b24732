#pragma once
// The measurement history of the window: appending rows, deleting one, the noise fields.

#include <QString>

#include "bench/bench.h"
#include "common/services_set.h"

struct MainUi;

class History {
public:
    History(MainUi& ui, Bench& bench, const Services& services) : ui_(ui), bench_(bench), s_(services) {}

    void AddStorico(const QString& cause);
    void cancellariga1();
    void RumoreChange();
    void Rumore1Change();
    // An empty history: only the title row.
    void clear();

private:
    MainUi& ui_;
    Bench& bench_;
    Services s_;
};
