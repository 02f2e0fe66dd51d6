#include "shell/ui/TestCommands.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/ui/frmDictionary.h"
#include "texts/TextTables.h"
#include "desktop/ui/Help.h"
#include "selftest/ui/frmTest.h"
#include "shell/ui/OptionsCommands.h"
#include "shell/ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

namespace TestCommands {

DictionaryTestHost::DictionaryTestHost(frmMain &main, frmDictionary &window)
    : m_main(main)
    , m_window(window)
{
}

TestSelection &DictionaryTestHost::testSelection()
{
    return Documents().slot(m_window.slot()).test;
}

bool DictionaryTestHost::isEntrySelected(int entry) const
{
    // The list keeps its selection while it is hidden.
    const QItemSelectionModel *selection = m_window.list()->selectionModel();
    return selection && selection->isRowSelected(entry, QModelIndex());
}

void DictionaryTestHost::setTestRunning(bool running)
{
    // The dictionary stays open around the test.
    App().mode = running ? AppMode::Testing : AppMode::DictionaryOpen;
}

QString DictionaryTestHost::soundGood() const
{
    return App().soundGood;
}

QString DictionaryTestHost::soundWrong() const
{
    return App().soundWrong;
}

void DictionaryTestHost::showHelpTopic(const QString &topic)
{
    ShowHelpTopic(topic);
}

QString DictionaryTestHost::userName() const
{
    return App().UserName;
}

QString DictionaryTestHost::chooseFileToSave(const QString &filter)
{
    // Like every file dialog of the frame, the chosen path is where the next one starts.
    const QString chosen = m_main.chooseFile(DocumentHost::FileChoice::Save, filter);
    if (!chosen.isEmpty())
        App().DefaultDir = chosen;
    return chosen;
}

bool DictionaryTestHost::isFileOpen(const QString &path) const
{
    // The same file under another spelling of its path counts too.
    const QFileInfo file(path);
    for (int i = 0; i < DocumentSlots::SlotCount; ++i) {
        const DocumentSlot &slot = Documents().slot(i);
        if (!slot.isFree() && !slot.path.isEmpty() && QFileInfo(slot.path) == file)
            return true;
    }
    return false;
}

void showTest(frmMain &main, frmDictionary &window)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window.statusLabel()->setText(DictionaryTexts::active().testing);
    window.setBusy(true);

    const DictionaryModel &model = *window.model();
    QStringList languages = model.headers();
    const QString pageHeader = languages.isEmpty() ? QString() : languages.takeFirst();
    DictionaryTestHost host(main, window);
    QApplication::restoreOverrideCursor();
    {
        frmTest test(host, languages, model.entries(), pageHeader, &main);
        QObject::connect(&test, &frmTest::symbolsMenuRequested, &test,
                         [&main](const QPoint &at) { OptionsCommands::popUpSymbolsMenu(main, at); });
        test.exec();
    }
    if (App().mode == AppMode::Testing)
        App().mode = AppMode::DictionaryOpen;

    window.statusLabel()->setText(DictionaryTexts::active().lblStatus);
    window.setBusy(false);
    window.Divide();
}

void connectTo(frmMain &main)
{
    frmMain *frame = &main;
    const auto open = [frame] {
        if (frmDictionary *window = frame->activeDictionary())
            showTest(*frame, *window);
    };
    main.onTriggered(MenuEntry::Test, open);
    main.onTriggered(ToolbarButton::Test, open);
}

} // namespace TestCommands
