// The sample circuit is a closed, plausible circuit that survives a save.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "fixtures/sample_circuit.h"
#include "layout_fixture.h"

namespace quill {
namespace {

using layout_test::Distance;
using layout_test::LayoutFixture;

void ExpectClosedAndInside(const CQuillandrixDoc& doc, const TrackLayout& l) {
    const int n = doc.m_trackSectorCount;
    ASSERT_GT(n, 0);
    const SectorLayout& first = l.m_trackSectorLayout[0];
    const SectorLayout& last = l.m_trackSectorLayout[n - 1];
    EXPECT_LT(Distance(last.end, first.start), 1e-6);
    EXPECT_NEAR(std::remainder(last.headingEnd - first.headingStart, 360.0), 0, 1e-9);
    EXPECT_NEAR(last.heightEnd, first.heightStart, 1e-9);
    EXPECT_NEAR(last.gradientEnd, first.gradientStart, 1e-9);
    EXPECT_LT(Distance(l.m_trackUnits[l.m_trackUnitCount - 1].end, first.start), 1e-6);
    for (int u = 0; u < l.m_trackUnitCount; ++u) {
        const LayoutPoint p = l.m_trackUnits[u].start;
        ASSERT_LT(std::max(std::abs(p.x), std::abs(p.y)), kWorldHalfExtent - 5) << "unit " << u;
    }
}

TEST(SampleCircuit, ClosesInsideTheWorldWithAPitLaneThatRejoins) {
    LayoutFixture f;
    fixtures::BuildSampleCircuit(*f.doc);
    const TrackLayout& l = f.Compute();
    ExpectClosedAndInside(*f.doc, l);

    const int metres = std::stoi(f.doc->InfoValue(kInfoLengthMeters));
    EXPECT_GE(metres, 4000);
    EXPECT_LE(metres, 5000);
    EXPECT_EQ(f.doc->InfoValue(kInfoName), "Quillandrix Park");

    // The pit lane leaves at the pit entry and ends beside the track just
    // before the sector that carries "Connect Pit Lane End".
    ASSERT_GT(l.m_pitUnitCount, 0);
    int exitSector = -1;
    for (int i = 0; i < f.doc->m_trackSectorCount; ++i)
        for (int j = 0; j < f.doc->m_trackSectors[i].commandCount; ++j)
            if (f.doc->m_trackSectors[i].commands[j].code == 0x87) exitSector = i;
    ASSERT_GE(exitSector, 0);
    const UnitLayout& pitEnd = l.m_pitUnits[l.m_pitUnitCount - 1];
    EXPECT_LT(Distance(pitEnd.end, l.m_trackSectorLayout[exitSector].start), 2.0);
    EXPECT_NEAR(std::remainder(pitEnd.headingEnd - l.m_trackSectorLayout[exitSector].headingStart, 360.0), 0,
                1e-6);
    for (int line = 0; line < 4; ++line) EXPECT_TRUE(l.HasJoinLine(line)) << line;

    // The computer-car line follows the circuit round.
    const CcSectorLayout& ccEnd = l.m_ccLayout[f.doc->m_ccSectorCount - 1];
    EXPECT_LT(Distance(ccEnd.end, l.m_ccLayout[0].start), 0.1);
    EXPECT_GT(l.m_trackSceneryCount, 10);
    EXPECT_GT(l.m_pitSceneryCount, 0);
}

TEST(SampleCircuit, ReadsBackFromItsSavedFileAndStillCloses) {
    LayoutFixture f;
    fixtures::BuildSampleCircuit(*f.doc);
    const std::filesystem::path path =
        std::filesystem::path(QUILL_BINARY_DIR) / "test_sample_circuit_roundtrip.dat";
    const Outcome saved = f.doc->OnSaveDocument(path.string());
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(saved.messages.empty());

    LayoutFixture g;
    const Outcome opened = g.doc->OnOpenDocument(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(opened.ok);
    for (const std::string& message : opened.messages) ADD_FAILURE() << "reading back: " << message;
    EXPECT_EQ(g.doc->m_trackSectorCount, f.doc->m_trackSectorCount);
    EXPECT_EQ(g.doc->m_pitSectorCount, f.doc->m_pitSectorCount);
    EXPECT_EQ(g.doc->m_jamCount, f.doc->m_jamCount);
    EXPECT_EQ(g.doc->InfoValue(kInfoName), "Quillandrix Park");
    ExpectClosedAndInside(*g.doc, g.Compute());
}

}  // namespace
}  // namespace quill
