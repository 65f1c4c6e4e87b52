/*
 * Checks the checksum field that fills a buffer's last four bytes, and the byte cipher that
 * scrambles the edit history. The field is a 16-bit byte sum and a 16-bit
 * rotate-left-by-three-then-add value, each stored low byte first. The cipher's rotation, 0 to 7,
 * comes from three bits of a four-byte key.
 */
#include <gtest/gtest.h>

#include "core/document/checksum.h"
#include "core/document/history_cipher.h"

namespace quill {
namespace {

TEST(Checksum, WorkedExampleOfEightBytes) {
    std::vector<uint8_t> buffer = {0x61, 0x62, 0x63, 0x00, 0xAA, 0xBB, 0xCC, 0xDD};
    WriteChecksumField(buffer);
    // Sum: 0x61+0x62+0x63+0x00 = 0x126, stored 26 01. Rot goes 0x61, 0x36A, 0x1BB3, then 0xDD98,
    // stored 98 DD, so the last byte keeps its 0xDD.
    EXPECT_EQ(buffer, (std::vector<uint8_t>{0x61, 0x62, 0x63, 0x00, 0x26, 0x01, 0x98, 0xDD}));
}

TEST(Checksum, FinalFieldEqualsPlainRunningValuesOverEveryByteBeforeIt) {
    // Behind a zero word the unadded byte is zero, so the field equals the
    // plain running values over every byte before it, zero word included.
    std::vector<uint8_t> buffer;
    for (int i = 0; i < 1000; ++i) buffer.push_back(uint8_t(i * 37 + 11));
    buffer.insert(buffer.end(), {0, 0, 0, 0});
    uint16_t sum = 0, rot = 0;
    for (uint8_t b : buffer) {
        sum = uint16_t(sum + b);
        rot = uint16_t(uint16_t((rot << 3) | (rot >> 13)) + b);
    }
    buffer.insert(buffer.end(), {0xEE, 0xEE, 0xEE, 0xEE});
    ChecksumField field = ComputeChecksum(buffer.data(), buffer.size());
    EXPECT_EQ(field.sum, sum);
    EXPECT_EQ(field.rot, rot);
}

TEST(Checksum, TooShortBuffersGiveZeroAndAreLeftAlone) {
    std::vector<uint8_t> three = {1, 2, 3};
    WriteChecksumField(three);
    EXPECT_EQ(three, (std::vector<uint8_t>{1, 2, 3}));
    // Under four bytes there is no room for the field, so the buffer is left untouched and the
    // computed field is all zero.
    EXPECT_EQ(ComputeChecksum(three.data(), 3).AsU32(), 0u);
}

TEST(HistoryCipher, EveryByteSurvivesEveryRotation) {
    for (int r = 0; r < 8; ++r)
        for (int b = 0; b < 256; ++b) EXPECT_EQ(DecodeHistoryByte(EncodeHistoryByte(uint8_t(b), r), r), b);
}

TEST(HistoryCipher, ScramblesAndRotationComesFromThreeKeyBits) {
    // Only bit 0 of byte 0, bit 3 of byte 1 and bit 6 of byte 3 differ between the two keys; byte
    // 2 is 0xFF against 0 and changes nothing.
    const uint8_t none[4] = {0xFE, 0xF7, 0xFF, 0xBF};
    const uint8_t all[4] = {0x01, 0x08, 0x00, 0x40};
    EXPECT_EQ(HistoryRotation(none), 0);
    EXPECT_EQ(HistoryRotation(all), 7);
    EXPECT_NE(EncodeHistoryByte('#', 0), '#');
    EXPECT_NE(EncodeHistoryByte('#', 3), EncodeHistoryByte('#', 4));
}

}  // namespace
}  // namespace quill
