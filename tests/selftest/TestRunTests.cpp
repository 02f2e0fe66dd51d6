#include "TestMain.h"

#include "platform/RandomSource.h"
#include "selftest/TestPages.h"
#include "selftest/TestResults.h"
#include "selftest/TestRun.h"

#include <QSet>
#include <QTest>

namespace {

QList<QStringList> numberedEntries(int count, const QStringList &pages = {})
{
    QList<QStringList> entries;
    for (int i = 0; i < count; ++i)
        entries.append({pages.value(i, QStringLiteral("1")), QStringLiteral("w%1").arg(i), QStringLiteral("v%1").arg(i)});
    return entries;
}

TestRun runOver(int count, const QStringList &pages = {})
{
    TestRun run;
    run.setSnapshot({QStringLiteral("English"), QStringLiteral("Dutch")}, numberedEntries(count, pages));
    return run;
}

TestSettings settings(QuestionOrder order, TestScope scope = TestScope::AllEntries,
                      AnswerMode mode = AnswerMode::TypedIgnoringCase)
{
    TestSettings s;
    s.order = order;
    s.scope = scope;
    s.mode = mode;
    return s;
}

const auto noneSelected = [](int) { return false; };

} // namespace

class TestRunTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint16>>("pages");
        using L = QList<qint16>;
        QTest::newRow("items and a range") << "1,4-7,11" << L{1, 4, 5, 6, 7, 11};
        QTest::newRow("falling range") << "7-4" << L{};
        QTest::newRow("open end") << "3-" << L{};
        QTest::newRow("open start") << "-3" << L{};
        QTest::newRow("commas only") << ",,," << L{};
        QTest::newRow("duplicates kept") << "5,5" << L{5, 5};
        QTest::newRow("leading zeros") << "007" << L{7};
        QTest::newRow("empty") << "" << L{};
        QTest::newRow("letters and blanks skip the item") << "2,a3, 4,5" << L{2, 5};
        QTest::newRow("two dashes") << "1-2-3,9" << L{9};
        QTest::newRow("above 32767 not wrapped") << "40000,65538,2" << L{2};
        QTest::newRow("range end clamped") << "32765-40000" << L{32765, 32766, 32767};
        QTest::newRow("range start too large") << "40000-40002" << L{};
        QTest::newRow("long digit run") << "000000000000000000012" << L{12};
    }
    void pageLists()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint16>, pages);
        QCOMPARE(GetTestPages(text), pages);
    }

    void pageListStopsAtTenThousand()
    {
        const QList<qint16> pages = GetTestPages(QStringLiteral("1-32767,5"));
        QCOMPARE(pages.size(), MaxTestPages);
        QCOMPARE(pages.last(), qint16(10000));
        QCOMPARE(GetTestPages(QStringLiteral("3,1-32767")).first(), qint16(3));
    }

    void pastedPagesTextIsFiltered()
    {
        QCOMPARE(filterPagesText(QStringLiteral("1 a, 2-3.5;x")), QStringLiteral("1,2-35"));
    }

    void acceptedAnswers_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("accepted");
        const QString houseHome = QStringLiteral("house, home");
        QTest::newRow("second synonym") << houseHome << "home" << false << true;
        QTest::newRow("first synonym") << houseHome << "house" << false << true;
        QTest::newRow("whole stored word") << houseHome << "house, home" << false << true;
        QTest::newRow("leading blank is kept") << houseHome << " home" << false << false;
        QTest::newRow("case ignored") << houseHome << "HOME" << false << true;
        QTest::newRow("case matched") << houseHome << "HOME" << true << false;
        QTest::newRow("exact case") << houseHome << "home" << true << true;
        QTest::newRow("no comma") << "a,b" << "b" << true << true;
        QTest::newRow("wrong") << houseHome << "hous" << false << false;
        QTest::newRow("empty answer for empty word") << "" << "" << false << true;
    }
    void acceptedAnswers()
    {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(bool, matchCase);
        QFETCH(bool, accepted);
        QCOMPARE(TestRun::isAccepted(typed, word, matchCase), accepted);
    }

    void answersTrimOneBlankAtEachEnd()
    {
        QCOMPARE(TestRun::GetMoreAnswers(QStringLiteral("a,b")), (QStringList{"a,b", "a", "b"}));
        QCOMPARE(TestRun::GetMoreAnswers(QStringLiteral("to be ,  exist")), (QStringList{"to be ,  exist", "to be", " exist"}));
    }

    void answersStopAtTheLimit()
    {
        QStringList pieces;
        for (int i = 0; i < 1500; ++i)
            pieces.append(QStringLiteral("x%1").arg(i));
        const QString word = pieces.join(QLatin1Char(','));
        const QStringList answers = TestRun::GetMoreAnswers(word);
        QCOMPARE(answers.size(), TestRun::MaxAnswers);
        QCOMPARE(answers.last(), QStringLiteral("x998"));
        QVERIFY(TestRun::isAccepted(QStringLiteral("x998"), word, true));
        QVERIFY(!TestRun::isAccepted(QStringLiteral("x999"), word, true));
    }

    void fixedOrders()
    {
        TestRun run = runOver(5);
        QCOMPARE(run.start(settings(QuestionOrder::EndToBegin), noneSelected), TestRun::Start::Started);
        QCOMPARE(run.questions(), (QList<int>{4, 3, 2, 1, 0}));

        // Begin to end with pages: list order, only the listed pages; a page text that is no
        // number matches nothing.
        run = runOver(5, {"1", "2", "2", "x", "3"});
        TestSettings pages = settings(QuestionOrder::BeginToEnd, TestScope::Pages);
        pages.pageList = {3, 2};
        QCOMPARE(run.start(pages, noneSelected), TestRun::Start::Started);
        QCOMPARE(run.questions(), (QList<int>{1, 2, 4}));
    }

    void randomOrderFollowsTheDrawRule()
    {
        // Three questions make 21 swaps of two draws each. 0.25 * 2 = 0.5 rounds to the even 0,
        // 0.75 * 2 = 1.5 to the even 2: the first swap exchanges the ends, the rest swap the
        // middle with itself.
        QList<double> draws{0.25, 0.75};
        for (int i = 0; i < 20; ++i)
            draws << 0.5 << 0.5;
        RandomSource::instance().queue(draws);
        TestRun run = runOver(3);
        QCOMPARE(run.start(settings(QuestionOrder::Random), noneSelected), TestRun::Start::Started);
        QCOMPARE(run.questions(), (QList<int>{2, 1, 0}));

        // One question: a single swap of position 0 with itself, two draws.
        RandomSource::instance().queue({0.9, 0.1, 0.125});
        run = runOver(1);
        QCOMPARE(run.start(settings(QuestionOrder::Random), noneSelected), TestRun::Start::Started);
        QCOMPARE(run.questions(), QList<int>{0});
        QCOMPARE(RandomSource::instance().next(), 0.125);
    }

    void randomOrderIsAPermutation()
    {
        RandomSource::instance().seed(7);
        TestRun run = runOver(500);
        run.start(settings(QuestionOrder::Random), noneSelected);
        QList<int> sorted = run.questions();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted.size(), 500);
        for (int i = 0; i < 500; ++i)
            QCOMPARE(sorted.at(i), i);
        QVERIFY(run.questions() != sorted);
    }

    void scopesThatLeaveNothing()
    {
        TestRun run = runOver(4, {"1", "1", "3", "3"});
        TestSettings pages = settings(QuestionOrder::BeginToEnd, TestScope::Pages);
        pages.pageList = {2};
        QCOMPARE(run.start(pages, noneSelected), TestRun::Start::NoWords);

        const TestSettings selection = settings(QuestionOrder::BeginToEnd, TestScope::Selection);
        QCOMPARE(run.start(selection, noneSelected), TestRun::Start::NoWords);
        QCOMPARE(run.start(selection, [](int e) { return e == 1 || e == 3; }), TestRun::Start::Started);
        QCOMPARE(run.questions(), (QList<int>{1, 3}));

        TestRun empty = runOver(0);
        QCOMPARE(empty.start(settings(QuestionOrder::Random), noneSelected), TestRun::Start::NoWords);

        // An empty page list tests everything.
        QCOMPARE(run.start(settings(QuestionOrder::BeginToEnd, TestScope::Pages), noneSelected), TestRun::Start::Started);
        QCOMPARE(run.questionCount(), 4);
    }

    void multipleChoiceNeedsFourQuestions()
    {
        const TestSettings choice = settings(QuestionOrder::BeginToEnd, TestScope::Pages, AnswerMode::MultipleChoice);
        TestRun three = runOver(3);
        QCOMPARE(three.start(choice, noneSelected), TestRun::Start::NeedFour);
        TestRun five = runOver(5, {"1", "1", "1", "2", "2"});
        TestSettings onPage1 = choice;
        onPage1.pageList = {1};
        QCOMPARE(five.start(onPage1, noneSelected), TestRun::Start::NeedFour);
        onPage1.pageList = {1, 2};
        QCOMPARE(five.start(onPage1, noneSelected), TestRun::Start::Started);
    }

    void scoreAndWrongWords()
    {
        TestRun run = runOver(3);
        run.start(settings(QuestionOrder::BeginToEnd), noneSelected);
        for (const bool right : {true, false, true}) {
            QVERIFY(run.advance());
            run.record(right);
        }
        QVERIFY(!run.advance());
        QCOMPARE(run.correctCount(), 2);
        QCOMPARE(run.wrongCount(), 1);
        QCOMPARE(run.checkedCount(), 3);
        QCOMPARE(TestRun::percentage(2, 3), 66);
        QCOMPARE(run.wrongWords(), QList<int>{1});
    }

    void retestAsksExactlyTheWrongWords()
    {
        TestRun run = runOver(10);
        run.start(settings(QuestionOrder::BeginToEnd), noneSelected);
        while (run.advance())
            run.record(run.currentEntry() % 3 != 1); // 1, 4 and 7 wrong
        run.prepareRetest();
        QVERIFY(run.isRetest());
        QCOMPARE(run.start(settings(QuestionOrder::EndToBegin), noneSelected), TestRun::Start::Started);
        QVERIFY(run.startedAsRetest());
        QVERIFY(!run.isRetest());
        QCOMPARE(run.questions(), (QList<int>{7, 4, 1}));
        QCOMPARE(run.wrongCount(), 0);

        // With scope selection only the wrong words still selected stay; multiple choice
        // refuses fewer than four.
        run.prepareRetest();
        QCOMPARE(run.start(settings(QuestionOrder::BeginToEnd, TestScope::AllEntries, AnswerMode::MultipleChoice),
                           noneSelected),
                 TestRun::Start::NoWords); // nothing was wrong in the retest
        run = runOver(10);
        run.start(settings(QuestionOrder::BeginToEnd), noneSelected);
        while (run.advance())
            run.record(run.currentEntry() % 3 != 1);
        run.prepareRetest();
        QCOMPARE(run.start(settings(QuestionOrder::BeginToEnd, TestScope::Selection), [](int e) { return e != 4; }),
                 TestRun::Start::Started);
        QCOMPARE(run.questions(), (QList<int>{1, 7}));
        run.prepareRetest(); // nothing answered: no wrong words
        QCOMPARE(run.start(settings(QuestionOrder::BeginToEnd), noneSelected), TestRun::Start::NoWords);
    }

    void choicesFollowTheDrawRule()
    {
        // Entry 7 goes into slot floor(4 * 0.6) = 2. Slot 0 gets entry 3; for slot 1 entry 7 is
        // drawn, found in slot 2 and drawn again as 5; the draw for slot 2 is not used; slot 3
        // gets 9.
        RandomSource::instance().queue({0.6, 0.3, 0.75, 0.5, 0.1, 0.9});
        TestRun run = runOver(10);
        run.start(settings(QuestionOrder::BeginToEnd), noneSelected);
        const auto entries = run.drawChoiceEntries(7);
        QCOMPARE((QList<int>(entries.cbegin(), entries.cend())), (QList<int>{3, 5, 7, 9}));
        RandomSource::instance().queue({0.6, 0.3, 0.75, 0.5, 0.1, 0.9});
        const auto words = run.drawChoices(7, 1);
        QCOMPARE(words[2], QStringLiteral("v7"));
        QCOMPARE(words[0], QStringLiteral("v3"));
    }

    void fourEntriesGiveEachWordOnce()
    {
        RandomSource::instance().seed(11);
        TestRun run = runOver(4);
        run.start(settings(QuestionOrder::Random, TestScope::AllEntries, AnswerMode::MultipleChoice), noneSelected);
        QSet<int> places;
        for (int round = 0; round < 200; ++round) {
            const int entry = round % 4;
            const auto chosen = run.drawChoiceEntries(entry);
            QCOMPARE((QSet<int>(chosen.cbegin(), chosen.cend())), (QSet<int>{0, 1, 2, 3}));
            places.insert(int(std::find(chosen.cbegin(), chosen.cend(), entry) - chosen.cbegin()));
        }
        QCOMPARE(places.size(), 4); // the right one lands in every place

        TestRun large = runOver(10000);
        large.start(settings(QuestionOrder::Random, TestScope::AllEntries, AnswerMode::MultipleChoice), noneSelected);
        for (int round = 0; round < 200; ++round) {
            const auto words = large.drawChoices(round * 37, 0);
            QCOMPARE((QSet<QString>(words.cbegin(), words.cend())).size(), 4);
            QVERIFY(std::find(words.cbegin(), words.cend(), QStringLiteral("w%1").arg(round * 37)) != words.cend());
        }
    }

    void hints_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("firstTwo");
        QTest::addColumn<QString>("lastTwo");
        QTest::addColumn<QString>("firstAndLast");
        QTest::newRow("house") << "house" << "ho" << "se" << "h...e";
        QTest::newRow("two letters") << "ab" << "ab" << "ab" << "a...b";
        QTest::newRow("one letter") << "a" << "a" << "a" << "a...a";
        QTest::newRow("empty") << "" << "" << "" << "...";
    }
    void hints()
    {
        QFETCH(QString, word);
        QFETCH(QString, firstTwo);
        QFETCH(QString, lastTwo);
        QFETCH(QString, firstAndLast);
        QCOMPARE(TestRun::hintLetters(word, TestRun::HintKind::FirstTwo), firstTwo);
        QCOMPARE(TestRun::hintLetters(word, TestRun::HintKind::LastTwo), lastTwo);
        QCOMPARE(TestRun::hintLetters(word, TestRun::HintKind::FirstAndLast), firstAndLast);
    }

    void hintKindIsDrawn()
    {
        RandomSource::instance().queue({0.0, 0.34, 0.67, 0.999});
        QCOMPARE(TestRun::drawHintKind(), TestRun::HintKind::FirstTwo);
        QCOMPARE(TestRun::drawHintKind(), TestRun::HintKind::LastTwo);
        QCOMPARE(TestRun::drawHintKind(), TestRun::HintKind::FirstAndLast);
        QCOMPARE(TestRun::drawHintKind(), TestRun::HintKind::FirstAndLast);
    }

    void results_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("correctPercent");
        QTest::addColumn<int>("wrongPercent");
        QTest::addColumn<int>("band");
        QTest::newRow("2 of 3") << 2 << 1 << 3 << 66 << 34 << 2;
        QTest::newRow("29 of 50") << 29 << 21 << 50 << 57 << 43 << 2;
        QTest::newRow("none right") << 0 << 4 << 4 << 0 << 100 << 0;
        QTest::newRow("nothing checked") << 0 << 0 << 0 << 0 << 0 << 5;
        QTest::newRow("all right") << 5 << 0 << 5 << 100 << 0 << 4;
        for (const auto &[p, band] : std::initializer_list<std::pair<int, int>>{
                 {20, 0}, {21, 1}, {50, 1}, {51, 2}, {70, 2}, {71, 3}, {90, 3}, {91, 4}}) {
            QTest::addRow("p = %d", p) << p << 100 - p << 100 << p << 100 - p << band;
        }
    }
    void results()
    {
        QFETCH(int, correct);
        QFETCH(int, wrong);
        QFETCH(int, asked);
        const TestResultFigures figures = computeTestResults(correct, wrong, asked);
        QTEST(figures.correctPercent, "correctPercent");
        QTEST(figures.wrongPercent, "wrongPercent");
        QTEST(figures.judgementBand(), "band");
        QCOMPARE(figures.hasWrongWords, wrong > 0);
    }
};

WORDFOLIO_TEST(TestRunTests);
#include "TestRunTests.moc"
