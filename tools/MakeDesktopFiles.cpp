// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the desktop integration files of an installed copy below a share/ folder:
//   wordfolio_desktop_files <share folder> <absolute path of the installed Tour>
// applications/io.github.wordfolio.Wordfolio.desktop (started as "wordfolio" from the PATH),
// applications/io.github.wordfolio.Wordfolio.Tour.desktop, mime/packages/wordfolio-dictionary.xml
// and the program and dictionary icons of the hicolor theme at every PNG size.
#include "desktop/FileTypeRegistry.h"
#include "desktop/ui/Associate.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: wordfolio_desktop_files <share folder> <Tour program path>\n";
        return 2;
    }
    if (FileTypeRegistry::tourDesktopEntry(args[2]).isEmpty()) {
        QTextStream(stderr) << "the program path cannot stand in a desktop entry\n";
        return 1;
    }
    if (!FileTypeRegistry::writeInstalledFiles(args[1], args[2], DesktopRegistration(QString()))) {
        QTextStream(stderr) << "cannot write the desktop files below " << args[1] << '\n';
        return 1;
    }
    return 0;
}
