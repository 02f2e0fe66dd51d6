// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/ReviewHistory.h"

#include "platform/WholeFile.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// SQLite's primary result codes that tell the kind of a failure.
enum SqliteCode {
    SqlitePerm = 3,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteAuth = 23,
    SqliteNotADatabase = 26,
};

QAtomicInt connectionCounter;

QString absolutePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString joinedLanguages(const QStringList &languages)
{
    QStringList names;
    for (const QString &language : languages)
        names.append(CardKey::normalized(language));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names.join(QChar(0x1f));
}

// One migration step: from the version before to its own number.
using Migration = bool (*)(QSqlDatabase &db, QSqlError &error);

bool run(QSqlDatabase &db, const QString &statement, QSqlError &error)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    error = query.lastError();
    return false;
}

bool migrateTo1(QSqlDatabase &db, QSqlError &error)
{
    static const char *const statements[] = {
        "CREATE TABLE dictionaries ("
        " id INTEGER PRIMARY KEY,"
        " path TEXT NOT NULL UNIQUE,"
        " languages TEXT NOT NULL,"
        " added INTEGER NOT NULL,"
        " seen INTEGER NOT NULL)",
        "CREATE TABLE cards ("
        " dictionary INTEGER NOT NULL REFERENCES dictionaries(id),"
        " direction TEXT NOT NULL,"
        " entry_key TEXT NOT NULL,"
        " due INTEGER NOT NULL,"
        " stability REAL NOT NULL,"
        " difficulty REAL NOT NULL,"
        " repetitions INTEGER NOT NULL,"
        " lapses INTEGER NOT NULL,"
        " last_review INTEGER NOT NULL,"
        " state INTEGER NOT NULL CHECK (state BETWEEN 0 AND 3),"
        " step INTEGER NOT NULL,"
        " introduced INTEGER NOT NULL,"
        " PRIMARY KEY (dictionary, direction, entry_key)) WITHOUT ROWID",
        "CREATE INDEX cards_due ON cards(due)",
        "CREATE INDEX cards_dictionary_due ON cards(dictionary, due)",
        "CREATE INDEX cards_introduced ON cards(dictionary, direction, introduced)",
        "CREATE TABLE reviews ("
        " id INTEGER PRIMARY KEY,"
        " time INTEGER NOT NULL,"
        " dictionary INTEGER NOT NULL REFERENCES dictionaries(id),"
        " entry_key TEXT NOT NULL,"
        " given TEXT NOT NULL,"
        " asked TEXT NOT NULL,"
        " correct INTEGER NOT NULL CHECK (correct IN (0, 1)),"
        " hint INTEGER NOT NULL CHECK (hint IN (0, 1)),"
        " answer_ms INTEGER NOT NULL,"
        " rating INTEGER NOT NULL CHECK (rating BETWEEN 1 AND 4))",
        // Covering indexes: the statistics count reviews per day without reading the rows.
        "CREATE INDEX reviews_time ON reviews(time, correct)",
        "CREATE INDEX reviews_dictionary_time ON reviews(dictionary, time, correct)",
    };
    for (const char *statement : statements) {
        if (!run(db, QString::fromLatin1(statement), error))
            return false;
    }
    return true;
}

// migrations[i] brings a file of version i to version i + 1.
constexpr Migration Migrations[] = {migrateTo1};
static_assert(std::size(Migrations) == ReviewHistory::SchemaVersion);

QString csvCell(QString text)
{
    // A spreadsheet would run a cell starting with one of these as a formula.
    if (!text.isEmpty()
        && (text.front() == u'=' || text.front() == u'+' || text.front() == u'-' || text.front() == u'@'
            || text.front() == u'\t' || text.front() == u'\r'))
        text.prepend(u'\'');
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')
        || text.startsWith(u' ') || text.endsWith(u' ')) {
        text.replace(u"\""_s, u"\"\""_s);
        return u'"' % text % u'"';
    }
    return text;
}

QString ratingName(int rating)
{
    switch (rating) {
    case 1:
        return u"Again"_s;
    case 2:
        return u"Hard"_s;
    case 3:
        return u"Good"_s;
    case 4:
        return u"Easy"_s;
    }
    return QString::number(rating);
}

} // namespace

