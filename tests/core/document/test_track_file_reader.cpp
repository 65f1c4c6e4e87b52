// The reader on well-formed files: every section lands in its field, and the
// rules the format leaves to the reader (kerb colours, shape order, padding,
// derived counts, jam list end, history) hold.
#include <gtest/gtest.h>

#include <cstring>

#include "core/document/checksum.h"
#include "track_read_support.h"

namespace quill {
namespace {

using namespace fixtures;
using testing_support::Info;
using testing_support::ReadSpec;

TEST(TrackFileReader, ReadsEverySectionOfASmallTrack) {
    TrackFileSpec spec = MinimalTrackSpec();
    // Six bytes of padding after the CC line, to be read back as m_ccLinePadding below.
    spec.ccPadding = 6;
    BuiltTrack built = BuildTrackFile(spec);
    auto r = testing_support::ReadBytes(built.bytes);
    const TrackData& t = *r.track;
    ASSERT_TRUE(r.outcome.ok);
    EXPECT_TRUE(r.outcome.messages.empty());

    EXPECT_EQ(t.m_fileHeaderWord0, 1u);
    EXPECT_EQ(t.m_fileHeaderWord1, 2u);
    EXPECT_EQ(t.m_sectionOffsets.checksumOffset, built.offsets.checksumOffset);
    EXPECT_EQ(t.m_sectionOffsets.objectSetupsOffset, built.offsets.objectSetupsOffset);
    EXPECT_EQ(t.m_sectionOffsets.trackOffset, built.offsets.trackOffset);
    EXPECT_EQ(t.m_sectionOffsets.magicOffset, built.offsets.magicOffset);
    EXPECT_EQ(t.m_sectionOffsets.pitLaneOffset, built.offsets.pitLaneOffset);
    // The stored checksum is the one computed over the whole built file.
    EXPECT_EQ(t.m_fileChecksum, ComputeChecksum(built.bytes.data(), built.bytes.size()).AsU32());

    // Each shape's length and offset must match what the builder laid out; shape 1's third byte
    // checks that the right bytes were copied.
    ASSERT_EQ(t.m_objectShapeCount, 2);
    EXPECT_EQ(t.m_objectShapes[0].byteLength, 6);
    EXPECT_EQ(t.m_objectShapes[0].fileOffset, built.shapeOffsets[0]);
    EXPECT_EQ(t.m_objectShapes[1].byteLength, 3);
    EXPECT_EQ(t.m_objectShapes[1].data[2], 9);
    ASSERT_EQ(t.m_objectSetupCount, 1);
    EXPECT_EQ(t.m_objectSetups[0].unk1, -3);
    EXPECT_EQ(t.m_objectSetups[0].angleY, -9);

    EXPECT_EQ(t.m_trackHeader.startAngle, -1200);
    EXPECT_EQ(t.m_trackHeader.beginRightVerge, 3);
    EXPECT_EQ(t.m_trackHeader.beginLeftVerge, 4);
    // Four kerb colours, the fixed ones alone, because no word after them passed as a colour.
    EXPECT_EQ(t.m_trackHeader.kerbColourCount, 4);
    EXPECT_EQ(t.m_trackHeader.kerbColours[3], 0x0404);

    // The list's leading command 0x86 is held by sector 0, so commands belong to the sector that
    // follows them.
    ASSERT_EQ(t.m_trackSectorCount, 3);
    EXPECT_EQ(t.m_trackSectors[0].length, 20);
    ASSERT_EQ(t.m_trackSectors[0].commandCount, 1);
    EXPECT_EQ(t.m_trackSectors[0].commands[0].code, 0x86);
    const TrackCommand& width = t.m_trackSectors[1].commands[0];
    EXPECT_EQ(t.m_trackSectors[1].commandCount, 1);
    EXPECT_EQ(width.code, 0x85);
    EXPECT_EQ(width.args[0], 1);
    EXPECT_EQ(width.args[1], 2);
    EXPECT_EQ(width.args[2], 1200);
    EXPECT_EQ(t.m_trackSectors[2].curvature, -300);
    EXPECT_EQ(t.m_trackSectors[2].height, 20);
    ASSERT_EQ(t.m_pitSectorCount, 2);
    EXPECT_EQ(t.m_pitSectors[1].commandCount, 1);
    EXPECT_EQ(t.m_pitSectors[1].commands[0].args[0], 2);

    EXPECT_EQ(t.m_ccLineHeader.startX, 10);
    EXPECT_EQ(t.m_ccLineHeader.startY, -5);
    EXPECT_EQ(t.m_ccLineHeader.unk4, 4);
    ASSERT_EQ(t.m_ccSectorCount, 2);
    EXPECT_EQ(t.m_ccSectors[0].sign1, -1);
    EXPECT_EQ(t.m_ccSectors[1].type, kCcSectorTwoCurves);
    EXPECT_EQ(t.m_ccSectors[1].radius2, 6000);
    EXPECT_EQ(t.m_ccLinePadding, 6u);
    EXPECT_EQ(t.m_hasMagicData, 0);

    // Flags of zero mean 16 camera words, so word 16 keeps its zero.
    EXPECT_EQ(t.m_cameraWordCount, 16);
    ASSERT_EQ(t.m_cameraCount, 2);
    EXPECT_EQ(t.m_cameras[0].words[15], 115);
    EXPECT_EQ(t.m_cameras[0].words[16], 0);  // not in the file
    EXPECT_EQ(t.m_cameras[1].words[0], 7);
    EXPECT_EQ(t.m_preJamBytes[15], 15);

    // One jam name is read into slot 0. Slots 150 and 154 hold built-in names that are there
    // whatever the file lists.
    ASSERT_EQ(t.m_jamCount, 1);
    EXPECT_STREQ(t.m_jamFiles[0], "gp3jams\\track\\road.jam");
    EXPECT_STREQ(t.m_jamFiles[150], "gp3jams\\genjam\\clines1.jam");
    EXPECT_STREQ(t.m_jamFiles[154], "gp3jams\\genjam\\templite.jam");

    // Fifteen entries are read; a key the text lacks, such as Split2, reads as empty.
    ASSERT_EQ(t.m_infoCount, 15);
    EXPECT_STREQ(t.m_info[0].key, "Name");
    EXPECT_STREQ(t.m_info[0].value, "Testring");
    EXPECT_EQ(Info(t, "Laps"), "42");
    EXPECT_EQ(Info(t, "Split2"), "");

    // The history's four strings in file order, with the version string last.
    ASSERT_EQ(t.m_historyCount, 4);
    EXPECT_EQ(t.m_history[1], "Testring");
    EXPECT_EQ(t.m_history[3], "QD3010");
}

// Kerb colour words follow the four fixed ones while their low byte is
// non-zero and their high byte zero: a sector word looks just like one.
TEST(TrackFileReader, ExtraKerbColoursAndTheSectorThatLooksLikeOne) {
    // In case {0, true, 5, 1} the first sector's length 20 (0x0014: high byte zero, low byte
    // nonzero) is taken as a fifth colour. Its remaining four words become commands of the next
    // sector, so one sector of length 30 is left with four commands. With four extras the list
    // already holds eight colours, and the 20 stays a sector length.
    struct Case {
        int extraColours;
        bool listStartsWithSector;
        int expectedColours;
        int expectedSectors;
    };
    const Case cases[] = {
        {0, false, 4, 2}, {2, false, 6, 2}, {4, false, 8, 2}, {4, true, 8, 2}, {0, true, 5, 1}};
    for (const Case& k : cases) {
        TrackFileSpec spec = MinimalTrackSpec();
        spec.trackHeader.kerbColourCount = uint8_t(4 + k.extraColours);
        // Slots 4 to 7 always hold 0x14 to 0x17; the expected counts follow kerbColourCount, so
        // slots above it never show up as colours.
        for (int i = 4; i < 8; ++i) spec.trackHeader.kerbColours[i] = uint16_t(0x10 + i);
        // The first sector's other words each read as command 0x86 once its
        // own word has been taken for a kerb colour.
        SectorSpec first;
        first.length = 20;
        // 0x8600 in a 16-bit word has 0x86 as its high byte, so these words read as command code
        // 0x86 once they are parsed as commands.
        first.curvature = first.height = int16_t(0x8600);
        first.kerbSignFlags = first.leftVerge = 0x86;
        spec.trackItems = {first, Sector(30)};
        if (!k.listStartsWithSector) spec.trackItems.insert(spec.trackItems.begin(), Cmd(0x86));
        auto r = ReadSpec(spec);
        SCOPED_TRACE(testing::Message()
                     << k.extraColours << " extra, sector first " << k.listStartsWithSector);
        ASSERT_TRUE(r.outcome.ok);
        EXPECT_EQ(r.track->m_trackHeader.kerbColourCount, k.expectedColours);
        EXPECT_EQ(r.track->m_trackSectorCount, k.expectedSectors);
        EXPECT_EQ(r.track->m_trackSectors[k.expectedSectors - 1].length, 30);
        if (k.expectedSectors == 1) {
            EXPECT_EQ(r.track->m_trackHeader.kerbColours[4], 20);
            EXPECT_EQ(r.track->m_trackSectors[0].commandCount, 4);
        }
    }
}

TEST(TrackFileReader, HeaderFlagsSetCameraWordsAndFarViewArguments) {
    // No flags, then both flags together: 16 camera words and 7 far-view arguments, or 19 and 8.
    for (uint16_t flags : {uint16_t(0), uint16_t(kFlagCameras19Words | kFlagFarView8Args)}) {
        TrackFileSpec spec = MinimalTrackSpec();
        spec.trackHeader.flags = flags;
        // 0xC5 carries 7 or 8 words as the flag says; the builder follows it.
        spec.trackItems = {Cmd(0xC5, {1, 2, 3, 4, 5, 6, 7, 8}), Sector(12)};
        auto r = ReadSpec(spec);
        ASSERT_TRUE(r.outcome.ok);
        bool wide = flags != 0;
        // The argument count comes from a catalogue built from the header flags alone.
        EXPECT_EQ(TrackCommandCatalogue(r.track->m_trackHeader.flags).ArgumentCount(0xC5), wide ? 8 : 7);
        EXPECT_EQ(r.track->m_cameraWordCount, wide ? 19 : 16);
        EXPECT_EQ(r.track->m_cameras[0].words[18], wide ? 118 : 0);
        ASSERT_EQ(r.track->m_trackSectorCount, 1);
        EXPECT_EQ(r.track->m_trackSectors[0].length, 12);
        EXPECT_EQ(r.track->m_trackSectors[0].commands[0].args[6], 7);
        // With seven arguments the eighth slot stays zero, and the sector that follows is still
        // found at length 12, so no word was over-read.
        EXPECT_EQ(r.track->m_trackSectors[0].commands[0].args[7], wide ? 8 : 0);
    }
}

TEST(TrackFileReader, ShapesAreSortedByOffsetAndEqualOffsetsKeepTableOrder) {
    TrackFileSpec spec = MinimalTrackSpec();
    // Shapes of 2, 3 and 1 bytes. Layout order {2, 0, 1} puts shape 2 first in the file, so the
    // sorted order is 2, 0, 1 and shape 1, the 3-byte one, comes last.
    spec.shapes = {{{1, 1}, {}}, {{2, 2, 2}, {}}, {{3}, {}}};
    spec.shapeLayoutOrder = {2, 0, 1};
    auto r = ReadSpec(spec);
    ASSERT_TRUE(r.outcome.ok);
    const TrackData& t = *r.track;
    ASSERT_EQ(t.m_objectShapeCount, 3);
    EXPECT_EQ(t.m_objectShapes[0].originalIndex, 2);
    EXPECT_EQ(t.m_objectShapes[1].originalIndex, 0);
    EXPECT_EQ(t.m_objectShapes[2].originalIndex, 1);
    EXPECT_EQ(t.m_objectShapes[2].byteLength, 3);

    // Two table entries at one offset: the first of them gets no bytes.
    BuiltTrack plain = BuildTrackFile(MinimalTrackSpec());
    spec = MinimalTrackSpec();
    // Shape 0 is moved onto shape 1's offset. The sort keeps table order for equal offsets, and
    // shape 0's length runs only up to the next shape's start, so it gets 0 bytes.
    spec.shapes[0].offsetOverride = plain.shapeOffsets[1];
    auto same = ReadSpec(spec);
    ASSERT_TRUE(same.outcome.ok);
    ASSERT_EQ(same.track->m_objectShapeCount, 2);
    EXPECT_EQ(same.track->m_objectShapes[0].originalIndex, 0);
    EXPECT_EQ(same.track->m_objectShapes[0].byteLength, 0);
    EXPECT_EQ(same.track->m_objectShapes[1].originalIndex, 1);
    EXPECT_EQ(same.track->m_objectShapes[1].byteLength, 3);
}

TEST(TrackFileReader, MagicDataAndBumps) {
    TrackFileSpec spec = MinimalTrackSpec();
    spec.magic = MagicData{};
    spec.magic->bytes[9] = 9;
    spec.magic->words[32] = 0x3232;
    spec.magic->longs[3] = 0x12345678;
    spec.magic->moreWords[43] = 0x4343;
    // A position of 0xFFFE, near the top of 16 bits, is read back unchanged.
    spec.bumps = {{10, 1}, {0xFFFE, 2}};
    auto r = ReadSpec(spec);
    ASSERT_TRUE(r.outcome.ok);
    const TrackData& t = *r.track;
    EXPECT_EQ(t.m_hasMagicData, 1);
    EXPECT_EQ(t.m_magic.bytes[9], 9);
    EXPECT_EQ(t.m_magic.words[32], 0x3232);
    EXPECT_EQ(t.m_magic.longs[3], 0x12345678u);
    EXPECT_EQ(t.m_magic.moreWords[43], 0x4343);
    ASSERT_EQ(t.m_bumpCount, 2);
    EXPECT_EQ(t.m_bumps[1].position, 0xFFFE);
    EXPECT_EQ(t.m_pitSectorCount, 2);  // the pit list after the block is intact
}

// Zero pairs after the CC line's end mark are padding, up to the next
// section; a pit list starting with zero bytes is not swallowed.
TEST(TrackFileReader, CcLinePaddingStopsAtTheNextSection) {
    TrackFileSpec spec = MinimalTrackSpec();
    spec.ccPadding = 4;
    // The first pit sector has length 0, so the pit list starts with zero bytes right where CC
    // padding could otherwise continue.
    spec.pitItems = {Sector(0), Sector(7)};
    auto r = ReadSpec(spec);
    ASSERT_TRUE(r.outcome.ok);
    EXPECT_EQ(r.track->m_ccLinePadding, 4u);
    EXPECT_EQ(r.track->m_pitSectorCount, 2);
    EXPECT_TRUE(r.outcome.messages.empty());  // the length-0 check is for the track list only
}

TEST(TrackFileReader, ItemListReportsAndTrailingCommands) {
    TrackFileSpec spec = MinimalTrackSpec();
    // The unknown words 0x1234 and 0x7F00 are each reported with two numbers and their position,
    // and the length-0 sector gets its own line. Command 0x86 goes to the sector of length 5, and
    // 0x87 trails the list. In the pit list the unknown word is reported by its position alone.
    spec.trackItems = {RawWord(0x1234), Sector(0), Cmd(0x86), RawWord(0x7F00), Sector(5), Cmd(0x87)};
    spec.pitItems = {RawWord(0x0101), Sector(5)};
    BuiltTrack built = BuildTrackFile(spec);
    auto r = testing_support::ReadBytes(built.bytes);
    ASSERT_TRUE(r.outcome.ok);
    std::vector<std::string> expected = {
        "0, 0, " + std::to_string(built.trackItemPositions[0]),
        "ERROR, length=0",
        "1, 1, " + std::to_string(built.trackItemPositions[3]),
        std::to_string(built.pitItemPositions[0]),
    };
    EXPECT_EQ(r.outcome.messages, expected);
    const TrackData& t = *r.track;
    ASSERT_EQ(t.m_trackSectorCount, 2);  // the sector of length 0 is kept
    EXPECT_EQ(t.m_trackSectors[0].length, 0);
    EXPECT_EQ(t.m_trackSectors[1].commandCount, 1);
    EXPECT_EQ(t.m_trackSectors[1].commands[0].code, 0x86);
    // 0x87 after the last sector belongs to none and is lost.
    EXPECT_EQ(t.m_pitSectorCount, 1);
}

TEST(TrackFileReader, JamListEndsAtTheChecksumFieldWhenShorterThanItsCount) {
    TrackFileSpec spec = MinimalTrackSpec();
    spec.jamNames = {"a.jam", "b.jam"};
    // The count claims five names but only two are there. With no information text, history or
    // trailer, the checksum field follows the second name, and reading stops there without
    // failing.
    spec.jamCountOverride = 5;
    spec.info.reset();
    spec.history.reset();
    spec.writerTrailer = false;
    auto r = ReadSpec(spec);
    ASSERT_TRUE(r.outcome.ok) << r.outcome.messages.front();
    EXPECT_EQ(r.track->m_jamCount, 2);
    EXPECT_STREQ(r.track->m_jamFiles[1], "b.jam");
}

}  // namespace
}  // namespace quill
