// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The camel of the race, drawn here: a dromedary walking to the left with a saddle cloth in the
// colour of its lane.
namespace CamelPicture {

QPixmap camel(int lane, int size = 32, qreal devicePixelRatio = 1.0);

} // namespace CamelPicture
