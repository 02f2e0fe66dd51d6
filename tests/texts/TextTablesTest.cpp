// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "texts/InterfaceLanguage.h"
#include "texts/TextTables.h"

#include <QTest>

#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

template<typename T>
struct Table {
    using Type = T;
    const char *name;
    int rows;
};

// Every table with the number of texts it must hold.
const auto allTables = std::make_tuple(
    Table<MessageTexts>{"MessageTexts", 34}, Table<MenuTexts>{"MenuTexts", 50},
    Table<ButtonTexts>{"ButtonTexts", 7}, Table<AboutTexts>{"AboutTexts", 3},
    Table<AssociateTexts>{"AssociateTexts", 3}, Table<DictionaryTexts>{"DictionaryTexts", 11},
    Table<InputTexts>{"InputTexts", 6}, Table<SymbolEditorTexts>{"SymbolEditorTexts", 5},
    Table<MainTexts>{"MainTexts", 31}, Table<OptionsTexts>{"OptionsTexts", 38},
    Table<PropertiesTexts>{"PropertiesTexts", 12}, Table<SearchTexts>{"SearchTexts", 3},
    Table<SelectFileTexts>{"SelectFileTexts", 6}, Table<SplashTexts>{"SplashTexts", 2},
    Table<TestTexts>{"TestTexts", 23}, Table<TestOptionsTexts>{"TestOptionsTexts", 22},
    Table<TestResultsTexts>{"TestResultsTexts", 15}, Table<TipTexts>{"TipTexts", 5},
    Table<ToolbarsTexts>{"ToolbarsTexts", 4}, Table<FilterTexts>{"FilterTexts", 3},
    Table<ExchangeTexts>{"ExchangeTexts", 59}, Table<MemoryTexts>{"MemoryTexts", 50});

template<typename F>
void forEachTable(F &&f)
{
    std::apply([&](const auto &...table) { (f(table), ...); }, allTables);
}

// The row numbers of the given language whose text is empty.
template<typename T>
QList<int> emptyRows(int language)
{
    QList<int> rows;
    for (int i = 0; i < T::RowCount; ++i) {
        if (T::row(language, i).isEmpty())
            rows.append(i);
    }
    return rows;
}

template<typename T>
bool isFilled()
{
    return emptyRows<T>(0).isEmpty() && emptyRows<T>(1).isEmpty();
}

template<typename T>
bool isEmpty()
{
    return emptyRows<T>(0).size() == T::RowCount && emptyRows<T>(1).size() == T::RowCount;
}

bool startupTable(const char *name)
{
    return qstrcmp(name, "ButtonTexts") == 0 || qstrcmp(name, "SplashTexts") == 0;
}

} // namespace

// Runs before anything in this executable loads the tables: what each loader fills.
class TextTableLoadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadersFillTheirOwnTables()
    {
        if (!MessageTexts::record(0).errorTitle.isEmpty() || !ButtonTexts::record(0).ok.isEmpty())
            QSKIP("the tables were loaded earlier in this process");

        forEachTable([](const auto &table) {
            using T = typename std::decay_t<decltype(table)>::Type;
            QVERIFY2(isEmpty<T>(), table.name);
        });

        LoadStartupTexts();
        forEachTable([](const auto &table) {
            using T = typename std::decay_t<decltype(table)>::Type;
            if (startupTable(table.name))
                QVERIFY2(isFilled<T>(), table.name);
            else
                QVERIFY2(isEmpty<T>(), table.name);
        });
        QVERIFY(!SplashTexts::record(1).lblNotice2.isEmpty());
        QVERIFY(AboutTexts::record(1).lblWarning.isEmpty());

        LoadInterfaceTexts();
        forEachTable([](const auto &table) {
            using T = typename std::decay_t<decltype(table)>::Type;
            QVERIFY2(isFilled<T>(), table.name);
        });
    }
};

class TextTablesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        LoadStartupTexts();
        LoadInterfaceTexts();
    }

    // Row i is the i-th field of the record, for every row, and the table has exactly the
    // expected number of rows.
    void rowsAreTheFieldsInOrder()
    {
        forEachTable([](const auto &table) {
            using T = typename std::decay_t<decltype(table)>::Type;
            QVERIFY2(T::RowCount == table.rows, table.name);
            QCOMPARE(int(T::fields().size()), T::RowCount);
            for (int language : {0, 1}) {
                const auto &record = T::record(language);
                const char *base = reinterpret_cast<const char *>(&record);
                for (int i = 0; i < T::RowCount; ++i) {
                    const QString &field = record.*(T::fields()[i]);
                    QVERIFY2(reinterpret_cast<const char *>(&field) - base
                                 == std::ptrdiff_t(i * sizeof(QString)),
                             qPrintable(u"%1 row %2"_s.arg(QLatin1String(table.name)).arg(i)));
                    QCOMPARE(&T::row(language, i), &field);
                }
            }
        });
    }

    // No text of the tables is empty or starts or ends with a blank; any found here is a slip.
    void everyTextFilledAndTrimmed()
    {
        forEachTable([](const auto &table) {
            using T = typename std::decay_t<decltype(table)>::Type;
            for (int language : {0, 1}) {
                for (int i = 0; i < T::RowCount; ++i) {
                    const QString &text = T::row(language, i);
                    const QString where = u"%1 record %2 row %3"_s.arg(QLatin1String(table.name)).arg(language).arg(i);
                    QVERIFY2(!text.isEmpty(), qPrintable(where));
                    QVERIFY2(text == text.trimmed(), qPrintable(where));
                }
            }
        });
    }

    void noticesInBothLanguages()
    {
        const QStringList english{AboutTexts::record(0).lblWarning, SplashTexts::record(0).lblNotice1,
                                  SplashTexts::record(0).lblNotice2};
        const QStringList dutch{AboutTexts::record(1).lblWarning, SplashTexts::record(1).lblNotice1,
                                SplashTexts::record(1).lblNotice2};
        for (qsizetype i = 0; i < english.size(); ++i) {
            QVERIFY(!english.at(i).isEmpty());
            QVERIFY(!dutch.at(i).isEmpty());
            QVERIFY(english.at(i) != dutch.at(i));
        }
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("repair message, English") << MessageTexts::row(0, 30)
            << u"Wordfolio detected an unexpected error. Wordfolio can try to fix the error. All your options and personal symbols will be replaced by the standard values. After this you have to restart Wordfolio.\r\n"
               u"Would you like to do that?\r\n"
               u"(If the problem is not solved after restart, you can try to reinstall the program.)"_s;
        QTest::newRow("repair message, Dutch") << MessageTexts::record(1).settingsRepair
            << u"Wordfolio heeft een fout gedetecteerd. Wordfolio kan proberen die fout te herstellen. Al je opties en persoonlijke symbolen zullen worden vervangen door de standaardwaarden. Daarna moet je Wordfolio opnieuw opstarten.\r\n"
               u"Wil je dit doen?\r\n"
               u"(Mocht dit geen effect hebben, kun je proberen de setup opnieuw uit te voeren.)"_s;
        QTest::newRow("association question, Dutch") << AssociateTexts::record(1).lblText
            << u"De extensie *.vcb is niet gekoppeld aan Wordfolio.\r\nWil je de extensie *.vcb aan Wordfolio koppelen?"_s;
        QTest::newRow("user name message as shown") << MessageTexts::record(0).enterUserName
                                                    << u"You have tot enter an username"_s;
        QTest::newRow("menu access key") << MenuTexts::row(0, 30) << u"&Arrange"_s;
        QTest::newRow("Dutch close has no access key") << MenuTexts::record(1).mnuCloseDictionary << u"Sluiten"_s;
        QTest::newRow("Dutch menu with ë") << MenuTexts::record(1).mnuCopy << u"&Kopi\u00EBren"_s;
        QTest::newRow("Dutch judgement with é") << TestResultsTexts::row(1, 9)
                                                << u"Beoordeling: Jij bent \u00E9cht dom...!"_s;
        QTest::newRow("saving, Dutch") << MainTexts::record(1).saving << u"Oplaan..."_s;
        QTest::newRow("control named field") << TestTexts::record(0).lblAked << u"Questions asked:"_s;
        QTest::newRow("button, Dutch") << ButtonTexts::row(1, 3) << u"&Annuleren"_s;
        QTest::newRow("error title, Dutch") << MessageTexts::record(1).errorTitle << u"Fout"_s;
        QTest::newRow("page heading, Dutch") << DictionaryTexts::record(1).pageHeader << u"Pag."_s;
        QTest::newRow("picture filter") << FilterTexts::record(0).pictures
                                        << u"Picture files (*.bmp, *.jpg, *.gif)|*.bmp;*.jpg;*.gif"_s;
        QTest::newRow("picture filter, Qt form, Dutch") << toQtFilter(FilterTexts::record(1).pictures)
                                                        << u"Plaatjes bestanden (*.bmp *.jpg *.gif)"_s;
        QTest::newRow("dictionary filter, Qt form") << toQtFilter(FilterTexts::row(0, 0))
                                                    << u"Wordfolio files (*.vcb)"_s;
    }

    void lookups()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void activeFollowsInterfaceLanguage()
    {
        setInterfaceLanguage(1);
        QCOMPARE(&MenuTexts::active(), &MenuTexts::record(1));
        QCOMPARE(MenuTexts::row(0), u"&Bestand"_s);
        QCOMPARE(ButtonTexts::active().cancel, u"&Annuleren"_s);

        setInterfaceLanguage(0);
        QCOMPARE(&MenuTexts::active(), &MenuTexts::record(0));
        QCOMPARE(MenuTexts::row(0), u"&File"_s);

        setInterfaceLanguage(7);
        QCOMPARE(MessageTexts::active().errorTitle, u"Error"_s);
    }

    void outOfRangeLookups()
    {
        QCOMPARE(&MessageTexts::record(7), &MessageTexts::record(0));
        QCOMPARE(&MessageTexts::record(-1), &MessageTexts::record(0));
        QCOMPARE(MessageTexts::row(7, 33), u"Error"_s);

        setInterfaceLanguage(1);
        for (int row : {-1, MessageTexts::RowCount, 99})
            QVERIFY(MessageTexts::row(row).isEmpty());
        QVERIFY(AboutTexts::row(1, AboutTexts::RowCount).isEmpty()); // the notice is not a row
        QVERIFY(SplashTexts::row(0, 2).isEmpty());
        QCOMPARE(&FilterTexts::row(1, 3), &MenuTexts::row(0, -5));
    }
};

WORDFOLIO_TEST(TextTableLoadingTest);
WORDFOLIO_TEST(TextTablesTest);

#include "TextTablesTest.moc"
