// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "FileSizeLimit.h"
#include "FileWrites.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "texts/InterfaceLanguage.h"
#include "texts/TextTables.h"
#include "platform/Settings.h"
#include "platform/SettingsStore.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/PictureLayout.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/frmPicture.h"
#include "shell/ui/frmToolbars.h"
#include "symbols/SymbolTable.h"
#include "symbols/ui/frmSymbols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using Dialogs::child;
using Dialogs::shownTexts;

namespace {

QByteArray configBytes()
{
    SettingsStore::flush();
    QFile file(TestEnvironment::configFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeImage(const QString &name, QSize size)
{
    const QString path = QDir(TestEnvironment::rootPath()).filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void useDefaultsAndName()
{
    LoadSymbols();
    App().UserName = QStringLiteral("teacher");
    CurrentSymbolLanguage() = QStringLiteral("Algemeen");
}

} // namespace

class OptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void everyTabRoundTripsThroughOk()
    {
        useDefaultsAndName();
        const QString picture = writeImage("bg.png", QSize(20, 10));
        const QString good = Program::writeFile("good.wav", "RIFF");
        {
            frmOptions options;
            QCOMPARE(child<QTabWidget>(&options, "Tab1")->currentIndex(), 0);
            QVERIFY(child<QCheckBox>(&options, "chkShowGrid")->isChecked());
            QVERIFY(!child<QLineEdit>(&options, "txtPicturePath")->isEnabled());
            QCOMPARE(child<QLineEdit>(&options, "txtName")->text(), QStringLiteral("teacher"));
            QCOMPARE(child<QTreeWidget>(&options, "lstSymbols")->topLevelItemCount(), 13);

            child<QCheckBox>(&options, "chkShowGrid")->setChecked(false);
            child<QCheckBox>(&options, "chkShowTips")->setChecked(false);
            child<QCheckBox>(&options, "chkShowStatusbar")->setChecked(false);
            FileDialog::queueFileName(picture);
            child<QPushButton>(&options, "cmdBrowsePicture")->click();
            QVERIFY(child<QCheckBox>(&options, "chkPicture")->isChecked());
            child<QCheckBox>(&options, "chkStretch")->setChecked(true);
            child<QRadioButton>(&options, "optDutch")->setChecked(true);
            child<QLineEdit>(&options, "txtName")->setText(QStringLiteral("leerling"));
            FileDialog::queueFileName(good);
            child<QPushButton>(&options, "cmdBrowseGood")->click();
            QVERIFY(child<QPushButton>(&options, "cmdPlayGood")->isEnabled());
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSize(12);
            font.setBold(true);
            FontDialog::queueFont(font);
            child<QPushButton>(&options, "cmdFont")->click();
            delete child<QTreeWidget>(&options, "lstSymbols")->topLevelItem(0);

            QSignalSpy applied(&options, &frmOptions::applied);
            options.accept();
            QCOMPARE(applied.count(), 1);
            QVERIFY(MessageBox::shown().isEmpty());
        }
        QCOMPARE(Settings::ShowGrid.text(), QStringLiteral("0"));
        QCOMPARE(Settings::ShowTips.text(), QStringLiteral("0"));
        QCOMPARE(Settings::ShowStatusbar.text(), QStringLiteral("0"));
        QCOMPARE(Settings::PicturePath.text(), picture);
        QCOMPARE(Settings::Stretch.text(), QStringLiteral("1"));
        QCOMPARE(Settings::APL.text(), QStringLiteral("1"));
        QCOMPARE(Settings::UserName.text(), QStringLiteral("leerling"));
        QCOMPARE(Settings::SoundGood.text(), good);
        QCOMPARE(Settings::SoundWrong.text(), QString());
        QCOMPARE(Settings::FontName.text(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(Settings::FontSize.text(), QStringLiteral("12"));
        QCOMPARE(Settings::FontBold.text(), QStringLiteral("True"));
        QCOMPARE(APL(), qint16(1));
        QVERIFY(App().stretch);
        QCOMPARE(Symbols().count, qint16(12));
        QCOMPARE(Symbols().rows[0].text, QStringLiteral("ë"));
        QCOMPARE(CurrentSymbolLanguage(), QStringLiteral("Algemeen"));

        // Opened again, the dialog shows what was stored, now in Dutch.
        frmOptions again(nullptr, frmOptions::SymbolsTab);
        QCOMPARE(again.windowTitle(), QStringLiteral("Opties"));
        QCOMPARE(child<QTabWidget>(&again, "Tab1")->currentIndex(), 5);
        QVERIFY(!child<QCheckBox>(&again, "chkShowGrid")->isChecked());
        QVERIFY(child<QCheckBox>(&again, "chkStretch")->isChecked());
        QCOMPARE(child<QLineEdit>(&again, "txtPicturePath")->text(), picture);
        QVERIFY(child<QRadioButton>(&again, "optDutch")->isChecked());
        QCOMPARE(child<QLineEdit>(&again, "txtGood")->text(), good);
        QVERIFY(!child<QLineEdit>(&again, "txtWrong")->isEnabled());
        QCOMPARE(child<QLabel>(&again, "lblFont")->font().pointSize(), 12);
        QVERIFY(child<QLabel>(&again, "lblFont")->font().bold());
        QCOMPARE(child<QTreeWidget>(&again, "lstSymbols")->topLevelItemCount(), 12);
    }

    void cancelAndEscapeWriteNothing()
    {
        useDefaultsAndName();
        Settings::ShowGrid.writeFlag(true);
        const QByteArray before = configBytes();
        frmOptions options;
        child<QCheckBox>(&options, "chkShowGrid")->setChecked(false);
        child<QRadioButton>(&options, "optDutch")->setChecked(true);
        child<QLineEdit>(&options, "txtName")->clear();
        delete child<QTreeWidget>(&options, "lstSymbols")->topLevelItem(0);
        FontDialog::queueFont(std::nullopt); // a cancelled font dialog keeps the sample's font
        const QFont sample = child<QLabel>(&options, "lblFont")->font();
        child<QPushButton>(&options, "cmdFont")->click();
        QCOMPARE(child<QLabel>(&options, "lblFont")->font(), sample);
        FileDialog::queueFileName(QString()); // a cancelled file dialog keeps the box
        child<QPushButton>(&options, "cmdBrowseWrong")->click();
        QVERIFY(child<QLineEdit>(&options, "txtWrong")->text().isEmpty());

        Dialogs::whenModal([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QCOMPARE(options.exec(), int(QDialog::Rejected));
        QCOMPARE(configBytes(), before);
        QCOMPARE(APL(), qint16(0));
        QCOMPARE(Symbols().count, qint16(13));
        QCOMPARE(App().UserName, QStringLiteral("teacher"));
    }

    void okRefusals()
    {
        useDefaultsAndName();
        frmOptions options;
        // An empty name after choosing Dutch: the Dutch message, the user tab, still open.
        child<QRadioButton>(&options, "optDutch")->setChecked(true);
        child<QLineEdit>(&options, "txtName")->clear();
        options.show();
        options.accept();
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Je moet een gebruikersnaam invullen")});
        QCOMPARE(child<QTabWidget>(&options, "Tab1")->currentIndex(), int(frmOptions::UserTab));
        QVERIFY(options.isVisible());
        QCOMPARE(APL(), qint16(0));

        // A sound that does not exist: a message on the sounds tab instead of a broken path.
        MessageBox::clearShown();
        child<QLineEdit>(&options, "txtName")->setText(QStringLiteral("teacher"));
        child<QRadioButton>(&options, "optEnglish")->setChecked(true);
        child<QCheckBox>(&options, "chkWrong")->setChecked(true);
        child<QLineEdit>(&options, "txtWrong")->setText(QStringLiteral("/nowhere/wrong.wav"));
        options.accept();
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("The sound file cannot be found. Check the path.")});
        QCOMPARE(child<QTabWidget>(&options, "Tab1")->currentIndex(), int(frmOptions::SoundsTab));
        QVERIFY(options.isVisible());
        QVERIFY(!Settings::SoundWrong.isStored());

        // An unchecked picture stores an empty path although the box still shows it.
        MessageBox::clearShown();
        child<QCheckBox>(&options, "chkWrong")->setChecked(false);
        child<QCheckBox>(&options, "chkPicture")->setChecked(true);
        child<QLineEdit>(&options, "txtPicturePath")->setText(QStringLiteral("/some/picture.png"));
        child<QCheckBox>(&options, "chkPicture")->setChecked(false);
        options.accept();
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(!options.isVisible());
        QVERIFY(Settings::PicturePath.isStored());
        QCOMPARE(Settings::PicturePath.text(), QString());
        QCOMPARE(Settings::SoundWrong.text(), QString());
    }

    // OK writes every option in one replace of the settings file. When that fails (a full disk)
    // the user is told in the language just chosen, the old file stays whole and the options
    // still apply to this run.
    void okWritesOnceAndTellsWhenItCannot_data()
    {
        QTest::addColumn<bool>("dutch");
        QTest::addColumn<QString>("message"); // %1 the settings file
        QTest::newRow("English") << false << QStringLiteral("The settings could not be saved in %1: File too large");
        QTest::newRow("Dutch") << true << QStringLiteral("De instellingen konden niet worden opgeslagen in %1: File too large");
    }

    void okWritesOnceAndTellsWhenItCannot()
    {
        QFETCH(bool, dutch);
        QFETCH(QString, message);
        useDefaultsAndName();
        FileWrites writes(TestEnvironment::configFilePath());
        {
            frmOptions options;
            child<QCheckBox>(&options, "chkShowGrid")->setChecked(false);
            options.accept();
        }
        QCOMPARE(writes.count(), 1);
        QVERIFY(MessageBox::shown().isEmpty());

        const QByteArray before = Program::readFile(TestEnvironment::configFilePath());
        {
            frmOptions options;
            child<QRadioButton>(&options, dutch ? "optDutch" : "optEnglish")->setChecked(true);
            child<QLineEdit>(&options, "txtName")->setText(QStringLiteral("Bram"));
            const FileSizeLimit full(16);
            QVERIFY(full.isActive());
            options.accept();
            QVERIFY(!options.isVisible());
        }
        QCOMPARE(shownTexts(), QStringList{message.arg(TestEnvironment::configFilePath())});
        QCOMPARE(MessageBox::shown().first().title, dutch ? QStringLiteral("Fout") : QStringLiteral("Error"));
        QCOMPARE(Program::readFile(TestEnvironment::configFilePath()), before);
        QCOMPARE(App().UserName, QStringLiteral("Bram"));
        QCOMPARE(APL(), qint16(dutch ? 1 : 0));
        setInterfaceLanguage(0);
    }

    // A stored flag that is no number offers the repair of the settings; No keeps them.
    void unreadableSettingOffersRepair()
    {
        useDefaultsAndName();
        Settings::ShowTips.write(QStringLiteral("many"));
        MessageBox::queueAnswer(MessageBox::Answer::No);
        frmOptions options;
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, MessageTexts::active().settingsRepair);
        QCOMPARE(Settings::ShowTips.text(), QStringLiteral("many"));
    }

    void symbolList()
    {
        useDefaultsAndName();
        frmOptions options(nullptr, frmOptions::SymbolsTab);
        auto *list = child<QTreeWidget>(&options, "lstSymbols");
        QCOMPARE(list->headerItem()->text(2), QStringLiteral("Shortcut (Ctrl + ...)"));

        // Adding through the editor appends a row; editing replaces the selected one.
        Dialogs::whenModal([](QWidget *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New Symbol"));
            child<QComboBox>(dialog, "cmbLanguage")->setEditText(QStringLiteral("Spaans"));
            child<QLineEdit>(dialog, "txtSymbol")->setText(QStringLiteral("ñ"));
            QTest::keyClicks(child<QLineEdit>(dialog, "txtShortcut"), "n");
            child<QPushButton>(dialog, "cmdOk")->click();
        });
        child<QPushButton>(&options, "cmdAddSymbol")->click();
        QCOMPARE(list->topLevelItemCount(), 14);
        QCOMPARE(options.listedSymbols().last(), (Symbol{"Spaans", "ñ", "n"}));

        list->setCurrentItem(list->topLevelItem(4));
        Dialogs::whenModal([](QWidget *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Symbol"));
            QCOMPARE(child<QLineEdit>(dialog, "txtSymbol")->text(), QStringLiteral("ß"));
            child<QComboBox>(dialog, "cmbLanguage")->setEditText(QStringLiteral("Nieuw"));
            child<QPushButton>(dialog, "cmdOk")->click();
        });
        child<QPushButton>(&options, "cmdEditSymbol")->click();
        QCOMPARE(options.listedSymbols().at(4), (Symbol{"Nieuw", "ß", "s"}));
        QCOMPARE(list->topLevelItemCount(), 14);

        // Cancel in the editor changes nothing.
        Dialogs::whenModal([](QWidget *dialog) { child<QPushButton>(dialog, "cmdCancel")->click(); });
        child<QPushButton>(&options, "cmdEditSymbol")->click();
        QCOMPARE(options.listedSymbols().at(4), (Symbol{"Nieuw", "ß", "s"}));

        // Removing takes the selected row at once.
        child<QPushButton>(&options, "cmdRemoveSymbol")->click();
        QCOMPARE(list->topLevelItemCount(), 13);

        // 99 rows: adding refuses; one fewer allows it again.
        while (list->topLevelItemCount() < 99)
            new QTreeWidgetItem(list, {QStringLiteral("Veel"), QStringLiteral("x"), QStringLiteral("x")});
        child<QPushButton>(&options, "cmdAddSymbol")->click();
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("You can't add more symbols.")});
        QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::Exclamation);
        list->setCurrentItem(list->topLevelItem(98));
        child<QPushButton>(&options, "cmdRemoveSymbol")->click();
        Dialogs::whenModal([](QWidget *dialog) { child<QPushButton>(dialog, "cmdCancel")->click(); });
        child<QPushButton>(&options, "cmdAddSymbol")->click();
        QCOMPARE(MessageBox::shown().size(), 1);
    }

