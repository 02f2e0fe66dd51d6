#include "DocumentCommands.h"

#include "DictionaryModel.h"
#include "DocumentSlots.h"
#include "frmDictionary.h"
#include "language/TextTables.h"
#include "platform/MessageBox.h"
#include "shell/AppState.h"
#include "shell/LongOperation.h"
#include "shell/RecentFiles.h"
#include "shell/frmMain.h"

#include <QFile>
#include <QMdiArea>

bool CheckDocumentLimit()
{
    App().mode = AppMode::DictionaryOpen;
    if (Documents().limitReached()) {
        MessageBox::show(MessageTexts::active().tooManyDictionaries, QString(), MessageBox::Icon::Exclamation);
        return true;
    }
    return false;
}

frmDictionary *NewDictionaryWindow()
{
    frmMain *main = MainWindow();
    if (!main)
        return nullptr;
    LongOperation busy;
    if (CheckDocumentLimit())
        return nullptr;
    const std::optional<DocumentSlots::Claim> claim = Documents().claim();
    if (!claim)
        return nullptr;
    main->EnableDocumentCommands(true);

    auto *window = new frmDictionary(claim->slot);
    window->setWindowTitle(DictionaryTexts::active().caption + QString::number(claim->counter));
    main->mdiArea()->addSubWindow(window);
    window->showAsStored();
    main->mdiArea()->setActiveSubWindow(window);
    window->SetActivation();
    return window;
}

void ReleaseDocumentSlot(int slot)
{
    if (Documents().release(slot) && MainWindow())
        MainWindow()->EnableDocumentCommands(false);
}

frmDictionary *ActiveDictionaryWindow()
{
    return MainWindow() ? MainWindow()->activeDictionary() : nullptr;
}

void NewDictionaryCommand()
{
    if (CheckDocumentLimit())
        return;
    frmDictionary *window = NewDictionaryWindow();
    if (!window)
        return;
    const DictionaryTextsRecord &texts = DictionaryTexts::active();
    window->model()->setColumns(DictionaryModel::makeColumns(
        texts.pageHeader, {texts.languageHeader + QLatin1Char('1'), texts.languageHeader + QLatin1Char('2')}));
    window->Divide();
}

void CloseDictionaryCommand()
{
    if (frmDictionary *window = ActiveDictionaryWindow())
        window->close();
}

void DeleteDictionaryCommand()
{
    if (Documents().active().path.isEmpty())
        return;
    const MessageBox::Answer answer =
        MessageBox::show(MessageTexts::active().deleteFile, MessageTexts::active().deleteTitle,
                         MessageBox::Icon::Stop, MessageBox::Buttons::YesNo);
    if (answer == MessageBox::Answer::Yes) {
        App().PendingPath = Documents().active().path;
        Documents().active().path.clear();
        CloseDictionaryCommand();
        // The save of a changed dictionary asks for a new name and empties PendingPath; the old
        // file then stays on disk.
        const QString path = App().PendingPath;
        QFile file(path);
        if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
            file.close();
            if (QFile::remove(path))
                ShowRecentFiles();
        }
    }
    App().PendingPath.clear();
}
