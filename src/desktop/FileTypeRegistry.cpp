#include "desktop/FileTypeRegistry.h"

#include "platform/ProgramLauncher.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

QString env(const char *name)
{
    return QFile::decodeName(qgetenv(name));
}

// Only absolute folders count; relative ones in these variables are ignored, as the base
// directory rules say.
QStringList absoluteList(const QString &value, const QString &fallback)
{
    QStringList result;
    for (const QString &item : (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(item))
            result.append(QDir::cleanPath(item));
    }
    return result;
}

QString absoluteOr(const QString &value, const QString &fallback)
{
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return writeWholeFile(path, bytes).ok;
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(1 << 20); // these files are small; a larger one is not ours to read whole
}

// Desktop entry value escaping: inside a quoted argument ", `, $ and \ take a backslash; the value
// as a whole then doubles every backslash; a literal % is written %%.
QString quotedArgument(const QString &text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

bool isSectionHeader(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

// The value of "key=value" in a section of an ini-like text; null when the key is not there.
QByteArray iniValue(const QByteArray &text, const QByteArray &section, const QByteArray &key)
{
    bool inSection = false;
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (isSectionHeader(line)) {
            inSection = line == '[' + section + ']';
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && line.left(eq).trimmed() == key)
            return line.mid(eq + 1).trimmed();
    }
    return QByteArray();
}

QByteArray withListValue(const QByteArray &text, const QByteArray &section, const QByteArray &key,
                         const QByteArray &value, bool prependToExisting)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    qsizetype sectionStart = -1;
    qsizetype sectionEnd = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isSectionHeader(lines[i]))
            continue;
        if (sectionStart >= 0) {
            sectionEnd = i;
            break;
        }
        if (lines[i].trimmed() == '[' + section + ']')
            sectionStart = i;
    }

    const QByteArray entry = value + ';';
    if (sectionStart < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append('[' + section + ']');
        lines.append(key + '=' + entry);
        return lines.join('\n') + '\n';
    }
    for (qsizetype i = sectionStart + 1; i < sectionEnd; ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0 || line.left(eq).trimmed() != key)
            continue;
        QByteArray newValue = entry;
        if (prependToExisting) {
            for (const QByteArray &id : line.mid(eq + 1).split(';')) {
                const QByteArray trimmed = id.trimmed();
                if (!trimmed.isEmpty() && trimmed != value)
                    newValue += trimmed + ';';
            }
        }
        lines[i] = key + '=' + newValue;
        return lines.join('\n') + '\n';
    }
    // Behind the section's last non-blank line, so a blank line before the next section stays.
    qsizetype insertAt = sectionEnd;
    while (insertAt > sectionStart + 1 && lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    lines.insert(insertAt, key + '=' + entry);
    return lines.join('\n') + '\n';
}

// Glob patterns of a mime package: the type each "<glob pattern=…>" belongs to.
QList<QPair<QString, QString>> globsOf(const QByteArray &package)
{
    QList<QPair<QString, QString>> globs;
    QXmlStreamReader xml(package);
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("mime-type"))
                type = xml.attributes().value(QLatin1String("type")).toString();
            else if (xml.name() == QLatin1String("glob") && !type.isEmpty())
                globs.append({xml.attributes().value(QLatin1String("pattern")).toString(), type});
        } else if (xml.isEndElement() && xml.name() == QLatin1String("mime-type")) {
            type.clear();
        }
    }
    return globs;
}

bool desktopEntryExists(const FileTypeRegistry::Folders &dirs, const QString &desktopId)
{
    // A desktop id "a-b.desktop" may also live as applications/a/b.desktop; ours never does, and a
    // flat look-up is what the ids in mimeapps.list use in practice.
    QStringList roots{dirs.dataHome};
    roots += dirs.dataDirs;
    for (const QString &root : roots) {
        if (QFileInfo::exists(root + QStringLiteral("/applications/") + desktopId))
            return true;
    }
    return false;
}

} // namespace

