/*
 * Tests a DisplaySet that turns numbers into texts at each slot's precision and keeps the slots
 * whose text changed until they are taken. Each test writes through number, text or copy, then
 * drains the pending changes with take, so a later take sees only newer changes. The tests cover
 * writes that round to the same text, the order changes come out in, label signs, regional
 * separators, markAllChanged and copies. The last test checks that the slotTarget table gives each
 * slot its own control, column and row.
 */
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "measure/display_set.h"
#include "support/qt_print.h"

using namespace measure;

namespace {

// Gathers every (slot, text) pair that takeChanged passes to the callback, in the order it passes
// them, and leaves nothing pending.
std::vector<std::pair<Slot, QString>> take(DisplaySet& d) {
    std::vector<std::pair<Slot, QString>> out;
    d.takeChanged([&](Slot s, const QString& t) { out.emplace_back(s, t); });
    return out;
}

TEST(DisplaySet, ReportsATextOnlyWhenItChangesAtTheShownPrecision) {
    DisplaySet d;
    // 12.345 at one decimal gives "12.3", the first change queued for this slot.
    d.number(liveSlot(1), 12.345); // one decimal
    ASSERT_EQ(take(d), (std::vector<std::pair<Slot, QString>>{{liveSlot(1), QStringLiteral("12.3")}}));

    d.number(liveSlot(1), 12.3449); // same text
    // 12.26 also rounds to "12.3" at one decimal, so like 12.3449 it queues nothing.
    d.number(liveSlot(1), 12.26);   // rounds to the same text
    EXPECT_TRUE(take(d).empty());

    d.number(liveSlot(1), 12.35); // 12.3499999... in binary
    EXPECT_TRUE(take(d).empty());
    d.number(liveSlot(1), 12.36);
    EXPECT_EQ(d.text(liveSlot(1)), QStringLiteral("12.4"));
    EXPECT_EQ(take(d).size(), 1u);
}

TEST(DisplaySet, HandsOverChangesInWriteOrder) {
    DisplaySet d;
    d.number(liveSlot(23), -1.5);
    d.number(Slot::CalAdc1, 5);
    d.number(diagSlot(10, 3), 2);
    const auto changes = take(d);
    // The writes went liveSlot(23), CalAdc1, diagSlot(10, 3), yet the changes come out CalAdc1,
    // diagSlot(10, 3), liveSlot(23).
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].first, Slot::CalAdc1);
    EXPECT_EQ(changes[1].first, diagSlot(10, 3));
    EXPECT_EQ(changes[2].first, liveSlot(23));
}

TEST(DisplaySet, LabelsCarryTheirEquationSigns) {
    // Labels add fixed text around the whole number: Label16 gets "x(" before and " -" after,
    // Label24 gets "x(" only, and Label11 gets " = " after.
    DisplaySet d(Regional::italian());
    d.number(Slot::Label16, 123.4);
    d.number(Slot::Label24, -7);
    d.number(Slot::Label11, 1500.2);
    EXPECT_EQ(d.text(Slot::Label16), QStringLiteral("x(123 -"));
    EXPECT_EQ(d.text(Slot::Label24), QStringLiteral("x(-7"));
    EXPECT_EQ(d.text(Slot::Label11), QStringLiteral("1500 = "));
}

TEST(DisplaySet, ValuesBeyondTheQuickRangeStillShow) {
    DisplaySet d;
    d.number(diagSlot(8, 1), std::numeric_limits<double>::infinity());
    EXPECT_EQ(d.text(diagSlot(8, 1)), QStringLiteral("inf"));
    d.number(diagSlot(8, 1), 2.25);
    // 2.25 is an exact binary tie, and at one decimal it rounds away from zero to "2.3".
    EXPECT_EQ(d.text(diagSlot(8, 1)), QStringLiteral("2.3"));
}

TEST(DisplaySet, MarkAllChangedSendsEveryWrittenTextAgain) {
    DisplaySet d;
    d.number(liveSlot(4), 3);
    d.text(Slot::tpesodronemax, QStringLiteral("1000"));
    take(d);
    // Queues again each slot written so far: tpesodronemax before liveSlot(4).
    d.markAllChanged();
    const auto changes = take(d);
    ASSERT_EQ(changes.size(), 2u); // slots never written stay out
    EXPECT_EQ(changes[0], (std::pair<Slot, QString>{Slot::tpesodronemax, QStringLiteral("1000")}));
    EXPECT_EQ(changes[1], (std::pair<Slot, QString>{liveSlot(4), QStringLiteral("3")}));
    // The same value afterwards is still no change.
    d.number(liveSlot(4), 3);
    EXPECT_TRUE(take(d).empty());
}

TEST(DisplaySet, NewSeparatorRewritesNumbers) {
    DisplaySet d;
    d.number(liveSlot(1), 12.3);
    d.number(liveSlot(20), 1e300); // beyond the quick path
    d.text(Slot::tpesodronemax, QStringLiteral("1000"));
    take(d);
    // Only the two number slots are sent again with a comma. tpesodronemax holds plain text, so it
    // is not sent.
    d.setRegional(Regional::italian());
    const auto changes = take(d);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], (std::pair<Slot, QString>{liveSlot(1), QStringLiteral("12,3")}));
    EXPECT_EQ(changes[1].first, liveSlot(20));
    EXPECT_TRUE(changes[1].second.endsWith(QStringLiteral(",00")));
}

TEST(DisplaySet, CopiesFollowTheirSource) {
    DisplaySet d;
    d.number(liveSlot(23), -1234);
    d.copy(Slot::DisplaySpinta, liveSlot(23));
    EXPECT_EQ(d.text(Slot::DisplaySpinta), QStringLiteral("-1234.00"));
    take(d);
    d.number(liveSlot(23), -1234);
    // Copying a source text that did not change queues nothing for the copy.
    d.copy(Slot::DisplaySpinta, liveSlot(23));
    EXPECT_TRUE(take(d).empty());
}

TEST(SlotTargets, EveryControlAndCellHasOneSlot) {
    // The key is (control, column, row), so a slot that shares all three with an earlier slot
    // fails the insert. diagSlot takes the row first and the column second.
    std::set<std::tuple<std::string, int, int>> seen;
    for (int i = 0; i < kSlotCount; ++i) {
        const SlotTarget& t = slotTarget(static_cast<Slot>(i));
        ASSERT_NE(t.control, nullptr) << i;
        EXPECT_TRUE(seen.insert({t.control, t.column, t.row}).second) << t.control << " " << int(t.row);
    }
    EXPECT_EQ(slotTarget(diagSlot(3, 2)).row, 3);
    EXPECT_EQ(slotTarget(diagSlot(3, 2)).column, 2);
    EXPECT_EQ(slotTarget(diagSlot(10, 1)).decimals, 1);
    EXPECT_EQ(slotTarget(liveSlot(18)).row, 18);
    EXPECT_EQ(slotTarget(liveSlot(16)).row, 16);
    EXPECT_EQ(slotTarget(liveSlot(9)).decimals, 3);
}

} // namespace