struct ReviewHistory::Statements {
    explicit Statements(const QSqlDatabase &db)
        : begin(db)
        , commit(db)
        , rollback(db)
        , selectCard(db)
        , insertReview(db)
        , upsertCard(db)
    {
    }
    QSqlQuery begin;
    QSqlQuery commit;
    QSqlQuery rollback;
    QSqlQuery selectCard;
    QSqlQuery insertReview;
    QSqlQuery upsertCard;
};

QString ReviewHistory::defaultPath()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // freedesktop.org's rules ignore a relative XDG_DATA_HOME.
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + u"/.local/share"_s;
    return QDir::cleanPath(dataHome + u"/Wordfolio/memory.sqlite"_s);
}

ReviewHistory::ReviewHistory()
    : m_connectionName(u"wordfolio-memory-%1"_s.arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

ReviewHistory::~ReviewHistory()
{
    close();
}

void ReviewHistory::close()
{
    closeConnection();
    m_path.clear();
}

void ReviewHistory::closeConnection()
{
    m_statements.reset();
    m_open = false;
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

ReviewHistory::Status ReviewHistory::statusOf(const QSqlError &error)
{
    bool known = false;
    const int code = error.nativeErrorCode().toInt(&known) & 0xff;
    if (!known)
        return Status::Failed;
    switch (code) {
    case SqliteBusy:
    case SqliteLocked:
        return Status::Locked;
    case SqlitePerm:
    case SqliteReadOnly:
    case SqliteCantOpen:
    case SqliteAuth:
        return Status::ReadOnly;
    case SqliteFull:
        return Status::DiskFull;
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return Status::Damaged;
    }
    return Status::Failed;
}

ReviewHistory::WriteResult ReviewHistory::failure(const QSqlError &error) const
{
    return failure(statusOf(error), error.text());
}

ReviewHistory::WriteResult ReviewHistory::failure(Status status, const QString &reason) const
{
    WriteResult result;
    result.ok = false;
    result.status = status;
    result.reason = reason;
    return result;
}

QString ReviewHistory::moveAside(QString &reason) const
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    QString aside = m_path % u".damaged-"_s % stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path % u".damaged-"_s % stamp % u'-' % QString::number(n);
    QFile file(m_path);
    if (!file.rename(aside)) {
        reason = file.errorString();
        return QString();
    }
    // The journal files belong to the damaged file: a new database must not read them.
    for (const QString &suffix : {u"-wal"_s, u"-shm"_s}) {
        if (QFileInfo::exists(m_path + suffix))
            QFile::rename(m_path + suffix, aside + suffix);
    }
    return aside;
}

ReviewHistory::OpenResult ReviewHistory::open(const QString &path)
{
    close();
    m_path = absolutePath(path);
    OpenResult result;
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) {
        result.status = Status::ReadOnly;
        result.reason = u"The folder %1 cannot be made."_s.arg(QDir::toNativeSeparators(info.absolutePath()));
        return result;
    }
    const bool existed = info.exists() && info.size() > 0;

    // The file is read only through SQLite, which tells a file that is no database by itself:
    // opening and closing it any other way would drop the locks this process's connections
    // hold on it (POSIX locks belong to the process), and another process could then take the
    // write-ahead log away from under them.
    result = openFile(existed);
    if (result.status != Status::Damaged)
        return result;
    const QString damage = result.reason;
    closeConnection();

    QString reason;
    const QString aside = moveAside(reason);
    if (aside.isEmpty()) {
        result.status = Status::Damaged;
        result.reason = damage % u' ' % reason;
        return result;
    }
    result = openFile(false);
    if (result.isOpen()) {
        result.status = Status::Recovered;
        result.reason = damage;
        result.keptAside = aside;
    }
    return result;
}

