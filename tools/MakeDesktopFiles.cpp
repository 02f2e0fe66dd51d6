// Writes the desktop integration files of an installed copy below a share/ folder:
//   wordfolio_desktop_files <share folder> <absolute path of the installed Dictionary>
// applications/wordfolio-dictionary.desktop, mime/packages/wordfolio-dictionary.xml and the
// program and dictionary icons of the hicolor theme. The same texts and pictures are what the
// program writes per user when it associates *.vcb files.
#include "platform/FileTypeRegistry.h"
#include "shell/ui/AppIcons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

bool writeImage(const QString &path, const QImage &image)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: wordfolio_desktop_files <share folder> <program path>\n";
        return 2;
    }
    const QString share = args[1];
    const QByteArray entry = FileTypeRegistry::desktopEntry(args[2]);
    if (entry.isEmpty()) {
        QTextStream(stderr) << "the program path cannot stand in a desktop entry\n";
        return 1;
    }
    bool ok = write(share + QStringLiteral("/applications/") + QLatin1String(FileTypeRegistry::DesktopId), entry);
    ok = write(share + QStringLiteral("/mime/packages/") + QLatin1String(FileTypeRegistry::PackageName),
               FileTypeRegistry::mimePackage())
         && ok;
    for (int size : AppIcons::themeSizes()) {
        const QString folder = QStringLiteral("%1/icons/hicolor/%2x%2/").arg(share).arg(size);
        ok = writeImage(folder + QStringLiteral("apps/") + QLatin1String(FileTypeRegistry::ProgramIcon)
                            + QStringLiteral(".png"),
                        AppIcons::programImage(size))
             && ok;
        ok = writeImage(folder + QStringLiteral("mimetypes/") + QLatin1String(FileTypeRegistry::DocumentIcon)
                            + QStringLiteral(".png"),
                        AppIcons::documentImage(size))
             && ok;
    }
    return ok ? 0 : 1;
}
