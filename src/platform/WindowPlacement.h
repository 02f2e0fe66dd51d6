// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where a window with a stored place goes so that the user can reach it: a place that would
// leave it (mostly) off every screen, or its title bar out of sight, is moved onto the screen it
// overlaps most (the nearest one when it overlaps none). A window that shows at least half of
// itself with its top edge on a screen stays where it was put.
namespace WindowPlacement {

// stored: the stored frame in pixels; its size may be empty or negative. screens: the available
// areas (for a child window: the inside of its frame). minimum: the smallest usable size. The
// size is at least minimum, and a moved window is made no larger than its screen (which wins
// over minimum on a tiny screen). No screen: stored with its size made at least minimum.
QRect onScreen(const QRect &stored, const QList<QRect> &screens, const QSize &minimum);

// The largest stored place or size taken as it is, in twips (about 700 inches; 66 667 pixels at
// 96 dpi). A settings file can hold any number; larger ones are cut to this before converting.
inline constexpr double StoredTwipsLimit = 1000000.0;

// A stored place and size in twips as pixels at dpi: each value first clamped to
// +-StoredTwipsLimit (sizes to 0..StoredTwipsLimit, a value that is no number to 0), so no
// place, size or their sum can overflow.
QRect fromTwips(double left, double top, double width, double height, double dpi);

} // namespace WindowPlacement
