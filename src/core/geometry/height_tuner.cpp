#include "core/geometry/height_tuner.h"

#include <algorithm>
#include <cmath>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/vertical_arc.h"

namespace quill {

int16_t SolveHeightWord(layout::Elevation start, int length, double targetHeight) {
    int best = 0;
    double bestMiss = std::abs(layout::ClimbAlong(start, 0, length).height - targetHeight);
    for (int word = -32768; word <= 32767; ++word) {
        const double miss = std::abs(layout::ClimbAlong(start, int16_t(word), length).height - targetHeight);
        if (miss < bestMiss || (miss == bestMiss && std::abs(word) < std::abs(best))) {
            best = word;
            bestMiss = miss;
        }
    }
    return int16_t(best);
}

PendingEdit HeightTunerEdit(int sector, int16_t word) {
    return {"Height Tuner", {0, sector, -1}, [sector, word](CQuillandrixDoc& doc) {
                Outcome outcome;
                if (sector < 0 || sector >= std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors))
                    return outcome.Fail("The sector is gone.");
                doc.m_trackSectors[sector].height = word;
                return outcome;
            }};
}

}  // namespace quill
