/*
 * Tests TrackConfigState, an editable copy of a document's track header. It is made with From,
 * changed through Set (range-checked), Step (wrapping), ChoosePitSide and ChooseKerbCount, read
 * through Value, Header, Side and KerbCount, checked by Validate and written back with Apply. The
 * pit side is derived from two flag bits, and the kerb colour count and the kerb definitions word
 * are derived from each other, so the tests follow both directions and the warnings raised when a
 * first sector without commands would be misread. The last test toggles the camera and far-view
 * flags through ApplyEdit, then saves, checks and reopens the file to see the dependent data
 * survive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/document/edit_path.h"
#include "core/document/file_io.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/track_config_state.h"
#include "core/document/track_file_check.h"
#include "core/document/track_file_writer.h"
#include "fixtures/sample_circuit.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

using F = TrackConfigField;

// Puts the header into a throwaway test document and builds the state from it.
TrackConfigState StateFor(const TrackHeader& header) {
    fixtures::TestDocument t;
    t.doc->m_trackHeader = header;
    return TrackConfigState::From(*t.doc);
}

// Every field lands in its own member of the header: a distinct value each
// (set from the last field to the first, so that "Kerb defs" comes after the
// colour it would derive from), compared with the members by name.
TEST(TrackConfigState, EveryFieldIsItsOwnMember) {
    TrackConfigState state = StateFor(TrackHeader{});
    // Each value ends in its own field's index (for example 60009 for field 8), so a value landing
    // in the wrong member shows which fields were swapped. There are 19 entries, one per field.
    const int64_t values[kTrackConfigFieldCount] = {-1,    -2,  -3,  -4,  -5,  60006, 207, 208, 60009, 60010,
                                                    60011, -12, -13, -14, -15, 216,   217, 218, 219};
    for (int f = kTrackConfigFieldCount - 1; f >= 0; --f) ASSERT_TRUE(state.Set(F(f), values[f])) << f;
    const TrackHeader& h = state.Header();
    EXPECT_EQ(h.startX, -1);
    EXPECT_EQ(h.startY, -2);
    EXPECT_EQ(h.startZ, -3);
    EXPECT_EQ(h.startAngle, -4);
    EXPECT_EQ(h.startGradient, -5);
    EXPECT_EQ(h.startWidth, 60006);
    EXPECT_EQ(h.beginLeftVerge, 207);
    EXPECT_EQ(h.beginRightVerge, 208);
    EXPECT_EQ(h.pole, 60009);
    EXPECT_EQ(h.flags, 60010);
    EXPECT_EQ(h.kerbDefinitions, 60011);
    // Negative colours are stored in 16 bits, so -12 is kept as 65524.
    const uint16_t colours[8] = {uint16_t(-12), uint16_t(-13), uint16_t(-14), uint16_t(-15),
                                 216,           217,           218,           219};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(h.kerbColours[k], colours[k]) << k;
    // Value gives back the signed number that was set, even for colours stored unsigned.
    for (int f = 0; f < kTrackConfigFieldCount; ++f) EXPECT_EQ(state.Value(F(f)), values[f]) << f;
}

TEST(TrackConfigState, PitSideFollowsBothBits) {
    struct Case {
        uint16_t flags;
        PitSide side;
    };
    // Bits 0x0002 and 0x0008 decide the side: both set is Left, both clear is Right, and one alone
    // is Neither. 0xFFF5 has every other bit set but both of these clear, so it is Right.
    for (const Case& c :
         {Case{0x000A, PitSide::Left}, Case{0x0000, PitSide::Right}, Case{0x0002, PitSide::Neither},
          Case{0x0008, PitSide::Neither}, Case{0xFFF5, PitSide::Right}}) {
        SCOPED_TRACE(c.flags);
        TrackHeader h;
        h.flags = c.flags;
        EXPECT_EQ(StateFor(h).Side(), c.side);
    }

    TrackHeader h;
    h.flags = 0x0242;  // only one pit bit, plus the camera and far-view bits
    TrackConfigState state = StateFor(h);
    state.ChoosePitSide(PitSide::Left);
    // Left sets 0x0008 beside the 0x0002 already present, giving 0x024A. Right then clears both,
    // giving 0x0240; the camera and far-view bits stay.
    EXPECT_EQ(state.Value(F::Pitside), 0x024A);
    state.ChoosePitSide(PitSide::Right);
    EXPECT_EQ(state.Value(F::Pitside), 0x0240);
    // Spinning the whole word moves the buttons with it.
    state.Set(F::Pitside, 0x0249);
    EXPECT_EQ(state.Side(), PitSide::Neither);
    state.Step(F::Pitside, 1);
    EXPECT_EQ(state.Side(), PitSide::Left);
}

TEST(TrackConfigState, KerbCountFromKerbDefinitions) {
    struct Case {
        uint16_t kerbDefinitions;
        uint16_t kerb1;
        int count;
    };
    // With colour 1 not 31, the count is twice the definitions: 2, 3, 4 give 4, 6, 8. With colour
    // 1 at 31 it is twice the definitions minus one: 3, 4, 5 give 4, 6, 8. A value that fits no
    // count gives 0.
    const Case cases[] = {
        {2, 5, 4},  {3, 5, 6},  {4, 5, 8},      {4, 31, 6},
        {5, 31, 8}, {3, 31, 4}, {0x0103, 5, 6},  // only the low byte counts
        {1, 5, 0},  {5, 5, 0},  {0, 31, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kerbDefinitions << " " << c.kerb1);
        TrackHeader h;
        h.kerbDefinitions = c.kerbDefinitions;
        h.kerbColours[0] = c.kerb1;
        EXPECT_EQ(StateFor(h).KerbCount(), c.count);
    }
}

TEST(TrackConfigState, ChoosingACountDerivesKerbDefinitions) {
    TrackHeader h;
    h.kerbColours[0] = 31;  // four colours enclosed in colour 31
    h.kerbDefinitions = 3;
    TrackConfigState state = StateFor(h);
    ASSERT_EQ(state.KerbCount(), 4);
    // Six enclosed colours take definitions 4, and the enclosing 31 is copied into the new last
    // colour, Kerb6. KerbEnabled is zero-based, so index 5 is Kerb6.
    state.ChooseKerbCount(6);
    EXPECT_EQ(state.Value(F::KerbDefs), 4);
    EXPECT_EQ(state.Value(F::Kerb6), 31);
    EXPECT_TRUE(state.KerbEnabled(5));
    EXPECT_FALSE(state.KerbEnabled(6));

    // With colour 1 at 7 the six colours are plain, so the definitions drop to 3; choosing eight
    // then gives 4.
    state.Set(F::Kerb1, 7);  // no longer enclosed: plain derivation
    EXPECT_EQ(state.Value(F::KerbDefs), 3);
    state.ChooseKerbCount(8);
    EXPECT_EQ(state.Value(F::KerbDefs), 4);
    // "Kerb defs" typed selects the count it means, or leaves the selection.
    state.Set(F::KerbDefs, 2);
    EXPECT_EQ(state.KerbCount(), 4);
    state.Set(F::KerbDefs, 9);
    EXPECT_EQ(state.KerbCount(), 4);
}

TEST(TrackConfigState, NoCountSelectedNeverGrowsKerbDefinitions) {
    TrackHeader h;
    h.kerbDefinitions = 7;
    h.kerbColours[0] = 31;
    h.kerbColourCount = 6;
    TrackConfigState state = StateFor(h);
    // 7 with colour 1 at 31 matches no count, so none is selected.
    ASSERT_EQ(state.KerbCount(), 0);
    for (int i = 0; i < 5; ++i) {
        state.Set(F::Kerb1, 31);
        state.Step(F::Kerb1, 1);
        state.Step(F::Kerb1, -1);
    }
    // Colour edits with no count selected must never rewrite the definitions word.
    EXPECT_EQ(state.Value(F::KerbDefs), 7);
    // The colours the file carries stay editable.
    EXPECT_TRUE(state.KerbEnabled(5));
    EXPECT_FALSE(state.KerbEnabled(6));
}

TEST(TrackConfigState, RangesRefuseWhatTheHeaderCannotHold) {
    TrackConfigState state = StateFor(TrackHeader{});
    struct Case {
        F field;
        int64_t value;
        bool taken;
    };
    // One state serves every case, so accepted values carry into later cases. Kerb5 refuses 0,
    // while Kerb1 takes -1.
    const Case cases[] = {
        {F::StartWidth, 65535, true}, {F::StartWidth, 65536, false},   {F::Pole, 70000, false},
        {F::Pitside, 0x10000, false}, {F::KerbDefs, 65536, false},     {F::StartX, -32768, true},
        {F::StartX, 32768, false},    {F::BeginLeftVerge, 256, false}, {F::Kerb5, 0, false},
        {F::Kerb5, 255, true},        {F::Kerb8, 256, false},          {F::Kerb1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.field) << " " << c.value);
        const int64_t before = state.Value(c.field);
        EXPECT_EQ(state.Set(c.field, c.value), c.taken);
        if (!c.taken) {
            // A refused value must leave the field as it was.
            EXPECT_EQ(state.Value(c.field), before);
        }
    }
}

TEST(TrackConfigState, SpinsWrapWithinTheirFields) {
    TrackHeader h;
    h.kerbColourCount = 8;
    h.kerbColours[4] = 255;
    h.kerbColours[5] = 1;
    h.startWidth = 0;
    h.startX = 32767;
    h.beginLeftVerge = 255;
    TrackConfigState state = StateFor(h);
    state.Step(F::StartWidth, -1);
    EXPECT_EQ(state.Value(F::StartWidth), 65535);
    state.Step(F::StartX, 1);
    EXPECT_EQ(state.Value(F::StartX), -32768);
    state.Step(F::BeginLeftVerge, 1);
    EXPECT_EQ(state.Value(F::BeginLeftVerge), 0);
    // 255 + 1 wraps to 1, not 0, and 1 - 1 wraps to 255, so a colour never steps onto 0.
    state.Step(F::Kerb5, 1);
    EXPECT_EQ(state.Value(F::Kerb5), 1);
    state.Step(F::Kerb6, -1);
    EXPECT_EQ(state.Value(F::Kerb6), 255);
    state.Step(F::Kerb7, 1);  // unset colours step into their range
    EXPECT_EQ(state.Value(F::Kerb7), 1);
    state.Step(F::Kerb8, -1);
    EXPECT_EQ(state.Value(F::Kerb8), 255);
}

TEST(TrackConfigState, EnabledKerbColoursMustReadBack) {
    TrackHeader h;
    h.kerbDefinitions = 2;
    TrackConfigState state = StateFor(h);
    // Definitions 2 mean four plain colours, so Kerb5..Kerb8 at 0 are outside the count and pass.
    EXPECT_TRUE(state.Validate());  // Kerb5..8 at 0 are not part of four colours
    state.ChooseKerbCount(6);
    TrackConfigState::Problem problem;
    ASSERT_FALSE(state.Validate(&problem));
    EXPECT_EQ(problem.field, F::Kerb5);
    EXPECT_EQ(problem.message, "Please enter an integer between 1 and 255.");

    fixtures::TestDocument t;
    const TrackHeader before = t.doc->m_trackHeader;
    // Apply validates first and must leave the header untouched when a colour is invalid.
    Outcome outcome = state.Apply(*t.doc);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(t.doc->m_trackHeader.kerbDefinitions, before.kerbDefinitions);

    state.Set(F::Kerb5, 12);
    state.Set(F::Kerb6, 13);
    ASSERT_TRUE(state.Apply(*t.doc).ok);
    // After the two colours are filled, Apply writes six colours and definitions 3.
    EXPECT_EQ(t.doc->m_trackHeader.kerbColourCount, 6);
    EXPECT_EQ(t.doc->m_trackHeader.kerbDefinitions, 3);
}

TEST(TrackConfigState, ChoosingFewerColoursWarnsOfABareFirstSector) {
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    doc.m_trackSectorCount = 2;
    doc.m_trackSectors[0].length = 12;
    doc.m_trackSectors[0].commandCount = 0;
    doc.m_trackHeader.kerbColourCount = 8;
    doc.m_trackHeader.kerbDefinitions = 4;
    TrackConfigState state = TrackConfigState::From(doc);
    // Cutting eight colours to four leaves colour 5 as the slot the reader would fill with the
    // bare first sector's length, so the warning names it.
    const std::string warning = state.ChooseKerbCount(4);
    EXPECT_NE(warning.find("Track sector 0 begins the track list without a command"), std::string::npos);
    EXPECT_NE(warning.find("kerb colour 5"), std::string::npos);
    EXPECT_EQ(state.ChooseKerbCount(8), "");

    // With a command in sector 0 the list no longer begins with the sector, so no warning.
    doc.m_trackSectors[0].commandCount = 1;
    EXPECT_EQ(TrackConfigState::From(doc).ChooseKerbCount(4), "");
}

TEST(TrackConfigState, TypedKerbDefsWarnOfABareFirstSectorOnce) {
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    doc.m_trackSectorCount = 2;
    doc.m_trackSectors[0].length = 12;
    doc.m_trackHeader.kerbColourCount = 8;
    doc.m_trackHeader.kerbDefinitions = 4;
    TrackConfigState state = TrackConfigState::From(doc);
    EXPECT_EQ(state.TakeTypedKerbWarning(), "");            // nothing typed yet
    // 3 plain definitions select six colours, so the warning names colour 7, the slot right after
    // them.
    ASSERT_TRUE(state.Set(TrackConfigField::KerbDefs, 3));  // selects 6 colours
    ASSERT_EQ(state.KerbCount(), 6);
    const std::string warning = state.TakeTypedKerbWarning();
    EXPECT_NE(warning.find("Track sector 0 begins the track list without a command"), std::string::npos);
    EXPECT_NE(warning.find("kerb colour 7"), std::string::npos);
    // Taking the warning clears it; a later Set that selects a new count raises a new one.
    EXPECT_EQ(state.TakeTypedKerbWarning(), "");            // said once
    ASSERT_TRUE(state.Set(TrackConfigField::KerbDefs, 2));  // 4 colours: news again
    EXPECT_NE(state.TakeTypedKerbWarning().find("kerb colour 5"), std::string::npos);
    ASSERT_TRUE(state.Set(TrackConfigField::KerbDefs, 4));  // back to 8: fine
    EXPECT_EQ(state.TakeTypedKerbWarning(), "");
    // A radio button's own warning counts as heard.
    state.ChooseKerbCount(4);
    ASSERT_TRUE(state.Set(TrackConfigField::KerbDefs, 2));
    EXPECT_EQ(state.TakeTypedKerbWarning(), "");
}

// The cameras and the 0xC5 commands of a document, as far as the file
// carries them.
struct FlagDependent {
    // Only the words up to m_cameraWordCount and the arguments up to the catalogue's current
    // count, so a comparison covers exactly what the file keeps.
    std::vector<std::vector<uint16_t>> cameras;
    std::vector<std::vector<uint16_t>> farViews;
    friend bool operator==(const FlagDependent&, const FlagDependent&) = default;
};

FlagDependent Collect(const CQuillandrixDoc& doc) {
    FlagDependent d;
    for (int i = 0; i < doc.m_cameraCount; ++i)
        d.cameras.emplace_back(doc.m_cameras[i].words, doc.m_cameras[i].words + doc.m_cameraWordCount);
    // Every 0xC5 command is assumed to have this many arguments; the count follows the far-view
    // flag.
    const int args = doc.Commands().ArgumentCount(kCmdFarViewSection);
    // Track sectors are scanned before pit sectors, so farViews[1] below is the one in pit sector
    // 1.
    auto scan = [&](const TrackSector* sectors, int count) {
        for (int s = 0; s < count; ++s)
            for (int c = 0; c < sectors[s].commandCount; ++c)
                if (sectors[s].commands[c].code == kCmdFarViewSection)
                    d.farViews.emplace_back(sectors[s].commands[c].args, sectors[s].commands[c].args + args);
    };
    scan(doc.m_trackSectors, doc.m_trackSectorCount);
    scan(doc.m_pitSectors, doc.m_pitSectorCount);
    return d;
}

// Appends a command with eight arguments first..first+7, keeping only the low byte of the first.
// For 200: 200..207, with 200 & 0xFF still 200.
void AddFarView(TrackSector& sector, uint16_t first) {
    TrackCommand& c = sector.commands[sector.commandCount++];
    c = TrackCommand{};
    c.code = kCmdFarViewSection;
    for (int a = 0; a < 8; ++a) c.args[a] = uint16_t(first + a);
    c.args[0] &= 0xFF;
}

TEST(TrackConfigState, TogglingCameraAndFarViewFlagsRoundTrips) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "quill_track_config_flags.dat").string();
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    fixtures::BuildSampleCircuit(doc);
    AddFarView(doc.m_trackSectors[3], 100);
    AddFarView(doc.m_pitSectors[1], 200);
    ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    ASSERT_TRUE(doc.OnOpenDocument(path).ok);
    // The round trip keeps 16 camera words and seven 0xC5 arguments, so the eighth argument
    // written by AddFarView (207 in the pit sector) is gone.
    ASSERT_EQ(doc.m_cameraWordCount, 16);
    ASSERT_EQ(doc.Commands().ArgumentCount(kCmdFarViewSection), 7);

    // Both bits on, then (with the new words filled) both off again.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        TrackConfigState state = TrackConfigState::From(doc);
        // XOR flips both flag bits together: on in the first pass, off again in the second.
        ASSERT_TRUE(
            state.Set(F::Pitside, state.Value(F::Pitside) ^ (kFlagCameras19Words | kFlagFarView8Args)));
        // Through the edit path, which brings 0xC5's count in line with the flags.
        Outcome outcome = ApplyEdit(
            doc, PendingEdit{"Track Config", {}, [&](TrackData& track) { return state.Apply(track); }});
        ASSERT_TRUE(outcome.ok);
        // The two messages report the new camera word count and the new 0xC5 argument count.
        ASSERT_EQ(outcome.messages.size(), 2u);
        EXPECT_NE(outcome.messages[0].find(on ? "19 words" : "16 words"), std::string::npos);
        EXPECT_NE(outcome.messages[1].find(on ? "8 arguments" : "7 arguments"), std::string::npos);
        EXPECT_EQ(doc.m_cameraWordCount, on ? 19 : 16);
        if (on) {
            // The added 19th word and the track sector's new eighth argument get non-zero values,
            // so the reopened file shows whether they survived.
            doc.m_cameras[0].words[18] = 0x1234;
            doc.m_trackSectors[3].commands[doc.m_trackSectors[3].commandCount - 1].args[7] = 77;
        }
        const FlagDependent edited = Collect(doc);
        ASSERT_EQ(edited.farViews.size(), 2u);
        EXPECT_EQ(edited.farViews[1].size(), on ? 8u : 7u);
        // The pit command's new eighth argument starts at 0; once it is removed again, the last of
        // its seven arguments is 206.
        EXPECT_EQ(edited.farViews[1].back(), on ? 0 : 206);  // the new argument starts at 0

        ASSERT_TRUE(doc.OnSaveDocument(path).ok);
        auto bytes = ReadWholeFile(path);
        ASSERT_TRUE(bytes);
        const TrackFileCheck check = CheckTrackFile(*bytes);
        EXPECT_TRUE(check.Sound()) << (check.problems.empty() ? "" : check.problems[0]);

        fixtures::TestDocument reopened;
        ASSERT_TRUE(reopened.doc->OnOpenDocument(path).ok);
        EXPECT_EQ(Collect(*reopened.doc), edited);
        // Reopens the saved file so the next pass starts from what is on disk.
        ASSERT_TRUE(doc.OnOpenDocument(path).ok);
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace quill
