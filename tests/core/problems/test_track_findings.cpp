/*
 * Runs FindTrackProblems over a small square track built in place. BuildSquare makes a closed lap
 * of eight sectors, and each test then applies one fault. Find tells the document its track data
 * changed and collects findings from its layout, and OfKind returns the first finding of a kind.
 * The tests cover lap-closure figures, the sample circuit giving only Info findings, one table
 * case per finding kind with its place and figure, how places read for the navigator, and jam-file
 * and texture-id findings after LoadAllJams on a scratch game directory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../textures/game_dir_fixture.h"
#include "core/document/quillandrix_doc.h"
#include "core/geometry/track_layout.h"
#include "core/problems/track_findings.h"
#include "core/textures/jam_loader.h"
#include "fixtures/editor_shorthands.h"
#include "fixtures/sample_circuit.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

// A square of four quarter turns (16 units at curvature 1024 turn 90
// degrees) each followed by a straight of 20 units: it closes exactly, and
// its last sector is a straight.
void BuildSquare(CQuillandrixDoc& doc) {
    // The count is reset first, so whatever the document held before is overwritten from sector 0.
    doc.m_trackSectorCount = 0;
    // Four sides of two sectors each give eight sectors of 16 + 20 = 36 units per side, 144 units
    // in all; index 7 is the last straight.
    for (int side = 0; side < 4; ++side) {
        for (auto [length, curvature] : {std::pair{16, 1024}, std::pair{20, 0}}) {
            TrackSector& s = doc.m_trackSectors[doc.m_trackSectorCount++];
            // Each sector starts from a default TrackSector, so fields set by an earlier document
            // do not leak in.
            s = TrackSector{};
            s.length = uint8_t(length);
            s.curvature = int16_t(curvature);
            s.commandCount = 1;  // a first sector without a command reads as a kerb colour
            s.commands[0].code = 0x85;
            // The command's third argument is given the same 1260 as the header's startWidth
            // below.
            s.commands[0].args[2] = 1260;
        }
    }
    doc.m_trackHeader.startWidth = 1260;
}

// OnTrackDataReplaced is called before Layout() is read, so the findings come from a layout of the
// sectors as edited by the test.
std::vector<Finding> Find(CQuillandrixDoc& doc) {
    doc.OnTrackDataReplaced();
    return FindTrackProblems(doc, doc.Layout());
}

// Returns the first finding of the kind, or nullptr when there is none.
const Finding* OfKind(const std::vector<Finding>& findings, const std::string& kind) {
    for (const Finding& f : findings)
        if (kind == f.kind) return &f;
    return nullptr;
}

TEST(LapClosure, SquareClosesAndTenUnitsShortLeavesTheGap) {
    fixtures::TestDocument t;
    BuildSquare(*t.doc);
    std::vector<Finding> findings = Find(*t.doc);
    const Finding* lap = OfKind(findings, "lapClosure");
    ASSERT_NE(lap, nullptr);
    EXPECT_EQ(lap->severity, FindingSeverity::Info);
    EXPECT_NEAR(lap->Figure("gapMetres"), 0.0, 1e-6);
    EXPECT_NEAR(lap->Figure("headingDegrees"), 0.0, 1e-6);
    // The Info lap-closure finding is not counted as a problem, so a closed square counts zero.
    EXPECT_EQ(CountProblems(findings), 0);

    // Shortens the last straight from 20 to 10 units, leaving the lap 10 units short of its start.
    t.doc->m_trackSectors[7].length -= 10;
    findings = Find(*t.doc);
    lap = OfKind(findings, "lapClosure");
    ASSERT_NE(lap, nullptr);
    EXPECT_EQ(lap->severity, FindingSeverity::Warning);
    EXPECT_EQ(lap->where.list, FindingList::Track);
    EXPECT_EQ(lap->where.index, 7);
    // 10 units at 4.8768 m each give 48.768 m, which the message rounds to 48.77.
    EXPECT_NEAR(lap->Figure("gapMetres"), 48.768, 1e-6);
    EXPECT_NEAR(lap->Figure("headingDegrees"), 0.0, 1e-6);
    EXPECT_NEAR(lap->Figure("heightMetres"), 0.0, 1e-9);
    // rfind with position 0 checks only that the message begins with this text.
    EXPECT_EQ(lap->message.rfind("The lap does not close: the last sector ends 48.77 m", 0), 0u)
        << lap->message;
}

TEST(LapClosure, HeadingAndHeightAreSignedDifferences) {
    fixtures::TestDocument t;
    BuildSquare(*t.doc);
    // A quarter turn is 16 units at 1024, so 64 more over the same 16 units turns 90 * 64 / 1024 =
    // 5.625 degrees further.
    t.doc->m_trackSectors[6].curvature = 1024 + 64;  // the last turn 5.625 degrees too far
    t.doc->m_trackSectors[2].height = 100;           // climbs, never comes down
    const std::vector<Finding> findings = Find(*t.doc);
    const Finding* lap = OfKind(findings, "lapClosure");
    ASSERT_NE(lap, nullptr);
    EXPECT_EQ(lap->severity, FindingSeverity::Warning);
    // The heading figure keeps its sign, positive here because the lap overturns.
    EXPECT_NEAR(lap->Figure("headingDegrees"), 5.625, 1e-6);
    EXPECT_GT(lap->Figure("heightMetres"), 1.0);
    EXPECT_GT(lap->Figure("gapMetres"), 1.0);
}

TEST(Findings, TheSampleCircuitHasNoErrorOrWarning) {
    fixtures::TestDocument t;
    fixtures::BuildSampleCircuit(*t.doc);
    const std::vector<Finding> findings = Find(*t.doc);
    for (const Finding& f : findings)
        EXPECT_EQ(f.severity, FindingSeverity::Info) << f.kind << ": " << f.message;
    ASSERT_NE(OfKind(findings, "lapClosure"), nullptr);
    ASSERT_NE(OfKind(findings, "ccLineClosure"), nullptr);
}

// One small fault per kind: where the finding points and the figure it names.
struct KindCase {
    // Finding kind the case expects.
    const char* kind;
    FindingSeverity severity;
    // Mutates a freshly built square to produce the fault.
    std::function<void(CQuillandrixDoc&)> fault;
    // Expected list, index and command; fields left out in the table keep FindingPlace's defaults
    // and are compared as such.
    FindingPlace where;
    // Name of the figure to check, or nullptr when the case checks none.
    const char* figure;
    double value;
};

TEST(Findings, EachKindNamesItsPlaceAndFigures) {
    using S = FindingSeverity;
    using L = FindingList;
    const KindCase cases[] = {
        {"noTrackSectors",
         S::Error,
         [](CQuillandrixDoc& d) { d.m_trackSectorCount = 0; },
         {L::Track},
         nullptr,
         0},
        {"readerReport",
         S::Error,
         [](CQuillandrixDoc& d) { d.m_openReports = {"Bad camera"}; },
         {},
         nullptr,
         0},
        {"fileCheck",
         S::Error,
         [](CQuillandrixDoc& d) { d.m_fileCheckProblems = {"Bad checksum"}; },
         {},
         nullptr,
         0},
        {"cameraBeyondTrack",
         S::Warning,
         [](CQuillandrixDoc& d) {
             d.m_cameraCount = 2;
             // Without the flag bit the position would be 144, exactly the square's length.
             d.m_cameras[1].words[0] = 0x4000 | 144;  // a flag bit over position 144, the track's length
         },
         {L::Camera, 1},
         "position",
         144},
        {"bumpBeyondTrack",
         S::Warning,
         [](CQuillandrixDoc& d) {
             d.m_bumpCount = 1;
             // Far past the 144 units; the finding's trackUnits figure reports the track length,
             // 144, not the bump's position.
             d.m_bumps[0].position = 500;
         },
         {L::Bump, 0},
         "trackUnits",
         144},
        {"sceneryBeyondUnits",
         S::Warning,
         [](CQuillandrixDoc& d) {
             // Sector 7 starts at unit 124, after 16 + 20 + 16 + 20 + 16 + 20 + 16 units.
             TrackSector& s = d.m_trackSectors[7];
             s.commandCount = 2;
             s.commands[1] = TrackCommand{};
             s.commands[1].code = 0xEE;
             // 124 + 30 gives position 154, the figure the case expects.
             s.commands[1].args[0] = 30;  // 10 units past the sector's end
         },
         {L::Scenery, 0},
         "position",
         154},
        {"listCapacity",
         S::Info,
         [](CQuillandrixDoc& d) { d.m_cameraCount = 285; },
         {L::Camera},
         "count",
         285},
        {"listCapacity",
         S::Info,
         [](CQuillandrixDoc& d) { d.m_trackSectors[3].commandCount = 95; },
         {L::Track, 3},
         "capacity",
         100},
        {"listCapacity",
         S::Error,
         [](CQuillandrixDoc& d) {
             // Eight sectors of 255 units make 2040 units, which the case expects as an Error.
             for (int i = 0; i < 8; ++i) d.m_trackSectors[i].length = 255;
         },
         {L::Track},
         "count",
         2040},
        {"firstSectorKerbColour",
         S::Warning,
         [](CQuillandrixDoc& d) {
             d.m_trackHeader.kerbColourCount = 6;
             d.m_trackHeader.kerbColours[4] = d.m_trackHeader.kerbColours[5] = 7;
             // Removing sector 0's only command leaves the first sector without one, which the
             // fault relies on.
             d.m_trackSectors[0].commandCount = 0;
         },
         {L::Track, 0},
         "kerbColours",
         6},
        {"kerbColourValue",
         S::Warning,
         [](CQuillandrixDoc& d) {
             d.m_trackHeader.kerbColourCount = 8;
             // Only entry 6 of the eight counted colours is given the value 0x100.
             d.m_trackHeader.kerbColours[6] = 0x100;
         },
         {L::Header},
         "kerbColours",
         8},
        {"ccLineClosure",
         S::Warning,
         [](CQuillandrixDoc& d) {
             d.m_ccSectorCount = 1;
             d.m_ccSectors[0] = CcLineSector{};
             // A single straight of 10 units ends away from where it starts with an unchanged
             // heading, so its headingDegrees figure is 0.
             d.m_ccSectors[0].length = 10;
         },
         {L::CcLine, 0},
         "headingDegrees",
         0},
    };
    for (const KindCase& c : cases) {
        fixtures::TestDocument t;
        BuildSquare(*t.doc);
        c.fault(*t.doc);
        const std::vector<Finding> findings = Find(*t.doc);
        const Finding* found = nullptr;
        for (const Finding& f : findings)
            if (f.kind == std::string(c.kind) && f.severity == c.severity) found = &f;
        ASSERT_NE(found, nullptr) << c.kind;
        EXPECT_EQ(found->where.list, c.where.list) << c.kind;
        EXPECT_EQ(found->where.index, c.where.index) << c.kind;
        EXPECT_EQ(found->where.command, c.where.command) << c.kind;
        if (c.figure) {
            // EXPECT_DOUBLE_EQ requires the figure to equal the value within a few ulps, so these
            // figures must come out as exact counts or positions.
            EXPECT_DOUBLE_EQ(found->Figure(c.figure), c.value) << c.kind << " " << c.figure;
        }
        EXPECT_FALSE(found->message.empty()) << c.kind;
        // Every run of the finder reports lap closure, whatever other fault the case introduced.
        ASSERT_NE(OfKind(findings, "lapClosure"), nullptr) << c.kind;  // always there
    }
}

TEST(Findings, PlacesReadAsTheNavigatorNamesThem) {
    EXPECT_EQ(PlaceText({FindingList::Track, 12, 3}), "Track sector 12, command 3");
    // Navigator rows for jam files sit five above the file index, so row 3 is file 3 - 5 = -2.
    EXPECT_EQ(PlaceText({FindingList::JamFile, 3}), "Jamfile [-2]");  // the row of file index -2
    EXPECT_EQ(PlaceText({FindingList::Camera}), "Cameras");
    EXPECT_EQ(PlaceText({}), "");
    EXPECT_EQ(NavigatorCategory(FindingList::Bump), 8);
    // The header has no navigator category and maps to -1.
    EXPECT_EQ(NavigatorCategory(FindingList::Header), -1);
}

class TextureFindings : public testing::GameDirTest {};

// A missing file is named once (not for its hardware form too), and a
// texture command whose id no loaded file holds is named with its place;
// renaming a slot makes the loaded textures stale and their findings go.
TEST_F(TextureFindings, MissingJamFilesAndTextureIds) {
    // All five fixed files hold texture id 1, and here.jam holds id 2.
    WriteFixedFiles(testing::OneTexture(1));
    WriteBothForms("gp3jams\\t\\here.jam", testing::OneTexture(2));
    // gone.jam is named but never written, so it becomes file 0 and goes missing.
    AddJamName("gp3jams\\t\\gone.jam");
    AddJamName("gp3jams\\t\\here.jam");
    BuildSquare(*m_doc);
    TrackSector& s = m_doc->m_trackSectors[2];
    s.commandCount = 3;
    for (int j : {1, 2}) {
        s.commands[j] = TrackCommand{};
        s.commands[j].code = 0xE8;
        // Command 1 asks for id 2, which here.jam holds; command 2 asks for 77, which no loaded
        // file holds.
        s.commands[j].args[3] = j == 1 ? 2 : 77;
    }
    ASSERT_TRUE(LoadAllJams(*m_doc).ok);
    std::vector<Finding> findings = Find(*m_doc);
    std::vector<const Finding*> missing, ids;
    for (const Finding& f : findings) {
        if (f.kind == std::string("jamFileMissing")) missing.push_back(&f);
        if (f.kind == std::string("textureIdMissing")) ids.push_back(&f);
    }
    // gone.jam is missing in both forms but is reported only once.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0]->where.list, FindingList::JamFile);
    EXPECT_EQ(missing[0]->where.index, 5);  // the navigator's row of file 0
    EXPECT_EQ(missing[0]->message, "Jamfile [0]: gp3jams\\t\\gone.jam not found");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0]->where.list, FindingList::Track);
    EXPECT_EQ(ids[0]->where.index, 2);
    EXPECT_EQ(ids[0]->where.command, 2);
    // The finding carries the id that was not found.
    EXPECT_EQ(ids[0]->Figure("textureId"), 77);

    // Character 10 of "gp3jams\t\gone.jam" is the g of "gone", so the slot now reads "Gone.jam"
    // and no longer matches what was loaded.
    m_doc->m_jamFiles[0][10] = 'G';
    findings = Find(*m_doc);
    EXPECT_EQ(OfKind(findings, "jamFileMissing"), nullptr);
    EXPECT_EQ(OfKind(findings, "textureIdMissing"), nullptr);
}

}  // namespace
}  // namespace quill
