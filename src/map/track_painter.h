// Draws the circuit from a computed layout and the document onto any
// QPainter: the editor's map, `quill render` and the tests share it. Layers
// follow the view switches, in a fixed order; the items the navigator
// published as selected get their highlight colours. Only what can touch the
// target's visible rectangle is drawn, so a deep zoom costs no more than a
// whole-circuit view.
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <functional>
#include <vector>

#include "core/document/selection_kind.h"
#include "map/map_transform.h"
#include "map/number_labels.h"

class QBrush;
class QPainter;
class QPolygon;

namespace quill {

class CQuillandrixDoc;
class TrackLayout;
struct SectorLayout;
struct UnitLayout;

class TrackPainter {
public:
    // The layout must have been computed from this document (its Layout()).
    // Drawing changes neither.
    TrackPainter(const CQuillandrixDoc& doc, const TrackLayout& layout, const MapTransform& transform,
                 const MapSwitches& switches);
    TrackPainter(const TrackPainter&) = delete;
    TrackPainter& operator=(const TrackPainter&) = delete;

    // Draws the background picture, when its switch is on: right after the
    // world border, under everything else. `visible` as given to Paint.
    using BackgroundPainter = std::function<void(QPainter&, const MapTransform&, const QRect& visible)>;
    void SetBackgroundPainter(BackgroundPainter paint) { m_background = std::move(paint); }

    // Numbers kept from one repaint to the next; without them each paint
    // lays its numbers out afresh.
    void SetNumberLabels(NumberLabels* labels) { m_labels = labels ? labels : &m_ownLabels; }

    // Sector fills as plain colours instead of the checker patterns, for
    // targets that cannot repeat a bitmap.
    void SetPatternFills(bool patterns) { m_patterns = patterns; }

    // visible: the part of the target to draw, in target pixels.
    void Paint(QPainter& painter, const QRect& visible);

    // The box on the target of all that drawing the item selected instead of
    // not (or the other way round) changes, with a pixel to spare; empty when
    // the item draws nothing. Kinds the map does not highlight have none.
    QRect HighlightBounds(SelectionKind kind, int index) const;

private:
    // Whether the target is pixels (a widget, an image) rather than a drawing
    // that can be magnified (SVG, a recorded picture): only on pixels may
    // detail below a pixel be drawn simpler.
    static bool OnPixels(const QPainter& p);
    bool Selected(SelectionKind kind, int index) const;
    bool Visible(const QRect& bounds) const;
    bool LineVisible(QPoint a, QPoint b) const;
    // Whether anything within `reach` units of the unit can show.
    bool UnitNearVisible(const UnitLayout& u, double reach) const;
    // Device box of whatever a sector draws (road, verges, kerbs), from its
    // units' stored points alone; empty for a sector without units.
    QRect SectorReach(const SectorLayout& sector, const UnitLayout* units, int unitCount) const;
    void Line(QPainter& p, const LayoutPoint& a, const LayoutPoint& b) const;
    // Lines of one pen, gathered and then drawn with one call: a call for
    // each line costs more than drawing it. Gather culls as Line does.
    using LineBatch = std::vector<QLine>;
    void Gather(LineBatch& batch, const LayoutPoint& a, const LayoutPoint& b) const;
    static void DrawBatch(QPainter& p, LineBatch& batch, const QPen& pen);
    const UnitLayout* TrackUnit(int index) const;

    void DrawWorldBorder(QPainter& p) const;
    // These two take a sector that SectorReach found visible.
    void DrawSectorPolygon(QPainter& p, const SectorLayout& sector, const UnitLayout* units,
                           const QBrush& fill, const QPen& outline) const;
    void DrawKerbs(QPainter& p, const SectorLayout& sector, const UnitLayout* units, bool straight) const;
    void DrawKerbBlocks(QPainter& p, const SectorLayout& sector, const UnitLayout* units,
                        bool straight) const;
    void DrawKerbStrips(QPainter& p, const SectorLayout& sector, const UnitLayout* units) const;
    void DrawUnitOverlay(QPainter& p) const;
    void DrawFences(QPainter& p, bool track, int sector) const;
    void DrawPitFenceJoins(QPainter& p) const;
    void DrawBumps(QPainter& p) const;
    void DrawSectorNumbers(QPainter& p) const;
    void DrawCcLine(QPainter& p) const;
    struct CcBatches {
        LineBatch lines, selectedLines, ticks;
    };
    void DrawCcSector(QPainter& p, int index, CcBatches& batches) const;
    void DrawArc(QPainter& p, const LayoutPoint& centre, double ra, double rb, double from, double to) const;
    void DrawCameras(QPainter& p) const;
    void DrawScenery(QPainter& p, bool track) const;
    void DrawNumber(QPainter& p, QPoint at, int number, bool opaque) const;

    // Kerbs stand this far out from the road edge, in blocks a quarter of
    // a unit long.
    static constexpr double kKerbDepth = 0.6, kKerbBlockLength = 0.25;

    const CQuillandrixDoc& m_doc;
    const TrackLayout& m_layout;
    MapTransform m_t;
    MapSwitches m_switches;
    QRect m_visible;
    BackgroundPainter m_background;
    bool m_patterns = true;
    NumberLabels m_ownLabels;
    NumberLabels* m_labels = &m_ownLabels;
};

}  // namespace quill
