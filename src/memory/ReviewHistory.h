// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/CardKey.h"
#include "memory/Fsrs.h"
#include "memory/MemoryCard.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSqlError;
class QSqlQuery;

// The learning memory's store: every answered question and the scheduling state of every card,
// in one SQLite database file (through Qt SQL's QSQLITE driver).
//
// Tables (schema version 1, kept in PRAGMA user_version):
//   dictionaries  id, path (absolute, unique), languages (the normal names of its language
//                 columns, sorted, joined by U+001F), added, seen (UTC seconds)
//   cards         dictionary, direction (Direction::text()), entry_key (EntryKeyMaker::key),
//                 due, stability, difficulty, repetitions, lapses, last_review, state (CardState),
//                 step, introduced (the first review); one row per card, keyed by the first three
//   reviews       id, time, dictionary, entry_key, given, asked (Direction::givenText/askedText),
//                 correct 0/1, hint 0/1, answer_ms, rating (1 Again to 4 Easy); one row per
//                 answered question, in the order answered
// Indexes: cards (due), (dictionary, due), (dictionary, direction, introduced); reviews
// (time, correct), (dictionary, time, correct), so the due list and the statistics count
// without reading rows. Every time is UTC seconds since 1970-01-01.
//
// The file is kept in WAL mode with synchronous=NORMAL: an answer commits without waiting for
// the disk, so recording one takes well under a millisecond; a crash or kill of the program
// loses nothing committed, and a power failure at worst the last answers, never the database's
// consistency. Each answer is one transaction (its review row and its card together), so an
// interrupted answer is lost whole and earlier ones stay. Every value from outside reaches SQL
// as a bound value of a prepared statement.
//
// Nothing here throws or stops the program: open() says whether the history can be used and
// why not, and a failed write says so and leaves the earlier rows as they were. A history that
// cannot be opened leaves the test working without it.
class ReviewHistory
{
public:
    static constexpr int SchemaVersion = 1;
    // How long a write waits for another process that holds the file.
    static constexpr int BusyTimeoutMs = 250;

    enum class Status {
        Opened,     // an existing history
        Created,    // a new, empty history
        Recovered,  // the file was damaged: kept aside as keptAside, and a new one started
        Locked,     // another process holds the file longer than BusyTimeoutMs
        ReadOnly,   // the file or its folder cannot be written
        DiskFull,
        Damaged,    // damaged, and it could not be moved aside
        TooNew,     // made by a newer Wordfolio (a higher schema version); left untouched
        Failed,     // any other reason
        NotOpen,    // no history is open
    };

    struct OpenResult {
        Status status = Status::NotOpen;
        // The system's words for a failure (or for the damage found), for the details of a
        // message; the window words its own message by the status.
        QString reason;
        QString keptAside; // Recovered: where the damaged file now is
        bool isOpen() const
        {
            return status == Status::Opened || status == Status::Created || status == Status::Recovered;
        }
    };

    struct WriteResult {
        bool ok = false;
        Status status = Status::NotOpen; // the kind of failure (Locked, ReadOnly, DiskFull, ...)
        QString reason;
    };

    // One answered question. The integrator takes the rating from ratingForAnswer().
    struct Answer {
        qint64 dictionary = 0;  // from dictionary()
        Direction direction;
        QString entryKey;       // from EntryKeyMaker
        bool correct = false;   // counted as right (also after "Count as right")
        bool hint = false;      // a hint was shown
        int answerMs = 0;       // from the question shown to the answer checked
        Rating rating = Rating::Again;
        qint64 answeredAt = 0;  // UTC seconds
    };

    struct RecordResult : WriteResult {
        MemoryCard card; // the card's new state, when ok
    };

    // The dictionary's identity in the history.
    struct DictionaryResult : WriteResult {
        qint64 id = 0;
        // True when the path was not known and the history of a moved or renamed dictionary
        // was taken over; previousPath is where it was.
        bool foundAgain = false;
        QString previousPath;
    };

    // $XDG_DATA_HOME/Wordfolio/memory.sqlite, $XDG_DATA_HOME defaulting to ~/.local/share.
    static QString defaultPath();

    ReviewHistory();
    ~ReviewHistory();
    ReviewHistory(const ReviewHistory &) = delete;
    ReviewHistory &operator=(const ReviewHistory &) = delete;

