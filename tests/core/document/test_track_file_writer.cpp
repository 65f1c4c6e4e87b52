/*
 * Checks that BuildTrackFile writes the same bytes and section offsets as the fixture builder's
 * own encoding of a TrackFileSpec. FillFromSpec loads a spec straight into a document,
 * BuildTrackFile saves it with kKey, and AsWritten then turns the spec into the file the save
 * should produce, taking the information table and history from the saved document.
 * WriteAndCompare runs that sequence for one spec, so AsWritten must run after the save. Other
 * tests check shape ordering, both checksum fields, counts beyond capacity being written at
 * capacity, and the texts KerbColourWarning returns.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <variant>

#include "core/document/byte_reader.h"
#include "core/document/checksum.h"
#include "core/document/header_flags.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_writer.h"
#include "fixtures/track_file_builder.h"

namespace quill {
namespace {

using fixtures::TrackFileSpec;

// BuildTrackFile gets this key, and AsWritten copies the same four bytes into the expected spec's
// historyKey, so both files carry the same key.
constexpr HistoryKey kKey = {0x01, 0x00, 0x5A, 0x40};  // rotation 5

// Commands collect into the slot at sectors[count] until a SectorSpec closes it. The SectorSpec
// records how many commands came before it. For example, the items Cmd, Cmd, Sector give sector 0
// with commandCount 2 and set count to 1. Commands after the last SectorSpec are written into the
// next slot but are not counted.
void ToSectors(const std::vector<fixtures::ListItem>& items, TrackSector* sectors, uint16_t& count) {
    count = 0;
    int pending = 0;
    for (const fixtures::ListItem& item : items) {
        // The reference is taken before the item's kind is known, so a sector's commands and its
        // fields all go into the same slot until count moves on.
        TrackSector& sector = sectors[count];
        if (const auto* c = std::get_if<fixtures::CommandSpec>(&item)) {
            TrackCommand& command = sector.commands[pending++];
            // The command is reset first, so any args beyond those the spec gives are left
            // value-initialised rather than kept from an earlier use of the slot.
            command = TrackCommand{};
            command.code = c->code;
            for (size_t a = 0; a < c->args.size(); ++a) command.args[a] = c->args[a];
        } else if (const auto* s = std::get_if<fixtures::SectorSpec>(&item)) {
            sector.length = s->length;
            sector.curvature = s->curvature;
            sector.height = s->height;
            sector.roadSignFlags = s->roadSignFlags;
            sector.kerbSignFlags = s->kerbSignFlags;
            sector.rightVerge = s->rightVerge;
            sector.leftVerge = s->leftVerge;
            // The commands seen since the previous sector belong to this sector. Resetting pending
            // starts the next sector at zero.
            sector.commandCount = uint8_t(pending);
            pending = 0;
            ++count;
        }
    }
}

// The document a reader would make of the file description, built without reading, so
// that the writer is checked against the fixture builder's own encoding.
void FillFromSpec(CQuillandrixDoc& doc, const TrackFileSpec& spec) {
    // Starting from a new document means every field not set below has a new document's value.
    // That matters because the writer fixture reuses one document for several specs.
    doc.OnNewDocument();
    doc.m_fileHeaderWord0 = spec.headerWord0;
    doc.m_fileHeaderWord1 = spec.headerWord1;
    doc.m_objectShapeCount = uint16_t(spec.shapes.size());
    for (size_t k = 0; k < spec.shapes.size(); ++k) {
        ObjectShape& shape = doc.m_objectShapes[k];
        // Each shape's original index is its table slot. The shape-order test later swaps slots to
        // copy the reader's ordering.
        shape.originalIndex = uint16_t(k);
        shape.byteLength = uint16_t(spec.shapes[k].bytes.size());
        std::memcpy(shape.data, spec.shapes[k].bytes.data(), spec.shapes[k].bytes.size());
    }
    doc.m_objectSetupCount = uint16_t(spec.setups.size());
    std::copy(spec.setups.begin(), spec.setups.end(), doc.m_objectSetups);
    doc.m_trackHeader = spec.trackHeader;
    // The camera word count is derived from the header flags rather than stored in the spec, so a
    // spec whose flags change the camera size also changes what the writer emits.
    doc.m_cameraWordCount = CameraWordCount(spec.trackHeader.flags);
    ToSectors(spec.trackItems, doc.m_trackSectors, doc.m_trackSectorCount);
    ToSectors(spec.pitItems, doc.m_pitSectors, doc.m_pitSectorCount);
    doc.m_ccLineHeader = spec.ccHeader;
    doc.m_ccSectorCount = uint16_t(spec.ccSectors.size());
    std::copy(spec.ccSectors.begin(), spec.ccSectors.end(), doc.m_ccSectors);
    doc.m_ccLinePadding = spec.ccPadding;
    // The presence flag follows the optional, and the magic record is copied only when the
    // optional holds a value.
    doc.m_hasMagicData = spec.magic.has_value();
    if (spec.magic) doc.m_magic = *spec.magic;
    doc.m_bumpCount = uint8_t(spec.bumps.size());
    std::copy(spec.bumps.begin(), spec.bumps.end(), doc.m_bumps);
    doc.m_cameraCount = uint16_t(spec.cameras.size());
    std::copy(spec.cameras.begin(), spec.cameras.end(), doc.m_cameras);
    std::memcpy(doc.m_preJamBytes, spec.preJamBytes, 16);
    doc.m_jamCount = uint16_t(spec.jamNames.size());
    for (size_t j = 0; j < spec.jamNames.size(); ++j)
        std::strncpy(doc.m_jamFiles[j], spec.jamNames[j].c_str(), kJamNameSize - 1);
    doc.m_infoCount = 0;
    // A spec without an information table is treated as an empty one.
    for (const auto& [key, value] : spec.info.value_or(std::vector<std::pair<std::string, std::string>>{})) {
        InfoEntry& e = doc.m_info[doc.m_infoCount++];
        std::strncpy(e.key, key.c_str(), kInfoTextSize - 1);
        std::strncpy(e.value, value.c_str(), kInfoTextSize - 1);
    }
    doc.NormaliseInfo();
}

// Returns the first differing byte with both values, or the two sizes when one vector is a prefix
// of the other, or "none". For example, {1,2,3} against {1,5} gives "at byte 1: 2 vs 5". Comparing
// the result with "none" makes a failed test print where the files part.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return "at byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " vs " +
                   std::to_string(b[i]);
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
    return "none";
}

// The file description the writer's output must equal, once the save has updated the
// information table and the history.
TrackFileSpec AsWritten(TrackFileSpec spec, const CQuillandrixDoc& doc) {
    // The writer's output has a gap before the shapes and a writer trailer, so the expected spec
    // turns both on whatever the input spec said.
    spec.gapBeforeShapes = true;
    spec.writerTrailer = true;
    std::memcpy(spec.historyKey, kKey.data(), 4);
    // Replaces any information table in the spec with the document's, as the save left it,
    // including the "Created" entry the save may have set.
    spec.info.emplace();
    for (int i = 0; i < doc.m_infoCount; ++i) spec.info->emplace_back(doc.m_info[i].key, doc.m_info[i].value);
    // Only the first m_historyCount entries are live history strings.
    spec.history =
        std::vector<std::string>(doc.m_history.begin(), doc.m_history.begin() + doc.m_historyCount);
    return spec;
}

// settings is declared before doc because members initialise in declaration order, and the
// document's constructor takes the store.
struct WriterFixture : ::testing::Test {
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc = std::make_unique<CQuillandrixDoc>(settings);

    std::vector<uint8_t> WriteAndCompare(const TrackFileSpec& spec) {
        FillFromSpec(*doc, spec);
        std::vector<uint8_t> bytes = BuildTrackFile(*doc, kKey);
        // AsWritten runs after BuildTrackFile so that it reads the information table and history
        // the save has just updated.
        fixtures::BuiltTrack expected = fixtures::BuildTrackFile(AsWritten(spec, *doc));
        // The builder fills the earlier checksum field before the header
        // offsets; the editor's checksum passes run over the finished header.
        expected.bytes.resize(expected.bytes.size() - 8);
        WriteChecksumField(expected.bytes);
        expected.bytes.resize(expected.bytes.size() + 8);
        WriteChecksumField(expected.bytes);
        EXPECT_EQ(FirstDifference(bytes, expected.bytes), "none");
        // The writer records the offsets it used in the document, and each must equal the
        // builder's.
        const SectionOffsets& o = doc->m_sectionOffsets;
        EXPECT_EQ(o.checksumOffset, expected.offsets.checksumOffset);
        EXPECT_EQ(o.objectSetupsOffset, expected.offsets.objectSetupsOffset);
        EXPECT_EQ(o.trackOffset, expected.offsets.trackOffset);
        EXPECT_EQ(o.magicOffset, expected.offsets.magicOffset);
        EXPECT_EQ(o.pitLaneOffset, expected.offsets.pitLaneOffset);
        return bytes;
    }
};

// The plain spec covers the minimal file. The rich one adds camera and far-view flags, three extra
// kerb colours, an eight-argument command, CC padding, magic data, bumps and a jam name. The bare
// one empties every optional list.
TEST_F(WriterFixture, WritesTheGameLayoutSectionBySection) {
    TrackFileSpec plain = fixtures::MinimalTrackSpec();

    TrackFileSpec rich = fixtures::MinimalTrackSpec();
    rich.trackHeader.flags = kFlagCameras19Words | kFlagFarView8Args;
    rich.trackHeader.kerbColourCount = 7;
    rich.trackHeader.kerbColours[4] = 9;
    rich.trackHeader.kerbColours[5] = 0x1234;
    rich.trackHeader.kerbColours[6] = 11;
    rich.trackItems.insert(rich.trackItems.begin() + 2, fixtures::Cmd(0xC5, {1, 2, 3, 4, 5, 6, 7, 8}));
    rich.ccPadding = 6;
    rich.magic = MagicData{};
    rich.magic->bytes[3] = 7;
    rich.magic->longs[2] = 0xDEADBEEF;
    rich.magic->moreWords[43] = 0x4321;
    rich.bumps = {{10, 1}, {400, 0xFFFE}};
    rich.jamNames.push_back("gp3jams\\track\\grass.jam");

    TrackFileSpec bare = fixtures::MinimalTrackSpec();
    bare.shapes.clear();
    bare.setups.clear();
    bare.pitItems.clear();
    bare.cameras.clear();
    bare.jamNames.clear();

    // All three specs go through the same document, so each pass also shows FillFromSpec leaves
    // nothing from the previous one.
    for (const TrackFileSpec* spec : {&plain, &rich, &bare}) WriteAndCompare(*spec);
    // This checks the last spec written, the bare one.
    EXPECT_EQ(doc->m_sectionOffsets.objectSetupsOffset, 32u);  // no shapes: no gap
}

TEST_F(WriterFixture, ShapesGoInOriginalTableOrderAfterAFourByteGap) {
    TrackFileSpec spec = fixtures::MinimalTrackSpec();
    // Adds a third, four-byte shape. The bytes checked below show the minimal spec's two shapes as
    // six and three bytes long.
    spec.shapes.push_back({{0xA1, 0xA2, 0xA3, 0xA4}, std::nullopt});
    FillFromSpec(*doc, spec);
    // As the reader leaves them: sorted by file position, not table order.
    std::swap(doc->m_objectShapes[0], doc->m_objectShapes[2]);
    std::vector<uint8_t> bytes = BuildTrackFile(*doc, kKey);
    ByteReader in(bytes.data(), bytes.size());
    // The shape count sits at byte 28, and each of the three offsets is stored relative to byte
    // 32. A zero word follows them, and shape data starts at 48. The three starts are 48, 48 + 6 =
    // 54 and 54 + 3 = 57.
    in.Seek(28);
    ASSERT_EQ(in.U32(), 3u);
    EXPECT_EQ(in.U32() + 32, 48u);  // 36 + 4 * 3
    EXPECT_EQ(in.U32() + 32, 54u);
    EXPECT_EQ(in.U32() + 32, 57u);
    EXPECT_EQ(in.U32(), 0u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 48, bytes.begin() + 61),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0xA1, 0xA2, 0xA3, 0xA4}));
    // The writer stores each shape's new position back on its document entry, which stays in its
    // swapped slot.
    EXPECT_EQ(doc->m_objectShapes[2].fileOffset, 48u);  // original index 0
    EXPECT_EQ(doc->m_objectShapes[0].fileOffset, 57u);  // original index 2
    // The setups start right after the 13 shape bytes: 48 + 13 = 61.
    EXPECT_EQ(doc->m_sectionOffsets.objectSetupsOffset, 61u);
}

TEST_F(WriterFixture, BothChecksumFieldsCoverTheBytesBeforeThem) {
    std::vector<uint8_t> bytes = WriteAndCompare(fixtures::MinimalTrackSpec());
    const size_t n = bytes.size();
    ASSERT_EQ(doc->m_sectionOffsets.checksumOffset, n - 4);
    // Reads the 32-bit word at byte offset at through ByteReader, the same way the other reads in
    // this file decode words.
    auto fieldAt = [&](size_t at) { return ByteReader(bytes.data() + at, 4).U32(); };
    EXPECT_EQ(fieldAt(n - 4), ComputeChecksum(bytes.data(), n).AsU32());
    // The earlier field, twelve bytes from the end, covers the first n - 8 bytes, which is where
    // WriteAndCompare's shortened buffer ends.
    EXPECT_EQ(fieldAt(n - 12), ComputeChecksum(bytes.data(), n - 8).AsU32());
    EXPECT_EQ(fieldAt(n - 8), 0u);
    EXPECT_NE(fieldAt(n - 4), 0u);
}

// Jam names fill every slot so that a count of 400 has real entries to cut down to. The other
// counts are also set beyond capacity.
TEST_F(WriterFixture, CountsBeyondCapacityAreWrittenAtCapacity) {
    TrackFileSpec spec = fixtures::MinimalTrackSpec();
    spec.jamNames.assign(kMaxJamFiles, "j");
    FillFromSpec(*doc, spec);
    doc->m_jamCount = 400;
    doc->m_historyCount = 900;
    doc->m_cameraWordCount = 40;
    doc->m_trackHeader.kerbColourCount = 12;
    // The kerb colour and command counts are not read back below. They only have to let the write
    // finish.
    doc->m_trackSectors[0].commandCount = 250;
    std::memset(doc->m_jamFiles[3], 'x', kJamNameSize);  // no NUL in the slot
    doc->m_pitSectorCount = 0;
    doc->m_cameraCount = 1;
    std::vector<uint8_t> bytes = BuildTrackFile(*doc, kKey);

    // The writer cuts the document's own history count down to capacity, not just the value it
    // writes.
    EXPECT_EQ(doc->m_historyCount, kMaxHistoryStrings);
    ByteReader in(bytes.data(), bytes.size());
    in.Seek(doc->m_sectionOffsets.pitLaneOffset);
    EXPECT_EQ(in.U16(), 0xFFFF);  // empty pit list
    // The one camera takes kCameraWords words even though m_cameraWordCount is 40, and the word
    // after it is 0xFFFF as well.
    in.Seek(in.Position() + 2 * kCameraWords);
    EXPECT_EQ(in.U16(), 0xFFFF);
    // Skips the sixteen bytes before the jam list. The jam count written is kMaxJamFiles rather
    // than 400, followed by the first name "j" and its NUL.
    in.Seek(in.Position() + 16);
    EXPECT_EQ(in.U16(), kMaxJamFiles);
    EXPECT_EQ(in.U8(), 'j');
    EXPECT_EQ(in.U8(), 0);
}

TEST(KerbColourWarning, ColoursAndAFirstSectorThatWouldNotReadBack) {
    MemorySettingsStore settings;
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    struct Case {
        int colours;
        uint16_t colour6;  // kerbColours[5]; the others beyond four are 9
        int sectors;
        int commands;
        uint8_t length;
        std::string warning;  // part of the expected text; "" for none
    };
    const Case cases[] = {
        {4, 9, 1, 0, 20, "Track sector 0 begins the track list without a command"},
        {7, 9, 2, 0, 1, "takes the sector's length (1) for kerb colour 8"},
        {8, 9, 1, 0, 20, ""},
        {4, 9, 1, 1, 20, ""},
        {4, 9, 0, 0, 20, ""},
        {4, 9, 1, 0, 0, ""},
        {6, 0x0100, 1, 1, 20,
         "Kerb colour 6 is 256: kerb colours 5 to 8 are read back only with values from 1 to 255"},
        {8, 0, 1, 0, 20, "Kerb colour 6 is 0"},
        {5, 0, 1, 0, 20, "kerb colour 6"},  // colour 6 is not stored: the sector is the problem
    };
    // Each case first resets every colour to 9, so that only kerb colour 6 and the first sector's
    // fields vary. m_trackSectorCount decides whether sector 0 counts at all.
    for (const Case& c : cases) {
        for (uint16_t& colour : doc->m_trackHeader.kerbColours) colour = 9;
        doc->m_trackHeader.kerbColours[5] = c.colour6;
        doc->m_trackHeader.kerbColourCount = uint8_t(c.colours);
        doc->m_trackSectorCount = uint16_t(c.sectors);
        doc->m_trackSectors[0].commandCount = uint8_t(c.commands);
        doc->m_trackSectors[0].length = c.length;
        const std::string warning = KerbColourWarning(*doc);
        // An empty expected text needs an empty result. Otherwise the expected text only has to
        // appear somewhere in the warning.
        if (c.warning.empty()) {
            EXPECT_EQ(warning, "") << c.colours << " colours";
        } else {
            EXPECT_NE(warning.find(c.warning), std::string::npos) << warning;
        }
    }
}

}  // namespace
}  // namespace quill
