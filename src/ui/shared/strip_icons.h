// The navigator's icon strips, painted as vector art so they stay sharp at
// any screen scale. The indices are the ones the track data and the command
// catalogue refer to; an index outside a strip gives a blank icon.
#pragma once

#include <QIcon>

class QPainter;

inline constexpr int kCategoryIconCount = 10;  // 0..8 used
inline constexpr int kItemIconCount = 22;
inline constexpr int kCommandIconCount = 25;

QIcon CategoryIcon(int index);
QIcon ItemIcon(int index);
QIcon CommandIcon(int index);

// The artwork, drawn into a 16 x 16 square of the painter's coordinates.
void PaintItemArt(QPainter& p, int index);
void PaintCommandArt(QPainter& p, int index);
