// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "document/DictionaryModel.h"
#include "document/VcbFormat.h"
#include "document/Windows1252Check.h"

#include <QCollator>
#include <QTest>

#include <functional>
#include <optional>
#include <random>

namespace {

// The same dictionary twice: in the model, and as plain lists of strings edited the obvious way.
// Steps may keep what an undo needs in removed and language.
struct Pair {
    DictionaryModel model;
    QStringList headers{QStringLiteral("Page"), QStringLiteral("English"), QStringLiteral("Dutch"),
                        QStringLiteral("French")};
    QList<QStringList> lists;
    RemovedEntries removed;
    std::optional<RemovedLanguage> language;

    Pair()
    {
        for (int i = 1; i <= 4; ++i) {
            const QString n = QString::number(i);
            lists.append({n, QStringLiteral("en") + n, QStringLiteral("nl") + n, QStringLiteral("fr") + n});
        }
        lists[2][3] = QString(); // an empty cell among the others
        model.replaceAll(DictionaryModel::makeColumns(headers.at(0), headers.mid(1)), lists);
    }
};

using Step = std::function<void(Pair &)>;

struct Edit {
    const char *name;
    QList<Step> steps; // the pair is compared after each one
};

const QList<Edit> &edits()
{
    static const QString longer = QStringLiteral("a word much longer than the one it replaces");
    static const QList<Edit> list{
        {"type a longer word, then a shorter one, then none",
         {[](Pair &p) {
              p.model.setCell(1, 2, longer);
              p.lists[1][2] = longer;
          },
          [](Pair &p) {
              p.model.setCell(1, 2, QStringLiteral("kort"));
              p.lists[1][2] = QStringLiteral("kort");
          },
          [](Pair &p) {
              p.model.setCell(1, 2, QString());
              p.lists[1][2] = QString();
          }}},
        {"add an entry, undo",
         {[](Pair &p) {
              p.model.appendEntry({QStringLiteral("7"), QStringLiteral("new")});
              p.lists.append({QStringLiteral("7"), QStringLiteral("new"), QString(), QString()});
          },
          [](Pair &p) {
              p.model.removeEntries({4});
              p.lists.removeLast();
          }}},
        {"insert an entry with too many cells",
         {[](Pair &p) {
             p.model.insertEntry(1, {QStringLiteral("9"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                     QStringLiteral("surplus")});
             p.lists.insert(1, {QStringLiteral("9"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
         }}},
        {"delete scattered entries, undo",
         {[](Pair &p) {
              p.removed = p.model.removeEntries({3, 0, 2});
              p.lists.removeAt(3);
              p.lists.removeAt(2);
              p.lists.removeAt(0);
          },
          [](Pair &p) {
              p.model.restoreEntries(p.removed);
              p.lists = Pair().lists;
          }}},
        {"delete every entry, undo",
         {[](Pair &p) {
              p.removed = p.model.removeEntries({0, 1, 2, 3});
              p.lists.clear();
          },
          [](Pair &p) {
              p.model.restoreEntries(p.removed);
              p.lists = Pair().lists;
          }}},
        {"add a language, undo",
         {[](Pair &p) {
              p.model.insertLanguage(2, QStringLiteral("German"), QStringLiteral("Neues Wort"));
              p.headers.insert(2, QStringLiteral("German"));
              for (QStringList &entry : p.lists)
                  entry.insert(2, QStringLiteral("Neues Wort"));
          },
          [](Pair &p) {
              p.model.removeLanguage(2);
              p.headers.removeAt(2);
              for (QStringList &entry : p.lists)
                  entry.removeAt(2);
          }}},
        {"delete a language, undo",
         {[](Pair &p) {
              p.language = p.model.removeLanguage(1);
              p.headers.removeAt(1);
              for (QStringList &entry : p.lists)
                  entry.removeAt(1);
          },
          [](Pair &p) {
              p.model.restoreLanguage(*p.language);
              const Pair original;
              p.headers = original.headers;
              p.lists = original.lists;
          }}},
        {"type words the file has to mend or cannot hold",
         {[](Pair &p) {
             const QStringList words{QStringLiteral("a<-WF->Next<-WF->b"), QStringLiteral("ends in <-WF->"),
                                     QStringLiteral("€ ĉ 😀 \u0081 ŝ")};
             for (int c = 0; c < words.size(); ++c) {
                 p.model.setCell(3, c + 1, words.at(c));
                 p.lists[3][c + 1] = words.at(c);
             }
         }}},
        {"sort by a language, descending",
         {[](Pair &p) {
             p.model.sort(2, Qt::DescendingOrder, QCollator());
             std::reverse(p.lists.begin(), p.lists.end()); // nl4 .. nl1
         }}},
        {"paste short entries at the end",
         {[](Pair &p) {
             p.model.appendEntries({{QStringLiteral("5"), QStringLiteral("x")}, {}});
             p.lists.append({QStringLiteral("5"), QStringLiteral("x"), QString(), QString()});
             p.lists.append({QString(), QString(), QString(), QString()});
         }}},
    };
    return list;
}

void compare(const Pair &p)
{
    QCOMPARE(p.model.headers(), p.headers);
    QCOMPARE(p.model.entries(), p.lists);
    for (int row = 0; row < p.lists.size(); ++row) {
        for (int column = 0; column < p.headers.size(); ++column)
            QCOMPARE(p.model.cell(row, column), p.lists.at(row).at(column));
    }
    QCOMPARE(serializeVcb(QStringLiteral("Ann"), p.model), serializeVcb(QStringLiteral("Ann"), p.headers, p.lists));
    QCOMPARE(DictionaryCells(p.model.cells()).rows(), p.lists);
    for (int limit : {1, 5})
        QCOMPARE(textsOutsideWindows1252(p.model.headers(), p.model.cells(), limit),
                 textsOutsideWindows1252(p.headers, p.lists, limit));
}

} // namespace

class DictionaryCellsTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editsGiveTheWordsOfPlainLists_data()
    {
        QTest::addColumn<int>("edit");
        for (int i = 0; i < edits().size(); ++i)
            QTest::newRow(edits().at(i).name) << i;
    }

    void editsGiveTheWordsOfPlainLists()
    {
        QFETCH(int, edit);
        Pair pair;
        for (const Step &step : edits().at(edit).steps) {
            step(pair);
            compare(pair);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Reading straight into cells cuts and decodes as reading into lists does.
    void readingIntoCellsMatchesReadingIntoLists_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("capacity");
        const QByteArray head = "[Wordfolio File]\r\n 2 \r\nAnn\r\n[Languages]\r\nPage\r\nA\r\nB\r\n[Data]\r\n";
        const QByteArray sep = "<-WF->Next<-WF->";
        const QByteArray two = "1" + sep + "x" + sep + "y" + sep + "2" + sep + sep + "\x80\x9f\xe9" + sep;
        QTest::newRow("two entries, an empty cell, high bytes") << head + two + "[EOF]\r\n" << 100;
        QTest::newRow("an incomplete last entry") << head + two + "3" + sep + "z" + sep + "[EOF]" << 100;
        QTest::newRow("bare line feeds") << QByteArray(head).replace("\r\n", "\n") + two << 100;
        QTest::newRow("a cut separator") << head + "1<-WF->Nex" + sep + "<-WF-><-WF->Next" + sep + sep << 100;
        QTest::newRow("more entries than the capacity") << head + two + two << 3;
        QTest::newRow("exactly the capacity") << head + two << 2;
        QTest::newRow("no room at all") << head + two << 0;
        QTest::newRow("no data line") << QByteArray("[Wordfolio File]\r\n 2 \r\nAnn\r\n[Languages]\r\nPage\r\n") << 100;
        QTest::newRow("two columns") << QByteArray("[Wordfolio File]\r\n2\r\n\r\n[L]\r\nP\r\nA\r\n[Data]\r\n") + two
                                     << 100;
        QTest::newRow("not a dictionary") << QByteArray("hello") << 100;
    }

    void readingIntoCellsMatchesReadingIntoLists()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, capacity);
        const VcbReadResult lists = parseVcb(bytes, capacity);
        const VcbReadResult cells = parseVcbIntoCells(bytes, capacity);
        QCOMPARE(cells.status, lists.status);
        QCOMPARE(cells.headers, lists.headers);
        QCOMPARE(cells.lastSavedBy, lists.lastSavedBy);
        QCOMPARE(cells.version, lists.version);
        QVERIFY(cells.entries.isEmpty());
        QCOMPARE(cells.cells.rows(), lists.entries);
        QCOMPARE(cells.cells.rowCount(), int(lists.entries.size()));
        QCOMPARE(cells.cells.usedCharacters(), cells.cells.bufferCharacters()); // no room left over
    }

    // Many thousands of edits of one cell, every one longer than the last few, must not grow the
    // buffer without bound; the other words stay as they were.
    void longEditingSessionStaysBounded()
    {
        Pair pair;
        const Pair original;
        QString text;
        for (int i = 0; i < 20000; ++i) {
            text = QString(1 + i % 300, QChar(u'a' + i % 26));
            pair.model.setCell(2, 1, text);
            const DictionaryCells &cells = pair.model.cells();
            QVERIFY2(cells.bufferCharacters() <= 2 * cells.usedCharacters() + 64 * 1024 + 300,
                     qPrintable(QString::number(cells.bufferCharacters())));
        }
        QVERIFY(pair.model.cells().memoryBytes() < 512 * 1024);
        pair.lists[2][1] = text;
        compare(pair);
    }

    // Random edits with long words, so the buffer is rewritten many times along the way.
    void randomSessionMatchesPlainLists()
    {
        Pair pair;
        std::mt19937 random(20);
        const auto pick = [&random](int n) { return int(random() % unsigned(std::max(n, 1))); };
        const auto word = [&] { return QString(pick(3) == 0 ? 0 : 1 + pick(3000), QChar(u'A' + pick(26))); };
        for (int i = 0; i < 3000; ++i) {
            const int rows = int(pair.lists.size());
            const int columns = int(pair.headers.size());
            switch (pick(6)) {
            case 0:
            case 1:
                if (rows > 0) {
                    const int row = pick(rows), column = pick(columns);
                    const QString text = word();
                    pair.model.setCell(row, column, text);
                    pair.lists[row][column] = text;
                }
                break;
            case 2: {
                QStringList entry;
                for (int c = 0; c < columns; ++c)
                    entry.append(word());
                const int row = pick(rows + 1);
                pair.model.insertEntry(row, entry);
                pair.lists.insert(row, entry);
                break;
            }
            case 3:
                if (rows > 0) {
                    const int row = pick(rows);
                    pair.model.removeEntries({row});
                    pair.lists.removeAt(row);
                }
                break;
            case 4:
                if (columns > DictionaryModel::MinColumns && pick(2) == 0) {
                    const int column = 1 + pick(columns - 1);
                    pair.model.removeLanguage(column);
                    pair.headers.removeAt(column);
                    for (QStringList &entry : pair.lists)
                        entry.removeAt(column);
                } else if (columns < DictionaryModel::MaxColumns) {
                    const int column = 1 + pick(columns);
                    const QString fill = word();
                    pair.model.insertLanguage(column, QStringLiteral("L"), fill);
                    pair.headers.insert(column, QStringLiteral("L"));
                    for (QStringList &entry : pair.lists)
                        entry.insert(column, fill);
                }
                break;
            case 5:
                if (rows > 1) {
                    const QList<int> all = [rows] {
                        QList<int> list;
                        for (int r = 0; r < rows; r += 2)
                            list.append(r);
                        return list;
                    }();
                    pair.model.restoreEntries(pair.model.removeEntries(all));
                }
                break;
            }
            if (i % 100 == 0) {
                compare(pair);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        compare(pair);
    }
};

WORDFOLIO_TEST(DictionaryCellsTests);
#include "DictionaryCellsTests.moc"
