// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/TestCommands.h"

#include "shell/ui/MemoryCommands.h"
#include "shell/ui/OptionsCommands.h"
#include "shell/ui/frmMain.h"
#include "selftest/TestSettings.h"
#include "selftest/ui/frmTest.h"
#include "memory/AnswerRecorder.h"
#include "memory/LearningMemory.h"
#include "memory/ui/MemoryMessages.h"
#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/ui/frmDictionary.h"
#include "texts/TextTables.h"
#include "desktop/ui/Help.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

#include <optional>

namespace TestCommands {

DictionaryTestHost::DictionaryTestHost(frmMain &main, frmDictionary &window)
    : m_main(main)
    , m_window(window)
{
}

DictionaryTestHost::~DictionaryTestHost() = default;

void DictionaryTestHost::questionAnswered(const QStringList &entry, bool right, bool helped, int answerMs,
                                          QWidget *window)
{
    const DictionaryModel &model = *m_window.model();
    QStringList languages = model.headers();
    if (!languages.isEmpty())
        languages.removeFirst(); // the page column
    if (!m_recorder) {
        const DocumentSlot &slot = Documents().slot(m_window.slot());
        m_recorder = std::make_unique<AnswerRecorder>(Memory(), slot.isFree() ? QString() : slot.path, languages,
                                                      model.entries());
    }
    const AnswerRecorder::Outcome outcome =
        m_recorder->record(Direction::fromSelection(languages, testSelection()), entry, right, helped, answerMs,
                           QDateTime::currentSecsSinceEpoch());
    for (const LearningMemory::Notice &notice : outcome.notices)
        MemoryMessages::tell(notice, MemoryMessages::Context::Test, window);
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

namespace {

// Learn asks its words in the order given, all of them, typed: the test choices of scope,
// order and answer mode are set so while its window is open, and come back afterwards. Case
// sensitivity stays as chosen.
class LearnSettings
{
public:
    LearnSettings()
        : m_kept(CurrentTestSettings())
    {
        TestSettings &settings = CurrentTestSettings();
        settings.scope = TestScope::AllEntries;
        settings.order = QuestionOrder::BeginToEnd;
        if (!settings.isTyped())
            settings.mode = AnswerMode::TypedIgnoringCase;
    }
    ~LearnSettings() { CurrentTestSettings() = m_kept; }
    LearnSettings(const LearnSettings &) = delete;
    LearnSettings &operator=(const LearnSettings &) = delete;

private:
    const TestSettings m_kept;
};

// The test window on entries of the dictionary (all of them, or those Learn asks).
void runTestWindow(frmMain &main, frmDictionary &window, const std::optional<QList<int>> &learn)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window.statusLabel()->setText(DictionaryTexts::active().testing);
    window.setBusy(true);

    const DictionaryModel &model = *window.model();
    QStringList languages = model.headers();
    const QString pageHeader = languages.isEmpty() ? QString() : languages.takeFirst();
    QList<QStringList> entries;
    if (learn) {
        entries.reserve(learn->size());
        for (int entry : *learn)
            entries.append(model.entry(entry));
    } else {
        entries = model.entries();
    }
    DictionaryTestHost host(main, window);
    QApplication::restoreOverrideCursor();
    {
        std::optional<LearnSettings> learnSettings;
        if (learn)
            learnSettings.emplace();
        frmTest test(host, languages, entries, pageHeader, &main);
        QObject::connect(&test, &frmTest::symbolsMenuRequested, &test,
                         [&main](const QPoint &at) { OptionsCommands::popUpSymbolsMenu(main, at); });
        if (learn)
            test.learnDueWords();
        test.exec();
    }
    if (App().mode == AppMode::Testing)
        App().mode = AppMode::DictionaryOpen;

    window.statusLabel()->setText(DictionaryTexts::active().lblStatus);
    window.setBusy(false);
    window.Divide();
    // The answers have moved the words on.
    MemoryCommands::scheduleDueCount(main);
}

} // namespace

void showTest(frmMain &main, frmDictionary &window)
{
    runTestWindow(main, window, std::nullopt);
}

void showLearn(frmMain &main, frmDictionary &window, const QList<int> &entries)
{
    runTestWindow(main, window, entries);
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
