/*
 * Checks RibbonSwitchState for code 0xEA. Argument 1 is an offset kept to eight bits, and argument
 * 2 is a 16-bit mask shown as the boxes listed in kRibbonSwitches. Load reads both arguments,
 * Toggle and IsOn work on one bit at a time, and StoreInto writes back only those two arguments.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/commands/ribbon_switch_state.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

struct RibbonSwitches : ::testing::Test, fixtures::TestDocument {
    RibbonSwitches() {
        doc->m_trackSectorCount = 1;
        fixtures::SetCommandCodes(doc->m_trackSectors[0], {0xEA});
    }
    TrackCommand& Command() { return doc->m_trackSectors[0].commands[0]; }
    RibbonSwitchState Open(uint16_t offset, uint16_t bits) {
        Command().args[0] = offset;
        Command().args[1] = bits;
        RibbonSwitchState state;
        EXPECT_TRUE(state.Load(*doc, {SectorList::Track, 0, 0}));
        return state;
    }
    // Lists the ticked boxes' texts in kRibbonSwitches order, which is bit order.
    static std::vector<std::string> Ticked(const RibbonSwitchState& state) {
        std::vector<std::string> texts;
        for (const RibbonSwitch& s : kRibbonSwitches)
            if (state.IsOn(s.bit)) texts.push_back(s.text);
        return texts;
    }
    // Maps a box text to its bit. An unknown text fails the test and gives bit 0.
    static int BitOf(const std::string& text) {
        for (const RibbonSwitch& s : kRibbonSwitches)
            if (text == s.text) return s.bit;
        ADD_FAILURE() << text;
        return 0;
    }
};

TEST_F(RibbonSwitches, BitValueToBoxes) {
    struct Case {
        uint16_t bits;
        std::vector<std::string> ticked;
    };
    // Bits 0-3 are L5..L2, bits 4-7 R2..R5, bit 8 L1, bit 9 R1 and bits 10-15 Unused1..6. For
    // example, 0x0301 sets bits 0, 8 and 9.
    const Case cases[] = {
        {0x0301, {"L5", "L1", "R1"}},
        {0x00F0, {"R2", "R3", "R4", "R5"}},
        {0x000F, {"L5", "L4", "L3", "L2"}},
        {0xFC00, {"Unused1", "Unused2", "Unused3", "Unused4", "Unused5", "Unused6"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        const RibbonSwitchState state = Open(3, c.bits);
        EXPECT_EQ(Ticked(state), c.ticked);
        EXPECT_EQ(state.BitValue(), c.bits);
    }
}

TEST_F(RibbonSwitches, BoxesToBitValue) {
    RibbonSwitchState state = Open(0, 0);
    struct Step {
        const char* box;
        uint16_t value;
    };
    // Each toggle adds its bit: Unused6 32768, L1 +256, R1 +512, L5 +1, R5 +128, L2 +8, R2 +16.
    // Toggling Unused6 again clears it: 33689 - 32768 = 921.
    const Step steps[] = {{"Unused6", 32768}, {"L1", 33024}, {"R1", 33536}, {"L5", 33537},
                          {"R5", 33665},      {"L2", 33673}, {"R2", 33689}, {"Unused6", 921}};
    for (const Step& s : steps) {
        state.Toggle(BitOf(s.box));
        EXPECT_EQ(state.BitValue(), s.value) << s.box;
    }
}

TEST_F(RibbonSwitches, TheBoxesFillThreeColumnsWithOneBoxPerPlace) {
    std::set<std::pair<int, int>> places;
    std::vector<std::string> columns[3];
    for (int i = 0; i < 16; ++i) {
        const RibbonSwitch& s = kRibbonSwitches[i];
        EXPECT_EQ(s.bit, i);
        // insert fails on a repeated (column, row), so no two boxes may share a place.
        EXPECT_TRUE(places.insert({s.column, s.row}).second) << s.text;
        columns[s.column].resize(std::max<size_t>(columns[s.column].size(), s.row + 1));
        columns[s.column][s.row] = s.text;
    }
    EXPECT_EQ(columns[0], (std::vector<std::string>{"L5", "L4", "L3", "L2", "L1"}));
    EXPECT_EQ(columns[1], (std::vector<std::string>{"R1", "R2", "R3", "R4", "R5"}));
    EXPECT_EQ(columns[2],
              (std::vector<std::string>{"Unused1", "Unused2", "Unused3", "Unused4", "Unused5", "Unused6"}));
}

TEST_F(RibbonSwitches, OkWritesOffsetAndBitsBackUnchangedAndTheOffsetKeepsEightBits) {
    RibbonSwitchState state = Open(0x1207, 0x0301);
    // Offset 0x1207 loads as its low byte, 7.
    EXPECT_EQ(state.Offset(), 7);
    // Set after loading, to show that StoreInto leaves argument 3 alone.
    Command().args[2] = 99;
    state.StoreInto(Command());
    EXPECT_EQ(Command().args[0], 7);
    EXPECT_EQ(Command().args[1], 0x0301);
    EXPECT_EQ(Command().args[2], 99);

    // 256 is refused and the offset stays 7. 255 is accepted, and steps then wrap 255 + 1 to 0 and
    // 0 - 1 back to 255.
    const auto refusal = state.ReadOffset("256");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "Please enter an integer between 0 and 255.");
    EXPECT_EQ(state.Offset(), 7);
    EXPECT_FALSE(state.ReadOffset("255"));
    state.StepOffset(1);
    EXPECT_EQ(state.Offset(), 0);
    state.StepOffset(-1);
    EXPECT_EQ(state.OffsetText(), "255");
}

}  // namespace
}  // namespace quill
