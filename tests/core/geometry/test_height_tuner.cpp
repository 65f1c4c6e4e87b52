// The Height Tuner: the word it chooses ends nearest the dragged height (no
// value of the field comes nearer), the preview is what the layout gives once
// the word is stored, and a drag is one undoable step.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/height_profile.h"
#include "core/geometry/height_tuner.h"
#include "fixtures/sample_circuit.h"
#include "layout_fixture.h"

namespace quill {
namespace {

using layout_test::LayoutFixture;

double EndMiss(layout::Elevation start, int length, int word, double target) {
    return std::abs(layout::ClimbAlong(start, int16_t(word), length).height - target);
}

TEST(HeightTuner, NoRoadValueOfTheFieldEndsNearer) {
    const struct {
        layout::Elevation start;
        int length;
        double target;
    } cases[] = {
        {{2.0, 0.0}, 20, 3.0},     // a rise on a level start
        {{5.0, 3.0}, 12, 4.0},     // down from a climb
        {{0.0, 0.0}, 255, -40.0},  // a long sector, far down
        {{1.0, -2.0}, 1, 1.0},     // one unit
        {{0.0, 0.0}, 8, 500.0},    // out of reach: the steepest road
        {{0.0, 95.0}, 6, 3.0},     // already past upright: the whole field
    };
    for (const auto& c : cases) {
        const int16_t word = SolveHeightWord(c.start, c.length, c.target);
        const HeightWordRange range = RoadWords(c.start, c.length);
        ASSERT_GE(word, range.low);
        ASSERT_LE(word, range.high);
        const double miss = EndMiss(c.start, c.length, word, c.target);
        for (int other = range.low; other <= range.high; ++other)
            ASSERT_GE(EndMiss(c.start, c.length, other, c.target), miss)
                << c.length << " " << c.target << " " << other;
    }
    // The range is exactly the words whose end gradient lies strictly inside +-90 degrees.
    const layout::Elevation climbing{0.0, 10.0};
    const HeightWordRange range = RoadWords(climbing, 30);
    auto endGradient = [&](int w) { return layout::ClimbAlong(climbing, int16_t(w), 30).gradient; };
    EXPECT_LT(endGradient(range.high), 90.0);
    EXPECT_GE(endGradient(range.high + 1), 90.0);
    EXPECT_GT(endGradient(range.low), -90.0);
    EXPECT_LE(endGradient(range.low - 1), -90.0);
    // A height a word reaches gives that word back.
    const layout::Elevation level{2.0, 0.0};
    const double reached = layout::ClimbAlong(level, 700, 16).height;
    EXPECT_EQ(SolveHeightWord(level, 16, reached), 700);
    // A target where the sector already ends keeps it straight.
    EXPECT_EQ(SolveHeightWord(level, 16, 2.0), 0);
    // Just above halfway between two gentle words' ends: the upper one, not
    // some loop of the field that happens to land nearer.
    const double between =
        (layout::ClimbAlong(level, 200, 30).height + layout::ClimbAlong(level, 201, 30).height) / 2;
    EXPECT_EQ(SolveHeightWord(level, 30, between + 1e-4), 201);
}

TEST(HeightTuner, PreviewIsWhatTheLayoutGivesAndADragIsOneStep) {
    LayoutFixture f;
    fixtures::BuildSampleCircuit(*f.doc);
    f.doc->OnTrackDataReplaced();
    const int sector = 2;
    const int16_t old = f.doc->m_trackSectors[sector].height;
    // The word it has already: the profile as laid out.
    const std::vector<ProfilePoint> same = TrackHeightsWith(*f.doc, f.doc->Layout(), sector, old);
    const HeightProfile laid = SampleHeights(*f.doc, f.doc->Layout());
    ASSERT_EQ(same.size(), laid.track.size());
    for (size_t i = 0; i < same.size(); ++i) ASSERT_EQ(same[i].height, laid.track[i].height) << i;

    const std::vector<ProfilePoint> preview = TrackHeightsWith(*f.doc, f.doc->Layout(), sector, 250);
    ApplyEdit(*f.doc, HeightTunerEdit(sector, 250));
    EXPECT_EQ(f.doc->m_trackSectors[sector].height, 250);
    EXPECT_EQ(f.doc->UndoName(), "Height Tuner");
    const HeightProfile after = SampleHeights(*f.doc, f.doc->Layout());
    ASSERT_EQ(preview.size(), after.track.size());
    for (size_t i = 0; i < preview.size(); ++i)
        ASSERT_NEAR(preview[i].height, after.track[i].height, 1e-9) << i;
    EXPECT_GT(after.track.back().height, laid.track.back().height + 1);  // the later sectors followed

    f.doc->Undo();
    EXPECT_EQ(f.doc->m_trackSectors[sector].height, old);
    // A sector that has gone is not written.
    const Outcome gone = ApplyEdit(*f.doc, HeightTunerEdit(f.doc->m_trackSectorCount, 5));
    EXPECT_FALSE(gone.ok);
}

}  // namespace
}  // namespace quill
