#include <gtest/gtest.h>

#include "core/document/header_flags.h"

namespace quill {
namespace {

// Each bit decides its own count; the other bits of the word, the pit side
// and GP2's far-view bits among them, change neither.
TEST(HeaderFlags, EachBitDecidesItsOwnCount) {
    struct Case {
        uint16_t flags;
        int farViewArguments;
        int cameraWords;
        int gp2FarViewArguments;
    };
    const Case cases[] = {
        {0x0000, 7, 16, 7},  // neither
        {0x0040, 7, 19, 7},  // cameras alone
        {0x0200, 8, 16, 7},  // far view alone
        {0x0240, 8, 19, 7},  // both
        {0x000A, 7, 16, 7},  // the pit-side bits
        {0x0D00, 7, 16, 7},  // three of GP2's four bits, without 0x0200
        {0x0F00, 8, 16, 8},  // all four of GP2's bits
        {0xFDBF, 7, 16, 7},  // every bit but the two
        {0xFFFF, 8, 19, 8},  // every bit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(FarViewArgumentCount(c.flags), c.farViewArguments);
        EXPECT_EQ(CameraWordCount(c.flags), c.cameraWords);
        EXPECT_EQ(Gp2FarViewArgumentCount(c.flags), c.gp2FarViewArguments);
    }
}

}  // namespace
}  // namespace quill
