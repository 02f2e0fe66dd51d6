// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "TestMain.h"

#include "platform/ProgramFolder.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Where the data files are for each shape of copy: beside the programs in a build's (or an
// unpacked) program folder, in <prefix>/share/wordfolio for Debian's installed layout.
class ProgramFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ProgramFolder::setOverride(TestEnvironment::programFolder()); }

    void dataFolderOfEachShape_data()
    {
        QTest::addColumn<QString>("programs");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("installed");
        QTest::newRow("build folder") << u"/home/anna/wordfolio/build/program"_s << u"/home/anna/wordfolio/build/program"_s << false;
        QTest::newRow("Debian package") << u"/usr/lib/wordfolio"_s << u"/usr/share/wordfolio"_s << true;
        QTest::newRow("a prefix with a blank") << u"/opt/word folio/lib/wordfolio"_s << u"/opt/word folio/share/wordfolio"_s << true;
        QTest::newRow("the root as prefix") << u"/lib/wordfolio"_s << u"/share/wordfolio"_s << true;
        QTest::newRow("a folder only named alike") << u"/home/anna/lib/wordfolio2"_s << u"/home/anna/lib/wordfolio2"_s << false;
    }

    void dataFolderOfEachShape()
    {
        QFETCH(QString, programs);
        QFETCH(QString, data);
        QFETCH(bool, installed);
        ProgramFolder::setOverride(programs);
        QCOMPARE(ProgramFolder::dataPath(), data);
        QCOMPARE(ProgramFolder::dataFilePath(u"Help1"_s), data + u"/Help1"_s);
        QCOMPARE(ProgramFolder::filePath(u"Tour/Tour"_s), programs + u"/Tour/Tour"_s);
        QCOMPARE(ProgramFolder::isInstalled(), installed);
    }
};

WORDFOLIO_TEST(ProgramFolderTest);
#include "ProgramFolderTest.moc"
