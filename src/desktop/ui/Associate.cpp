// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/Associate.h"

#include "desktop/FileTypeRegistry.h"
#include "platform/ProgramFolder.h"
#include "desktop/ui/AppIcons.h"
#include "desktop/ui/frmAssociate.h"

#include <QApplication>
#include <QBuffer>

namespace {

QList<FileTypeRegistry::IconImage> pngs(QImage (*draw)(int))
{
    QList<FileTypeRegistry::IconImage> icons;
    for (int size : AppIcons::themeSizes()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        draw(size).save(&buffer, "PNG");
        icons.append({size, bytes});
    }
    return icons;
}

} // namespace

bool IsFileTypeAssociated()
{
    using namespace FileTypeRegistry;
    // The default application is one small file to read; the file-name patterns are in every
    // package of the MIME database, so they are only looked at when the first answer is yes.
    // The installed entry counts as much as a per-user one: the system install is enough.
    const QString application = defaultApplication(QLatin1String(MimeType));
    return (application == QLatin1String(DesktopId) || application == QLatin1String(UserDesktopId))
           && FileTypeRegistry::mimeTypeForFileName(QStringLiteral("x.vcb")) == QLatin1String(MimeType);
}

void CheckAssociation()
{
    if (!IsFileTypeAssociated())
        AskToAssociate();
}

void AskToAssociate()
{
    frmAssociate dialog(QApplication::activeWindow());
    dialog.exec();
}

bool AssociateFileType()
{
    // The program of this folder, whatever name the running executable has.
    return FileTypeRegistry::registerForUser(DesktopRegistration(ProgramFolder::filePath(QStringLiteral("Dictionary"))));
}

FileTypeRegistry::Registration DesktopRegistration(const QString &program)
{
    FileTypeRegistry::Registration registration;
    registration.program = program;
    registration.programIcons = pngs(&AppIcons::programImage);
    registration.documentIcons = pngs(&AppIcons::documentImage);
    return registration;
}
