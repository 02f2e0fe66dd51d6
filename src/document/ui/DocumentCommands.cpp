// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/DocumentCommands.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/ui/DocumentHost.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/LongOperation.h"
#include "document/ui/WordBox.h"
#include "texts/TextTables.h"
#include "platform/ui/MessageBox.h"

#include <QFile>
#include <QPointer>

bool CheckDocumentLimit()
{
    App().mode = AppMode::DictionaryOpen;
    if (Documents().limitReached()) {
        MessageBox::show(MessageTexts::active().tooManyDictionaries, QString(), MessageBox::Icon::Exclamation);
        return true;
    }
    return false;
}

frmDictionary *NewDictionaryWindow(DocumentHost &host)
{
    // The window is made in one go; nothing needs painting before it shows.
    LongOperation busy(host, QString(), false, LongOperation::Show::Later);
    if (CheckDocumentLimit())
        return nullptr;
    const std::optional<DocumentSlots::Claim> claim = Documents().claim();
    if (!claim)
        return nullptr;
    host.EnableDocumentCommands(true);

    auto *window = new frmDictionary(host, claim->slot);
    window->setCaption(DictionaryTexts::active().caption + QString::number(claim->counter));
    host.addDictionaryWindow(window);
    window->SetActivation();
    return window;
}

void ReleaseDocumentSlot(DocumentHost &host, int slot)
{
    if (Documents().release(slot))
        host.EnableDocumentCommands(false);
}

void NewDictionaryCommand(DocumentHost &host)
{
    if (CheckDocumentLimit())
        return;
    frmDictionary *window = NewDictionaryWindow(host);
    if (!window)
        return;
    const DictionaryTextsRecord &texts = DictionaryTexts::active();
    window->model()->setColumns(
        DictionaryModel::makeColumns(texts.pageHeader, DictionaryModel::completedLanguages({}, texts.languageHeader)));
    window->Divide();
    // Typing starts with the first word, not the page.
    window->wordBox(1)->setFocus(Qt::OtherFocusReason);
}

void CloseDictionaryCommand(frmDictionary &window)
{
    window.close();
}

void DeleteDictionaryCommand(frmDictionary &window)
{
    DocumentSlot &slot = Documents().slot(window.slot());
    if (slot.path.isEmpty())
        return;
    const MessageBox::Answer answer =
        MessageBox::show(MessageTexts::active().deleteFile, MessageTexts::active().deleteTitle,
                         MessageBox::Icon::Stop, MessageBox::Buttons::YesNo);
    if (answer == MessageBox::Answer::Yes) {
        DocumentHost &host = window.host();
        const QString path = slot.path;
        slot.path.clear();
        // A changed dictionary is saved under a new name when the user wants it saved; the old
        // file then stays on disk.
        bool renamed = false;
        QPointer<frmDictionary> alive(&window);
        const QMetaObject::Connection asked =
            QObject::connect(&window, &frmDictionary::fileNameAsked, [&renamed] { renamed = true; });
        CloseDictionaryCommand(window); // the window may be gone from here on
        if (alive)
            QObject::disconnect(asked);
        QFile file(path);
        if (!renamed && file.open(QIODevice::ReadOnly)) {
            file.close();
            if (QFile::remove(path))
                host.ShowRecentFiles();
        }
    }
}
