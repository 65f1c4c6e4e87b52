// Where on the target an item's highlight lies: the part of the map to draw
// again when the item becomes selected or stops being so. Each box holds
// every primitive whose pen or fill depends on the selection, as the drawing
// code places it.
#include <QRect>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/layout_math.h"
#include "map/track_painter.h"

namespace quill {

namespace {

// Highlights are drawn with pens up to 2 pixels wide.
constexpr int kPenSpare = 3;

}  // namespace

QRect TrackPainter::HighlightBounds(SelectionKind kind, int index) const {
    if (index < 0) return {};
    QRect box;
    auto add = [&](const LayoutPoint& p) {
        const QPoint at = m_t.Map(p);
        box |= QRect(at, QSize(1, 1));
    };
    switch (kind) {
        case kCategoryTrackSector:
        case kCategoryPitSector: {
            const bool track = kind == kCategoryTrackSector;
            if (index >= (track ? std::min<int>(m_doc.m_trackSectorCount, kMaxTrackSectors)
                                : std::min<int>(m_doc.m_pitSectorCount, kMaxPitSectors)))
                return {};
            // The sector's fill: within the reach of its road, verges and kerbs.
            return track ? SectorReach(m_layout.m_trackSectorLayout[index], m_layout.m_trackUnits,
                                       std::clamp(m_layout.m_trackUnitCount, 0, kMaxTrackUnits))
                         : SectorReach(m_layout.m_pitSectorLayout[index], m_layout.m_pitUnits,
                                       std::clamp(m_layout.m_pitUnitCount, 0, kMaxPitUnits));
        }
        case kCategoryCcSector: {
            if (index >= std::min<int>(m_doc.m_ccSectorCount, kMaxCcSectors)) return {};
            const CcSectorLayout& s = m_layout.m_ccLayout[index];
            // The start tick reaches one unit to each side; the line runs to
            // the end, along an arc within its circle or a curve within its
            // control points.
            for (double side : {-90.0, 90.0}) add(layout::Offset(s.start, 1, s.headingStart + side));
            add(s.start);
            add(s.end);
            if (s.radius1 != 0 && m_doc.m_ccSectors[index].type == kCcSectorOneCurve) {
                const double r = std::abs(s.radius1);
                add({s.centre.x - r, s.centre.y - r});
                add({s.centre.x + r, s.centre.y + r});
            } else if (s.radius1 != 0) {
                const layout::CurveControls controls = layout::CcCurveControls(s);
                add(controls.first);
                add(controls.second);
            }
            break;
        }
        case kCategoryCamera: {
            // The arm from the camera's unit to the camera.
            const int count = std::min<int>(m_doc.m_cameraCount, kMaxCameras);
            if (index >= count) return {};
            const UnitLayout* unit = TrackUnit(m_doc.m_cameras[index].words[0] & 0x3FFF);
            if (!unit) return {};
            add(unit->start);
            add(layout::CameraSpot(*unit, m_doc.m_cameras[index].words[1]));
            break;
        }
        case kCategoryScenery: {
            // The arms of the record of that index, of the track and of the pit lane.
            for (bool track : {true, false}) {
                const int count =
                    std::clamp(track ? m_layout.m_trackSceneryCount : m_layout.m_pitSceneryCount, 0,
                               track ? kMaxTrackScenery : kMaxPitScenery);
                if (index >= count) continue;
                const SceneryRecord& r = (track ? m_layout.m_trackScenery : m_layout.m_pitScenery)[index];
                for (int q = 0; q < kRibbonCount; ++q) {
                    if (!(q < 5 ? r.hasLeftArm : r.hasRightArm)) continue;
                    add(r.anchor);
                    add(layout::RibbonPoint(r, q));
                }
            }
            break;
        }
        case kCategoryBumps: {
            const int count = std::min<int>(m_doc.m_bumpCount, kMaxBumps);
            if (index >= count) return {};
            const UnitLayout* unit = TrackUnit(m_doc.m_bumps[index].position);
            if (!unit) return {};
            const layout::BumpEnds line = layout::BumpLine(*unit);
            add(line.right);
            add(line.left);
            break;
        }
        default:
            return {};
    }
    return box.isNull() ? box : box.adjusted(-kPenSpare, -kPenSpare, kPenSpare, kPenSpare);
}

}  // namespace quill
