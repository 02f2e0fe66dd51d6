// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "TestMain.h"

#include "platform/Settings.h"
#include "shell/RecentFilesList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Files named by one letter in a folder of their own; "sub/../x" and "link-x" reach the same file.
class Folder
{
public:
    Folder() { QDir(m_dir.path()).mkdir(QStringLiteral("sub")); }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString make(const QString &name) const
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
        return path(name);
    }

private:
    QTemporaryDir m_dir;
};

QString nameOf(const QString &path)
{
    return path.section(QLatin1Char('/'), -1);
}

} // namespace

class RecentFilesListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    // Each step opens (or saves) a file, or removes one behind the program's back ("-x"), and
    // is followed by the menu's rebuild, which cleans the list.
    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("outOfSight");

        auto list = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
        QTest::newRow("a b a") << list("a b a") << list("a b") << QString();
        QTest::newRow("six files") << list("a b c d e f") << list("f e d c b") << QStringLiteral("a");
        QTest::newRow("place 3 to the front") << list("a b c d e b") << list("b e d c a") << QString();
        QTest::newRow("place 4 to the front, sixth stays")
            << list("a b c d e f b") << list("b f e d c") << QStringLiteral("a");
        QTest::newRow("removed file") << list("a b c -b") << list("c a") << QString();
        QTest::newRow("dropped file comes back") << list("a b c d e f -d") << list("f e c b a") << QString();
        QTest::newRow("seventh pushes the sixth away")
            << list("a b c d e f g -d") << list("g f e c b") << QString();
        QTest::newRow("through ..") << list("a sub/../a") << list("a") << QString();
        QTest::newRow("through a link") << list("a link-a b link-a") << list("link-a b") << QString();
        QTest::newRow("case matters") << list("a A") << list("A a") << QString();
    }

    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QFETCH(QString, outOfSight);

        Folder folder;
        QVERIFY(QFile::link(folder.make(QStringLiteral("a")), folder.path(QStringLiteral("link-a"))));
        RecentFilesList recent;
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1Char('-'))) {
                QVERIFY(QFile::remove(folder.path(step.mid(1))));
            } else {
                if (!QFile::exists(folder.path(step)))
                    folder.make(step);
                recent.add(folder.path(step));
            }
            recent.clean(TestEnvironment::programFolder());
        }
        QStringList names;
        for (const QString &path : recent.shown())
            names.append(nameOf(path));
        QCOMPARE(names, shown);
        QCOMPARE(recent.count(), int(shown.size()));
        QCOMPARE(nameOf(recent.place(RecentFilesList::Shown)), outOfSight);
        // The place after the last shown one is what the settings receive last.
        QCOMPARE(nameOf(recent.place(recent.count())), outOfSight);
    }

    void storedListRoundTrips()
    {
        Folder folder;
        RecentFilesList recent;
        for (const char *name : {"a", "b", "c", "d", "e", "f"})
            recent.add(folder.make(QString::fromLatin1(name)));
        recent.save();
        QCOMPARE(Settings::RecentFile(0).text(), folder.path(QStringLiteral("f")));
        QCOMPARE(Settings::RecentFile(5).text(), folder.path(QStringLiteral("a")));

        RecentFilesList again;
        again.load();
        QCOMPARE(again.places(), recent.places());

        // A shorter list empties the key after its last file, and reading stops there.
        recent.setPlaces({folder.path(QStringLiteral("c")), folder.path(QStringLiteral("b"))});
        recent.save();
        QCOMPARE(Settings::RecentFile(2).text(), QString());
        QVERIFY(Settings::RecentFile(3).isStored()); // left as it was, never read
        again.load();
        QCOMPARE(again.count(), 2);
    }

    // A relative path (stored by an older version) is read as the file in the folder the
    // program starts in, and from then on kept absolute; "DemoFile" stays the stand-in.
    void storedRelativePathsBecomeAbsolute()
    {
        Folder folder;
        const QString words = folder.make(QStringLiteral("words.vcb"));
        Settings::RecentFile(0).write(QStringLiteral("words.vcb"));
        Settings::RecentFile(1).write(QStringLiteral("sub/../words.vcb"));
        Settings::RecentFile(2).write(QString::fromLatin1(RecentFilesList::DemoFile));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path(QString())));
        RecentFilesList recent;
        recent.load();
        recent.add(QStringLiteral("./words.vcb"));
        QDir::setCurrent(before);
        QCOMPARE(recent.places(), QStringList({words, words, QString::fromLatin1(RecentFilesList::DemoFile)}));
        recent.save();
        QCOMPARE(Settings::RecentFile(0).text(), words);
    }

    void demoFileStandsForTheSample()
    {
        const QString program = TestEnvironment::programFolder();
        RecentFilesList recent;
        recent.setPlaces({QStringLiteral("DemoFile")});
        recent.clean(program);
        QCOMPARE(recent.count(), 0); // no sample installed

        QDir(program).mkdir(QStringLiteral("My Dictionaries"));
        const QString sample = QDir(program).filePath(QStringLiteral("My Dictionaries/Getallen.vcb"));
        QFile file(sample);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        recent.setPlaces({QStringLiteral("DemoFile")});
        recent.clean(program);
        QCOMPARE(recent.shown(), QStringList{sample});
    }

    void captions_data()
    {
        QTest::addColumn<QString>("relative"); // below the test folder; empty: path is absolute
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("caption");

        QTest::newRow("25 characters whole") << QString() << QStringLiteral("/home/anna/words/fr_a.vcb") << 0
                                             << QStringLiteral("&1. /home/anna/words/fr_a.vcb");
        QTest::newRow("26 characters, missing file")
            << QString() << QStringLiteral("/home/anna/words/fr_ab.vcb") << 1 << QStringLiteral("&2. /home/.../");
        QTest::newRow("relative, short") << QString() << QStringLiteral("Getallen.vcb") << 4
                                         << QStringLiteral("&5. Getallen.vcb");
        QTest::newRow("ampersand") << QString() << QStringLiteral("/tmp/A&B.vcb") << 2
                                   << QStringLiteral("&3. /tmp/A&&B.vcb");
        QTest::newRow("long, existing file") << QStringLiteral("Getallen.vcb") << QString() << 0
                                             << QStringLiteral("&1. %1/.../Getallen.vcb");
    }

    void captions()
    {
        QFETCH(QString, relative);
        QFETCH(QString, path);
        QFETCH(int, place);
        QFETCH(QString, caption);

        if (!relative.isEmpty()) {
            QDir deep(TestEnvironment::rootPath());
            deep.mkpath(QStringLiteral("a folder deep enough/to be shortened"));
            path = deep.filePath(QStringLiteral("a folder deep enough/to be shortened/") + relative);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            caption = caption.arg(QLatin1Char('/') + path.section(QLatin1Char('/'), 1, 1));
        }
        QCOMPARE(RecentFilesList::menuCaption(place, path), caption);
    }
};

WORDFOLIO_TEST(RecentFilesListTest);
#include "RecentFilesListTest.moc"
