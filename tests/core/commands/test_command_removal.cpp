/*
 * RemoveCommandsFromLists deletes every command whose code is in the given set from the chosen
 * lists, covering sectors up to each list's count. The commands that stay move down with their
 * arguments, and the call returns how many went. It leaves updating the views to the edit path.
 * RemovableCommandCodes lists the codes a user may choose: those from 0x80 through 0xEE that have
 * arguments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/commands/command_removal.h"
#include "core/document/quillandrix_doc.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

using fixtures::CommandCodes;
using fixtures::SetCommandCodes;

struct CommandRemoval : ::testing::Test, fixtures::TestDocument {};

TEST_F(CommandRemoval, RunsOfChosenCodesAllGoAndTheOthersKeepTheirArguments) {
    doc->m_trackSectorCount = 2;
    SetCommandCodes(doc->m_trackSectors[0], {0x8E, 0x8E, 0x8F, 0x8E});
    SetCommandCodes(doc->m_trackSectors[1], {0xA1, 0x8E, 0xC0, 0x8F, 0x8F});
    const uint8_t kerbs[] = {0x8E};
    // Four go: three 0x8E from sector 0, including the two in a row, and one from sector 1.
    EXPECT_EQ(RemoveCommandsFromLists(*doc, kerbs, true, false), 4);
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[0]), std::vector<int>{0x8F});
    // The surviving 0x8F moved from index 2 to 0 and carried its arguments along.
    EXPECT_EQ(doc->m_trackSectors[0].commands[0].args[1], 2);
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[1]), (std::vector<int>{0xA1, 0xC0, 0x8F, 0x8F}));
    EXPECT_EQ(updates, 0);  // the edit path updates the views, once

    const uint8_t several[] = {0x8F, 0xA1};
    // Sector 0's 0x8F, plus sector 1's 0xA1 and both its 0x8F, make 4.
    EXPECT_EQ(RemoveCommandsFromLists(*doc, several, true, false), 4);
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[0]), std::vector<int>{});
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[1]), std::vector<int>{0xC0});
}

TEST_F(CommandRemoval, EachListIsTouchedOnlyWhenChosen) {
    struct Case {
        bool track, pit;
        std::vector<int> trackLeft, pitLeft;
    };
    const Case cases[] = {
        {true, false, {0xA1}, {0x8E, 0xA2}},
        {false, true, {0x8E, 0xA1}, {0xA2}},
        {true, true, {0xA1}, {0xA2}},
        {false, false, {0x8E, 0xA1}, {0x8E, 0xA2}},
    };
    const uint8_t kerbs[] = {0x8E};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.track) + std::to_string(c.pit));
        doc->m_trackSectorCount = 1;
        doc->m_pitSectorCount = 1;
        // Both lists are refilled for every case, since the removal in the previous case changed
        // them.
        SetCommandCodes(doc->m_trackSectors[0], {0x8E, 0xA1});
        SetCommandCodes(doc->m_pitSectors[0], {0x8E, 0xA2});
        RemoveCommandsFromLists(*doc, kerbs, c.track, c.pit);
        EXPECT_EQ(CommandCodes(doc->m_trackSectors[0]), c.trackLeft);
        EXPECT_EQ(CommandCodes(doc->m_pitSectors[0]), c.pitLeft);
    }
}

TEST_F(CommandRemoval, NoCodesChosenChangesNothingAndSectorsPastTheCountAreLeftAlone) {
    doc->m_trackSectorCount = 1;
    SetCommandCodes(doc->m_trackSectors[0], {0x8E});
    SetCommandCodes(doc->m_trackSectors[1], {0x8E});  // beyond the count
    EXPECT_EQ(RemoveCommandsFromLists(*doc, std::span<const uint8_t>{}, true, true), 0);
    EXPECT_EQ(CommandCodes(doc->m_trackSectors[0]), std::vector<int>{0x8E});
    const uint8_t kerbs[] = {0x8E};
    // Only sector 0 is counted, so the return is 1. The 0x8E in sector 1, past the count, stays.
    EXPECT_EQ(RemoveCommandsFromLists(*doc, kerbs, true, true), 1);
    EXPECT_EQ(doc->m_trackSectors[1].commandCount, 1);
}

TEST_F(CommandRemoval, OnlyCodesWithArgumentsUpTo0xEEAreOffered) {
    std::vector<uint8_t> codes = RemovableCommandCodes(doc->Commands());
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), 0x80);
    EXPECT_LE(codes.back(), 0xEE);
    // The offered codes are strictly ascending, so there are no duplicates.
    for (size_t i = 1; i < codes.size(); ++i) EXPECT_LT(codes[i - 1], codes[i]);
    for (uint8_t code : codes) EXPECT_NE(doc->Commands().ArgumentCount(code), 0);
    int withCount = 0;
    for (int code = 0x80; code <= 0xEE; ++code)
        withCount += doc->Commands().ArgumentCount(uint8_t(code)) != 0;
    // The offered list holds exactly the codes up to 0xEE whose count is non-zero, no more and no
    // fewer.
    EXPECT_EQ(int(codes.size()), withCount);
}

}  // namespace
}  // namespace quill
