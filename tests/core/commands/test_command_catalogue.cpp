/*
 * Each catalogue maps a command byte to a descriptor, an argument count, a name, an icon and
 * per-argument names. TrackCommandCatalogue and Gp2CommandCatalogue pick a table from the header
 * flags. The tests pin sample entries against known counts and names, and keep argument names byte
 * for byte. They list each code whose GP2 count differs, and they show that the flags only choose
 * between two shared tables per game, which differ in 0xC5's count alone.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/commands/command_catalogue.h"
#include "core/document/header_flags.h"

namespace quill {
namespace {

struct Expected {
    uint8_t code;
    int count;
    const char* name;
    int icon;
};

// With the eight-argument far-view flag set, 0xC5 has 8 arguments. The codes 0xEF, 0xFE and 0xFF
// have no entry: count 0, an empty name and icon 0. Descriptor still reports the code that was
// asked for, even for those.
TEST(CommandCatalogue, EntriesMatchTheGameTable) {
    const Expected cases[] = {
        {0x80, 2, "Object Anchor", 1},
        {0x86, 1, "Connect Pit Lane Start", 16},
        {0x98, 2, "Left Fence Height Change", 9},
        {0x9A, 3, "Left Fence Height Change", 9},
        {0xBC, 8, "Texture Mapping", 13},
        {0xE9, 10, "Texture Mapping", 20},
        {0xC5, 8, "Define Far-View Section", 8},
        {0xEE, 21, "Ribbon structure", 10},
        {0xEF, 0, "", 0},
        {0xFE, 0, "", 0},
        {0xFF, 0, "", 0},
    };
    const CommandCatalogue& catalogue = TrackCommandCatalogue(kFlagFarView8Args);
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.code);
        EXPECT_EQ(catalogue.Descriptor(e.code).code, e.code);
        EXPECT_EQ(catalogue.ArgumentCount(e.code), e.count);
        EXPECT_EQ(catalogue.Name(e.code), e.name);
        EXPECT_EQ(catalogue.Icon(e.code), e.icon);
    }
}

// Names are returned exactly as the table holds them: trailing blanks, a lone space and a raw 0xB0
// byte all stay. Index 0, an index past a code's last name (0xEE at 15, 0x80 at 22) and a code
// with no entry all give an empty string.
TEST(CommandCatalogue, ArgumentNamesKeepSpacesBlanksAndDegreeBytes) {
    const CommandCatalogue& catalogue = TrackCommandCatalogue(0);
    EXPECT_EQ(catalogue.ArgumentName(0x96, 1), "Offset Into Sector ");
    EXPECT_EQ(catalogue.ArgumentName(0x99, 1), "?Offset Into Secto");
    EXPECT_EQ(catalogue.ArgumentName(0xEE, 3), "L1 z");
    EXPECT_EQ(catalogue.ArgumentName(0xEE, 4), " ");
    EXPECT_EQ(catalogue.ArgumentName(0xEE, 14), " ");
    EXPECT_EQ(catalogue.ArgumentName(0xEE, 15), "");
    EXPECT_EQ(catalogue.ArgumentName(0x86, 1), " ");
    EXPECT_EQ(catalogue.ArgumentName(0xEF, 1), "");
    EXPECT_EQ(catalogue.ArgumentName(0xB8, 14), "0");
    const std::string& rotation = catalogue.ArgumentName(0xE9, 8);
    EXPECT_EQ(rotation.substr(0, 49), "Rotation (common values to avoid distortions 0\xB0: ");
    EXPECT_EQ(catalogue.ArgumentName(0x80, 0), "");
    EXPECT_EQ(catalogue.ArgumentName(0x80, 22), "");
}

TEST(CommandCatalogue, Gp2CountsDifferWhereTheGameChangedThem) {
    // Both with 0xC5's eight arguments, as each game's flags give them.
    const CommandCatalogue& gp3 = TrackCommandCatalogue(kFlagFarView8Args);
    const CommandCatalogue& gp2 = Gp2CommandCatalogue(kGp2FlagsFarView8Args);
    const std::pair<uint8_t, int> differences[] = {{0x92, 2}, {0x9C, 1}, {0x9D, 1}, {0xAE, 0}, {0xB8, 14},
                                                   {0xCA, 5}, {0xE0, 2}, {0xE1, 1}, {0xE2, 1}, {0xE5, 1}};
    // Walks every code from 0x80 through 0xE5. Each one must match the GP3 count unless the
    // differences list names it. 0xE6 is checked on its own because GP2 has no count for it.
    for (int code = 0x80; code <= 0xE5; ++code) {
        int expected = gp3.ArgumentCount(uint8_t(code));
        for (auto [c, n] : differences)
            if (c == code) expected = n;
        EXPECT_EQ(gp2.ArgumentCount(uint8_t(code)), expected) << std::hex << code;
    }
    EXPECT_EQ(gp2.ArgumentCount(0xE6), 0);
    // GP2's table carries counts but no names.
    EXPECT_EQ(gp2.Name(0x80), "");
}

// The header flags choose between two tables that differ in 0xC5's count
// alone; the same choice always gives the same table.
TEST(CommandCatalogue, TheFlagsChooseTheFarViewCount) {
    struct Case {
        uint16_t flags;
        int track;  // 0xC5's arguments in a GP3 track with these flags
        int gp2;    // in a GP2 track with these flags
    };
    // In these rows GP3 gives 8 whenever bit 0x0200 is set. GP2 gives 8 only when all of 0x0F00 is
    // set: 0x0700 and 0x0E00 each lack one of those bits and give 7.
    const Case cases[] = {
        {0x0000, 7, 7}, {0x0200, 8, 7}, {0x0040, 7, 7}, {0x0240, 8, 7},
        {0x0F00, 8, 8}, {0x0700, 8, 7}, {0x0E00, 8, 7}, {0xFDFF, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(TrackCommandCatalogue(c.flags).ArgumentCount(kCmdFarViewSection), c.track);
        EXPECT_EQ(Gp2CommandCatalogue(c.flags).ArgumentCount(kCmdFarViewSection), c.gp2);
        // The catalogues are compared by address. Equal choices return the very same object, so
        // callers may hold the reference and compare tables by pointer.
        EXPECT_EQ(&TrackCommandCatalogue(c.flags), &TrackCommandCatalogue(c.track == 8 ? 0x0200 : 0));
        EXPECT_EQ(&Gp2CommandCatalogue(c.flags), &Gp2CommandCatalogue(c.gp2 == 8 ? 0x0F00 : 0));
    }
    const std::pair<const CommandCatalogue*, const CommandCatalogue*> pairs[] = {
        {&TrackCommandCatalogue(0), &TrackCommandCatalogue(0x0200)},
        {&Gp2CommandCatalogue(0), &Gp2CommandCatalogue(0x0F00)},
    };
    for (auto [seven, eight] : pairs) {
        EXPECT_NE(seven, eight);
        // Outside 0xC5 the two tables of a game agree on every count and name from 0x80 through
        // 0xFF, and even 0xC5's name is shared.
        for (int code = 0x80; code <= 0xFF; ++code) {
            if (code == kCmdFarViewSection) continue;
            SCOPED_TRACE(code);
            EXPECT_EQ(seven->ArgumentCount(uint8_t(code)), eight->ArgumentCount(uint8_t(code)));
            EXPECT_EQ(seven->Name(uint8_t(code)), eight->Name(uint8_t(code)));
        }
        EXPECT_EQ(seven->Name(kCmdFarViewSection), eight->Name(kCmdFarViewSection));
    }
}

}  // namespace
}  // namespace quill
