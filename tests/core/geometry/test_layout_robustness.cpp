// Whatever a file holds, the pass stays inside its arrays and produces finite
// numbers: documents filled at random with the sectors and commands it reads.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "layout_fixture.h"

namespace quill {
namespace {

using layout_test::LayoutFixture;

// Every command the generator writes takes its code from this list, picked by a random byte modulo
// the list's length; only the codes are limited, and all arguments of each command stay fully
// random.
const uint8_t kCodes[] = {0x85, 0xB4, 0xB5, 0x8E, 0x8F, 0x86, 0xA1, 0xA2, 0xA3, 0xA4, 0x9F,
                          0xA0, 0xAF, 0xC0, 0xC1, 0xEE, 0xEA, 0xEB, 0xEC, 0xED, 0x80};

// Draws count from 0 to capacity inclusive, so both empty lanes and full ones occur, then fills
// sectors 0 to count-1; slots at and past count keep whatever an earlier round left in them.
void FillLane(std::mt19937& random, TrackSector* sectors, uint16_t& count, int capacity) {
    std::uniform_int_distribution<int> word(0, 0xFFFF), byte(0, 255), small(0, 12);
    count = static_cast<uint16_t>(std::uniform_int_distribution<int>(0, capacity)(random));
    for (int i = 0; i < count; ++i) {
        TrackSector& s = sectors[i];
        // Resetting the slot first means fields not drawn below, and commands past the new
        // commandCount, hold default values rather than an earlier round's.
        s = TrackSector{};
        // byte % 3 == 0 holds for 86 of the 256 values, so about a third of sectors get length 0,
        // and the second draw can give 0 as well.
        s.length = static_cast<uint8_t>(byte(random) % 3 == 0 ? 0 : byte(random));
        // word spans 0 to 0xFFFF, so the cast reaches every int16_t value, negatives included.
        s.curvature = static_cast<int16_t>(word(random));
        s.height = static_cast<int16_t>(word(random));
        s.leftVerge = static_cast<uint8_t>(byte(random));
        s.rightVerge = static_cast<uint8_t>(byte(random));
        s.roadSignFlags = static_cast<uint8_t>(byte(random));
        s.kerbSignFlags = static_cast<uint8_t>(byte(random));
        // Between 0 and 12 commands a sector.
        s.commandCount = static_cast<uint8_t>(small(random));
        for (int j = 0; j < s.commandCount; ++j) {
            // sizeof of a uint8_t array is its element count, so the modulo keeps the index inside
            // kCodes.
            s.commands[j].code = kCodes[static_cast<size_t>(byte(random)) % sizeof kCodes];
            for (uint16_t& a : s.commands[j].args) a = static_cast<uint16_t>(word(random));
        }
    }
}

bool Finite(LayoutPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// An ASSERT in a void helper returns from the helper only; the failure is still recorded and the
// caller goes on with its next check.
void ExpectFinite(const UnitLayout& u) {
    ASSERT_TRUE(Finite(u.start) && Finite(u.end) && Finite(u.centre));
    for (double v :
         {u.radius, u.headingStart, u.headingEnd, u.leftWidthStart, u.leftWidthEnd, u.rightWidthStart,
          u.rightWidthEnd, u.leftOuterStart, u.leftOuterEnd, u.rightOuterStart, u.rightOuterEnd})
        ASSERT_TRUE(std::isfinite(v));
}

void ExpectFinite(const SectorLayout& s) {
    ASSERT_TRUE(Finite(s.start) && Finite(s.end) && Finite(s.centre) && Finite(s.midpoint));
    for (double v : {s.radius, s.headingStart, s.headingEnd, s.leftOuterEnd, s.rightOuterEnd, s.gradientStart,
                     s.gradientEnd, s.heightStart, s.heightEnd})
        ASSERT_TRUE(std::isfinite(v));
}

TEST(LayoutRobustness, RandomDocumentsGiveFiniteResultsWithinCapacity) {
    // A fixed seed makes every run draw the same 40 documents, so a round named by SCOPED_TRACE
    // can be replayed.
    std::mt19937 random(20240613);
    std::uniform_int_distribution<int> word(0, 0xFFFF), byte(0, 255);
    // One fixture serves all rounds, so each Compute starts from the document and layout that the
    // previous round left behind.
    LayoutFixture f;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        CQuillandrixDoc& doc = *f.doc;
        TrackHeader& h = doc.m_trackHeader;
        h.startAngle = static_cast<int16_t>(word(random));
        h.startGradient = static_cast<int16_t>(word(random));
        h.startWidth = static_cast<uint16_t>(word(random));
        h.flags = static_cast<uint16_t>(word(random));
        h.beginLeftVerge = static_cast<uint8_t>(byte(random));
        // Rounds 0, 4, 8 and so on may fill the track up to kMaxTrackSectors; the others stop at
        // 40 sectors.
        FillLane(random, doc.m_trackSectors, doc.m_trackSectorCount, round % 4 == 0 ? kMaxTrackSectors : 40);
        FillLane(random, doc.m_pitSectors, doc.m_pitSectorCount, kMaxPitSectors);
        doc.m_ccLineHeader.startX = static_cast<uint8_t>(byte(random));
        doc.m_ccLineHeader.startY = static_cast<int16_t>(word(random));
        // The modulo keeps the count between 0 and kMaxCcSectors.
        doc.m_ccSectorCount = static_cast<uint16_t>(byte(random) % (kMaxCcSectors + 1));
        for (int i = 0; i < doc.m_ccSectorCount; ++i) {
            CcLineSector& c = doc.m_ccSectors[i];
            c.type = byte(random) % 2 ? kCcSectorOneCurve : kCcSectorTwoCurves;
            c.length = static_cast<uint8_t>(byte(random));
            // byte % 3 - 1 gives -1, 0 or 1.
            c.sign1 = static_cast<int16_t>(byte(random) % 3 - 1);
            // The radius is either a full 16-bit value or a small one from 0 to 255, so both tiny
            // and huge radii occur.
            c.radius1 = static_cast<uint16_t>(byte(random) % 2 ? word(random) : byte(random));
            c.sign2 = static_cast<int16_t>(byte(random) % 3 - 1);
            c.radius2 = static_cast<uint16_t>(word(random));
        }
        const TrackLayout& l = f.Compute();
        ASSERT_LE(l.m_trackUnitCount, kMaxTrackUnits);
        ASSERT_LE(l.m_pitUnitCount, kMaxPitUnits);
        ASSERT_LE(l.m_trackSceneryCount, kMaxTrackScenery);
        ASSERT_LE(l.m_pitSceneryCount, kMaxPitScenery);
        // The pass also writes its track unit count into the document, and the two must agree
        // after every round.
        ASSERT_EQ(doc.m_layoutUnitCount, l.m_trackUnitCount);
        for (int u = 0; u < l.m_trackUnitCount; ++u) ExpectFinite(l.m_trackUnits[u]);
        for (int u = 0; u < l.m_pitUnitCount; ++u) ExpectFinite(l.m_pitUnits[u]);
        // Only the sector entries below the document's counts are checked.
        for (int i = 0; i < doc.m_trackSectorCount; ++i) ExpectFinite(l.m_trackSectorLayout[i]);
        for (int i = 0; i < doc.m_pitSectorCount; ++i) ExpectFinite(l.m_pitSectorLayout[i]);
        for (int i = 0; i < doc.m_ccSectorCount; ++i) {
            const CcSectorLayout& c = l.m_ccLayout[i];
            ASSERT_TRUE(Finite(c.start) && Finite(c.end) && Finite(c.centre) && std::isfinite(c.headingEnd));
        }
        for (int r = 0; r < l.m_trackSceneryCount; ++r) {
            const SceneryRecord& s = l.m_trackScenery[r];
            ASSERT_TRUE(Finite(s.anchor) && std::isfinite(s.leftArmAngle) && std::isfinite(s.rightArmAngle));
        }
        for (const LayoutPoint p :
             {l.m_entryJoinLeft, l.m_exitJoinRight, l.m_pitFenceBeginLeft, l.m_pitFenceEndRight})
            ASSERT_TRUE(Finite(p));
    }
}

}  // namespace
}  // namespace quill
