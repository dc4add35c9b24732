#pragma once
// The measurement history of the window: appending rows, deleting one, the noise fields.

#include <QCoreApplication>
#include <QString>

#include "bench/bench.h"
#include "common/services_set.h"
#include "storage/history_journal.h"

struct MiddleColumnUi;
struct MisurePageUi;

class History {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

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

    // The journal (storage/history_journal.h): a test's rows also go to Skytorq.journal in the
    // working folder until they are saved or the program exits cleanly.
    // An empty history for a new test, its rows journaled from now on.
    void clearForTest();
    // The rows are safe (saved, replaced by a record, or the program ends cleanly): the journal goes.
    void dropJournal();
    // At start-up: a journal left behind is offered back. True when its rows were restored.
    bool offerRecovery();

private:
    MiddleColumnUi& middle_;
    MisurePageUi& misure_;
    Bench& bench_;
    Services s_;
    bool fullTold_ = false;
    bool journalTold_ = false;
    JournalWriter journal_;
};