ReviewHistory::OpenResult ReviewHistory::openFile(bool existed)
{
    OpenResult result;
    auto fail = [this, &result](const QSqlError &error) {
        result.status = statusOf(error);
        result.reason = error.text();
        closeConnection();
        return result;
    };

    m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
    m_db.setDatabaseName(m_path);
    m_db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(BusyTimeoutMs));
    if (!m_db.open())
        return fail(m_db.lastError());

    {
        QSqlQuery check(m_db);
        if (!check.exec(u"PRAGMA quick_check"_s))
            return fail(check.lastError());
        QStringList problems;
        while (check.next())
            problems.append(check.value(0).toString());
        if (problems != QStringList{u"ok"_s}) {
            result.status = Status::Damaged;
            result.reason = u"The database is damaged: "_s % problems.join(u"; "_s);
            closeConnection();
            return result;
        }
    }

    int version = 0;
    {
        QSqlQuery query(m_db);
        if (!query.exec(u"PRAGMA user_version"_s) || !query.next())
            return fail(query.lastError());
        version = query.value(0).toInt();
    }
    if (version > SchemaVersion) {
        result.status = Status::TooNew;
        result.reason = u"The history was written by a newer version of Wordfolio (schema %1)."_s.arg(version);
        closeConnection();
        return result;
    }

    {
        QSqlQuery query(m_db);
        if (!query.exec(u"PRAGMA journal_mode=WAL"_s))
            return fail(query.lastError());
        if (!query.exec(u"PRAGMA synchronous=NORMAL"_s) || !query.exec(u"PRAGMA foreign_keys=ON"_s))
            return fail(query.lastError());
    }

    if (version < SchemaVersion) {
        result = migrate(version);
        if (result.status != Status::Opened)
            return result;
    }

    // A history that reads but cannot be written (a read-only file, another process writing)
    // is reported now, not at the first answer.
    {
        QSqlQuery probe(m_db);
        if (!probe.exec(u"BEGIN IMMEDIATE"_s))
            return fail(probe.lastError());
        if (!probe.exec(u"COMMIT"_s)) {
            const QSqlError error = probe.lastError();
            probe.exec(u"ROLLBACK"_s);
            return fail(error);
        }
    }

    QSqlError error;
    if (!prepareStatements(error))
        return fail(error);
    m_open = true;
    result.status = existed && version > 0 ? Status::Opened : Status::Created;
    result.reason.clear();
    return result;
}

ReviewHistory::OpenResult ReviewHistory::migrate(int from)
{
    OpenResult result;
    for (int version = from; version < SchemaVersion; ++version) {
        QSqlError error;
        QSqlQuery query(m_db);
        bool ok = query.exec(u"BEGIN IMMEDIATE"_s);
        if (!ok)
            error = query.lastError();
        ok = ok && Migrations[version](m_db, error);
        // PRAGMA takes no bound values; the number is the program's own.
        ok = ok && run(m_db, u"PRAGMA user_version = %1"_s.arg(version + 1), error);
        ok = ok && run(m_db, u"COMMIT"_s, error);
        if (!ok) {
            query.exec(u"ROLLBACK"_s);
            result.status = statusOf(error);
            result.reason = error.text();
            closeConnection();
            return result;
        }
    }
    result.status = Status::Opened;
    return result;
}

