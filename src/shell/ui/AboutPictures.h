// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The large picture of the About box, drawn here.
namespace AboutPictures {

// The large picture: a caravan of camels over desert dunes under a starry evening sky, an open
// dictionary in front.
QPixmap scene(QSize size, qreal devicePixelRatio = 1.0);

} // namespace AboutPictures
