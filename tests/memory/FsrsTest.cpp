// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "TestMain.h"

#include "memory/Fsrs.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Rating ratingNamed(const QString &name)
{
    static const QHash<QString, Rating> ratings{
        {u"Again"_s, Rating::Again}, {u"Hard"_s, Rating::Hard}, {u"Good"_s, Rating::Good}, {u"Easy"_s, Rating::Easy}};
    return ratings.value(name, Rating::Again);
}

CardState stateNamed(const QString &name)
{
    static const QHash<QString, CardState> states{{u"New"_s, CardState::New},
                                                  {u"Learning"_s, CardState::Learning},
                                                  {u"Review"_s, CardState::Review},
                                                  {u"Relearning"_s, CardState::Relearning}};
    return states.value(name, CardState::New);
}

qint64 utc(const QString &iso)
{
    return QDateTime::fromString(iso, Qt::ISODateWithMs).toSecsSinceEpoch();
}

qint64 utc(const char *iso)
{
    return utc(QString::fromLatin1(iso));
}

// The reference's settings: the default weights (the fixture's, checked below), retention 0.9, steps 1 m and 10 m for learning
// and 10 m for relearning.
Fsrs referenceScheduler(bool shortTerm)
{
    Fsrs::Parameters parameters;
    parameters.shortTerm = shortTerm;
    parameters.relearningSteps = {std::chrono::minutes(10)};
    return Fsrs(parameters);
}

} // namespace

class FsrsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every step of every case of the published FSRS-6 implementation's schedules: the card is
    // taken through the case's ratings, each review at the time the one before fell due.
    void reproducesTheReferenceSchedules_data()
    {
        QFile file(TestEnvironment::dataFile(u"memory/fsrs6-reference-schedules.json"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject reference = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(reference.value(u"algorithm"_s).toString(), u"FSRS-6"_s);
        const QJsonArray weights = reference.value(u"w"_s).toArray();
        QCOMPARE(weights.size(), 21);
        for (qsizetype i = 0; i < weights.size(); ++i)
            QCOMPARE(weights.at(i).toDouble(), Fsrs::Parameters::DefaultWeights[size_t(i)]);

        QTest::addColumn<bool>("shortTerm");
        QTest::addColumn<QJsonArray>("steps");
        QTest::addColumn<int>("upTo");
        const QJsonArray cases = reference.value(u"cases"_s).toArray();
        QCOMPARE(cases.size(), 16);
        for (const QJsonValue &value : cases) {
            const QJsonObject c = value.toObject();
            const bool shortTerm = c.value(u"short_term"_s).toBool();
            const QJsonArray steps = c.value(u"steps"_s).toArray();
            QStringList ratings;
            for (const QJsonValue &rating : c.value(u"ratings"_s).toArray())
                ratings.append(rating.toString());
            for (int i = 0; i < steps.size(); ++i) {
                const QString name = (shortTerm ? u"short-term "_s : u"long-term "_s) % ratings.join(u' ')
                    % u", review "_s % QString::number(i + 1);
                QTest::newRow(qPrintable(name)) << shortTerm << steps << i;
            }
        }
    }

    void reproducesTheReferenceSchedules()
    {
        QFETCH(bool, shortTerm);
        QFETCH(QJsonArray, steps);
        QFETCH(int, upTo);
        const Fsrs fsrs = referenceScheduler(shortTerm);
        MemoryCard card;
        for (int i = 0; i <= upTo; ++i) {
            const QJsonObject step = steps.at(i).toObject();
            if (i > 0)
                QCOMPARE(utc(step.value(u"at"_s).toString()), card.due);
            card = fsrs.review(card, ratingNamed(step.value(u"rating"_s).toString()), utc(step.value(u"at"_s).toString()));
        }
        const QJsonObject expected = steps.at(upTo).toObject();
        QVERIFY2(qAbs(card.stability - expected.value(u"stability"_s).toDouble()) < 1e-4,
                 qPrintable(u"stability %1"_s.arg(card.stability, 0, 'f', 6)));
        QVERIFY2(qAbs(card.difficulty - expected.value(u"difficulty"_s).toDouble()) < 1e-4,
                 qPrintable(u"difficulty %1"_s.arg(card.difficulty, 0, 'f', 6)));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(card.due, Qt::UTC),
                 QDateTime::fromSecsSinceEpoch(utc(expected.value(u"due"_s).toString()), Qt::UTC));
        QCOMPARE(card.scheduledDays, expected.value(u"scheduled_days"_s).toInt());
        QCOMPARE(int(card.state), int(stateNamed(expected.value(u"state"_s).toString())));
        QCOMPARE(card.repetitions, upTo + 1);
    }

    // The product's steps: 1 m and 10 m for learning and for relearning. A lapse goes through
    // both relearning steps before the card is due in days again.
    void productStepsRelearnInTwoSteps()
    {
        const Fsrs fsrs;
        MemoryCard card;
        qint64 at = utc("2026-03-02T09:00:00Z");
        card = fsrs.review(card, Rating::Easy, at);
        QCOMPARE(card.state, CardState::Review);
        QCOMPARE(card.lapses, 0);

        at = card.due;
        card = fsrs.review(card, Rating::Again, at);
        QCOMPARE(card.state, CardState::Relearning);
        QCOMPARE(card.due, at + 60);
        QCOMPARE(card.lapses, 1);

        at = card.due;
        card = fsrs.review(card, Rating::Hard, at);
        QCOMPARE(card.state, CardState::Relearning);
        QCOMPARE(card.due, at + 6 * 60); // the mean of the two steps, rounded up
        QCOMPARE(card.step, 0);

        at = card.due;
        card = fsrs.review(card, Rating::Good, at);
        QCOMPARE(card.state, CardState::Relearning);
        QCOMPARE(card.due, at + 10 * 60);
        QCOMPARE(card.step, 1);

        at = card.due;
        card = fsrs.review(card, Rating::Good, at);
        QCOMPARE(card.state, CardState::Review);
        QCOMPARE(card.step, 0);
        QVERIFY(card.scheduledDays >= 1);
        QCOMPARE(card.due, at + qint64(card.scheduledDays) * 86400);
        QCOMPARE(card.repetitions, 5);
    }

    // The interval never passes the maximum, however stable the card.
    void intervalsStopAtTheMaximum()
    {
        Fsrs::Parameters parameters;
        parameters.maximumIntervalDays = 30;
        const Fsrs fsrs(parameters);
        MemoryCard card;
        qint64 at = utc("2026-01-01T08:00:00Z");
        for (int i = 0; i < 12; ++i) {
            card = fsrs.review(card, Rating::Easy, at);
            QVERIFY(card.scheduledDays <= 30);
            at = card.due;
        }
        QCOMPARE(card.scheduledDays, 30);
    }
};

WORDFOLIO_TEST(FsrsTest);
#include "FsrsTest.moc"
