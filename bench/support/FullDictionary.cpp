// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullDictionary.h"

#include "document/VcbFormat.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

namespace {

QString word(int entry, int language)
{
    static const char *stems[] = {"huis", "boom", "fiets", "straat", "école", "Straße", "kaas", "water", "vogel",
                                  "maison", "arbre", "vélo", "Baum", "Käse", "brood"};
    return QString::fromUtf8(stems[(entry * 7 + language * 3) % 15]) + QString::number(entry % 997);
}

} // namespace

QString fullDictionaryFile(const QTemporaryDir &dir)
{
    static QString path;
    if (!path.isEmpty())
        return path;
    QStringList headers{QStringLiteral("Page")};
    for (int l = 1; l <= 10; ++l)
        headers.append(QStringLiteral("Language %1").arg(l));
    QList<QStringList> entries;
    entries.reserve(10000);
    for (int e = 0; e < 10000; ++e) {
        QStringList cells{QString::number(1 + e / 40)};
        for (int l = 1; l <= 10; ++l)
            cells.append(word(e, l));
        entries.append(cells);
    }
    path = dir.filePath(QStringLiteral("full.vcb"));
    writeVcbFile(path, QStringLiteral("bench"), headers, entries);
    return path;
}