    // Opens (or creates) the history at path, making its folder when missing. A file that is
    // not a SQLite database or fails PRAGMA quick_check is moved aside as
    // "<path>.damaged-<UTC time>" (with its -wal and -shm files), never deleted, and a new
    // history is started (Recovered). An older schema is migrated, one step per version, each in
    // a transaction. Each object opens its own connection.
    OpenResult open(const QString &path);
    void close();
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }

    // The scheduler for recordAnswer(); the product's settings unless set.
    void setScheduler(const Fsrs &scheduler) { m_fsrs = scheduler; }
    const Fsrs &scheduler() const { return m_fsrs; }

    // The identity of the dictionary at path (made absolute), for its language names (the
    // headers of its language columns) and its entries (as the dictionary model holds them);
    // now is the time in UTC seconds.
    //
    // A dictionary is known by its absolute path (symbolic links resolved). An unknown path is
    // matched to a dictionary that was moved or renamed by this rule: a known dictionary
    //   - whose recorded path no longer names an existing file,
    //   - with the same language names (the same set of normal names), and
    //   - that has at least one card, and at least half of whose cards (counted over all
    //     directions) have their entry key among the entry keys of the given entries for the
    //     card's direction;
    // when several qualify, the one with the largest share of its cards found, then the one
    // seen last. The match takes the new path and keeps its history; with no match a new
    // dictionary is recorded.
    DictionaryResult dictionary(const QString &path, const QStringList &languages,
                                const QList<QStringList> &entries, qint64 now);

    // Records one answer and moves its card on: the review row and the card's new state in one
    // transaction. On failure nothing of this answer is kept and the reason is returned; the
    // caller tells the learner once and goes on without the history.
    RecordResult recordAnswer(const Answer &answer);

    // The stored state of a card; nothing for a card never reviewed.
    std::optional<MemoryCard> card(qint64 dictionary, const Direction &direction, const QString &entryKey) const;
    // The cards of a dictionary in a direction as the due list needs them: which entry keys
    // have a card, when those due by `now` fall due, and how many were first reviewed in
    // [from, to). Read as one text in one pass over the cards, not a row per card: Qt SQL's
    // cost per row would take most of the time for thousands of cards.
    class DueCards
    {
    public:
        DueCards() = default;
        DueCards(const DueCards &) = delete;
        DueCards &operator=(const DueCards &) = delete;
        DueCards(DueCards &&) = default;
        DueCards &operator=(DueCards &&) = default;

        // What is known of an entry key: no card, a card not due by `now`, or a card due then.
        struct Lookup {
            bool hasCard = false;
            std::optional<qint64> due;
        };
        Lookup find(QStringView key) const;
        bool hasCard(QStringView key) const { return m_cards.contains(key); }
        // The due time of a card due by `now`; nothing for any other key.
        std::optional<qint64> dueTime(QStringView key) const { return find(key).due; }
        int introduced() const { return m_introduced; }
        qsizetype cardCount() const { return m_cards.size(); }

    private:
        friend class ReviewHistory;
        // Every card's due time by its key; the views point into the text, which is never changed.
        QString m_keys;
        QHash<QStringView, qint64> m_cards;
        qint64 m_now = 0;
        int m_introduced = 0;
    };
    DueCards dueCards(qint64 dictionary, const Direction &direction, qint64 now, qint64 from, qint64 to) const;
    // The state of every card of a dictionary in a direction, by entry key.
    QHash<QString, MemoryCard> cards(qint64 dictionary, const Direction &direction) const;

    // Forgets the history of one dictionary: deletes its reviews and cards in one transaction.
    // The dictionary keeps its identity (its id stays valid) and starts afresh.
    WriteResult forgetDictionary(qint64 dictionary);

    // Writes every review as CSV (UTF-8 with a byte-order mark, a header row, commas, cells
    // quoted where needed, a cell starting with = + - @ or a tab prefixed with ' so that a
    // spreadsheet shows it as text), replacing the file at path only once the whole file is
    // written. Columns: time (ISO 8601, UTC), dictionary, entry, given, asked, correct, hint,
    // answer_ms, rating.
    WriteResult exportCsv(const QString &path) const;

    // The open connection, for the memory area's read-only queries (HistoryStatistics).
    QSqlDatabase database() const { return m_db; }

    // The kind of failure of a SQLite error.
    static Status statusOf(const QSqlError &error);

private:
    struct Statements;

    OpenResult openFile(bool existed);
    OpenResult migrate(int from);
    WriteResult failure(const QSqlError &error) const;
    WriteResult failure(Status status, const QString &reason) const;
    bool prepareStatements(QSqlError &error);
    void closeConnection();
    QString moveAside(QString &reason) const;

    QString m_path;
    QString m_connectionName;
    QSqlDatabase m_db;
    std::unique_ptr<Statements> m_statements;
    Fsrs m_fsrs;
    bool m_open = false;
};
