#pragma once
// The texts one conversion cycle puts on screen, one slot per grid cell, label or edit, in the
// order the cycle writes them. A slot remembers the rounded number behind its text, so a value
// that did not change at the shown precision costs neither formatting nor a widget update; the
// window moves only the changed texts into its controls.

#include <array>
#include <cstdint>
#include <QString>

#include "common/regional.h"
#include "measure/fast_fixed.h"

namespace measure {

enum class Slot : uint8_t {
    // calibration page readouts
    CalAdc1,
    CalAdc2,
    CalAdc3,
    TF1m,
    Label33,
    f4cal,
    Label11,
    Label16,
    Label24,
    Label23,
    // weighing readouts, spring angle and the force row of the calibration table
    TF3m,
    Ttara,
    tpesocrudo,
    tks,
    Trisultante,
    tpesodronemax,
    tpayloadmax,
    tangolomolle,
    CalForza1,
    CalForza2,
    CalForza3,
    CalForzaTot,
    // diagnostic table on the ADC page: rows 1, 3..10, cells 1..3 (see diagSlot)
    DiagFirst,
    DiagLast = DiagFirst + 26,
    // bench status grid, rows 0, 1, 3, 4, 5
    Status0,
    Status1,
    Status3,
    Status4,
    Status5,
    // live column of the measurement grid, rows 1..16 and 18..23 (see liveSlot)
    LiveFirst,
    LiveLast = LiveFirst + 21,
    // the large displays repeat grid texts
    DisplaySpinta,
    DisplayPot,
    DisplayVolt,
    DisplayCorrente,
    Count
};
constexpr int kSlotCount = static_cast<int>(Slot::Count);

// Where a slot's text goes: a control by its objectName and, for grids, the cell (column, row).
struct SlotTarget {
    const char* control;
    int8_t column = -1; // -1: not a grid
    int8_t row = -1;
    int8_t decimals = 0;
    const char* prefix = "";
    const char* suffix = "";
};
const SlotTarget& slotTarget(Slot slot);

// Slot of the diagnostic table cell (cell 1..3, row 1 or 3..10).
constexpr Slot diagSlot(int row, int cell) {
    const int r = row == 1 ? 0 : row - 2;
    return static_cast<Slot>(static_cast<int>(Slot::DiagFirst) + r * 3 + cell - 1);
}
// Slot of the live grid cell (1, row), row 1..16 or 18..23.
constexpr Slot liveSlot(int row) {
    const int i = row <= 16 ? row - 1 : row - 2;
    return static_cast<Slot>(static_cast<int>(Slot::LiveFirst) + i);
}

class DisplaySet {
public:
    explicit DisplaySet(const Regional& regional = Regional());

    // A new decimal separator rewrites every number.
    void setRegional(const Regional& regional);

    // The slot shows `value` with its own decimals, prefix and suffix. Only the value is kept
    // here; whether its text changed is found out when the texts are asked for, so a frame costs
    // a store per slot and a window that updates less often than frames arrive pays less.
    void number(Slot slot, double value) {
        const int i = index(slot);
        values_[i] = value;
        pending_[i / 64] |= uint64_t{1} << (i % 64);
    }
    // A fixed text.
    void text(Slot slot, const QString& text);
    // The slot repeats another slot's text (a slot written earlier in the cycle).
    void copy(Slot to, Slot from) {
        const int i = index(to);
        copyOf_[i] = static_cast<int8_t>(index(from));
        pending_[i / 64] |= uint64_t{1} << (i % 64);
    }

    const QString& text(Slot slot) const;
    bool isChanged(Slot slot) const;
    bool anyChanged() const;

    // Calls f(slot, text) for every changed slot in write order and forgets the changes.
    template <class F> void takeChanged(F&& f) {
        resolve();
        for (int w = 0; w < 2; ++w) {
            uint64_t bits = changed_[w];
            changed_[w] = 0;
            while (bits != 0) {
                const int i = w * 64 + __builtin_ctzll(bits);
                bits &= bits - 1;
                f(static_cast<Slot>(i), text(static_cast<Slot>(i)));
            }
        }
    }

    // Another writer has put its own texts into these controls (zeroing, end of test, drone
    // calculation): send every text again at the next update.
    void markAllChanged();

private:
    // What a slot shows, as one word: the rounded number (magnitude, sign, decimals) of a number
    // text, or one of two marks. Comparing words is all it costs to find a text unchanged.
    static constexpr uint64_t kEmpty = ~uint64_t{0};
    static constexpr uint64_t kText = kEmpty - 1;
    static int index(Slot s) { return static_cast<int>(s); }
    void setChanged(int i) const { changed_[i / 64] |= uint64_t{1} << (i % 64); }
    void setText(int i, const QString& text) const;
    void resolve() const;
    void resolveOther(int i) const;

    Regional regional_;
    std::array<double, kSlotCount> values_{};
    std::array<int8_t, kSlotCount> copyOf_;
    mutable uint64_t pending_[2] = {0, 0}; // values stored since the last look
    // The rest follows the values lazily.
    mutable std::array<uint64_t, kSlotCount> keys_;
    mutable std::array<QString, kSlotCount> texts_;
    mutable std::array<bool, kSlotCount> stale_{};      // the key is newer than the text
    mutable std::array<bool, kSlotCount> numberText_{}; // a number written by fixed() itself
    mutable uint64_t changed_[2] = {0, 0};
    static_assert(kSlotCount <= 128);
};

} // namespace measure
