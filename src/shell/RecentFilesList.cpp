// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RecentFilesList.h"

#include "texts/Mnemonics.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int ShortestShortened = 26;

// What the file system takes a path to mean: the canonical path of an existing file, otherwise
// the absolute path with "." and ".." resolved.
QString identity(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

void RecentFilesList::load()
{
    m_places.clear();
    for (int n = 0; n < Places; ++n) {
        const QString path = Settings::RecentFile(n).text();
        if (path.isEmpty())
            break;
        // A relative path (written by an older version) is taken from the folder the program
        // starts in, as opening it would; from then on it is kept absolute.
        m_places.append(path == QLatin1String(DemoFile) ? path : AbsoluteFilePath(path));
    }
}

void RecentFilesList::save() const
{
    for (int n = 0; n <= count(); ++n)
        Settings::RecentFile(n).write(place(n));
}

void RecentFilesList::add(const QString &path)
{
    if (path.isEmpty())
        return;
    const QString absolute = AbsoluteFilePath(path);
    for (qsizetype n = 0; n < m_places.size(); ++n) {
        if (sameFile(m_places.at(n), absolute)) {
            m_places.removeAt(n);
            break;
        }
    }
    m_places.prepend(absolute);
    if (m_places.size() > Places)
        m_places.resize(Places);
}

void RecentFilesList::clean(const QString &dataFolder)
{
    const QString demo = QString::fromLatin1(DemoFile);
    for (qsizetype n = m_places.size() - 1; n >= 0; --n) {
        if (m_places.at(n) == demo)
            m_places[n] = QDir(dataFolder).filePath(QStringLiteral("My Dictionaries/Getallen.vcb"));
        if (!QFileInfo(m_places.at(n)).isFile())
            m_places.removeAt(n);
    }
}

void RecentFilesList::setPlaces(const QStringList &places)
{
    m_places.clear();
    for (const QString &path : places) {
        if (!path.isEmpty() && m_places.size() < Places)
            m_places.append(path);
    }
}

bool RecentFilesList::sameFile(const QString &a, const QString &b)
{
    return a == b || identity(a) == identity(b);
}

QString RecentFilesList::shortened(const QString &path)
{
    if (path.size() < ShortestShortened)
        return path;
    const QFileInfo info(path);
    const QString name = info.exists() ? info.fileName() : QString();
    // The top folder stands where a drive would: "/home/", "/media/", or the first folder of a
    // relative path.
    const qsizetype start = path.startsWith(QLatin1Char('/')) ? 1 : 0;
    const qsizetype slash = path.indexOf(QLatin1Char('/'), start);
    const QString top = slash < 0 ? QString() : path.left(slash + 1);
    return top + QStringLiteral(".../") + name;
}

QString RecentFilesList::menuCaption(int n, const QString &path)
{
    return QLatin1Char('&') + QString::number(n + 1) + QStringLiteral(". ") + Mnemonics::escaped(shortened(path));
}