bool ReviewHistory::prepareStatements(QSqlError &error)
{
    m_statements = std::make_unique<Statements>(m_db);
    Statements &s = *m_statements;
    const bool ok = s.begin.prepare(u"BEGIN IMMEDIATE"_s) && s.commit.prepare(u"COMMIT"_s)
        && s.rollback.prepare(u"ROLLBACK"_s)
        && s.selectCard.prepare(u"SELECT due, stability, difficulty, repetitions, lapses, last_review, state, step,"
                                " introduced FROM cards WHERE dictionary = ? AND direction = ? AND entry_key = ?"_s)
        && s.insertReview.prepare(u"INSERT INTO reviews (time, dictionary, entry_key, given, asked, correct, hint,"
                                  " answer_ms, rating) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s)
        && s.upsertCard.prepare(u"INSERT OR REPLACE INTO cards (dictionary, direction, entry_key, due, stability,"
                                " difficulty, repetitions, lapses, last_review, state, step, introduced)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    if (!ok) {
        for (QSqlQuery *query : {&s.begin, &s.commit, &s.rollback, &s.selectCard, &s.insertReview, &s.upsertCard}) {
            if (query->lastError().isValid()) {
                error = query->lastError();
                break;
            }
        }
        m_statements.reset();
    }
    return ok;
}

ReviewHistory::RecordResult ReviewHistory::recordAnswer(const Answer &answer)
{
    RecordResult result;
    auto fail = [&result](const WriteResult &why) {
        static_cast<WriteResult &>(result) = why;
        return result;
    };
    if (!m_open)
        return fail(failure(Status::NotOpen, u"No history is open."_s));
    if (answer.dictionary <= 0 || !answer.direction.isValid() || answer.entryKey.isEmpty()
        || int(answer.rating) < 1 || int(answer.rating) > 4)
        return fail(failure(Status::Failed, u"The answer names no card."_s));

    Statements &s = *m_statements;
    if (!s.begin.exec())
        return fail(failure(s.begin.lastError()));
    auto rollBack = [&](const QSqlError &error) {
        s.rollback.exec();
        return fail(failure(error));
    };

    const QString direction = answer.direction.text();
    s.selectCard.bindValue(0, answer.dictionary);
    s.selectCard.bindValue(1, direction);
    s.selectCard.bindValue(2, answer.entryKey);
    if (!s.selectCard.exec())
        return rollBack(s.selectCard.lastError());
    MemoryCard card;
    qint64 introduced = answer.answeredAt;
    if (s.selectCard.next()) {
        card.due = s.selectCard.value(0).toLongLong();
        card.stability = s.selectCard.value(1).toDouble();
        card.difficulty = s.selectCard.value(2).toDouble();
        card.repetitions = s.selectCard.value(3).toInt();
        card.lapses = s.selectCard.value(4).toInt();
        card.lastReview = s.selectCard.value(5).toLongLong();
        card.state = CardState(std::clamp(s.selectCard.value(6).toInt(), 0, 3));
        card.step = s.selectCard.value(7).toInt();
        introduced = s.selectCard.value(8).toLongLong();
    }
    s.selectCard.finish();

    const MemoryCard next = m_fsrs.review(card, answer.rating, answer.answeredAt);

    s.insertReview.bindValue(0, answer.answeredAt);
    s.insertReview.bindValue(1, answer.dictionary);
    s.insertReview.bindValue(2, answer.entryKey);
    s.insertReview.bindValue(3, answer.direction.givenText());
    s.insertReview.bindValue(4, answer.direction.askedText());
    s.insertReview.bindValue(5, answer.correct ? 1 : 0);
    s.insertReview.bindValue(6, answer.hint ? 1 : 0);
    s.insertReview.bindValue(7, std::max(0, answer.answerMs));
    s.insertReview.bindValue(8, int(answer.rating));
    if (!s.insertReview.exec())
        return rollBack(s.insertReview.lastError());

    s.upsertCard.bindValue(0, answer.dictionary);
    s.upsertCard.bindValue(1, direction);
    s.upsertCard.bindValue(2, answer.entryKey);
    s.upsertCard.bindValue(3, next.due);
    s.upsertCard.bindValue(4, next.stability);
    s.upsertCard.bindValue(5, next.difficulty);
    s.upsertCard.bindValue(6, next.repetitions);
    s.upsertCard.bindValue(7, next.lapses);
    s.upsertCard.bindValue(8, next.lastReview);
    s.upsertCard.bindValue(9, int(next.state));
    s.upsertCard.bindValue(10, next.step);
    s.upsertCard.bindValue(11, introduced);
    if (!s.upsertCard.exec())
        return rollBack(s.upsertCard.lastError());

    if (!s.commit.exec())
        return rollBack(s.commit.lastError());
    result.ok = true;
    result.status = Status::Opened;
    result.card = next;
    return result;
}

std::optional<MemoryCard> ReviewHistory::card(qint64 dictionary, const Direction &direction,
                                              const QString &entryKey) const
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(m_db);
    query.prepare(u"SELECT due, stability, difficulty, repetitions, lapses, last_review, state, step"
                  " FROM cards WHERE dictionary = ? AND direction = ? AND entry_key = ?"_s);
    query.addBindValue(dictionary);
    query.addBindValue(direction.text());
    query.addBindValue(entryKey);
    if (!query.exec() || !query.next())
        return std::nullopt;
    MemoryCard card;
    card.due = query.value(0).toLongLong();
    card.stability = query.value(1).toDouble();
    card.difficulty = query.value(2).toDouble();
    card.repetitions = query.value(3).toInt();
    card.lapses = query.value(4).toInt();
    card.lastReview = query.value(5).toLongLong();
    card.state = CardState(std::clamp(query.value(6).toInt(), 0, 3));
    card.step = query.value(7).toInt();
    return card;
}

ReviewHistory::DueCards::Lookup ReviewHistory::DueCards::find(QStringView key) const
{
    const auto it = m_cards.constFind(key);
    if (it == m_cards.constEnd())
        return {};
    return {true, *it <= m_now ? std::optional<qint64>(*it) : std::nullopt};
}