namespace FileTypeRegistry {

Folders folders()
{
    const QString home = QDir::homePath();
    Folders result;
    result.dataHome = absoluteOr(env("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    result.dataDirs = absoluteList(env("XDG_DATA_DIRS"), QStringLiteral("/usr/local/share:/usr/share"));
    result.configHome = absoluteOr(env("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    result.configDirs = absoluteList(env("XDG_CONFIG_DIRS"), QStringLiteral("/etc/xdg"));
    return result;
}

QByteArray mimePackage()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-wordfolio-dictionary\">\n"
        "    <comment>Wordfolio dictionary</comment>\n"
        "    <comment xml:lang=\"nl\">Wordfolio-dictionary</comment>\n"
        "    <sub-class-of type=\"text/plain\"/>\n"
        "    <icon name=\"application-x-wordfolio-dictionary\"/>\n"
        "    <glob pattern=\"*.vcb\"/>\n"
        "    <magic priority=\"60\">\n"
        "      <match type=\"string\" offset=\"0\" value=\"[Wordfolio File]\"/>\n"
        "    </magic>\n"
        "  </mime-type>\n"
        "</mime-info>\n");
}

QString execLine(const QString &program)
{
    // Quoted only where a desktop entry needs it: the simple Exec parsers (the generic xdg-open
    // among them) take a plain path only unquoted.
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    const bool needsQuotes = std::any_of(program.begin(), program.end(),
                                         [](QChar c) { return reserved.contains(c); });
    if (!needsQuotes)
        return QString(program).replace(QLatin1Char('%'), QStringLiteral("%%")) + QStringLiteral(" %f");
    return quotedArgument(program) + QStringLiteral(" %f");
}

QByteArray desktopEntry(const QString &program)
{
    if (program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')))
        return {};
    QByteArray text = QByteArrayLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Version=1.0\n"
        "Name=Wordfolio\n"
        "GenericName=Vocabulary Trainer\n"
        "GenericName[nl]=Woordjes leren\n"
        "Comment=Keep word lists in up to ten languages and test yourself on them\n"
        "Comment[nl]=Houd woordenlijsten bij in maximaal tien talen en overhoor jezelf\n"
        "Keywords=vocabulary;words;language;test;dictionary;\n"
        "Keywords[nl]=woordjes;woorden;taal;overhoren;dictionary;\n"
        "Icon=wordfolio\n"
        "Terminal=false\n"
        "StartupNotify=true\n"
        "Categories=Education;Languages;\n"
        "MimeType=application/x-wordfolio-dictionary;\n");
    text += "Exec=" + execLine(program).toUtf8() + '\n';
    return text;
}

QByteArray withDefaultApplication(const QByteArray &mimeapps, const QString &mimeType, const QString &desktopId)
{
    const QByteArray key = mimeType.toUtf8();
    const QByteArray id = desktopId.toUtf8();
    QByteArray text = withListValue(mimeapps, QByteArrayLiteral("Default Applications"), key, id, false);
    return withListValue(text, QByteArrayLiteral("Added Associations"), key, id, true);
}

bool writeDesktopFiles(const QString &share, const Registration &registration)
{
    const QByteArray entry = desktopEntry(registration.program);
    if (entry.isEmpty())
        return false;
    bool ok = writeWhole(share + QStringLiteral("/mime/packages/") + QLatin1String(PackageName), mimePackage());
    ok = writeWhole(share + QStringLiteral("/applications/") + QLatin1String(DesktopId), entry) && ok;
    for (const IconImage &icon : registration.programIcons) {
        ok = writeWhole(QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png")
                            .arg(share).arg(icon.size).arg(QLatin1String(ProgramIcon)),
                        icon.png)
             && ok;
    }
    for (const IconImage &icon : registration.documentIcons) {
        ok = writeWhole(QStringLiteral("%1/icons/hicolor/%2x%2/mimetypes/%3.png")
                            .arg(share).arg(icon.size).arg(QLatin1String(DocumentIcon)),
                        icon.png)
             && ok;
    }
    return ok;
}

bool registerForUser(const Registration &registration)
{
    const Folders dirs = folders();
    if (desktopEntry(registration.program).isEmpty())
        return false;
    bool ok = writeDesktopFiles(dirs.dataHome, registration);
    const QString mimeapps = dirs.configHome + QStringLiteral("/mimeapps.list");
    ok = writeWhole(mimeapps, withDefaultApplication(readWhole(mimeapps), QLatin1String(MimeType),
                                                     QLatin1String(DesktopId)))
         && ok;

    // The desktop's caches: rebuilt where the tools are installed, skipped quietly elsewhere.
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mimeTool.isEmpty())
        ProgramLauncher::startDetached(mimeTool, {dirs.dataHome + QStringLiteral("/mime")});
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktopTool.isEmpty())
        ProgramLauncher::startDetached(desktopTool, {dirs.dataHome + QStringLiteral("/applications")});
    return ok;
}

QString mimeTypeForFileName(const QString &fileName)
{
    const Folders dirs = folders();
    QStringList roots{dirs.dataHome};
    roots += dirs.dataDirs;
    for (const QString &root : roots) {
        const QDir packages(root + QStringLiteral("/mime/packages"));
        const QStringList names = packages.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        for (const QString &name : names) {
            for (const auto &[pattern, type] : globsOf(readWhole(packages.filePath(name)))) {
                const QRegularExpression glob(QRegularExpression::wildcardToRegularExpression(pattern),
                                              QRegularExpression::CaseInsensitiveOption);
                if (glob.match(fileName).hasMatch())
                    return type;
            }
        }
    }
    return {};
}

QString defaultApplication(const QString &mimeType)
{
    const Folders dirs = folders();
    QStringList files;
    QStringList desktops = env("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList configRoots{dirs.configHome};
    configRoots += dirs.configDirs;
    for (const QString &root : std::as_const(configRoots)) {
        for (const QString &desktop : std::as_const(desktops))
            files.append(root + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list"));
        files.append(root + QStringLiteral("/mimeapps.list"));
    }
    QStringList dataRoots{dirs.dataHome};
    dataRoots += dirs.dataDirs;
    for (const QString &root : std::as_const(dataRoots)) {
        for (const QString &desktop : std::as_const(desktops))
            files.append(root + QStringLiteral("/applications/") + desktop + QStringLiteral("-mimeapps.list"));
        files.append(root + QStringLiteral("/applications/mimeapps.list"));
    }

    const QByteArray key = mimeType.toUtf8();
    for (const QString &file : std::as_const(files)) {
        const QByteArray value = iniValue(readWhole(file), QByteArrayLiteral("Default Applications"), key);
        if (value.isNull())
            continue;
        for (const QByteArray &id : value.split(';')) {
            const QString trimmed = QString::fromUtf8(id.trimmed());
            if (!trimmed.isEmpty() && desktopEntryExists(dirs, trimmed))
                return trimmed;
        }
    }
    return {};
}

} // namespace FileTypeRegistry
