// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QUrl>

#include <functional>

// Opens a file or address with the desktop's own viewer for it, without waiting. Tests switch to
// recording mode, where nothing is opened.
namespace DesktopOpener {

// False when the desktop has nothing that opens it. Otherwise the desktop's opener (xdg-open)
// runs on; when it ends reporting it could not open the file, failed runs (later, from the event
// loop).
bool open(const QUrl &url, std::function<void()> failed = {});

// Whether the desktop's default application of the MIME type is a program with a window of its
// own (not none, not one in a terminal); true when the desktop cannot tell.
bool hasGraphicalHandler(const QString &mimeType);

// Test seam: record instead of opening; each open then reports the given result, and every
// MIME type has a graphical handler.
void setRecording(bool recording, bool result = true);
QList<QUrl> recordedUrls();
void clearRecordedUrls();

} // namespace DesktopOpener