ReviewHistory::DueCards ReviewHistory::dueCards(qint64 dictionary, const Direction &direction, qint64 now,
                                                qint64 from, qint64 to) const
{
    DueCards cards;
    if (!m_open)
        return cards;
    // Every card in one pass: its entry key, a tab and its due time, the cards joined by line
    // breaks (which SQLite joins faster than it chooses per card). Entry keys hold no control
    // characters (CardKey), so tabs and line breaks cannot be part of one.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(u"SELECT group_concat(entry_key || char(9) || due, char(10)),"
                  " (SELECT count(*) FROM cards WHERE dictionary = ? AND direction = ?"
                  "  AND introduced >= ? AND introduced < ?)"
                  " FROM cards WHERE dictionary = ? AND direction = ?"_s);
    const QString directionText = direction.text();
    cards.m_now = now;
    for (const QVariant &value : {QVariant(dictionary), QVariant(directionText), QVariant(from),
                                  QVariant(to), QVariant(dictionary), QVariant(directionText)})
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return cards;
    cards.m_keys = query.value(0).toString();
    cards.m_introduced = query.value(1).toInt();
    const QList<QStringView> lines = QStringView(cards.m_keys).split(u'\n', Qt::SkipEmptyParts);
    cards.m_cards.reserve(lines.size());
    for (const QStringView line : lines) {
        const qsizetype tab = line.lastIndexOf(u'\t');
        if (tab < 0)
            continue;
        cards.m_cards.insert(line.left(tab), line.mid(tab + 1).toLongLong());
    }
    return cards;
}

QHash<QString, MemoryCard> ReviewHistory::cards(qint64 dictionary, const Direction &direction) const
{
    QHash<QString, MemoryCard> cards;
    if (!m_open)
        return cards;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(u"SELECT entry_key, due, stability, difficulty, repetitions, lapses, last_review, state, step"
                  " FROM cards WHERE dictionary = ? AND direction = ?"_s);
    query.addBindValue(dictionary);
    query.addBindValue(direction.text());
    if (!query.exec())
        return cards;
    while (query.next()) {
        MemoryCard card;
        card.due = query.value(1).toLongLong();
        card.stability = query.value(2).toDouble();
        card.difficulty = query.value(3).toDouble();
        card.repetitions = query.value(4).toInt();
        card.lapses = query.value(5).toInt();
        card.lastReview = query.value(6).toLongLong();
        card.state = CardState(std::clamp(query.value(7).toInt(), 0, 3));
        card.step = query.value(8).toInt();
        cards.insert(query.value(0).toString(), card);
    }
    return cards;
}

ReviewHistory::DictionaryResult ReviewHistory::dictionary(const QString &path, const QStringList &languages,
                                                          const QList<QStringList> &entries, qint64 now)
{
    DictionaryResult result;
    auto fail = [&result](const WriteResult &why) {
        static_cast<WriteResult &>(result) = why;
        return result;
    };
    if (!m_open)
        return fail(failure(Status::NotOpen, u"No history is open."_s));
    const QString absolute = absolutePath(path);
    const QString names = joinedLanguages(languages);

    QSqlQuery query(m_db);
    query.prepare(u"SELECT id FROM dictionaries WHERE path = ?"_s);
    query.addBindValue(absolute);
    if (!query.exec())
        return fail(failure(query.lastError()));
    if (query.next()) {
        result.id = query.value(0).toLongLong();
        query.finish();
        QSqlQuery seen(m_db);
        seen.prepare(u"UPDATE dictionaries SET seen = ?, languages = ? WHERE id = ?"_s);
        seen.addBindValue(now);
        seen.addBindValue(names);
        seen.addBindValue(result.id);
        if (!seen.exec())
            return fail(failure(seen.lastError()));
        result.ok = true;
        result.status = Status::Opened;
        return result;
    }

    // A moved or renamed dictionary: the rule in the header.
    struct Candidate {
        qint64 id;
        QString path;
        qint64 seen;
        double share;
    };
    QList<Candidate> candidates;
    query.prepare(u"SELECT id, path, seen FROM dictionaries WHERE languages = ?"_s);
    query.addBindValue(names);
    if (!query.exec())
        return fail(failure(query.lastError()));
    while (query.next()) {
        const QString known = query.value(1).toString();
        if (!QFileInfo::exists(known))
            candidates.append({query.value(0).toLongLong(), known, query.value(2).toLongLong(), 0.0});
    }
    query.finish();

    QHash<QString, QSet<QString>> keysByDirection;
    auto keysFor = [&](const QString &directionText) -> const QSet<QString> & {
        auto it = keysByDirection.find(directionText);
        if (it == keysByDirection.end()) {
            const QStringList keys = EntryKeyMaker(languages, Direction::fromText(directionText)).keys(entries);
            it = keysByDirection.insert(directionText, QSet<QString>(keys.begin(), keys.end()));
        }
        return *it;
    };
    QSqlQuery cardKeys(m_db);
    cardKeys.setForwardOnly(true);
    cardKeys.prepare(u"SELECT direction, entry_key FROM cards WHERE dictionary = ?"_s);
    const Candidate *best = nullptr;
    for (Candidate &candidate : candidates) {
        cardKeys.bindValue(0, candidate.id);
        if (!cardKeys.exec())
            return fail(failure(cardKeys.lastError()));
        qint64 total = 0;
        qint64 found = 0;
        while (cardKeys.next()) {
            ++total;
            if (keysFor(cardKeys.value(0).toString()).contains(cardKeys.value(1).toString()))
                ++found;
        }
        if (total == 0 || 2 * found < total)
            continue;
        candidate.share = double(found) / double(total);
        if (!best || candidate.share > best->share || (candidate.share == best->share && candidate.seen > best->seen))
            best = &candidate;
    }

    if (best) {
        QSqlQuery move(m_db);
        move.prepare(u"UPDATE dictionaries SET path = ?, seen = ? WHERE id = ?"_s);
        move.addBindValue(absolute);
        move.addBindValue(now);
        move.addBindValue(best->id);
        if (!move.exec())
            return fail(failure(move.lastError()));
        result.id = best->id;
        result.foundAgain = true;
        result.previousPath = best->path;
        result.ok = true;
        result.status = Status::Opened;
        return result;
    }

    QSqlQuery insert(m_db);
    insert.prepare(u"INSERT INTO dictionaries (path, languages, added, seen) VALUES (?, ?, ?, ?)"_s);
    insert.addBindValue(absolute);
    insert.addBindValue(names);
    insert.addBindValue(now);
    insert.addBindValue(now);
    if (!insert.exec())
        return fail(failure(insert.lastError()));
    result.id = insert.lastInsertId().toLongLong();
    result.ok = true;
    result.status = Status::Created;
    return result;
}

