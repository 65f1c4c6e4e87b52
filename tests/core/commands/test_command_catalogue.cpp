#include <gtest/gtest.h>

#include "core/commands/command_catalogue.h"

namespace quill {
namespace {

struct Expected {
    uint8_t code;
    int count;
    const char* name;
    int icon;
};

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
    CommandCatalogue catalogue = CommandCatalogue::MakeTrackCatalogue();
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.code);
        EXPECT_EQ(catalogue.Descriptor(e.code).code, e.code);
        EXPECT_EQ(catalogue.ArgumentCount(e.code), e.count);
        EXPECT_EQ(catalogue.Name(e.code), e.name);
        EXPECT_EQ(catalogue.Icon(e.code), e.icon);
    }
}

TEST(CommandCatalogue, ArgumentNamesKeepSpacesBlanksAndDegreeBytes) {
    CommandCatalogue catalogue = CommandCatalogue::MakeTrackCatalogue();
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
    CommandCatalogue gp3 = CommandCatalogue::MakeTrackCatalogue();
    CommandCatalogue gp2 = CommandCatalogue::MakeGp2Catalogue();
    const std::pair<uint8_t, int> differences[] = {{0x92, 2}, {0x9C, 1}, {0x9D, 1}, {0xAE, 0}, {0xB8, 14},
                                                   {0xCA, 5}, {0xE0, 2}, {0xE1, 1}, {0xE2, 1}, {0xE5, 1}};
    for (int code = 0x80; code <= 0xE5; ++code) {
        int expected = gp3.ArgumentCount(uint8_t(code));
        for (auto [c, n] : differences)
            if (c == code) expected = n;
        EXPECT_EQ(gp2.ArgumentCount(uint8_t(code)), expected) << std::hex << code;
    }
    EXPECT_EQ(gp2.ArgumentCount(0xE6), 0);
    EXPECT_EQ(gp2.Name(0x80), "");
}

TEST(CommandCatalogue, FarViewCountFollowsTheReaders) {
    CommandCatalogue catalogue = CommandCatalogue::MakeTrackCatalogue();
    catalogue.SetFarViewArgumentCount(7);
    EXPECT_EQ(catalogue.ArgumentCount(0xC5), 7);
    catalogue.SetFarViewArgumentCount(8);
    EXPECT_EQ(catalogue.ArgumentCount(0xC5), 8);
}

}  // namespace
}  // namespace quill