    void toolbarsDialog()
    {
        QMainWindow window;
        QToolBar *bars[2] = {window.addToolBar(QStringLiteral("main")), window.addToolBar(QStringLiteral("edit"))};
        window.show();
        {
            // Cancel after changing the checks changes nothing.
            frmToolbars dialog(bars[0], bars[1]);
            auto *list = child<QListWidget>(&dialog, "lstToolbars");
            QCOMPARE(list->item(0)->text(), QStringLiteral("Main toolbar"));
            QCOMPARE(list->currentRow(), 0);
            list->item(0)->setCheckState(Qt::Unchecked);
            dialog.reject();
            QVERIFY(!Settings::ShowToolbar0.isStored());
            QVERIFY(bars[0]->isVisible());
        }
        frmToolbars dialog(bars[0], bars[1]);
        auto *list = child<QListWidget>(&dialog, "lstToolbars");
        list->item(0)->setCheckState(Qt::Unchecked);
        list->item(1)->setCheckState(Qt::Unchecked);
        dialog.accept();
        QCOMPARE(Settings::ShowToolbar0.text(), QStringLiteral("False"));
        QCOMPARE(Settings::ShowToolbar1.text(), QStringLiteral("False"));
        QVERIFY(!bars[0]->isVisible() && !bars[1]->isVisible());

        setInterfaceLanguage(1);
        frmToolbars dutch(nullptr, nullptr);
        QCOMPARE(child<QListWidget>(&dutch, "lstToolbars")->item(1)->text(), QStringLiteral("Bewerk toolbar"));
        QCOMPARE(child<QListWidget>(&dutch, "lstToolbars")->item(1)->checkState(), Qt::Unchecked);
    }

