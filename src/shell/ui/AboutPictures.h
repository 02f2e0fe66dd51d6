#pragma once

#include <QPixmap>

// The pictures of the About box, drawn here.
namespace AboutPictures {

// The large picture: a caravan of camels over desert dunes under a starry evening sky, an open
// dictionary in front.
QPixmap scene(QSize size, qreal devicePixelRatio = 1.0);
// The program's logo: a dictionary with a "W" on its cover.
QPixmap logo(int size, qreal devicePixelRatio = 1.0);

} // namespace AboutPictures
