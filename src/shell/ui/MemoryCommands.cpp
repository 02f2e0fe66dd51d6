// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/MemoryCommands.h"

#include "shell/ui/TestCommands.h"
#include "shell/ui/frmMain.h"
#include "memory/DueList.h"
#include "memory/LearningMemory.h"
#include "memory/LocalDays.h"
#include "memory/ui/MemoryMessages.h"
#include "memory/ui/frmStatistics.h"
#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/ui/frmDictionary.h"
#include "texts/FilterTexts.h"
#include "texts/TextTables.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace MemoryCommands {

namespace {

using Context = MemoryMessages::Context;

// A dictionary window as the learning memory sees it.
struct DictionaryView {
    QString path; // empty for a dictionary without a file
    QString name; // the file name, or the window's title without one
    QStringList languages;
    QList<QStringList> entries;
    Direction direction;
};

DictionaryView viewOf(const frmDictionary &window)
{
    DictionaryView view;
    const DocumentSlot &slot = Documents().slot(window.slot());
    if (!slot.isFree())
        view.path = slot.path;
    view.name = view.path.isEmpty() ? window.windowTitle() : QFileInfo(view.path).fileName();
    QStringList headers = window.model()->headers();
    if (!headers.isEmpty())
        headers.removeFirst(); // the page column
    view.languages = headers;
    view.entries = window.model()->entries();
    view.direction = Direction::fromSelection(view.languages, slot.test);
    return view;
}

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

void inform(const QString &text, QWidget *parent)
{
    MessageBox::show(text, QString(), MessageBox::Icon::Information, MessageBox::Buttons::Ok, parent);
}

// Opens the history for a command the learner chose; when it cannot be opened the learner is
// told why (every time: the command does not run) and false comes back.
bool openFor(Context context, QWidget *parent)
{
    LearningMemory &memory = Memory();
    const bool opened = memory.open(LearningMemory::Attempt::Again);
    if (const std::optional<LearningMemory::Notice> recovered = memory.takeRecoveredNotice())
        MemoryMessages::tell(*recovered, context, parent);
    if (!opened) {
        const ReviewHistory::OpenResult &result = memory.lastOpen();
        memory.noticeFor(result); // told now; a test need not tell it again
        MemoryMessages::tell(memory.unavailable(result.status, result.reason), context, parent);
    }
    return opened;
}

// The dictionary's id in the open history, found or newly recorded; 0 after telling why not.
qint64 dictionaryId(const DictionaryView &view, Context context, QWidget *parent)
{
    LearningMemory &memory = Memory();
    const ReviewHistory::DictionaryResult found =
        memory.history().dictionary(view.path, view.languages, view.entries, now());
    if (found.ok)
        return found.id;
    memory.noticeFor(found);
    MemoryMessages::tell(memory.unavailable(found.status, found.reason), context, parent);
    return 0;
}

QTimer *dueCountTimer(frmMain &main)
{
    return main.findChild<QTimer *>(QStringLiteral("dueCountTimer"), Qt::FindDirectChildrenOnly);
}

// A dictionary's words, its columns or its order change: the count follows.
void watch(frmMain &main, frmDictionary &window)
{
    DictionaryModel *model = window.model();
    if (model->property("dueCountWatched").toBool())
        return;
    model->setProperty("dueCountWatched", true);
    frmMain *frame = &main;
    const auto later = [frame] { scheduleDueCount(*frame); };
    QObject::connect(model, &QAbstractItemModel::modelReset, frame, later);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, frame, later);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, frame, later);
    QObject::connect(model, &QAbstractItemModel::dataChanged, frame, later);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, frame, later);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, frame, later);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, frame, later);
}

} // namespace

