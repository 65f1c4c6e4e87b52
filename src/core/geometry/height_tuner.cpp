/*
 * Chooses the height word of one track sector that brings its end height nearest a target.
 * RoadWords limits the search to words that keep the end gradient strictly between -90 and 90
 * degrees. SolveHeightWord tries each of those words with ClimbAlong. HeightTunerEdit stores the
 * chosen word as one edit.
 */
#include "core/geometry/height_tuner.h"

#include <algorithm>
#include <cmath>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/vertical_arc.h"

namespace quill {

HeightWordRange RoadWords(layout::Elevation start, int length) {
    // With no length, or a start gradient already at or past vertical, every word is allowed.
    if (length <= 0 || std::abs(start.gradient) >= 90.0) return {-32768, 32767};
    // The end gradient is start.gradient + word * length * 360 / 65536.
    const double perWord = length * 360.0 / 65536.0;
    // For length 64 and a start gradient of 0, perWord is 0.3515625, so the range is -255 to 255.
    int low = int(std::floor((-90.0 - start.gradient) / perWord)) + 1;
    int high = int(std::ceil((90.0 - start.gradient) / perWord)) - 1;
    low = std::clamp(low, -32768, 32767);
    high = std::clamp(high, -32768, 32767);
    return {low, std::max(low, high)};
}

int16_t SolveHeightWord(layout::Elevation start, int length, double targetHeight) {
    const HeightWordRange range = RoadWords(start, length);
    // The search starts from 0, clamped into the range, and a tie goes to the word nearest zero. A
    // full range means 65536 calls to ClimbAlong.
    int best = std::clamp(0, range.low, range.high);
    double bestMiss = std::abs(layout::ClimbAlong(start, int16_t(best), length).height - targetHeight);
    for (int word = range.low; word <= range.high; ++word) {
        const double miss = std::abs(layout::ClimbAlong(start, int16_t(word), length).height - targetHeight);
        if (miss < bestMiss || (miss == bestMiss && std::abs(word) < std::abs(best))) {
            best = word;
            bestMiss = miss;
        }
    }
    return int16_t(best);
}

PendingEdit HeightTunerEdit(int sector, int16_t word) {
    return {"Height Tuner", {0, sector, -1}, [sector, word](TrackData& doc) {
                Outcome outcome;
                // The sector is checked again when the edit is applied, because the track may hold
                // fewer sectors by then; in that case the edit fails without writing.
                if (sector < 0 || sector >= std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors))
                    return outcome.Fail("The sector is gone.");
                doc.m_trackSectors[sector].height = word;
                return outcome;
            }};
}

}  // namespace quill
