// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Where the background picture goes in a workspace of the given size: stretched over the whole
// workspace, or at its own size centred, reaching past the edges (negative left and top) when
// it is larger than the workspace.
QRect pictureRect(QSize workspace, QSize picture, bool stretch);
