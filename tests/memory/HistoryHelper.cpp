// SPDX-License-Identifier: GPL-3.0-or-later
// A second process on a history file, for the tests of tests/memory:
//   memory_history_helper record <history>   records answers in a loop until it is killed,
//                                             going on from the answers already there; prints
//                                             "recording" once the first one is in
//   memory_history_helper lock <history>     holds an exclusive transaction on the file and
//                                             prints "locked"; lets go when its input closes
// Both stop by themselves after a minute.
#include "memory/ReviewHistory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>
#include <cstring>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int LifetimeSeconds = 60;

int record(const QString &path)
{
    ReviewHistory history;
    const ReviewHistory::OpenResult opened = history.open(path);
    if (opened.status != ReviewHistory::Status::Opened && opened.status != ReviewHistory::Status::Created) {
        std::fprintf(stderr, "cannot open: %s\n", qPrintable(opened.reason));
        return 2;
    }
    const ReviewHistory::DictionaryResult dictionary =
        history.dictionary(path + u".vcb"_s, {u"English"_s, u"French"_s}, {}, 1767254400);
    qint64 next = 0;
    {
        QSqlQuery count(history.database());
        if (count.exec(u"SELECT count(*) FROM reviews"_s) && count.next())
            next = count.value(0).toLongLong();
    }
    const Direction direction({u"English"_s}, {u"French"_s});
    QElapsedTimer running;
    running.start();
    bool told = false;
    for (; running.elapsed() < LifetimeSeconds * 1000; ++next) {
        ReviewHistory::Answer answer;
        answer.dictionary = dictionary.id;
        answer.direction = direction;
        answer.entryKey = u"english\x1fword %1\x1e" "french\x1fmot %1"_s.arg(next % 7);
        answer.correct = next % 3 != 0;
        answer.rating = answer.correct ? Rating::Good : Rating::Again;
        answer.answerMs = int(next);
        answer.answeredAt = 1767254400 + next * 60;
        const ReviewHistory::RecordResult result = history.recordAnswer(answer);
        if (!result.ok) {
            std::fprintf(stderr, "cannot record: %s\n", qPrintable(result.reason));
            return 3;
        }
        if (!told) {
            std::printf("recording\n");
            std::fflush(stdout);
            told = true;
        }
    }
    return 0;
}

int lock(const QString &path)
{
    int result = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"lock"_s);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (!db.open() || !query.exec(u"BEGIN EXCLUSIVE"_s)) {
            std::fprintf(stderr, "cannot lock\n");
            return 2;
        }
        std::printf("locked\n");
        std::fflush(stdout);
        alarm(LifetimeSeconds);
        char line[16];
        while (std::fgets(line, sizeof line, stdin)) {
        }
        if (!query.exec(u"ROLLBACK"_s))
            result = 3;
        db.close();
    }
    QSqlDatabase::removeDatabase(u"lock"_s);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "record") == 0)
        return record(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "lock") == 0)
        return lock(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: %s record|lock <history>\n", argv[0]);
    return 1;
}
