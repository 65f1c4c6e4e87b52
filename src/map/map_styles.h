// The colours, pens and fill patterns of the map.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>

namespace quill::map_style {

inline const QColor kWorldBorder(100, 100, 0);
inline const QColor kOutline(0, 0, 0);
inline const QColor kSelectedFill(100, 200, 100);
inline const QColor kUnitOutline(180, 100, 0);
inline const QColor kUnitCentreLine(200, 0, 0);
inline const QColor kKerbGrey(200, 200, 200);
inline const QColor kKerbRed(200, 0, 0);
inline const QColor kKerbBlue(0, 0, 200);
inline const QColor kTrackFence(0, 100, 0);
inline const QColor kPitFence(100, 100, 0);
inline const QColor kPitFenceJoin(255, 0, 128);
inline const QColor kBump(100, 0, 0);
inline const QColor kBumpSelected(240, 0, 0);
inline const QColor kCcLine(200, 0, 0);
inline const QColor kCcTwoRadius(0, 0, 200);
inline const QColor kCcSelected(0, 200, 0);
inline const QColor kCcTick(255, 0, 0);
inline const QColor kCameraArm(200, 100, 200);
inline const QColor kCameraArmSelected(255, 50, 100);
inline const QColor kCameraRange(0, 0, 100);
inline const QColor kSceneryArm(200, 100, 200);
inline const QColor kSceneryArmSelected(240, 20, 20);
inline const QColor kPatternGrey(192, 192, 192);
inline const QColor kPatternYellow(255, 255, 0);

// Ribbon pens by ribbon index: L1..L5 fading green, R1..R5 growing red.
QColor RibbonColour(int ribbon);

// A plain pen of whole pixels, as the map draws without antialiasing.
QPen Pen(const QColor& colour, int width = 1, Qt::PenStyle style = Qt::SolidLine);

// The 8 x 8 single-pixel checkerboards: A white/grey for track sectors, B
// yellow/grey for pit sectors at the entrance or exit, C yellow/white for the
// other pit sectors.
QBrush PatternA();
QBrush PatternB();
QBrush PatternC();

// The same three as plain colours halfway between their two, for targets
// that cannot repeat a bitmap (SVG).
QBrush PlainA();
QBrush PlainB();
QBrush PlainC();

}  // namespace quill::map_style
