#pragma once

#include <QList>
#include <QString>

class QWidget;

// Open and save file dialogs. The filter is in Qt's form ("Wordfolio files (*.vcb)"); the
// interface text tables convert their own filters. An empty result means the user cancelled.
// The save dialog neither asks before replacing a file nor adds an extension.
// Tests queue the file names the dialogs return (an empty name cancels) and read the requests.
namespace FileDialog {

enum class Kind { Open, Save };

QString getOpenFileName(QWidget *parent, const QString &title, const QString &initialPath,
                        const QString &filter);
QString getSaveFileName(QWidget *parent, const QString &title, const QString &initialPath,
                        const QString &filter);

struct Request {
    Kind kind = Kind::Open;
    QString initialPath;
    QString filter;
};

void setTestMode(bool on);
void queueFileName(const QString &path);
QList<Request> requests();
void clear();

} // namespace FileDialog
