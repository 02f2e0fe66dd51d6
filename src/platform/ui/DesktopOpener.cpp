#include "platform/ui/DesktopOpener.h"

#include <QDesktopServices>

namespace {

struct Recorder {
    bool recording = false;
    bool result = true;
    QList<QUrl> urls;
};

Recorder &recorder()
{
    static Recorder value;
    return value;
}

} // namespace

namespace DesktopOpener {

bool open(const QUrl &url)
{
    if (recorder().recording) {
        recorder().urls.append(url);
        return recorder().result;
    }
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

void setRecording(bool recording, bool result)
{
    recorder().recording = recording;
    recorder().result = result;
}

QList<QUrl> recordedUrls()
{
    return recorder().urls;
}

void clearRecordedUrls()
{
    recorder().urls.clear();
}

} // namespace DesktopOpener
