/*
 * Checks ExpandRunLength and CountRunLength on streams of a control byte E followed by 16-bit
 * little-endian values. E = 0 consumes a value and writes nothing, E = 1 to 128 writes the next
 * value E times, and E above 128 copies the next E - 128 values. Expansion stops once stopAfter
 * bytes are produced, stores only what fits the output buffer, and reports the bytes produced and
 * consumed. Counting walks the same stream without writing and must report the same two numbers.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/textures/run_length.h"
#include "fixtures/jam_file_builder.h"

namespace quill {
namespace {

// Fills the buffer with 0xEE and pairs the produced bytes into values; the 512 spare bytes exceed
// the 256 one run can add past stopAfter.
std::vector<uint16_t> Expand(const std::vector<uint8_t>& in, size_t stopAfter,
                             RunLengthResult* result = nullptr) {
    std::vector<uint8_t> out(stopAfter + 512, 0xEE);
    RunLengthResult r = ExpandRunLength(in.data(), in.size(), stopAfter, out.data(), out.size());
    if (result) *result = r;
    std::vector<uint16_t> values;
    for (size_t i = 0; i + 1 < r.produced && i + 1 < out.size(); i += 2)
        values.push_back(uint16_t(out[i] | (out[i + 1] << 8)));
    return values;
}

TEST(RunLength, ControlBytes) {
    struct Case {
        const char* name;
        std::vector<uint8_t> in;
        std::vector<uint16_t> out;
        size_t consumed;
    };
    const std::vector<Case> cases = {
        {"E=0 consumes its value and writes nothing", {0, 0x34, 0x12, 1, 0x78, 0x56}, {0x5678}, 6},
        {"E=1 writes once", {1, 0x01, 0x00}, {0x0001}, 3},
        {"E=129 copies one value", {129, 0xCD, 0xAB, 1, 2, 0}, {0xABCD, 2}, 6},
        {"E=131 copies three", {131, 1, 0, 2, 0, 3, 0}, {1, 2, 3}, 7},
        {"a value cut short ends the stream", {2, 0x11}, {}, 2},
        {"copies cut short keep the whole values", {132, 1, 0, 2, 0, 3}, {1, 2}, 6},
    };
    for (const Case& c : cases) {
        RunLengthResult r;
        // A stopAfter of 1000 lies past every case, so each runs to the end of its input; bytes of
        // a cut-short value still count as consumed.
        EXPECT_EQ(Expand(c.in, 1000, &r), c.out) << c.name;
        EXPECT_EQ(r.produced, 2 * c.out.size()) << c.name;
        EXPECT_EQ(r.consumed, c.consumed) << c.name;
    }
}

TEST(RunLength, E128WritesOneHundredAndTwentyEightCopies) {
    RunLengthResult r;
    std::vector<uint16_t> out = Expand({128, 0x0F, 0xF0}, 1000, &r);
    EXPECT_EQ(out, std::vector<uint16_t>(128, 0xF00F));
    EXPECT_EQ(r.consumed, 3u);
}

TEST(RunLength, StopsOnceEnoughIsProducedAndCountsTheOvershoot) {
    // 3 bytes wanted; the first run already gives 8, the second is not read.
    std::vector<uint8_t> in = {4, 1, 0, 4, 2, 0};
    uint8_t out[3] = {0, 0, 0};
    // Only 3 of the 8 bytes fit, so out holds 01 00 01.
    RunLengthResult r = ExpandRunLength(in.data(), in.size(), 3, out, sizeof out);
    EXPECT_EQ(r.produced, 8u);
    EXPECT_EQ(r.consumed, 3u);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[2], 1);  // only what fits is stored
}

TEST(RunLength, NeverWritesPastTheBuffer) {
    std::vector<uint8_t> in = {128, 0xAA, 0xAA, 128, 0xBB, 0xBB};
    std::vector<uint8_t> buffer(16, 0);
    // Two runs of 128 values make 512 bytes produced, while only the first 10 are stored and bytes
    // 10 to 15 keep their zeros.
    RunLengthResult r = ExpandRunLength(in.data(), in.size(), 1 << 20, buffer.data(), 10);
    EXPECT_EQ(r.produced, 512u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(buffer[i], 0xAA);
    for (size_t i = 10; i < 16; ++i) EXPECT_EQ(buffer[i], 0) << i;
}

TEST(RunLength, EncoderRoundTripsThroughTheExpander) {
    std::vector<uint16_t> values;
    for (int i = 0; i < 300; ++i) values.push_back(7);                 // runs of 128, 128, 44
    for (int i = 0; i < 200; ++i) values.push_back(uint16_t(i * 31));  // copies of 127, 73
    values.push_back(9);
    values.push_back(9);
    values.push_back(5);  // a lone value: E = 129
    std::vector<uint8_t> coded = fixtures::EncodeRunLength(values);
    EXPECT_EQ(coded[0], 128);
    EXPECT_EQ(coded[coded.size() - 3], 129);
    // A stopAfter of twice the value count asks for exactly the 503 values.
    EXPECT_EQ(Expand(coded, 2 * values.size()), values);
}

// Counting walks only the control bytes; it must agree with the expansion
// on every stream, including ones that end inside a run or copy, and for
// any stopping point (the stop falls between runs in both).
TEST(RunLength, CountingAgreesWithExpanding) {
    // A fixed seed gives the same 300 random streams on every run.
    std::mt19937 random(15);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<uint8_t> in(random() % 1200);
        for (uint8_t& b : in) b = uint8_t(random());
        // Stops of 0 and 1 byte, a random one and 2^30, which lies past any stream; agreement with
        // the 64-byte buffer shows that produced also counts bytes that were not stored.
        for (size_t stopAfter : {size_t(0), size_t(1), size_t(random() % 3000), size_t(1) << 30}) {
            std::vector<uint8_t> out(64);
            const RunLengthResult expanded =
                ExpandRunLength(in.data(), in.size(), stopAfter, out.data(), out.size());
            const RunLengthResult counted = CountRunLength(in.data(), in.size(), stopAfter);
            ASSERT_EQ(counted.produced, expanded.produced) << trial << " stop " << stopAfter;
            ASSERT_EQ(counted.consumed, expanded.consumed) << trial << " stop " << stopAfter;
        }
    }
}

}  // namespace
}  // namespace quill
