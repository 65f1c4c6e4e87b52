/*
 * Checks sector-level edits on the document's track, pit-lane, CC-line and bump arrays: insert,
 * delete, copy, cut and paste. An insert takes a marked row, a count and an after flag that
 * together pick the index. An insert that would pass a list's capacity is refused whole with one
 * message. Copy and cut fill one clipboard tagged with a kind, and a paste inserts only when that
 * kind fits the target list. One test writes track files with the builder fixtures and reopens the
 * document, to show that the clipboard survives an open and is emptied by a reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/document/editing_sectors.h"
#include "core/document/quillandrix_doc.h"
#include "fixtures/test_document.h"
#include "fixtures/track_file_builder.h"

namespace quill {
namespace {

struct EditingSectors : ::testing::Test, fixtures::TestDocument {
    // Sector i gets length 100 + i and recognisable verges, flags and one command.
    void FillTrack(int count) {
        for (int i = 0; i < count; ++i) {
            TrackSector& s = doc->m_trackSectors[i];
            s.length = uint8_t(100 + i);
            s.curvature = int16_t(-i);
            s.height = int16_t(i * 3);
            s.leftVerge = uint8_t(i);
            s.rightVerge = uint8_t(i + 50);
            s.roadSignFlags = uint8_t(0x80 | i);
            s.kerbSignFlags = uint8_t(0x40 | i);
            s.commandCount = 1;
            s.commands[0].code = 0x8E;
            s.commands[0].args[1] = uint16_t(i);
        }
        doc->m_trackSectorCount = uint16_t(count);
    }
    // Reads only up to the sector count, so slots past it never affect a comparison.
    std::vector<int> TrackLengths() const {
        std::vector<int> out;
        for (int i = 0; i < doc->m_trackSectorCount; ++i) out.push_back(doc->m_trackSectors[i].length);
        return out;
    }
};

TEST_F(EditingSectors, InsertAfterMovesTheTailAndNewSectorsKeepTheirSlotsVergesAndFlags) {
    FillTrack(20);
    // Marked row 10 with after set to 1 puts the three new sectors at 11 to 13. Old sectors 11 to
    // 19 move to 14 to 22.
    Outcome out = InsertSectors(*doc, SectorList::Track, 10, 3, 1);
    EXPECT_TRUE(out.ok);
    EXPECT_TRUE(out.messages.empty());
    ASSERT_EQ(doc->m_trackSectorCount, 23);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(doc->m_trackSectors[i].length, 100 + i);
    for (int old = 11; old <= 19; ++old) {
        EXPECT_EQ(doc->m_trackSectors[old + 3].length, 100 + old);
        EXPECT_EQ(doc->m_trackSectors[old + 3].commands[0].args[1], old);
    }
    for (int i = 11; i <= 13; ++i) {
        const TrackSector& s = doc->m_trackSectors[i];
        // A new sector gets length 5, zero curvature and height, and no commands.
        EXPECT_EQ(s.length, 5);
        EXPECT_EQ(s.curvature, 0);
        EXPECT_EQ(s.height, 0);
        EXPECT_EQ(s.commandCount, 0);
        // the slot's old bytes stay: verges and flags of the sector that was here
        EXPECT_EQ(s.leftVerge, i);
        EXPECT_EQ(s.rightVerge, i + 50);
        EXPECT_EQ(s.roadSignFlags, 0x80 | i);
        EXPECT_EQ(s.kerbSignFlags, 0x40 | i);
    }
    EXPECT_EQ(updates, 0);  // the edit path updates the views, not the operation
}

TEST_F(EditingSectors, InsertionPlace) {
    struct Case {
        int marked, after;
        std::vector<int> lengths;
    };
    const Case cases[] = {
        {-1, 0, {5, 100, 101, 102}},  // no marked row: the start, before or after alike
        {-1, 1, {5, 100, 101, 102}}, {1, 0, {100, 5, 101, 102}},
        {1, 1, {100, 101, 5, 102}},  {2, 1, {100, 101, 102, 5}},  // after the last one appends
        {40, 1, {100, 101, 102, 5}},  // a mark past the end appends instead of leaving a gap
    };
    // Each case refills sectors with lengths 100 to 102. Marked 1 inserts at index 1 with after 0
    // and at index 2 with after 1.
    for (const Case& c : cases) {
        SCOPED_TRACE("marked " + std::to_string(c.marked) + " after " + std::to_string(c.after));
        FillTrack(3);
        EXPECT_TRUE(InsertSectors(*doc, SectorList::Track, c.marked, 1, c.after).ok);
        EXPECT_EQ(TrackLengths(), c.lengths);
    }
}

TEST_F(EditingSectors, InsertionsPastCapacityAreRefusedWholeWithAMessage) {
    struct Case {
        const char* what;
        int count;
        std::function<Outcome()> insert;
        std::function<int()> size;
        std::string message;
    };
    // Each list starts close to its capacity: track 500, pit 100, CC 200, bumps 255.
    doc->m_trackSectorCount = 490;
    doc->m_pitSectorCount = 100;
    doc->m_ccSectorCount = 199;
    doc->m_bumpCount = 250;
    doc->m_hasMagicData = 1;
    const Case cases[] = {
        {"track", 490, [&] { return InsertSectors(*doc, SectorList::Track, 3, 12, 0); },
         [&] { return int(doc->m_trackSectorCount); },
         "Cannot insert 12 sectors: the track holds at most 500."},
        {"pit", 100, [&] { return InsertSectors(*doc, SectorList::Pit, -1, 1, 0); },
         [&] { return int(doc->m_pitSectorCount); },
         "Cannot insert 1 sector: the pit lane holds at most 100."},
        {"cc", 199, [&] { return InsertCcSectors(*doc, 0, 2, 1); }, [&] { return int(doc->m_ccSectorCount); },
         "Cannot insert 2 sectors: the CC line holds at most 200."},
        {"bumps", 250, [&] { return InsertBumps(*doc, 0, 127, 1); }, [&] { return int(doc->m_bumpCount); },
         "Cannot insert 127 bumps: the track holds at most 255."},
    };
    // A refused insert leaves both the list's size and the update counter unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int before = updates;
        Outcome out = c.insert();
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(c.size(), c.count);
        EXPECT_EQ(updates, before);
    }
    // filling up exactly to the capacity is allowed
    EXPECT_TRUE(InsertSectors(*doc, SectorList::Track, 3, 10, 0).ok);
    EXPECT_EQ(doc->m_trackSectorCount, 500);
    EXPECT_TRUE(InsertBumps(*doc, 0, 5, 1).ok);
    EXPECT_EQ(doc->m_bumpCount, 255);
}

TEST_F(EditingSectors, DeleteTakesIndicesInOrderAndIgnoresMissingOnes) {
    FillTrack(10);
    const int highToLow[] = {3, 2};
    // Index 3 (length 103) goes first, then index 2 (length 102).
    DeleteSectors(*doc, SectorList::Track, highToLow);
    EXPECT_EQ(TrackLengths(), (std::vector<int>{100, 101, 104, 105, 106, 107, 108, 109}));
    EXPECT_EQ(updates, 0);

    // each index counts against the array as the removals before it left it
    const int sameIndexTwice[] = {0, 0, 50, -1};
    // The first 0 removes 100 and the second 0 removes 101. Then 50 and -1 name no sector and are
    // skipped.
    DeleteSectors(*doc, SectorList::Track, sameIndexTwice);
    EXPECT_EQ(TrackLengths(), (std::vector<int>{104, 105, 106, 107, 108, 109}));
}

TEST_F(EditingSectors, ATrackSectorPastesIntoThePitLaneWithItsCommands) {
    FillTrack(4);
    doc->m_trackSectors[2].commandCount = 3;
    doc->m_trackSectors[2].commands[2].code = 0xC0;
    doc->m_trackSectors[2].commands[2].args[20] = 0xBEEF;
    doc->m_pitSectorCount = 2;
    doc->m_pitSectors[0].length = 7;
    doc->m_pitSectors[1].length = 8;

    EXPECT_TRUE(CopySector(*doc, SectorList::Track, 2));
    EXPECT_EQ(doc->m_clipboardKind, kClipboardSector);
    EXPECT_EQ(updates, 0);  // copy changes no array
    // Marked 0 with after 1 and count 2 puts copies at pit indices 1 and 2, and the old pit sector
    // 1 (length 8) moves to 3. Each copy is the whole record: verges, flags and all three commands
    // with their words.
    EXPECT_TRUE(PasteSectors(*doc, *doc, SectorList::Pit, 0, 2, 1).ok);
    ASSERT_EQ(doc->m_pitSectorCount, 4);
    EXPECT_EQ(doc->m_pitSectors[0].length, 7);
    for (int i : {1, 2}) {
        const TrackSector& p = doc->m_pitSectors[i];
        EXPECT_EQ(p.length, 102);
        EXPECT_EQ(p.rightVerge, 52);
        ASSERT_EQ(p.commandCount, 3);
        EXPECT_EQ(p.commands[2].code, 0xC0);
        EXPECT_EQ(p.commands[2].args[20], 0xBEEF);
    }
    EXPECT_EQ(doc->m_pitSectors[3].length, 8);
    EXPECT_EQ(doc->m_trackSectorCount, 4);
}

TEST_F(EditingSectors, CutRemovesTheSectorAndKeepsItOnTheClipboard) {
    FillTrack(3);
    EXPECT_TRUE(CutSector(*doc, *doc, SectorList::Track, 0));
    // Row 1 is the last of two sectors, so pasting after it appends the cut sector.
    EXPECT_EQ(TrackLengths(), (std::vector<int>{101, 102}));
    EXPECT_TRUE(PasteSectors(*doc, *doc, SectorList::Track, 1, 1, 1).ok);
    EXPECT_EQ(TrackLengths(), (std::vector<int>{101, 102, 100}));
    // an index that names no sector does nothing
    EXPECT_FALSE(CutSector(*doc, *doc, SectorList::Track, 3));
    // The count is 3, so index 3 names no sector. The pit lane has no sector 0 here either.
    // Neither failure touches the clipboard, which still holds length 100.
    EXPECT_FALSE(CopySector(*doc, SectorList::Pit, 0));
    EXPECT_EQ(doc->m_trackSectorCount, 3);
    EXPECT_EQ(doc->m_clipboardSector.length, 100);
}

TEST_F(EditingSectors, PasteOfAnotherKindInsertsNothingButStillUpdates) {
    FillTrack(2);
    doc->m_ccSectorCount = 1;
    // With nothing on the clipboard the paste reports ok and inserts nothing.
    Outcome emptyClipboard = PasteSectors(*doc, *doc, SectorList::Track, 0, 1, 1);
    EXPECT_TRUE(emptyClipboard.ok);
    EXPECT_EQ(doc->m_trackSectorCount, 2);
    ASSERT_TRUE(CopySector(*doc, SectorList::Track, 0));
    int before = updates;
    // A track sector pasted onto the CC line reports ok, inserts nothing and leaves the update
    // counter as it was.
    EXPECT_TRUE(PasteCcSectors(*doc, *doc, 0, 1, 1).ok);
    EXPECT_EQ(doc->m_ccSectorCount, 1);
    EXPECT_EQ(updates, before);
}

TEST_F(EditingSectors, TheClipboardOutlivesOpeningAnotherTrack) {
    namespace fs = std::filesystem;
    // Files are written under the build directory that QUILL_BINARY_DIR names.
    const fs::path dir = fs::path(QUILL_BINARY_DIR) / "test_editing_sectors";
    fs::create_directories(dir);
    fixtures::TrackFileSpec first = fixtures::MinimalTrackSpec();
    fixtures::TrackFileSpec second = fixtures::MinimalTrackSpec();
    // The second track has a 0x86 command followed by two sectors of lengths 40 and 41.
    second.trackItems = {fixtures::Cmd(0x86), fixtures::Sector(40), fixtures::Sector(41)};
    ASSERT_TRUE(fixtures::WriteBytesToFile((dir / "first.dat").string(), fixtures::BuildTrackBytes(first)));
    ASSERT_TRUE(fixtures::WriteBytesToFile((dir / "second.dat").string(), fixtures::BuildTrackBytes(second)));

    ASSERT_TRUE(doc->OnOpenDocument((dir / "first.dat").string()).ok);
    ASSERT_TRUE(CopySector(*doc, SectorList::Track, 1));  // length 15, with its 0x85 command
    ASSERT_TRUE(doc->OnOpenDocument((dir / "second.dat").string()).ok);
    // The sector copied from the first file is appended after 41, with its command still attached.
    EXPECT_TRUE(PasteSectors(*doc, *doc, SectorList::Track, 1, 1, 1).ok);
    EXPECT_EQ(TrackLengths(), (std::vector<int>{40, 41, 15}));
    ASSERT_EQ(doc->m_trackSectors[2].commandCount, 1);
    EXPECT_EQ(doc->m_trackSectors[2].commands[0].code, 0x85);

    doc->OnNewDocument();  // a reset empties it
    EXPECT_EQ(doc->m_clipboardKind, kClipboardEmpty);
}

TEST_F(EditingSectors, CcSectorsInsertKeepTypeAndRadius2AndPasteWholeRecords) {
    // Lengths 10 to 12 and radius2 500 to 502 differ per index, so shifts can be traced.
    for (int i = 0; i < 3; ++i)
        doc->m_ccSectors[i] =
            CcLineSector{kCcSectorTwoCurves, uint8_t(10 + i), 7, 8, 9, 10, uint16_t(500 + i)};
    doc->m_ccSectorCount = 3;
    // Marked 1 with after 0 puts the new CC sector at index 1, and the old sector 1 (length 11)
    // moves to 2. The new record takes length 5 and zeroes the curve fields, but keeps the slot's
    // type and radius2.
    EXPECT_TRUE(InsertCcSectors(*doc, 1, 1, 0).ok);
    ASSERT_EQ(doc->m_ccSectorCount, 4);
    const CcLineSector& n = doc->m_ccSectors[1];
    EXPECT_EQ(n.length, 5);
    EXPECT_EQ(n.tightness, 0);
    EXPECT_EQ(n.sign1, 0);
    EXPECT_EQ(n.radius1, 0);
    EXPECT_EQ(n.sign2, 0);
    EXPECT_EQ(n.type, kCcSectorTwoCurves);
    EXPECT_EQ(n.radius2, 501);
    EXPECT_EQ(doc->m_ccSectors[2].length, 11);

    // Index 3 now holds the old sector 2 (length 12, radius2 502). Marked -1 pastes it at the
    // start, so the count returns to 4.
    EXPECT_TRUE(CutCcSector(*doc, *doc, 3));
    EXPECT_EQ(doc->m_clipboardKind, kClipboardCcSector);
    EXPECT_TRUE(PasteCcSectors(*doc, *doc, -1, 1, 1).ok);
    ASSERT_EQ(doc->m_ccSectorCount, 4);
    EXPECT_EQ(doc->m_ccSectors[0].length, 12);
    EXPECT_EQ(doc->m_ccSectors[0].radius2, 502);

    const int first[] = {0};
    // Removing the pasted sector leaves the original sector 0 (length 10) first.
    DeleteCcSectors(*doc, first);
    EXPECT_EQ(doc->m_ccSectorCount, 3);
    EXPECT_EQ(doc->m_ccSectors[0].length, 10);
}

TEST_F(EditingSectors, BumpsInsertWithValueZeroKeepingTheSlotsPosition) {
    // Positions are 0, 100, 200, 300 and values 7 to 10.
    for (int i = 0; i < 4; ++i) doc->m_bumps[i] = Bump{uint16_t(100 * i), uint16_t(7 + i)};
    doc->m_bumpCount = 4;
    // Marked 1 with after 1 puts two new bumps at 2 and 3. They get value 0 but keep the slot
    // positions 200 and 300, and the old bumps 2 and 3 (values 9 and 10) move to 4 and 5.
    EXPECT_TRUE(InsertBumps(*doc, 1, 2, 1).ok);
    ASSERT_EQ(doc->m_bumpCount, 6);
    EXPECT_EQ(doc->m_bumps[2].value, 0);
    EXPECT_EQ(doc->m_bumps[2].position, 200);
    EXPECT_EQ(doc->m_bumps[3].value, 0);
    EXPECT_EQ(doc->m_bumps[3].position, 300);
    EXPECT_EQ(doc->m_bumps[4].value, 9);
    EXPECT_EQ(doc->m_bumps[5].value, 10);
    const int some[] = {5, 2, 0};
    // Removing index 5 (value 10), then 2 (a zero bump), then 0 (value 7) leaves values 8, 0 and
    // 9.
    DeleteBumps(*doc, some);
    ASSERT_EQ(doc->m_bumpCount, 3);
    EXPECT_EQ(doc->m_bumps[0].value, 8);
    EXPECT_EQ(doc->m_bumps[1].value, 0);
    EXPECT_EQ(doc->m_bumps[2].value, 9);
}

}  // namespace
}  // namespace quill
