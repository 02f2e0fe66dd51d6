#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The desktop's file-type registration, the freedesktop way: a shared-mime-info package that
// names the dictionary type and its glob, a desktop entry that opens such files with the program,
// hicolor icons, and the default application in mimeapps.list. Everything is written per user,
// under $XDG_DATA_HOME and $XDG_CONFIG_HOME; the installed copies (under $XDG_DATA_DIRS) are
// read but never written.
namespace FileTypeRegistry {

inline constexpr char MimeType[] = "application/x-wordfolio-dictionary";
inline constexpr char DesktopId[] = "wordfolio-dictionary.desktop";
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
// The desktop entry that opens dictionaries with the given program. Empty when the path cannot
// be written into an Exec line (it holds a line break).
QByteArray desktopEntry(const QString &program);
// The Exec value for a program and one file argument: the path quoted and escaped as desktop
// entries require, then "%f".
QString execLine(const QString &program);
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

// Writes the desktop entry, the MIME package and the icons below share, a data folder such as
// ~/.local/share or /usr/share (applications/, mime/packages/, icons/hicolor/), each through
// QSaveFile. False when the program path cannot stand in a desktop entry or a file could not be
// written.
bool writeDesktopFiles(const QString &share, const Registration &registration);

// Writes those files for this user, makes the program the default for the dictionary type and
// starts the desktop's database refreshes where those tools exist. False when a file could not
// be written.
bool registerForUser(const Registration &registration);

// The type the desktop gives a file name by its glob patterns, from the mime packages in the data
// folders (per-user first); empty when no package claims it.
QString mimeTypeForFileName(const QString &fileName);
// The default application (a desktop id) for a type from the mimeapps.list files in their order
// of precedence, counting only ids whose desktop entry exists; empty when there is none.
QString defaultApplication(const QString &mimeType);

} // namespace FileTypeRegistry
