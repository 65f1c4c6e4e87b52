#include <gtest/gtest.h>

#include <vector>

#include "core/textures/jam_key_stream.h"
#include "fixtures/jam_file_builder.h"

namespace quill {
namespace {

TEST(JamKeyStream, StartsAtTheGameSeedAndMultipliesByFive) {
    JamKeyStream keys;
    const uint32_t expected[] = {0xB082F165u, 0x728EB6F9u, 0x3CC992DDu, 0x2FEFDE51u};
    for (uint32_t key : expected) EXPECT_EQ(keys.Next(), key);
}

TEST(JamKeyStream, XorRunsAcrossCallsAndLeavesATrailingPartialWord) {
    // Two calls of 4 bytes must equal one call of 8: the key runs on.
    std::vector<uint8_t> whole = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<uint8_t> split = whole;
    JamKeyStream a, b;
    XorWithKeys(a, whole.data(), whole.size());
    XorWithKeys(b, split.data(), 4);
    XorWithKeys(b, split.data() + 4, 6);
    EXPECT_EQ(whole, split);
    EXPECT_EQ(whole[8], 9);
    EXPECT_EQ(whole[9], 10);
    // Word 0: 0x04030201 ^ seed, stored low byte first.
    EXPECT_EQ(whole[0], uint8_t(0x01 ^ 0x65));
    EXPECT_EQ(whole[3], uint8_t(0x04 ^ 0xB0));
}

TEST(JamKeyStream, SoftwareFileIsScrambledFromItsFirstWord) {
    fixtures::JamSpec spec;
    spec.atlasHeight = 3;
    spec.textures.resize(2);
    std::vector<uint8_t> stored = fixtures::BuildSoftwareJam(spec);
    // N = 2, R = 3: plain word 0x00030002.
    uint32_t word0 = uint32_t(stored[0]) | (uint32_t(stored[1]) << 8) | (uint32_t(stored[2]) << 16) |
                     (uint32_t(stored[3]) << 24);
    EXPECT_EQ(word0, 0xB081F167u);
    // Descrambling gives back the plain layout, atlas included.
    JamKeyStream keys;
    XorWithKeys(keys, stored.data(), stored.size());
    EXPECT_EQ(stored, fixtures::SoftwareJamPlainBytes(spec));
}

}  // namespace
}  // namespace quill
