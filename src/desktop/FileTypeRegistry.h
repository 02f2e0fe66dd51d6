// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The desktop's file-type registration, the freedesktop way: a shared-mime-info package that
// names the dictionary type and its glob, a desktop entry that opens such files with the program,
// hicolor icons, and the default application in mimeapps.list. An installed copy ships its files
// below <prefix>/share; a copy the desktop does not know yet registers itself per user, under
// $XDG_DATA_HOME and $XDG_CONFIG_HOME, leaving out every file the system folders
// ($XDG_DATA_DIRS) already hold. The system's files are read but never written.
namespace FileTypeRegistry {

inline constexpr char MimeType[] = "application/x-wordfolio-dictionary";
// The installed copy's entries (the dictionary one matches the AppStream component id), and the
// entry a copy outside the system writes for its user: a name of its own, so that it never hides
// the installed entry.
inline constexpr char DesktopId[] = "io.github.wordfolio.Wordfolio.desktop";
inline constexpr char TourDesktopId[] = "io.github.wordfolio.Wordfolio.Tour.desktop";
inline constexpr char UserDesktopId[] = "wordfolio-dictionary.desktop";
// The command an installed copy puts on the PATH.
inline constexpr char Command[] = "wordfolio";
inline constexpr char PackageName[] = "wordfolio-dictionary.xml";
inline constexpr char ProgramIcon[] = "wordfolio";
inline constexpr char DocumentIcon[] = "application-x-wordfolio-dictionary";

// The folders of the XDG base directories, from the environment with their standard defaults.
struct Folders {
    QString dataHome;
    QStringList dataDirs;
    QString configHome;
    QStringList configDirs;
};
Folders folders();

// The shared-mime-info package (glob *.vcb, the header line as magic, English and Dutch comments).
QByteArray mimePackage();
// The per-user desktop entry that opens dictionaries with the given program (Exec and TryExec
// name it). Empty when the path cannot be written into an Exec line (it holds a line break).
QByteArray desktopEntry(const QString &program);
// The installed copy's entry: Exec=wordfolio %f, TryExec=wordfolio.
QByteArray installedDesktopEntry();
// The installed Tour's menu entry; empty when the path holds a line break.
QByteArray tourDesktopEntry(const QString &tourProgram);
// The Exec value for a program and one file argument: the path quoted and escaped as desktop
// entries require, then "%f".
QString execLine(const QString &program);
// The program an Exec value starts: its first argument unquoted, looked up on the PATH when it is
// a bare name; empty when it cannot be parsed or found.
QString execProgram(const QString &exec);
// mimeapps.list text with the default application of a type set (and the desktop id added first
// to its added associations); every other line is kept as it was.
QByteArray withDefaultApplication(const QByteArray &mimeapps, const QString &mimeType, const QString &desktopId);

// A PNG picture of an icon at one size (pixels square).
struct IconImage {
    int size = 0;
    QByteArray png;
};

struct Registration {
    QString program;                 // absolute path of the executable
    QList<IconImage> programIcons;   // installed as apps/wordfolio.png
    QList<IconImage> documentIcons;  // installed as mimetypes/application-x-wordfolio-dictionary.png
};

// Writes the installed copy's desktop files below share (such as /usr/share): the dictionary and
// Tour entries in applications/, the MIME package in mime/packages/ and the PNG icons in
// icons/hicolor/, each through QSaveFile. False when a file could not be written.
bool writeInstalledFiles(const QString &share, const QString &tourProgram, const Registration &registration);

// Makes the program the default for the dictionary type for this user. When the desktop already
// has an entry of ours that starts this program (an installed copy's), only the default is set;
// otherwise a per-user entry is written, and the MIME package and icons where no system folder
// holds them. A program path that a simple Exec parser would split (blanks, quotes, "%") is
// named through a link in the per-user data folder where that path is plain. The desktop's
// database refreshes are started where those tools exist. False when a file could not be written.
bool registerForUser(const Registration &registration);

// The type the desktop gives a file name by its glob patterns, from the mime packages in the data
// folders (per-user first); empty when no package claims it.
QString mimeTypeForFileName(const QString &fileName);
// The default application (a desktop id) for a type, as the desktop finds it: the defaults of the
// mimeapps.list files in their order of precedence, else their added associations, else the
// entries of the applications folders that list the type (their mimeinfo.cache where one
// exists), less the removed associations; only ids whose desktop entry exists count. Empty when
// there is none.
QString defaultApplication(const QString &mimeType);

} // namespace FileTypeRegistry
