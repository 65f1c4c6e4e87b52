// The whole circuit at "Zoom Best" on a target of a given size: the map as a
// picture, for `quill render`, the benchmarks and the tests.
#pragma once

#include <QSize>

#include "map/map_transform.h"

class QPainter;

namespace quill {

class BackgroundPicture;
class CQuillandrixDoc;
class TrackLayout;

// The transform that frames the laid-out circuit (computed already) in a
// target of that size at the zoom "Zoom Best" picks in the map window, with
// the circuit centred. Zoom 1 at the world's centre when there is nothing
// to frame.
MapTransform BestFitTransform(const TrackLayout& layout, QSize size);

// The view's scale on another target: the world point at the centre of the
// view (of viewSize pixels) at the target's centre, `scale` target pixels to
// one pixel of the view (a printer's dots per inch over the screen's).
MapTransform SameScaleTransform(const MapTransform& view, QSize viewSize, QSize target, double scale);

// Fills the target white and draws the circuit from the document's layout
// with the given transform (see RenderMap for the rest).
void RenderMapWith(const CQuillandrixDoc& doc, QPainter& painter, QSize size, const MapTransform& transform,
                   const MapSwitches& switches, bool patterns = true,
                   const BackgroundPicture* background = nullptr);

// Fills the target white and draws the circuit from the document's layout.
// Without patterns, sectors get plain fills (an SVG cannot repeat the checker
// bitmaps). A loaded background picture is drawn under the circuit, placed
// by the document's settings, when switches.backgroundPicture is on.
void RenderMap(const CQuillandrixDoc& doc, QPainter& painter, QSize size, const MapSwitches& switches,
               bool patterns = true, const BackgroundPicture* background = nullptr);

}  // namespace quill