void connectTo(frmMain &main)
{
    frmMain *frame = &main;
    const auto learnActive = [frame] {
        if (frmDictionary *window = frame->activeDictionary())
            learn(*frame, *window);
    };
    main.onTriggered(MenuEntry::Learn, learnActive);
    main.onTriggered(ToolbarButton::Learn, learnActive);
    main.onTriggered(MenuEntry::Statistics, [frame] { showStatistics(*frame, frame->activeDictionary()); });
    main.onTriggered(MenuEntry::ExportHistory, [frame] { exportHistory(*frame); });
    main.onTriggered(MenuEntry::ForgetHistory, [frame] {
        if (frmDictionary *window = frame->activeDictionary())
            forgetHistory(*frame, *window);
    });

    auto *timer = new QTimer(&main);
    timer->setObjectName(QStringLiteral("dueCountTimer"));
    timer->setSingleShot(true);
    timer->setInterval(DueCountDelayMs);
    QObject::connect(timer, &QTimer::timeout, frame, [frame] { updateDueCount(*frame); });

    QObject::connect(main.mdiArea(), &QMdiArea::subWindowActivated, frame, [frame](QMdiSubWindow *sub) {
        if (auto *window = qobject_cast<frmDictionary *>(sub))
            watch(*frame, *window);
        scheduleDueCount(*frame);
    });
    // A first save gives the dictionary its file, Save as another one.
    const auto later = [frame] { scheduleDueCount(*frame); };
    main.onTriggered(MenuEntry::SaveDictionary, later);
    main.onTriggered(MenuEntry::SaveDictionaryAs, later);
    main.onTriggered(ToolbarButton::Save, later);

    // What is due today changes with the day: a look every minute notices a new one.
    auto *day = new QTimer(&main);
    day->setObjectName(QStringLiteral("dueDayTimer"));
    day->setInterval(60 * 1000);
    QObject::connect(day, &QTimer::timeout, frame, [frame, day] {
        const QDate today = LocalDays::dateAt(now());
        if (day->property("counted").toDate() != today) {
            day->setProperty("counted", today);
            scheduleDueCount(*frame);
        }
    });
    day->setProperty("counted", QDate::currentDate());
    day->start();
}

void scheduleDueCount(frmMain &main)
{
    if (QTimer *timer = dueCountTimer(main))
        timer->start();
}

void updateDueCount(frmMain &main)
{
    if (QTimer *timer = dueCountTimer(main))
        timer->stop();
    frmDictionary *window = main.activeDictionary();
    if (!window) {
        main.setDueText(QString());
        return;
    }
    const DictionaryView view = viewOf(*window);
    LearningMemory &memory = Memory();
    // A look-up the learner did not ask for: a history that cannot be opened is not tried again
    // here, and the learner hears of it when a test, Learn or the statistics need it.
    if (view.path.isEmpty() || !view.direction.isValid() || !memory.open(LearningMemory::Attempt::IfNeverTried)) {
        main.setDueText(QString());
        return;
    }
    if (const std::optional<LearningMemory::Notice> recovered = memory.takeRecoveredNotice())
        MemoryMessages::tell(*recovered, Context::Quiet, &main);
    const qint64 at = now();
    const ReviewHistory::DictionaryResult found = memory.history().dictionary(view.path, view.languages, view.entries,
                                                                              at);
    if (!found.ok) {
        main.setDueText(QString());
        return;
    }
    const QList<DueList::Item> due = DueList::forToday(memory.history(), found.id, view.languages, view.entries,
                                                        view.direction, at, memory.settings().newPerDay);
    main.setDueText(MemoryTexts::active().dueToday.arg(due.size()));
}

