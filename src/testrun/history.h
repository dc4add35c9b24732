#pragma once
// The measurement history of the window: appending rows, deleting one, the noise fields.

#include <QString>

#include "bench/bench.h"
#include "common/services_set.h"

struct MiddleColumnUi;
struct MisurePageUi;

class History {
public:
    History(MiddleColumnUi& middle, MisurePageUi& misure, Bench& bench, const Services& services)
        : middle_(middle), misure_(misure), bench_(bench), s_(services) {}

    // Append a history row with this cause.
    void AddStorico(const QString& cause);
    // Delete the selected history row.
    void cancellariga1();
    // The nominal noise into the measurement grid.
    void RumoreChange();
    // The maximum noise into the measurement grid.
    void Rumore1Change();
    // An empty history: only the title row.
    void clear();

private:
    MiddleColumnUi& middle_;
    MisurePageUi& misure_;
    Bench& bench_;
    Services s_;
    bool fullTold_ = false;
};
