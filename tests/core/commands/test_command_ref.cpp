/*
 * FindCommand gives a pointer into the document's track or pit sector array for a CommandRef, or
 * nullptr. It returns nullptr when the sector or command index is negative, or past its count, or
 * past the array's capacity.
 */
#include <gtest/gtest.h>

#include "core/commands/command_ref.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

struct CommandRefs : ::testing::Test, fixtures::TestDocument {};

TEST_F(CommandRefs, FindsTheCommandOfTheNamedListAndNothingPastTheCounts) {
    doc->m_trackSectorCount = 2;
    doc->m_pitSectorCount = 1;
    fixtures::SetCommandCodes(doc->m_trackSectors[1], {0x85, 0xAD});
    fixtures::SetCommandCodes(doc->m_pitSectors[0], {0xCA});
    // Writing a code into a slot past the count does not make that slot findable.
    doc->m_trackSectors[0].commands[0].code = 0xEE;  // beyond its sector's count of 0

    EXPECT_EQ(FindCommand(*doc, {SectorList::Track, 1, 1}), &doc->m_trackSectors[1].commands[1]);
    EXPECT_EQ(FindCommand(*doc, {SectorList::Pit, 0, 0}), &doc->m_pitSectors[0].commands[0]);
    const CommandRef gone[] = {{SectorList::Track, 0, 0}, {SectorList::Track, 1, 2},
                               {SectorList::Track, 2, 0}, {SectorList::Pit, 1, 0},
                               {SectorList::Pit, 0, 1},   {SectorList::Track, -1, 0},
                               {SectorList::Track, 1, -1}};
    for (const CommandRef& ref : gone) EXPECT_EQ(FindCommand(*doc, ref), nullptr);

    // Counts above the capacities are not trusted.
    doc->m_pitSectorCount = 60000;
    // With the pit count set far above the capacity, the array's end still bounds the lookup, for
    // sectors and for commands alike.
    EXPECT_EQ(FindCommand(*doc, {SectorList::Pit, kMaxPitSectors, 0}), nullptr);
    doc->m_pitSectors[0].commandCount = 255;
    EXPECT_EQ(FindCommand(*doc, {SectorList::Pit, 0, kMaxCommandsPerSector}), nullptr);
}

}  // namespace
}  // namespace quill