    void pictureGeometry_data()
    {
        QTest::addColumn<QSize>("workspace");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("centred") << QSize(600, 400) << QSize(200, 100) << false << QRect(200, 150, 200, 100);
        QTest::newRow("larger than the workspace, cut equally")
            << QSize(600, 400) << QSize(1000, 800) << false << QRect(-200, -200, 1000, 800);
        QTest::newRow("stretched") << QSize(600, 400) << QSize(200, 100) << true << QRect(0, 0, 600, 400);
    }

    void pictureGeometry()
    {
        QFETCH(QSize, workspace);
        QFETCH(QSize, picture);
        QFETCH(bool, stretch);
        QFETCH(QRect, expected);
        QCOMPARE(pictureRect(workspace, picture, stretch), expected);
    }

    void backgroundPictureFollowsTheWorkspace()
    {
        QMainWindow window;
        auto *area = new QMdiArea(&window);
        window.setCentralWidget(area);
        window.resize(640, 480);
        window.show();
        App().mode = AppMode::Idle;
        frmPicture picture(area);

        App().picturePath = writeImage("small.png", QSize(200, 100));
        picture.SetPicture();
        QVERIFY(picture.hasPicture());
        const QSize workspace = area->viewport()->size();
        QCOMPARE(picture.pictureGeometry(), pictureRect(workspace, QSize(200, 100), false));
        QCOMPARE(area->background().textureImage().size(), workspace);

        // Resizing re-centres at once.
        window.resize(700, 520);
        QCOMPARE(picture.pictureGeometry(), pictureRect(area->viewport()->size(), QSize(200, 100), false));
        QVERIFY(area->viewport()->size() != workspace);

        App().stretch = true;
        picture.SetPicture();
        QCOMPARE(picture.pictureGeometry(), QRect(QPoint(0, 0), area->viewport()->size()));

        // No picture: nothing drawn, no message.
        App().picturePath.clear();
        picture.SetPicture();
        QVERIFY(!picture.hasPicture());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // A very large picture at its own size is shown (only the middle a screen can show is
    // kept), not taken for a missing one.
    void largePictureAtItsOwnSize()
    {
        QMainWindow window;
        auto *area = new QMdiArea(&window);
        window.setCentralWidget(area);
        window.resize(640, 480);
        window.show();
        App().mode = AppMode::Idle;
        App().stretch = false;
        frmPicture picture(area);
        QImage large(8000, 8000, QImage::Format_ARGB32);
        large.fill(QColor(20, 120, 200, 255));
        const QString path = QDir(TestEnvironment::rootPath()).filePath(QStringLiteral("large.png"));
        QVERIFY(large.save(path, "PNG", 0));
        large = QImage();
        App().picturePath = path;
        Settings::PicturePath.write(path);
        picture.SetPicture();
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(picture.hasPicture());
        QCOMPARE(picture.pictureGeometry(), pictureRect(area->viewport()->size(), QSize(8000, 8000), false));
        QCOMPARE(area->background().textureImage().pixelColor(10, 10), QColor(20, 120, 200));
        QCOMPARE(Settings::PicturePath.text(), path);
    }

    // A picture that cannot be shown gives the message; the setting goes only for a file that
    // is not there, never for one that exists.
    void brokenPictureGivesTheMessage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("kept");
        QTest::newRow("missing") << QStringLiteral("/nowhere/picture.bmp") << false;
        QTest::newRow("not a picture") << Program::writeFile("broken.png", "\x89PNG\r\n\x1a\nnot really") << true;
    }

    void brokenPictureGivesTheMessage()
    {
        QFETCH(QString, path);
        QFETCH(bool, kept);
        QMainWindow window;
        auto *area = new QMdiArea(&window);
        window.setCentralWidget(area);
        frmPicture picture(area);
        App().picturePath = path;
        Settings::PicturePath.write(path);
        picture.SetPicture();
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("The background picture cannot be found. Check the path.")});
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Error"));
        QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::Information);
        QCOMPARE(App().picturePath, kept ? path : QString());
        QCOMPARE(Settings::PicturePath.text(), kept ? path : QString());
        QVERIFY(!picture.hasPicture());
    }
};

WORDFOLIO_TEST(OptionsTest);
#include "OptionsTest.moc"
