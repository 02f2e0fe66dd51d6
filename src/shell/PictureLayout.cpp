// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PictureLayout.h"

QRect pictureRect(QSize workspace, QSize picture, bool stretch)
{
    if (stretch)
        return QRect(QPoint(0, 0), workspace);
    return QRect(QPoint((workspace.width() - picture.width()) / 2, (workspace.height() - picture.height()) / 2),
                 picture);
}
