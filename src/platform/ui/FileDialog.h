// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QWidget;

// Open and save file dialogs. The filter is in Qt's form ("Wordfolio files (*.vcb)"); the
// interface text tables convert their own filters. An empty result means the user cancelled.
// The dialogs are Qt's own, in the interface language. The save dialog gives a name typed
// without an extension that of the file type chosen (its first pattern, "*.vcb"); a name with
// an extension of its own is kept. It does not ask before replacing a file: its callers ask,
// with the final name. Tests queue the file names the dialogs return (an empty name cancels),
// which a save dialog completes as it would a typed name, and read the requests.
namespace FileDialog {

enum class Kind { Open, Save };

QString getOpenFileName(QWidget *parent, const QString &title, const QString &initialPath,
                        const QString &filter);
// selectedFilter, when given, receives the number (from 0) of the filter chosen last.
QString getSaveFileName(QWidget *parent, const QString &title, const QString &initialPath,
                        const QString &filter, int *selectedFilter = nullptr);

// The extension the save dialog adds for the file type nameFilter ("Wordfolio files (*.vcb)"
// gives "vcb"); empty when its first pattern is not of the form *.ext.
QString defaultSuffixOf(const QString &nameFilter);
// name with "." and suffix added when its file name has no extension (no dot), as the save
// dialog completes a typed name.
QString withDefaultSuffix(const QString &name, const QString &suffix);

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