ReviewHistory::WriteResult ReviewHistory::forgetDictionary(qint64 dictionary)
{
    if (!m_open)
        return failure(Status::NotOpen, u"No history is open."_s);
    Statements &s = *m_statements;
    if (!s.begin.exec())
        return failure(s.begin.lastError());
    for (const QString &statement : {u"DELETE FROM reviews WHERE dictionary = ?"_s, u"DELETE FROM cards WHERE dictionary = ?"_s}) {
        QSqlQuery query(m_db);
        query.prepare(statement);
        query.addBindValue(dictionary);
        if (!query.exec()) {
            const QSqlError error = query.lastError();
            s.rollback.exec();
            return failure(error);
        }
    }
    if (!s.commit.exec()) {
        const QSqlError error = s.commit.lastError();
        s.rollback.exec();
        return failure(error);
    }
    WriteResult result;
    result.ok = true;
    result.status = Status::Opened;
    return result;
}

ReviewHistory::WriteResult ReviewHistory::exportCsv(const QString &path) const
{
    if (!m_open)
        return failure(Status::NotOpen, u"No history is open."_s);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT r.time, d.path, r.entry_key, r.given, r.asked, r.correct, r.hint, r.answer_ms,"
                    " r.rating FROM reviews r LEFT JOIN dictionaries d ON d.id = r.dictionary ORDER BY r.id"_s))
        return failure(query.lastError());

    QString text = u"time,dictionary,entry,given,asked,correct,hint,answer_ms,rating\r\n"_s;
    const QString separator(QChar(0x1f));
    while (query.next()) {
        const QString time = QDateTime::fromSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC)
                                 .toString(Qt::ISODate);
        const QStringList cells{
            time,
            query.value(1).toString(),
            readableEntryKey(query.value(2).toString()),
            query.value(3).toString().replace(separator, u", "_s),
            query.value(4).toString().replace(separator, u", "_s),
            query.value(5).toString(),
            query.value(6).toString(),
            query.value(7).toString(),
            ratingName(query.value(8).toInt()),
        };
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += u',';
            text += csvCell(cells.at(i));
        }
        text += u"\r\n"_s;
    }
    if (query.lastError().isValid())
        return failure(query.lastError());

    const WholeFileWrite written = writeWholeFile(path, QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8());
    if (!written.ok)
        return failure(Status::Failed, written.errorString);
    WriteResult result;
    result.ok = true;
    result.status = Status::Opened;
    return result;
}
