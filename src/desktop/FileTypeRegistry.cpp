// SPDX-License-Identifier: GPL-3.0-or-later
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

// The first file of that relative path in the data folders, per-user first; empty when none has it.
QString firstInDataFolders(const FileTypeRegistry::Folders &dirs, const QString &relative)
{
    QStringList roots{dirs.dataHome};
    roots += dirs.dataDirs;
    for (const QString &root : std::as_const(roots)) {
        const QString path = root + QLatin1Char('/') + relative;
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

bool inSystemFolders(const FileTypeRegistry::Folders &dirs, const QString &relative)
{
    return std::any_of(dirs.dataDirs.begin(), dirs.dataDirs.end(), [&relative](const QString &root) {
        return QFileInfo::exists(root + QLatin1Char('/') + relative);
    });
}

// A path the simple Exec parsers take as one word: the generic xdg-open splits at blanks and
// knows neither quotes nor "%%".
bool isPlainPath(const QString &path)
{
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`%");
    return std::none_of(path.begin(), path.end(), [](QChar c) { return reserved.contains(c); });
}

// The path itself, quoted and escaped for an Exec line where it holds a reserved character.
QString execArgument(const QString &program)
{
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    const bool needsQuotes = std::any_of(program.begin(), program.end(),
                                         [](QChar c) { return reserved.contains(c); });
    if (!needsQuotes)
        return QString(program).replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quotedArgument(program);
}

// A string value of a desktop entry: a backslash is written as two.
QByteArray stringValue(const QString &text)
{
    return QString(text).replace(QLatin1Char('\\'), QStringLiteral("\\\\")).toUtf8();
}

QString iconPath(int size, const char *context, const char *name)
{
    return QStringLiteral("icons/hicolor/%1x%1/%2/%3.png").arg(size).arg(QLatin1String(context), QLatin1String(name));
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

QByteArray dictionaryEntryHead()
{
    return QByteArrayLiteral(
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
}

// The ids of a list value ("a.desktop;b.desktop;").
QStringList idsOf(const QByteArray &value)
{
    QStringList ids;
    for (const QByteArray &id : value.split(';')) {
        const QString trimmed = QString::fromUtf8(id.trimmed());
        if (!trimmed.isEmpty())
            ids.append(trimmed);
    }
    return ids;
}

// Points link at target, replacing an older link but never another file.
bool pointLink(const QString &link, const QString &target)
{
    const QFileInfo info(link);
    if (info.isSymLink()) {
        if (info.symLinkTarget() == target)
            return true;
        if (!QFile::remove(link))
            return false;
    } else if (info.exists()) {
        return false;
    }
    return QDir().mkpath(info.absolutePath()) && QFile::link(target, link);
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
    return execArgument(program) + QStringLiteral(" %f");
}

QString execProgram(const QString &execValue)
{
    // The string value's own escapes first, then the quoting of the Exec key.
    QString exec;
    for (qsizetype i = 0; i < execValue.size(); ++i) {
        const QChar c = execValue.at(i);
        if (c != QLatin1Char('\\') || i + 1 == execValue.size()) {
            exec += c;
            continue;
        }
        const QChar next = execValue.at(++i);
        exec += next == QLatin1Char('s') ? QChar(QLatin1Char(' '))
              : next == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                                         : next;
    }
    QString program;
    qsizetype i = 0;
    if (exec.startsWith(QLatin1Char('"'))) {
        for (i = 1; i < exec.size() && exec.at(i) != QLatin1Char('"'); ++i) {
            if (exec.at(i) == QLatin1Char('\\') && i + 1 < exec.size())
                ++i;
            program += exec.at(i);
        }
        if (i == exec.size())
            return {}; // no closing quote
    } else {
        for (; i < exec.size() && exec.at(i) != QLatin1Char(' ') && exec.at(i) != QLatin1Char('\t'); ++i)
            program += exec.at(i);
    }
    program.replace(QStringLiteral("%%"), QStringLiteral("%"));
    if (program.isEmpty())
        return {};
    if (!program.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(program);
    return program;
}

QByteArray desktopEntry(const QString &program)
{
    if (hasLineBreak(program))
        return {};
    QByteArray text = dictionaryEntryHead();
    text += "TryExec=" + stringValue(program) + '\n';
    text += "Exec=" + execLine(program).toUtf8() + '\n';
    return text;
}

QByteArray installedDesktopEntry()
{
    return dictionaryEntryHead() + "TryExec=" + Command + "\nExec=" + Command + " %f\n";
}

QByteArray tourDesktopEntry(const QString &tourProgram)
{
    if (hasLineBreak(tourProgram))
        return {};
    QByteArray text = QByteArrayLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Version=1.0\n"
        "Name=Wordfolio Tour\n"
        "Name[nl]=Wordfolio Rondleiding\n"
        "GenericName=Guided Tour\n"
        "GenericName[nl]=Rondleiding\n"
        "Comment=A short guided tour through the Wordfolio vocabulary trainer\n"
        "Comment[nl]=Een korte rondleiding door Wordfolio, het programma om woordjes te leren\n"
        "Keywords=tour;introduction;vocabulary;words;\n"
        "Keywords[nl]=rondleiding;uitleg;woordjes;woorden;\n"
        "Icon=wordfolio\n"
        "Terminal=false\n"
        "StartupNotify=true\n"
        "Categories=Education;Languages;\n");
    text += "Exec=" + execArgument(tourProgram).toUtf8() + '\n';
    return text;
}

QByteArray withDefaultApplication(const QByteArray &mimeapps, const QString &mimeType, const QString &desktopId)
{
    const QByteArray key = mimeType.toUtf8();
    const QByteArray id = desktopId.toUtf8();
    QByteArray text = withListValue(mimeapps, QByteArrayLiteral("Default Applications"), key, id, false);
    return withListValue(text, QByteArrayLiteral("Added Associations"), key, id, true);
}

bool writeInstalledFiles(const QString &share, const QString &tourProgram, const Registration &registration)
{
    const QByteArray tour = tourDesktopEntry(tourProgram);
    if (tour.isEmpty())
        return false;
    bool ok = writeWhole(share + QStringLiteral("/mime/packages/") + QLatin1String(PackageName), mimePackage());
    ok = writeWhole(share + QStringLiteral("/applications/") + QLatin1String(DesktopId), installedDesktopEntry()) && ok;
    ok = writeWhole(share + QStringLiteral("/applications/") + QLatin1String(TourDesktopId), tour) && ok;
    for (const IconImage &icon : registration.programIcons)
        ok = writeWhole(share + QLatin1Char('/') + iconPath(icon.size, "apps", ProgramIcon), icon.png) && ok;
    for (const IconImage &icon : registration.documentIcons)
        ok = writeWhole(share + QLatin1Char('/') + iconPath(icon.size, "mimetypes", DocumentIcon), icon.png) && ok;
    return ok;
}

bool registerForUser(const Registration &registration)
{
    const Folders dirs = folders();
    if (hasLineBreak(registration.program))
        return false;

    // An entry of the installed copy that starts this very program needs no per-user copy.
    QString id = QLatin1String(DesktopId);
    const QString installed = firstInDataFolders(dirs, QStringLiteral("applications/") + id);
    const QString known = installed.isEmpty()
        ? QString()
        : execProgram(QString::fromUtf8(iniValue(readWhole(installed), QByteArrayLiteral("Desktop Entry"),
                                                 QByteArrayLiteral("Exec"))));
    const QString self = QFileInfo(registration.program).canonicalFilePath();
    const bool startsThis = !known.isEmpty() && !self.isEmpty() && QFileInfo(known).canonicalFilePath() == self;

    bool ok = true;
    bool wroteEntry = false;
    bool wroteMime = false;
    if (!startsThis) {
        id = QLatin1String(UserDesktopId);
        QString program = registration.program;
        if (!isPlainPath(program)) {
            const QString link = dirs.dataHome + QStringLiteral("/Wordfolio/Dictionary");
            if (isPlainPath(link) && pointLink(link, program))
                program = link;
        }
        ok = writeWhole(dirs.dataHome + QStringLiteral("/applications/") + id, desktopEntry(program));
        wroteEntry = true;
        const QString package = QStringLiteral("mime/packages/") + QLatin1String(PackageName);
        if (!inSystemFolders(dirs, package)) {
            ok = writeWhole(dirs.dataHome + QLatin1Char('/') + package, mimePackage()) && ok;
            wroteMime = true;
        }
        const auto writeIcons = [&](const QList<IconImage> &icons, const char *context, const char *name) {
            for (const IconImage &icon : icons) {
                const QString path = iconPath(icon.size, context, name);
                if (!inSystemFolders(dirs, path))
                    ok = writeWhole(dirs.dataHome + QLatin1Char('/') + path, icon.png) && ok;
            }
        };
        writeIcons(registration.programIcons, "apps", ProgramIcon);
        writeIcons(registration.documentIcons, "mimetypes", DocumentIcon);
    }
    const QString mimeapps = dirs.configHome + QStringLiteral("/mimeapps.list");
    ok = writeWhole(mimeapps, withDefaultApplication(readWhole(mimeapps), QLatin1String(MimeType), id)) && ok;

    // The desktop's caches of what was written: rebuilt where the tools are installed, skipped
    // quietly elsewhere.
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (wroteMime && !mimeTool.isEmpty())
        ProgramLauncher::startDetached(mimeTool, {dirs.dataHome + QStringLiteral("/mime")});
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (wroteEntry && !desktopTool.isEmpty())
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
    QList<QByteArray> texts;
    for (const QString &file : std::as_const(files))
        texts.append(readWhole(file));
    for (const QByteArray &text : std::as_const(texts)) {
        for (const QString &id : idsOf(iniValue(text, QByteArrayLiteral("Default Applications"), key))) {
            if (desktopEntryExists(dirs, id))
                return id;
        }
    }

    // No default: the first association, those the user added before those the entries declare.
    QStringList removed;
    for (const QByteArray &text : std::as_const(texts))
        removed += idsOf(iniValue(text, QByteArrayLiteral("Removed Associations"), key));
    const auto usable = [&](const QString &id) { return !removed.contains(id) && desktopEntryExists(dirs, id); };
    for (const QByteArray &text : std::as_const(texts)) {
        for (const QString &id : idsOf(iniValue(text, QByteArrayLiteral("Added Associations"), key))) {
            if (usable(id))
                return id;
        }
    }
    for (const QString &root : std::as_const(dataRoots)) {
        const QDir applications(root + QStringLiteral("/applications"));
        const QByteArray cache = readWhole(applications.filePath(QStringLiteral("mimeinfo.cache")));
        QStringList declared;
        if (!cache.isEmpty()) {
            declared = idsOf(iniValue(cache, QByteArrayLiteral("MIME Cache"), key));
        } else {
            const QStringList names = applications.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
            for (const QString &name : names) {
                const QByteArray entry = readWhole(applications.filePath(name));
                if (idsOf(iniValue(entry, QByteArrayLiteral("Desktop Entry"), QByteArrayLiteral("MimeType"))).contains(mimeType))
                    declared.append(name);
            }
        }
        for (const QString &id : std::as_const(declared)) {
            if (usable(id))
                return id;
        }
    }
    return {};
}

} // namespace FileTypeRegistry
