#pragma once

#include <QList>
#include <QUrl>

// Opens a file or address with the desktop's own viewer for it, without waiting. Tests switch to
// recording mode, where nothing is opened.
namespace DesktopOpener {

// False when the desktop has nothing that opens it.
bool open(const QUrl &url);

// Test seam: record instead of opening; each open then reports the given result.
void setRecording(bool recording, bool result = true);
QList<QUrl> recordedUrls();
void clearRecordedUrls();

} // namespace DesktopOpener
