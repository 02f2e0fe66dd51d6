// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "platform/RandomSource.h"
#include "selftest/AnswerCheck.h"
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
    // A page list as its ranges ("1 4-7"), or what cannot be read in it ("bad: 3-1").
    void pageLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        QTest::newRow("items and a range") << "1,4-7,11" << "1 4-7 11";
        QTest::newRow("duplicates and overlaps join") << "5,5,1-3,2-6,9,8" << "1-6 8-9";
        QTest::newRow("neighbours join across a carry") << "99,100,0098" << "98-100";
        QTest::newRow("leading zeros") << "007" << "7";
        QTest::newRow("empty items skipped") << "1,,3," << "1 3";
        QTest::newRow("empty: no filter") << "" << "";
        QTest::newRow("above 32767 and of any length") << "40000,2,123456789012345678901234567890"
                                                       << "2 40000 123456789012345678901234567890";
        QTest::newRow("a range past 16 bits") << "32765-40000" << "32765-40000";
        QTest::newRow("falling range") << "2,3-1" << "bad: 3-1";
        QTest::newRow("open end") << "3-" << "bad: 3-";
        QTest::newRow("open start") << "-3" << "bad: -3";
        QTest::newRow("two dashes") << "9,1-2-3" << "bad: 1-2-3";
        QTest::newRow("letters") << "a,b" << "bad: a";
        QTest::newRow("letter in a number") << "2,a3" << "bad: a3";
        QTest::newRow("commas only") << ",,," << "bad: ,,,";
    }
    void pageLists()
    {
        QFETCH(QString, text);
        const PageListReading reading = GetTestPages(text);
        QStringList ranges;
        for (const PageList::Range &r : reading.pages.ranges())
            ranges.append(r.first == r.last ? r.first : r.first + QLatin1Char('-') + r.last);
        const QString read = reading.ok ? ranges.join(QLatin1Char(' ')) : QStringLiteral("bad: ") + text.mid(reading.badStart, reading.badLength);
        QTEST(read, "read");
    }

    // Page cells are read as numbers, whatever their size; a cell that is no number is on no page.
    void pageCellsOnTheList()
    {
        const PageList pages = GetTestPages(QStringLiteral("1-3,10,99999999999999999999")).pages;
        QStringList listed;
        for (const char *cell : {"2", " 3 ", "03", "4", "10", "", "x", "-1", "1.5", "99999999999999999999",
                                 "100000000000000000000", "0"})
            listed << QString::number(pages.contains(QString::fromLatin1(cell)));
        QCOMPARE(listed.join(QString()), QStringLiteral("111010000100"));
        // Ten thousand items read and look up fast enough to go unnoticed.
        QStringList many;
        for (int i = 0; i < 10000; ++i)
            many << QString::number(i * 3);
        const PageListReading large = GetTestPages(many.join(QLatin1Char(',')));
        QVERIFY(large.ok);
        QVERIFY(large.pages.contains(u"29997") && !large.pages.contains(u"29998"));
    }

    void pastedPagesText_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("blank separates") << "1 2" << "1,2";
        QTest::newRow("en dash") << QStringLiteral("1\u20133") << "1-3";
        QTest::newRow("minus sign") << QStringLiteral("1\u22123") << "1-3";
        QTest::newRow("blanks around a dash or comma go") << "1 - 3, 5 ,7" << "1-3,5,7";
        QTest::newRow("blanks at the ends go") << " 4 \t" << "4";
        QTest::newRow("lines and tabs separate") << "2\t3\n4" << "2,3,4";
        QTest::newRow("letters stay to be named") << "1 a.5" << "1,a.5";
    }
    void pastedPagesText()
    {
        QFETCH(QString, pasted);
        QTEST(filterPagesText(pasted), "kept");
    }

    // Typed answers: blanks the learner cannot see never decide, and accents only where allowed.
    void typedAnswers_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("accents");
        QTest::addColumn<QString>("verdict"); // right, accents or wrong, then the answer shown
        const QString houseHome = QStringLiteral("house, home");
        QTest::newRow("second synonym") << houseHome << "home" << false << false << "right home";
        QTest::newRow("first synonym") << houseHome << "house" << false << false << "right house";
        QTest::newRow("whole stored word") << houseHome << "house, home" << false << false << "right house, home";
        QTest::newRow("leading blank") << houseHome << " home" << false << false << "right home";
        QTest::newRow("trailing blank") << "zeven" << "zeven " << false << false << "right zeven";
        QTest::newRow("blanks around a synonym") << "to be ,  exist" << "exist" << false << false << "right exist";
        QTest::newRow("blanks inside folded") << "to  be" << "to be\t" << true << false << "right to be";
        QTest::newRow("case ignored") << houseHome << "HOME" << false << false << "right home";
        QTest::newRow("case matched") << houseHome << "HOME" << true << false << "wrong home";
        QTest::newRow("no blank after the comma") << "a,b" << "b" << true << false << "right b";
        QTest::newRow("nearest answer shown") << houseHome << "hom" << false << false << "wrong home";
        QTest::newRow("typo") << "huis" << "hiuis" << false << false << "wrong huis";
        QTest::newRow("an empty piece is no answer") << "a," << "" << false << false << "wrong a";
        QTest::newRow("empty word, empty answer") << "" << "" << false << false << "right ";
        QTest::newRow("decomposed accent is the same letter") << QStringLiteral("caf\u00e9") << QStringLiteral("cafe\u0301")
                                                                << true << false << QStringLiteral("right caf\u00e9");
        QTest::newRow("accents when allowed") << QStringLiteral("na\u00efef") << "naief" << false << true
                                              << QStringLiteral("accents na\u00efef");
        QTest::newRow("accents not allowed") << QStringLiteral("na\u00efef") << "naief" << false << false
                                             << QStringLiteral("wrong na\u00efef");
        QTest::newRow("accents and case ignored") << QStringLiteral("\u00e9l\u00e8ve, pupil") << "ELEVE" << false << true
                                                  << QStringLiteral("accents \u00e9l\u00e8ve");
        QTest::newRow("accents allowed, case still matched") << QStringLiteral("Na\u00efef") << "naief" << true << true
                                                             << QStringLiteral("wrong Na\u00efef");
        QTest::newRow("no accent table: \u00f8 is its own letter") << QStringLiteral("s\u00f8ster") << "soster" << false
                                                                   << true << QStringLiteral("wrong s\u00f8ster");
    }
    void typedAnswers()
    {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(bool, matchCase);
        QFETCH(bool, accents);
        const AnswerCheck::Match match = AnswerCheck::match(typed, word, matchCase, accents);
        const char *verdicts[] = {"right", "accents", "wrong"};
        QTEST(QString(QString::fromLatin1(verdicts[int(match.verdict)]) + QLatin1Char(' ') + match.answer), "verdict");
    }

    void answersStopAtTheLimit()
    {
        QStringList pieces;
        for (int i = 0; i < 1500; ++i)
            pieces.append(QStringLiteral("x%1").arg(i));
        const QString word = pieces.join(QLatin1Char(','));
        const QStringList answers = AnswerCheck::GetMoreAnswers(word);
        QCOMPARE(answers.size(), AnswerCheck::MaxAnswers);
        QCOMPARE(answers.last(), QStringLiteral("x998"));
        QCOMPARE(AnswerCheck::match(QStringLiteral("x998"), word, true, false).verdict, AnswerCheck::Verdict::Right);
        QCOMPARE(AnswerCheck::match(QStringLiteral("x999"), word, true, false).verdict, AnswerCheck::Verdict::Wrong);
    }

    // The letters to mark beside each other: those outside the longest run both share.
    void differingLetters_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("marks"); // a's marks, "/", b's
        QTest::newRow("a letter too many") << "hiuis" << "huis" << false << "01000/0000";
        QTest::newRow("swapped letters") << "huis" << "hius" << false << "0100/0010";
        QTest::newRow("a letter missing") << "hus" << "huis" << false << "000/0010";
        QTest::newRow("case aside") << "Huis" << "huis" << false << "0000/0000";
        QTest::newRow("case counts") << "Huis" << "huis" << true << "1000/1000";
        QTest::newRow("accent") << "naief" << QStringLiteral("na\u00efef") << false << "00100/00100";
        QTest::newRow("nothing typed") << "" << "ja" << false << "/11";
    }
    void differingLetters()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, matchCase);
        const AnswerCheck::Differences d = AnswerCheck::differences(a, b, matchCase);
        const auto bits = [](const QList<bool> &marks) {
            QString s;
            for (bool m : marks)
                s += m ? QLatin1Char('1') : QLatin1Char('0');
            return s;
        };
        QTEST(QString(bits(d.inA) + QLatin1Char('/') + bits(d.inB)), "marks");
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
        pages.pageList = GetTestPages(QStringLiteral("3,2")).pages;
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
        pages.pageList = GetTestPages(QStringLiteral("2")).pages;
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
        onPage1.pageList = GetTestPages(QStringLiteral("1")).pages;
        QCOMPARE(five.start(onPage1, noneSelected), TestRun::Start::NeedFour);
        onPage1.pageList = GetTestPages(QStringLiteral("1-2")).pages;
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

    // The choices are real ones: the right word once, and other words, each different (blanks
    // and case aside), never empty and never the right word again, from the whole dictionary.
    void choicesAreDistinctWords()
    {
        // Twelve entries with eleven different words, one entry of them without a word.
        QList<QStringList> entries;
        for (int i = 0; i < 10; ++i)
            entries.append({"1", QStringLiteral("w%1").arg(i), QStringLiteral("v%1").arg(i)});
        entries.append({"1", "w10", " V3 "}); // the word of entry 3 again
        entries.append({"2", "w11", ""});
        TestRun run;
        run.setSnapshot({QStringLiteral("English"), QStringLiteral("Dutch")}, entries);
        TestSettings onPage2 = settings(QuestionOrder::BeginToEnd, TestScope::Pages);
        onPage2.pageList = GetTestPages(QStringLiteral("2")).pages;
        QCOMPARE(run.start(onPage2, noneSelected), TestRun::Start::Started); // one question, choices from all
        RandomSource::instance().seed(5);
        QSet<int> places;
        for (int round = 0; round < 300; ++round) {
            const int entry = round % 11;
            const TestRun::Choices choices = run.drawChoices(entry, 1);
            QCOMPARE(choices.count, 4);
            QCOMPARE(choices.words[choices.right], run.word(entry, 1));
            QSet<QString> keys;
            for (const QString &word : choices.words) {
                QVERIFY2(!word.trimmed().isEmpty(), "an empty choice");
                keys.insert(word.simplified().toCaseFolded());
            }
            QCOMPARE(keys.size(), 4);
            places.insert(choices.right);
        }
        QCOMPARE(places.size(), 4); // the right one lands in every place

        // Fewer different words than choices: only those are offered.
        run.setSnapshot({QStringLiteral("English"), QStringLiteral("Dutch")},
                        {{"1", "a", "ja"}, {"1", "b", "JA"}, {"1", "c", ""}, {"1", "d", "nee"}, {"1", "e", "ja "}});
        const TestRun::Choices two = run.drawChoices(0, 1);
        QCOMPARE(two.count, 2);
        QCOMPARE((QSet<QString>{two.words[0], two.words[1]}), (QSet<QString>{"ja", "nee"}));

        // A full dictionary: four different words each time.
        TestRun large = runOver(10000);
        large.start(settings(QuestionOrder::Random, TestScope::AllEntries, AnswerMode::MultipleChoice), noneSelected);
        for (int round = 0; round < 200; ++round) {
            const TestRun::Choices choices = large.drawChoices(round * 37, 0);
            QCOMPARE((QSet<QString>(choices.words.cbegin(), choices.words.cend())).size(), 4);
            QCOMPARE(choices.words[choices.right], QStringLiteral("w%1").arg(round * 37));
        }
    }

    // Each checked question is final once, when the next one comes or the test stops, with
    // whether it was right, a hint was asked and the learner counted it as right.
    void finalVerdicts()
    {
        TestRun run = runOver(4);
        QList<QuestionOutcome> heard;
        run.setOutcomeListener([&heard](const QuestionOutcome &o) { heard.append(o); });
        run.start(settings(QuestionOrder::BeginToEnd), noneSelected);
        QVERIFY(run.advance());
        run.noteHint();
        run.record(false);
        QVERIFY(run.countAsRight());
        QVERIFY(!run.countAsRight()); // once
        QCOMPARE(run.wrongWords(), QList<int>{});
        QCOMPARE(run.correctCount(), 1);
        QVERIFY(heard.isEmpty()); // not final while the question shows
        QVERIFY(run.advance());
        run.record(false);
        run.record(true); // a question is checked once
        QVERIFY(run.advance()); // entry 2 goes unchecked
        QVERIFY(run.advance());
        run.record(true);
        QVERIFY(!run.countAsRight()); // nothing wrong to change
        run.finishQuestion();
        run.finishQuestion();
        QCOMPARE(heard.size(), 3);
        const auto line = [](const QuestionOutcome &o) {
            return QStringLiteral("%1 %2%3%4").arg(o.entry).arg(o.right).arg(o.hintUsed).arg(o.countedAsRight);
        };
        QCOMPARE(line(heard.at(0)), QStringLiteral("0 111"));
        QCOMPARE(line(heard.at(1)), QStringLiteral("1 000"));
        QCOMPARE(line(heard.at(2)), QStringLiteral("3 100"));
        QCOMPARE(run.checkedCount(), 3);
        QCOMPARE(run.wrongWords(), QList<int>{1});
        // One wrong word is a retest of its own, but too few for multiple choice.
        QVERIFY(run.canRetest(AnswerMode::TypedIgnoringCase));
        QVERIFY(!run.canRetest(AnswerMode::MultipleChoice));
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
