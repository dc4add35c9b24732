/*
 * Holds, for every slot in write order, the last number or text, and builds texts only when asked.
 * number() and copy() just record the value and set a pending bit. resolve() turns pending values
 * into keys packing rounded magnitude, sign and decimals, and sets a changed bit wherever the key
 * moved. text() rebuilds a stale text from its key, and takeChanged() hands the changed slots
 * over. Fixed texts, and numbers the quick path refuses, are held as whole strings under the mark
 * kText.
 */
#include "measure/display_set.h"

#include <cstring>

#include "common/conversions.h"

namespace measure {

namespace {

// Rows of the diagnostic table in diagSlot's order; rows 6 and up get one decimal.
constexpr int kDiagRows[] = {1, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kLiveRows[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23};
// Paired by index with kLiveRows, which skips row 17 as liveSlot does: row 9 is index 8 and gets 3
// decimals.
constexpr int kLiveDecimals[] = {1, 1, 0, 0, 0, 0, 1, 1, 3, 3, 3, 3, 0, 0, 0, 0, 2, 2, 2, 0, 2, 2};

std::array<SlotTarget, kSlotCount> buildTargets() {
    std::array<SlotTarget, kSlotCount> t{};
    // Keys keep decimals in two bits, so no target may ask for more than 3.
    auto at = [&t](Slot s) -> SlotTarget& { return t[static_cast<int>(s)]; };
    at(Slot::CalAdc1) = {"TCalibrazione", 1, 1};
    at(Slot::CalAdc2) = {"TCalibrazione", 2, 1};
    at(Slot::CalAdc3) = {"TCalibrazione", 3, 1};
    at(Slot::TF1m) = {"TF1m"};
    at(Slot::Label33) = {"Label33", -1, -1, 0, "", " = "};
    at(Slot::f4cal) = {"f4cal"};
    at(Slot::Label11) = {"Label11", -1, -1, 0, "", " = "};
    at(Slot::Label16) = {"Label16", -1, -1, 0, "x(", " -"};
    at(Slot::Label24) = {"Label24", -1, -1, 0, "x("};
    at(Slot::Label23) = {"Label23", -1, -1, 0, "", " = "};
    at(Slot::TF3m) = {"TF3m"};
    at(Slot::Ttara) = {"Ttara"};
    at(Slot::tpesocrudo) = {"tpesocrudo"};
    at(Slot::tks) = {"tks"};
    at(Slot::Trisultante) = {"Trisultante"};
    at(Slot::tpesodronemax) = {"tpesodronemax"};
    at(Slot::tpayloadmax) = {"tpayloadmax"};
    at(Slot::tangolomolle) = {"tangolomolle"};
    for (int c = 1; c <= 4; ++c)
        t[static_cast<int>(Slot::CalForza1) + c - 1] = {"TCalibrazione", static_cast<int8_t>(c), 12};
    for (int r = 0; r < 9; ++r)
        for (int c = 1; c <= 3; ++c)
            t[static_cast<int>(Slot::DiagFirst) + r * 3 + c - 1] = {
                "SKMEASURES1", static_cast<int8_t>(c), static_cast<int8_t>(kDiagRows[r]),
                static_cast<int8_t>(kDiagRows[r] >= 6 ? 1 : 0)};
    at(Slot::Status0) = {"SKSTATUS", 1, 0, 2};
    at(Slot::Status1) = {"SKSTATUS", 1, 1, 0};
    at(Slot::Status3) = {"SKSTATUS", 1, 3, 2};
    at(Slot::Status4) = {"SKSTATUS", 1, 4, 0};
    at(Slot::Status5) = {"SKSTATUS", 1, 5, 1};
    for (int i = 0; i < 22; ++i)
        t[static_cast<int>(Slot::LiveFirst) + i] = {"SKMEASURES", 1, static_cast<int8_t>(kLiveRows[i]),
                                                    static_cast<int8_t>(kLiveDecimals[i])};
    at(Slot::DisplaySpinta) = {"DisplaySpinta"};
    at(Slot::DisplayPot) = {"DisplayPot"};
    at(Slot::DisplayVolt) = {"DisplayVolt"};
    at(Slot::DisplayCorrente) = {"DisplayCorrente"};
    return t;
}

const std::array<SlotTarget, kSlotCount> kTargets = buildTargets();

bool sameText(const QString& a, const QString& b) {
    // Strings sharing one buffer are equal without comparing characters.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

const SlotTarget& slotTarget(Slot slot) {
    return kTargets[static_cast<int>(slot)];
}

DisplaySet::DisplaySet(const Regional& regional) : regional_(regional) {
    // kEmpty marks a slot never written, and −1 means the slot is not a copy.
    keys_.fill(kEmpty);
    copyOf_.fill(-1);
}

void DisplaySet::setRegional(const Regional& regional) {
    const bool separatorChanged = regional.decimal != regional_.decimal;
    // Pending values are resolved with the old separator first, so the loop below sees current
    // keys and numberText_ marks.
    resolve();
    regional_ = regional;
    if (!separatorChanged) return;
    for (int i = 0; i < kSlotCount; ++i) {
        if (keys_[i] == kText) {
            // A number the quick path left to fixed() (infinite, huge) is written again.
            if (numberText_[i]) pending_[i / 64] |= uint64_t{1} << (i % 64);
        } else if (keys_[i] != kEmpty) {
            // Quick-path numbers and copies of them keep their key; text() rebuilds them with the
            // new separator.
            stale_[i] = true;
            setChanged(i);
        }
    }
}

void DisplaySet::resolve() const {
    for (int w = 0; w < 2; ++w) {
        uint64_t bits = pending_[w];
        pending_[w] = 0;
        while (bits != 0) {
            const int i = w * 64 + __builtin_ctzll(bits);
            // Lowest bit first, so slots resolve in write order and a copy's earlier source
            // already has its key.
            bits &= bits - 1;
            const int decimals = kTargets[i].decimals;
            FixedDigits digits;
            if (copyOf_[i] < 0 && quickFixedDigits(values_[i], decimals, digits)) {
                // For example, −12.34 with 1 decimal gives magnitude 123, sign 1 and decimals 1,
                // so the key is 989. Magnitudes stay below 2^60, so a key never equals kEmpty or
                // kText.
                const uint64_t k =
                    digits.magnitude << 3 | uint64_t{digits.negative} << 2 | static_cast<uint64_t>(decimals);
                // Whether a live value moved at the shown precision is as good as random from
                // frame to frame: decide without a branch.
                const bool differs = k != keys_[i];
                keys_[i] = k;
                // The OR keeps a text not yet rebuilt marked stale when a later value rounds back
                // to the same key.
                stale_[i] = stale_[i] | differs;
                changed_[w] |= uint64_t{differs} << (i % 64);
            } else {
                resolveOther(i);
            }
        }
    }
}

// Copies, and values the quick path does not take.
void DisplaySet::resolveOther(int i) const {
    const int from = copyOf_[i];
    if (from >= 0) {
        // Copies are plain grid texts, their sources come earlier: the same number, or text.
        if (keys_[from] == kEmpty) return;
        if (keys_[from] == kText) {
            if (keys_[i] != kText || !sameText(texts_[i], texts_[from])) setText(i, texts_[from]);
            return;
        }
        if (keys_[i] == keys_[from]) return;
        // The copy takes the source's key, and text() rebuilds it with the copy's own prefix and
        // suffix.
        keys_[i] = keys_[from];
        stale_[i] = true;
        setChanged(i);
        return;
    }
    // Infinite, not a number or huge: fixed() itself writes it.
    const SlotTarget& target = kTargets[i];
    const QString t = QLatin1String(target.prefix) + fixed(values_[i], target.decimals, regional_) +
                      QLatin1String(target.suffix);
    if (keys_[i] == kText && sameText(texts_[i], t)) return;
    setText(i, t);
    // Set after setText, which clears it, so setRegional can requeue this slot.
    numberText_[i] = true;
}

void DisplaySet::setText(int i, const QString& text) const {
    keys_[i] = kText;
    numberText_[i] = false;
    texts_[i] = text;
    stale_[i] = false;
    setChanged(i);
}

void DisplaySet::text(Slot slot, const QString& text) {
    const int i = index(slot);
    pending_[i / 64] &= ~(uint64_t{1} << (i % 64)); // a value stored earlier is overwritten
    copyOf_[i] = -1;
    if (keys_[i] == kText && sameText(texts_[i], text)) return;
    setText(i, text);
}

bool DisplaySet::isChanged(Slot slot) const {
    resolve();
    return (changed_[index(slot) / 64] >> (index(slot) % 64)) & 1u;
}

bool DisplaySet::anyChanged() const {
    resolve();
    return (changed_[0] | changed_[1]) != 0;
}

const QString& DisplaySet::text(Slot slot) const {
    const int i = index(slot);
    // Resolving handles every pending slot, not only this one.
    if ((pending_[i / 64] >> (i % 64)) & 1u) resolve();
    if (stale_[i]) {
        const uint64_t k = keys_[i];
        // Unpacks the key written in resolve(): magnitude above bit 3, sign at bit 2, decimals in
        // the low two bits.
        const FixedDigits digits{k >> 3, ((k >> 2) & 1u) != 0};
        const int decimals = static_cast<int>(k & 3u);
        const SlotTarget& target = kTargets[i];
        char16_t buffer[48];
        int len = 0;
        for (const char* p = target.prefix; *p; ++p)
            buffer[len++] = static_cast<char16_t>(*p);
        len += writeFixed(digits, decimals, regional_.decimal, buffer + len);
        for (const char* p = target.suffix; *p; ++p)
            buffer[len++] = static_cast<char16_t>(*p);
        // Into the old text's buffer, unless a control still shares it.
        QString& t = texts_[i];
        if (t.size() != len) t.resize(len);
        std::memcpy(t.data(), buffer, static_cast<size_t>(len) * sizeof(char16_t));
        stale_[i] = false;
    }
    return texts_[i];
}

void DisplaySet::markAllChanged() {
    // Resolves first so that values stored since the last look have keys before being marked;
    // slots never written are skipped.
    resolve();
    for (int i = 0; i < kSlotCount; ++i)
        if (keys_[i] != kEmpty) setChanged(i);
}

} // namespace measure
