// Field-by-field comparison of two tracks, for the round-trip tests: every
// record the file carries, apart from what a save is meant to change
// (section offsets, shape positions, checksum, "Created", edit history).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <tuple>

#include "core/document/quillandrix_doc.h"

namespace quill::testing_support {

// Tuples of values (arrays copied into std::array, which compare by content).
using std::to_array;

// Each Tie returns a tuple, so that whole records compare with ==. C arrays are copied into
// std::array so that their elements are compared rather than their addresses, while records with
// only scalar fields are bound by reference with std::tie.
inline auto Tie(const TrackCommand& c) {
    return std::make_tuple(c.code, to_array(c.args));
}
inline auto Tie(const CcLineHeader& h) {
    return std::tie(h.startX, h.startXHigh, h.startY, h.unk1, h.unk2, h.unk3, h.unk4);
}
inline auto Tie(const CcLineSector& s) {
    return std::tie(s.type, s.length, s.tightness, s.sign1, s.radius1, s.sign2, s.radius2);
}
inline auto Tie(const ObjectSetup& s) {
    return std::tie(s.id1, s.detail, s.unk1, s.y, s.angleX, s.id2, s.unk2, s.height, s.angleY);
}
inline auto Tie(const TrackHeader& h) {
    return std::make_tuple(h.startAngle, h.startGradient, h.startY, h.startZ, h.startX, h.startWidth, h.pole,
                           h.flags, h.beginRightVerge, h.beginLeftVerge, h.kerbDefinitions,
                           to_array(h.kerbColours), h.kerbColourCount);
}
inline auto Tie(const MagicData& m) {
    return std::make_tuple(to_array(m.bytes), to_array(m.words), to_array(m.longs), to_array(m.moreWords));
}
inline auto Tie(const Bump& b) {
    return std::tie(b.position, b.value);
}
inline auto Tie(const Camera& c) {
    return to_array(c.words);
}

// Compares the scalar fields of the first count sectors, then their commands up to x's
// commandCount. The command loop never goes past kMaxCommandsPerSector, and command slots beyond
// the count are ignored.
inline void ExpectSameSectors(const TrackSector* a, const TrackSector* b, int count, const char* list) {
    for (int i = 0; i < count; ++i) {
        const TrackSector& x = a[i];
        const TrackSector& y = b[i];
        EXPECT_EQ(std::tie(x.length, x.curvature, x.height, x.leftVerge, x.rightVerge, x.roadSignFlags,
                           x.kerbSignFlags, x.commandCount),
                  std::tie(y.length, y.curvature, y.height, y.leftVerge, y.rightVerge, y.roadSignFlags,
                           y.kerbSignFlags, y.commandCount))
            << list << " sector " << i;
        for (int c = 0; c < x.commandCount && c < kMaxCommandsPerSector; ++c)
            EXPECT_TRUE(Tie(x.commands[c]) == Tie(y.commands[c]))
                << list << " sector " << i << " command " << c;
    }
}

// Works for any record type that has a Tie overload above, comparing the first count entries
// pairwise.
template <typename Record>
void ExpectSameArray(const Record* a, const Record* b, int count, const char* what) {
    for (int i = 0; i < count; ++i) EXPECT_TRUE(Tie(a[i]) == Tie(b[i])) << what << " " << i;
}

// A linear search by originalIndex that returns null when no shape has that index. Shapes are
// matched this way because two tracks may hold the same shapes in different slots.
inline const ObjectShape* ShapeWithIndex(const TrackData& t, int originalIndex) {
    for (int i = 0; i < t.m_objectShapeCount; ++i)
        if (t.m_objectShapes[i].originalIndex == originalIndex) return &t.m_objectShapes[i];
    return nullptr;
}

// Each ASSERT on a count stops the comparison before a loop would walk arrays whose lengths
// differ.
inline void ExpectSameTrack(const TrackData& a, const TrackData& b) {
    EXPECT_EQ(std::tie(a.m_fileHeaderWord0, a.m_fileHeaderWord1),
              std::tie(b.m_fileHeaderWord0, b.m_fileHeaderWord1));
    ASSERT_EQ(a.m_objectShapeCount, b.m_objectShapeCount);
    for (int k = 0; k < a.m_objectShapeCount; ++k) {
        const ObjectShape* x = ShapeWithIndex(a, k);
        const ObjectShape* y = ShapeWithIndex(b, k);
        ASSERT_TRUE(x && y) << "shape " << k;
        ASSERT_EQ(x->byteLength, y->byteLength) << "shape " << k;
        // The memcmp uses x's length, which is safe to use for both only because the lengths were
        // asserted equal just above.
        EXPECT_EQ(std::memcmp(x->data, y->data, x->byteLength), 0) << "shape " << k;
    }
    ASSERT_EQ(a.m_objectSetupCount, b.m_objectSetupCount);
    ExpectSameArray(a.m_objectSetups, b.m_objectSetups, a.m_objectSetupCount, "setup");
    EXPECT_TRUE(Tie(a.m_trackHeader) == Tie(b.m_trackHeader)) << "track header";
    ASSERT_EQ(a.m_trackSectorCount, b.m_trackSectorCount);
    ExpectSameSectors(a.m_trackSectors, b.m_trackSectors, a.m_trackSectorCount, "track");
    EXPECT_TRUE(Tie(a.m_ccLineHeader) == Tie(b.m_ccLineHeader)) << "CC line header";
    ASSERT_EQ(a.m_ccSectorCount, b.m_ccSectorCount);
    ExpectSameArray(a.m_ccSectors, b.m_ccSectors, a.m_ccSectorCount, "CC sector");
    EXPECT_EQ(a.m_ccLinePadding, b.m_ccLinePadding);
    ASSERT_EQ(a.m_hasMagicData, b.m_hasMagicData);
    // The magic record is compared only when both tracks have one, since the flags were asserted
    // equal.
    if (a.m_hasMagicData) {
        EXPECT_TRUE(Tie(a.m_magic) == Tie(b.m_magic)) << "magic data";
    }
    ASSERT_EQ(a.m_bumpCount, b.m_bumpCount);
    ExpectSameArray(a.m_bumps, b.m_bumps, a.m_bumpCount, "bump");
    ASSERT_EQ(a.m_pitSectorCount, b.m_pitSectorCount);
    ExpectSameSectors(a.m_pitSectors, b.m_pitSectors, a.m_pitSectorCount, "pit");
    // The camera word count is compared on its own, apart from the camera records.
    EXPECT_EQ(a.m_cameraWordCount, b.m_cameraWordCount);
    ASSERT_EQ(a.m_cameraCount, b.m_cameraCount);
    ExpectSameArray(a.m_cameras, b.m_cameras, a.m_cameraCount, "camera");
    EXPECT_EQ(std::memcmp(a.m_preJamBytes, b.m_preJamBytes, 16), 0);
    ASSERT_EQ(a.m_jamCount, b.m_jamCount);
    for (int j = 0; j < a.m_jamCount; ++j) EXPECT_STREQ(a.m_jamFiles[j], b.m_jamFiles[j]) << "jam " << j;
    ASSERT_EQ(a.m_infoCount, b.m_infoCount);
    for (int i = 0; i < a.m_infoCount; ++i) {
        EXPECT_STREQ(a.m_info[i].key, b.m_info[i].key);
        // The "Created" entry's key must still match, but its value is skipped.
        if (i != kInfoCreated) {
            EXPECT_STREQ(a.m_info[i].value, b.m_info[i].value) << a.m_info[i].key;
        }
    }
}

}  // namespace quill::testing_support