void learn(frmMain &main, frmDictionary &window)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    const DictionaryView view = viewOf(window);
    if (view.path.isEmpty()) {
        inform(texts.saveFirst, &main);
        return;
    }
    if (!view.direction.isValid() || !EntryKeyMaker(view.languages, view.direction).isComplete()) {
        inform(texts.chooseLanguages, &main);
        return;
    }
    if (!openFor(Context::Learn, &main))
        return;
    const qint64 id = dictionaryId(view, Context::Learn, &main);
    if (id == 0)
        return;
    QList<int> entries;
    {
        const WaitCursor busy;
        LearningMemory &memory = Memory();
        for (const DueList::Item &item : DueList::forToday(memory.history(), id, view.languages, view.entries,
                                                           view.direction, now(), memory.settings().newPerDay))
            entries.append(item.entry);
    }
    if (entries.isEmpty()) {
        inform(texts.nothingDue, &main);
        updateDueCount(main);
        return;
    }
    TestCommands::showLearn(main, window, entries);
}

void showStatistics(frmMain &main, frmDictionary *window)
{
    if (!openFor(Context::Statistics, &main))
        return;
    WaitCursor busy;
    frmStatistics::Dictionary dictionary;
    if (window) {
        const DictionaryView view = viewOf(*window);
        dictionary.name = view.name;
        dictionary.languages = view.languages;
        dictionary.entries = view.entries;
        dictionary.direction = view.direction;
        if (!view.path.isEmpty()) {
            // The statistics of every dictionary can be shown without this one.
            const ReviewHistory::DictionaryResult found =
                Memory().history().dictionary(view.path, view.languages, view.entries, now());
            if (found.ok) {
                dictionary.id = found.id;
            } else if (const std::optional<LearningMemory::Notice> notice = Memory().noticeFor(found)) {
                busy.release();
                MemoryMessages::tell(*notice, Context::Quiet, &main);
                busy.resume();
            }
        }
    }
    frmStatistics statistics(Memory().history(), dictionary, now(), &main);
    busy.release();
    statistics.exec();
}

void exportHistory(frmMain &main)
{
    if (!openFor(Context::Export, &main))
        return;
    const MemoryTextsRecord &texts = MemoryTexts::active();
    const QString &last = App().DefaultDir;
    const QString folder = last.isEmpty() || QFileInfo(last).isDir() ? last : QFileInfo(last).absolutePath();
    const QString proposal = QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(texts.exportName);
    const QString path = FileDialog::getSaveFileName(&main, texts.exportTitle, proposal, toQtFilter(texts.csvFilter));
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)
        && MessageBox::show(MessageTexts::active().replaceFile.arg(QFileInfo(path).fileName()), texts.exportTitle,
                            MessageBox::Icon::Question, MessageBox::Buttons::YesNo, &main)
               != MessageBox::Answer::Yes)
        return;
    App().DefaultDir = path;
    ReviewHistory::WriteResult written;
    {
        WaitCursor busy;
        written = Memory().history().exportCsv(path);
    }
    if (!written.ok) {
        QString text = texts.exportFailed.arg(QDir::toNativeSeparators(path));
        if (!written.reason.isEmpty())
            text += QStringLiteral("\n\n") + texts.systemReason.arg(written.reason);
        MessageBox::show(text, MessageTexts::active().errorTitle, MessageBox::Icon::Exclamation,
                         MessageBox::Buttons::Ok, &main);
    }
}

void forgetHistory(frmMain &main, frmDictionary &window)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    const DictionaryView view = viewOf(window);
    if (view.path.isEmpty()) {
        inform(texts.noFile, &main);
        return;
    }
    if (!openFor(Context::Forget, &main))
        return;
    if (MessageBox::show(texts.forgetQuestion.arg(view.name), QString(), MessageBox::Icon::Question,
                         MessageBox::Buttons::YesNo, &main, MessageBox::Answer::No)
        != MessageBox::Answer::Yes)
        return;
    const qint64 id = dictionaryId(view, Context::Forget, &main);
    if (id == 0)
        return;
    const ReviewHistory::WriteResult forgotten = Memory().history().forgetDictionary(id);
    if (!forgotten.ok)
        MemoryMessages::tell(Memory().unavailable(forgotten.status, forgotten.reason), Context::Forget, &main);
    updateDueCount(main);
}

} // namespace MemoryCommands
