/*
 * Tests InsertItemState, which holds the number of records to insert, from 1 to 127, and the side
 * to insert them on. SetCount accepts a typed count only within that range and otherwise changes
 * nothing. Step moves the count by clicks and stops at either end. Choice hands back the count and
 * the side as an InsertItemChoice. Count and side are set independently. Text from the dialog is
 * read by ReadIntegerField using the state's own limits, and only a value it produces is handed to
 * SetCount.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/document/insert_item_state.h"
#include "core/document/value_text.h"

namespace quill {
namespace {

TEST(InsertItemState, OpensOnOneRecordBefore) {
    const InsertItemState state;
    // A new state holds one record before, and Choice reports the before side as 0.
    EXPECT_EQ(state.Count(), 1u);
    EXPECT_EQ(state.Side(), InsertItemState::kBefore);
    EXPECT_EQ(state.Choice().count, 1u);
    EXPECT_EQ(state.Choice().side, 0);
    // What a cancelled dialog hands back.
    EXPECT_EQ(InsertItemChoice{}.count, 0u);
    EXPECT_EQ(InsertItemChoice{}.side, 0);
}

TEST(InsertItemState, TypedCountsOutsideOneTo127AreRefusedAndChangeNothing) {
    struct Case {
        int64_t typed;
        bool taken;
    };
    // (1 << 32) | 3 is 4294967299, whose low 32 bits are 3, so the whole 64-bit value must be
    // range-checked and not only its low bits.
    const Case cases[] = {{1, true},
                          {2, true},
                          {127, true},
                          {0, false},
                          {-1, false},
                          {128, false},
                          {255, false},
                          {256 + 5, false},  // would be 5 if cut to a byte
                          {int64_t(1) << 32 | 3, false},
                          {std::numeric_limits<int64_t>::min(), false},
                          {std::numeric_limits<int64_t>::max(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        InsertItemState state;
        state.Step(+9);  // 10
        EXPECT_EQ(state.SetCount(c.typed), c.taken);
        // A refused count leaves the 10 set by the step above.
        EXPECT_EQ(state.Count(), c.taken ? unsigned(c.typed) : 10u);
    }
}

// The field reads its text as every integer field of the editor does, with
// the state's limits; what does not read leaves the count as it was.
TEST(InsertItemState, TypedTextThatIsNoCountInRangeLeavesTheCount) {
    struct Case {
        const char* text;
        unsigned count;  // afterwards, from 7
        const char* message;
    };
    // Text that does not read as a decimal integer, including hex and a number too large to hold,
    // gets "Please enter an integer.". An integer outside 1 to 127 gets the range message. Leading
    // zeros and a plus sign are read.
    const Case cases[] = {
        {"12", 12, ""},
        {" 127 ", 127, ""},
        {"+1", 1, ""},
        {"007", 7, ""},
        {"", 7, "Please enter an integer."},
        {"   ", 7, "Please enter an integer."},
        {"x", 7, "Please enter an integer."},
        {"3 items", 7, "Please enter an integer."},
        {"2.5", 7, "Please enter an integer."},
        {"0x10", 7, "Please enter an integer."},
        {"99999999999999999999", 7, "Please enter an integer."},
        {"0", 7, "Please enter an integer between 1 and 127."},
        {"-3", 7, "Please enter an integer between 1 and 127."},
        {"128", 7, "Please enter an integer between 1 and 127."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InsertItemState state;
        ASSERT_TRUE(state.SetCount(7));
        // kMinCount and kMaxCount give the 1 and 127 that the range message names.
        const IntegerField field =
            ReadIntegerField(c.text, InsertItemState::kMinCount, InsertItemState::kMaxCount);
        EXPECT_EQ(field.message, c.message);
        // In these cases a value is produced only where the message is empty, so the other cases
        // keep the count of 7.
        if (field.value) {
            EXPECT_TRUE(state.SetCount(*field.value));
        }
        EXPECT_EQ(state.Count(), c.count);
    }
}

TEST(InsertItemState, SpinStepsStopAtOneAndAt127) {
    struct Case {
        unsigned from;
        int steps;  // clicks: positive up, negative down
        unsigned expected;
    };
    // From 1, 126 clicks up reach 127 and any further clicks stay there. From 64, 100 clicks down
    // stop at 1.
    const Case cases[] = {{1, 0, 1},     {1, -1, 1},    {1, -5, 1},    {1, 1, 2},     {1, 125, 126},
                          {1, 126, 127}, {1, 127, 127}, {1, 300, 127}, {127, 1, 127}, {127, -1, 126},
                          {2, -1, 1},    {64, -100, 1}, {126, 1, 127}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.steps);
        InsertItemState state;
        ASSERT_TRUE(state.SetCount(c.from));
        // Steps one click at a time, so every click at an end is tested.
        for (int i = 0; i < std::abs(c.steps); ++i) state.Step(c.steps > 0 ? 1 : -1);
        EXPECT_EQ(state.Count(), c.expected);
    }
    // One step of several clicks stops at the ends too.
    InsertItemState state;
    // A single step of 1000 clicks stops at 127 rather than wrapping, and a step of -1000 stops at
    // 1.
    state.Step(1000);
    EXPECT_EQ(state.Count(), 127u);
    state.Step(-1000);
    EXPECT_EQ(state.Count(), 1u);
}

TEST(InsertItemState, OkHandsBackTheCountAndTheSideLastChosen) {
    struct Case {
        int side;
        int expected;
    };
    // Side 0 stays before. Any other value, including 2 and -1, is reported as 1.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {-1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        InsertItemState state;
        state.SetSide(c.side);
        ASSERT_TRUE(state.SetCount(40));
        // The count moves from 40 to 41 with the side already chosen, so a step does not reset the
        // side.
        state.Step(+1);
        EXPECT_EQ(state.Choice().count, 41u);
        EXPECT_EQ(state.Choice().side, c.expected);
    }
    // Choosing a side leaves the count, and a count the side.
    InsertItemState state;
    state.SetSide(InsertItemState::kAfter);
    ASSERT_TRUE(state.SetCount(3));
    state.SetSide(InsertItemState::kBefore);
    EXPECT_EQ(state.Choice().count, 3u);
    EXPECT_EQ(state.Choice().side, 0);
    // A refused count of 0 keeps the count of 3.
    EXPECT_FALSE(state.SetCount(0));
    EXPECT_EQ(state.Choice().count, 3u);
}

}  // namespace
}  // namespace quill
