// Scenery on the map: the swivel arms of each ribbon structure and the
// ribbons that join consecutive arms of the same side.
#include <QPainter>
#include <algorithm>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/layout_math.h"
#include "map/map_styles.h"
#include "map/track_painter.h"

namespace quill {

using layout::RibbonPoint;

void TrackPainter::DrawScenery(QPainter& p, bool track) const {
    const SceneryRecord* records = track ? m_layout.m_trackScenery : m_layout.m_pitScenery;
    const int count = std::clamp(track ? m_layout.m_trackSceneryCount : m_layout.m_pitSceneryCount, 0,
                                 track ? kMaxTrackScenery : kMaxPitScenery);
    // Next record with a left / right arm, for each record (-1: none; no
    // wrap-around to record 0).
    int nextLeft[kMaxTrackScenery], nextRight[kMaxTrackScenery];
    int left = -1, right = -1;
    for (int k = count - 1; k >= 0; --k) {
        nextLeft[k] = left;
        nextRight[k] = right;
        if (records[k].hasLeftArm) left = k;
        if (records[k].hasRightArm) right = k;
    }
    const bool hi = m_switches.hiResScenery, lo = m_switches.loResScenery;
    // The ribbons by colour, then the arms over them.
    static thread_local LineBatch ribbons[kRibbonCount], arms, selectedArms;
    for (int k = 0; k < count; ++k) {
        const SceneryRecord& r = records[k];
        // What the chosen resolutions show of each ribbon.
        bool shown[kRibbonCount];
        for (int q = 0; q < kRibbonCount; ++q)
            shown[q] = (hi && r.allDetailOn[q]) || (lo && r.lowDetailOn[q]);

        // The same index selects a record of the track and of the pit lane.
        const bool selected = Selected(kCategoryScenery, k);
        LineBatch* armBatch = selected ? &selectedArms : m_switches.sceneryArms ? &arms : nullptr;
        for (int side = 0; side < 2; ++side) {
            const bool isLeft = side == 0;
            if (!(isLeft ? r.hasLeftArm : r.hasRightArm)) continue;
            const int next = isLeft ? nextLeft[k] : nextRight[k];
            for (int q = isLeft ? 0 : 5; q < (isLeft ? 5 : 10); ++q) {
                const LayoutPoint at = RibbonPoint(r, q);
                // Switched-off ribbons leave a gap up to the next arm, unless
                // the toggle commands are to be ignored.
                if (next >= 0 && (shown[q] || !m_switches.noticeToggleCommands))
                    Gather(ribbons[q], at, RibbonPoint(records[next], q));
                if (armBatch) Gather(*armBatch, r.anchor, at);
            }
        }
    }
    for (int q = 0; q < kRibbonCount; ++q)
        DrawBatch(p, ribbons[q], map_style::Pen(map_style::RibbonColour(q)));
    DrawBatch(p, arms, map_style::Pen(map_style::kSceneryArm));
    DrawBatch(p, selectedArms, map_style::Pen(map_style::kSceneryArmSelected, 2));
}

}  // namespace quill
