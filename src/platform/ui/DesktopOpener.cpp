// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DesktopOpener.h"

#include "platform/DesktopHandlers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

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

bool open(const QUrl &url, std::function<void()> failed)
{
    if (recorder().recording) {
        recorder().urls.append(url);
        return recorder().result;
    }
    if (!url.isValid())
        return false;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    // xdg-open is watched to its end, as only its exit status tells that it found nothing to
    // open the file with. It ends once the viewer has started (or, on a desktop without its own
    // opener, when the viewer ends); a viewer still running when this program ends runs on.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || exitCode != 0) && failed)
                             failed();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        if (failed)
            failed();
        process->deleteLater();
    });
    process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    return true;
}

bool hasGraphicalHandler(const QString &mimeType)
{
    if (recorder().recording)
        return true;
    return DesktopHandlers::handlerFor(mimeType) != DesktopHandlers::Handler::NotGraphical;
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
