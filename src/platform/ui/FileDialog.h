#pragma once

#include <QList>
#include <QString>

class QWidget;

// Open and save file dialogs. The filter is in Qt's form ("Wordfolio files (*.vcb)"); the
// interface text tables convert their own filters. An empty result means the user cancelled.
// The dialogs are Qt's own, in the interface language. The save dialog neither asks before
// replacing a file nor adds an extension: its callers ask, once they know the final name.
// Tests queue the file names the dialogs return (an empty name cancels) and read the requests.
namespace FileDialog {

enum class Kind { Open, Save };

QString getOpenFileName(QWidget *parent, const QString &title, const QString &initialPath,
                        const QString &filter);
// selectedFilter, when given, receives the number (from 0) of the filter chosen last.
QString getSaveFileName(QWidget *parent, const QString &title, const QString &initialPath,
                        const QString &filter, int *selectedFilter = nullptr);

struct Request {
    Kind kind = Kind::Open;
    QString initialPath;
    QString filter;
};

void setTestMode(bool on);
// filterIndex: the filter a save dialog reports as chosen.
void queueFileName(const QString &path, int filterIndex = 0);
QList<Request> requests();
void clear();

} // namespace FileDialog
