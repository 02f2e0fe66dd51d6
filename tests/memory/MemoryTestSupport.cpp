// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryTestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace MemoryTest {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

qint64 utc(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toSecsSinceEpoch();
}

ReviewHistory::Answer answer(qint64 dictionary, const Direction &direction, const QString &entryKey,
                             Rating rating, qint64 at)
{
    ReviewHistory::Answer a;
    a.dictionary = dictionary;
    a.direction = direction;
    a.entryKey = entryKey;
    a.rating = rating;
    a.correct = rating != Rating::Again;
    a.hint = rating == Rating::Hard;
    a.answerMs = 1500;
    a.answeredAt = at;
    return a;
}

Direction englishToFrench()
{
    return Direction({u"English"_s}, {u"French"_s});
}

QStringList languages()
{
    return {u"English"_s, u"French"_s, u"German"_s};
}

QList<QStringList> entries()
{
    return {
        {u"1"_s, u"house"_s, u"maison"_s, u"Haus"_s},
        {u"1"_s, u"dog"_s, u"chien"_s, u"Hund"_s},
        {u"2"_s, u"cat"_s, u"chat"_s, u"Katze"_s},
        {u"2"_s, u"tree"_s, u"arbre"_s, u"Baum"_s},
        {u"3"_s, u"water"_s, u"eau"_s, u"Wasser"_s},
        {u"3"_s, u"bread"_s, u"pain"_s, u"Brot"_s},
    };
}

qint64 count(const ReviewHistory &history, const char *table)
{
    QSqlQuery query(history.database());
    // The table names are the tests' own.
    if (!query.exec(u"SELECT count(*) FROM "_s + QString::fromLatin1(table)) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

QString quickCheck(const ReviewHistory &history)
{
    QSqlQuery query(history.database());
    if (!query.exec(u"PRAGMA quick_check"_s) || !query.next())
        return query.lastError().text();
    return query.value(0).toString();
}

} // namespace MemoryTest
