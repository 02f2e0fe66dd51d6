// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The dictionary files used last, most recent first. Up to five are shown (in the File menu and
// the start-up dialog); a sixth place keeps the file that last dropped off the end, so that it
// comes back when a shown file disappears. Two paths name the same file when the file system
// says so: case matters, and a path through a symbolic link or "..", or a relative one, is the
// same file as its canonical form.
class RecentFilesList
{
public:
    static constexpr int Shown = 5;
    static constexpr int Places = 6;
    // The stored stand-in for the sample dictionary in the program folder.
    static constexpr char DemoFile[] = "DemoFile";

    // The stored list, in place order, read until the first empty key (File0..File5).
    void load();
    // Writes File0 up to the key after the last shown file, which receives the dropped-off
    // path or an empty text, so that reading stops there.
    void save() const;

    // Puts path in front. A path already on the list moves to the front, the files before it
    // move one down; a new path pushes the fifth file out of sight.
    void add(const QString &path);
    // Resolves the sample stand-in against the data folder and drops every place whose file no
    // longer exists; a file out of sight moves into view when a shown one goes.
    void clean(const QString &dataFolder);

    int count() const { return int(std::min<qsizetype>(m_places.size(), Shown)); }
    QString place(int n) const { return n >= 0 && n < m_places.size() ? m_places.at(n) : QString(); }
    QStringList shown() const { return m_places.mid(0, count()); }
    const QStringList &places() const { return m_places; }
    void setPlaces(const QStringList &places);

    static bool sameFile(const QString &a, const QString &b);
    // A path of at most 25 characters as it is; a longer one as its top folder, ".../" and the
    // file's name ("/home/.../french.vcb"). The name is left out when the file does not exist.
    static QString shortened(const QString &path);
    // "&1. /home/.../french.vcb" for place 0; ampersands of the path are shown as they are.
    static QString menuCaption(int n, const QString &path);

private:
    QStringList m_places; // at most Places, none empty
};
