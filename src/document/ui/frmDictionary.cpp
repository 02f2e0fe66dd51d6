// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/frmDictionary.h"

#include "document/AppState.h"
#include "document/CommandStates.h"
#include "document/DictionaryModel.h"
#include "document/DocumentLimits.h"
#include "document/DocumentSlots.h"
#include "document/EditingState.h"
#include "document/EntryRowLayout.h"
#include "document/ui/DictionaryFiles.h"
#include "document/ui/DocumentCommands.h"
#include "document/ui/DocumentHost.h"
#include "document/ui/EditStepCommand.h"
#include "document/ui/EntryCommands.h"
#include "document/ui/KeptFocus.h"
#include "document/ui/ListFontStyle.h"
#include "document/ui/SingleLineBox.h"
#include "document/ui/WordBox.h"
#include "document/ui/WordListDelegate.h"
#include "texts/TextTables.h"
#include "desktop/ui/Help.h"
#include "platform/Settings.h"
#include "platform/WindowPlacement.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolbarIcons.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QScopeGuard>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace {

constexpr qsizetype MaxReselectedRuns = 500;

using Twips::px;

} // namespace

frmDictionary::frmDictionary(DocumentHost &host, int slot, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_host(host)
    , m_slot(slot)
{
    setObjectName(QStringLiteral("frmDictionary"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ToolbarIcons::forKey(QStringLiteral("Test")));
    setProperty("slot", QString::number(slot)); // the window's tag
    m_model = new DictionaryModel(this);
    m_history = new QUndoStack(this);
    m_history->setUndoLimit(HistorySteps);
    // The frame's Undo and Redo follow the history of the window they act on.
    const auto followHistory = [this] {
        if (Documents().ActiveSlot == m_slot)
            UpdateEditCommands(*this);
    };
    connect(m_history, &QUndoStack::canUndoChanged, this, followHistory);
    connect(m_history, &QUndoStack::canRedoChanged, this, followHistory);
    buildControls();
    setMinimumSize(px(3000), px(2400));
    m_trackChanges = true;
}

frmDictionary::~frmDictionary()
{
    // The history empties itself as it goes, and the frame may be gone already.
    disconnect(m_history, nullptr, this, nullptr);
}

void frmDictionary::buildControls()
{
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("body"));
    setWidget(m_body);

    m_status = new QLabel(m_body);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setGeometry(px(240), px(240), px(1455), px(255));
    // Seen only in the busy display; the entry row's frame is transparent over it.
    m_status->hide();
    m_progress = new QProgressBar(m_body);
    m_progress->setObjectName(QStringLiteral("pbStatus"));
    m_progress->setGeometry(px(240), px(480), px(2625), px(285));
    m_progress->setTextVisible(false);
    m_progress->hide();

    m_frame = new QGroupBox(m_body);
    m_frame->setObjectName(QStringLiteral("fraWords"));
    m_frame->setGeometry(0, 0, px(7935), px(975));
    for (int i = 0; i < BoxCount; ++i) {
        auto *box = new WordBox(i, m_frame);
        box->setGeometry(0, px(240), px(530), px(285));
        box->hide();
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString &text) { writeThrough(i, text); });
        connect(box, &QLineEdit::textEdited, this, &frmDictionary::startFirstEntry);
        connect(box, &WordBox::focusEntered, this, &frmDictionary::boxFocused);
        connect(box, &WordBox::stepRequested, this, &frmDictionary::step);
        connect(box, &WordBox::pasteRequested, this, [this](int index) {
            if (Clipboard::text().isEmpty())
                return;
            boxFocused(index);
            PasteWords(*this);
        });
        connect(box, &WordBox::menuAboutToShow, this, [this](int index, QMenu *menu) {
            // The column commands for the box's own column, so they can be reached from the
            // keyboard (the menu key in a box) and not only by a click on a column header.
            if (index >= m_model->columnCount())
                return;
            Editing().chosenColumn = index;
            // The box's own Undo and Redo would undo typing past the dictionary's history.
            for (QAction *action : menu->actions()) {
                const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
                const bool undo = action->objectName() == QLatin1String("edit-undo") || caption == QLineEdit::tr("&Undo");
                const bool redo = action->objectName() == QLatin1String("edit-redo") || caption == QLineEdit::tr("&Redo");
                if (!undo && !redo)
                    continue;
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                action->setEnabled(undo ? m_history->canUndo() : m_history->canRedo());
                connect(action, &QAction::triggered, this, [this, undo] {
                    if (undo)
                        UndoLastChange(*this);
                    else
                        RedoLastChange(*this);
                });
            }
            m_host.applyColumnCommandStates(
                columnCommandStates(m_model->columnCount(), m_model->isPageColumn(index)));
            m_host.addColumnCommands(menu);
        });
        connect(box, &QLineEdit::returnPressed, this, &frmDictionary::addEntry);
        m_boxes[i] = box;
    }
    m_insert = new QCheckBox(m_frame);
    m_insert->setObjectName(QStringLiteral("chkInsert"));
    m_insert->setGeometry(px(120), px(600), px(2055), px(255));
    m_add = new QPushButton(m_frame);
    m_add->setObjectName(QStringLiteral("cmdAdd"));
    m_add->setIcon(ToolbarIcons::addEntry());
    m_add->setGeometry(px(7320), px(240), px(350), px(350));
    m_add->setDefault(true);
    connect(m_add, &QPushButton::clicked, this, &frmDictionary::addEntry);
    m_help = new QLabel(m_frame);
    m_help->setObjectName(QStringLiteral("lblUitleg"));
    m_help->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_help->setStyleSheet(QStringLiteral("QLabel { color: #0000ff; text-decoration: underline; background: transparent; }"
                                         "QLabel:focus { border: 1px dotted #0000ff; }"));
    m_help->setCursor(Qt::PointingHandCursor);
    // Reached with Tab and opened with Enter or Space, as a link is.
    m_help->setFocusPolicy(Qt::TabFocus);
    m_help->installEventFilter(this);

    m_list = new QTableView(m_body);
    m_list->setObjectName(QStringLiteral("lstWords"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new WordListDelegate(m_list));
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->horizontalHeader()->setSectionsClickable(true);
    m_list->horizontalHeader()->setSectionsMovable(false);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setGeometry(0, px(1080), px(4935), px(3375));
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    // A click on a column header lands on the header, which takes no focus, so the click gives
    // the focus to the list around it. Which box had it is only known once the focus has moved.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now != m_list)
            return;
        auto *box = qobject_cast<WordBox *>(old);
        m_boxBeforeListPress = (m_listFocusReason == Qt::MouseFocusReason && box && isAncestorOf(box)) ? box : nullptr;
    });
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmDictionary::columnClicked);
    connect(m_list, &QTableView::clicked, this, [this](const QModelIndex &index) { showEntry(index.row()); });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    showEntry(current.row());
            });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        m_host.popUpMenu(DocumentHost::PopupMenu::Edit, m_list->viewport()->mapToGlobal(pos));
    });
    // The list's rows follow the font; keep them compact like a report list.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    });
    // Renamed, added and removed languages rename the boxes.
    connect(m_model, &QAbstractItemModel::modelReset, this, &frmDictionary::nameControls);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &frmDictionary::nameControls);
    // Selected entries stay selected across their whole width when a language comes in.
    connect(m_model, &QAbstractItemModel::columnsInserted, this, [this] {
        QItemSelectionModel *selection = m_list->selectionModel();
        // Reselecting costs the selection model time for each separate run of rows; a selection
        // scattered over thousands of runs keeps its look rather than hold up the command.
        if (!selection->hasSelection() || selection->selection().size() > 2 * MaxReselectedRuns)
            return;
        // The selected rows once each, as runs of neighbouring rows, set in one step.
        QList<int> selected;
        for (const QItemSelectionRange &range : selection->selection()) {
            for (int row = range.top(); row <= range.bottom(); ++row)
                selected.append(row);
        }
        std::sort(selected.begin(), selected.end());
        selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
        QItemSelection rows;
        const int last = m_model->columnCount() - 1;
        for (qsizetype i = 0; i < selected.size();) {
            qsizetype j = i;
            while (j + 1 < selected.size() && selected.at(j + 1) == selected.at(j) + 1)
                ++j;
            rows.append(QItemSelectionRange(m_model->index(selected.at(i), 0), m_model->index(selected.at(j), last)));
            i = j + 1;
        }
        selection->select(rows, QItemSelectionModel::ClearAndSelect);
    });
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, &frmDictionary::nameControls);
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, &frmDictionary::nameControls);
    connect(this, &QWidget::windowTitleChanged, this, &frmDictionary::nameControls);

    // Enter anywhere in the window adds an entry, as the add button is the default button.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(QKeySequence(key), m_body);
        enter->setContext(Qt::WidgetWithChildrenShortcut);
        connect(enter, &QShortcut::activated, this, &frmDictionary::addEntry);
    }
}

WordBox *frmDictionary::wordBox(int index) const
{
    return (index >= 0 && index < BoxCount) ? m_boxes[index] : nullptr;
}

void frmDictionary::SetAPL()
{
    const DictionaryTextsRecord &texts = DictionaryTexts::active();
    m_frame->setTitle(texts.fraWords);
    m_frame->setToolTip(texts.fraWordsTip);
    m_help->setText(texts.lblUitleg);
    placeHelpLink();
    m_insert->setText(texts.chkInsert);
    // The design width fits MS Sans Serif; wider fonts get what their caption needs.
    m_insert->resize(std::max(px(2055), m_insert->sizeHint().width()), px(255));
    m_add->setToolTip(texts.cmdAddTip);
    m_status->setText(texts.lblStatus);
    nameControls();
}

void frmDictionary::nameControls()
{
    // What a screen reader says for each control: a word box is known by its language.
    const DictionaryTextsRecord &texts = DictionaryTexts::active();
    m_boxes[0]->setAccessibleName(texts.pageHeader);
    for (int i = 1; i < BoxCount; ++i)
        m_boxes[i]->setAccessibleName(i < m_model->columnCount() ? m_model->header(i) : QString());
    m_frame->setAccessibleName(texts.fraWords);
    m_add->setAccessibleName(texts.cmdAddTip);
    m_help->setAccessibleName(texts.lblUitleg);
    m_list->setAccessibleName(m_caption);
    m_progress->setAccessibleName(texts.lblStatus);
}

void frmDictionary::SetActivation()
{
    SetAPL();
    Documents().ActiveSlot = m_slot;
    m_list->setShowGrid(App().ShowGrid);
    const QFont font = toQFont(App().listFont);
    if (m_list->font() != font) {
        m_list->setFont(font);
        m_list->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
    }
}

void frmDictionary::Divide()
{
    const int columns = m_model->columnCount();
    const double W = Twips::fromPixels(m_body->width());

    m_frame->setGeometry(0, 0, m_body->width(), px(975));
    // The list fills the window's inner area below the entry row, whatever frame the window
    // has (a maximised child has no title bar).
    const int listTop = px(1080);
    m_list->setGeometry(0, listTop, std::max(m_body->width(), 0), std::max(m_body->height() - listTop, 0));

    // The boxes sit inside the frame's border, below its caption in the font at hand.
    const int boxTop = std::max(px(240), m_frame->contentsRect().top() + 2);
    const EntryRowLayout layout = EntryRowLayout::compute(W, columns);
    m_boxes[0]->setGeometry(px(layout.pageBox.left), boxTop, px(layout.pageBox.width), px(285));
    m_boxes[0]->show();
    // The widths go to the header with its signals held: the view would otherwise repaint the
    // resized columns on a timer after its next paint, painting the whole list twice. One
    // layout and one update of the view follow instead.
    QHeaderView *header = m_list->horizontalHeader();
    bool resized = false;
    const auto setColumnWidth = [header, &resized](int column, int width) {
        if (header->sectionSize(column) == width)
            return;
        const QSignalBlocker held(header);
        header->resizeSection(column, width);
        resized = true;
    };
    if (columns > 0)
        setColumnWidth(0, px(layout.pageColumnWidth));

    // The row is painted once, after the boxes have moved. Boxes that stay are not hidden in
    // between, so the one being typed in keeps the focus.
    m_frame->setUpdatesEnabled(false);
    const int shown = std::min<int>(int(layout.wordBoxes.size()), BoxCount - 1);
    for (int i = 1; i < BoxCount; ++i) {
        if (i > shown) {
            m_boxes[i]->hide();
            continue;
        }
        const EntryRowLayout::Box box = layout.wordBoxes[i - 1];
        const int x = px(box.left);
        m_boxes[i]->setGeometry(x, boxTop, std::max(px(box.left + box.width) - x, 1), px(285));
        m_boxes[i]->show();
        setColumnWidth(i, std::max(px(box.width), 1));
    }
    if (resized)
        m_list->doItemsLayout();
    m_add->move(px(layout.addButtonLeft), boxTop);
    placeHelpLink();
    m_frame->setUpdatesEnabled(true);
}

void frmDictionary::placeHelpLink()
{
    // Right-aligned at the window's edge, as wide as its caption in either language.
    const int helpWidth = std::max(px(1335), m_help->sizeHint().width());
    m_help->setGeometry(m_body->width() - helpWidth - px(100), px(600), helpWidth, px(255));
}

QList<int> frmDictionary::selectedRows() const
{
    // The selection's runs of rows, walked once: asking the selection model for its selected
    // rows checks every run for every row, which takes seconds for a scattered selection.
    const int count = m_model->entryCount();
    std::vector<bool> selected(size_t(count), false);
    qsizetype marked = 0;
    // The selection holds only valid runs of this list's rows.
    for (const QItemSelectionRange &range : m_list->selectionModel()->selection()) {
        const int bottom = std::min(range.bottom(), count - 1);
        for (int row = std::max(range.top(), 0); row <= bottom; ++row) {
            if (!selected[size_t(row)]) {
                selected[size_t(row)] = true;
                ++marked;
            }
        }
    }
    QList<int> rows;
    rows.reserve(marked);
    for (int row = 0; row < count && rows.size() < marked; ++row) {
        if (selected[size_t(row)])
            rows.append(row);
    }
    return rows;
}

int frmDictionary::selectedEntry() const
{
    // Selected as selectedRows counts it: covered by the selection, in any column.
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    if (!current.isValid() || !m_list->selectionModel()->rowIntersectsSelection(current.row(), QModelIndex()))
        return -1;
    return current.row();
}

void frmDictionary::selectOnly(int row)
{
    if (row < 0 || row >= m_model->entryCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_list->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void frmDictionary::addEntry()
{
    // One entry at a time while adding; the list allows several again on every way out.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    const auto restoreSelection =
        qScopeGuard([this] { m_list->setSelectionMode(QAbstractItemView::ExtendedSelection); });

    if (m_model->entryCount() > DocumentLimits::MaxEntries) {
        MessageBox::show(MessageTexts::active().maximumWords, QString(), MessageBox::Icon::Information);
        return;
    }
    const QString newWord = DictionaryTexts::active().newWord;
    QStringList cells(m_model->columnCount(), newWord);
    int row = 0;
    if (!m_insert->isChecked() || m_model->entryCount() == 0) {
        cells[0] = m_model->entryCount() == 0 ? QStringLiteral("1")
                                              : m_model->cell(m_model->entryCount() - 1, 0);
        row = m_model->entryCount();
        m_model->appendEntry(cells);
    } else {
        const int selected = selectedEntry();
        if (selected < 0) {
            MessageBox::show(MessageTexts::active().nothingSelected, QString(), MessageBox::Icon::Information);
            return;
        }
        cells[0] = m_model->cell(selected, 0);
        row = selected;
        m_model->insertEntry(row, cells);
    }
    record(EditStep::entryAdded(row));
    selectOnly(row);
    setChanged(true);
    showEntry(row);
    if (m_model->columnCount() > 1) {
        m_boxes[1]->setFocus(Qt::OtherFocusReason);
        m_boxes[1]->selectAll();
    }
    m_list->scrollTo(m_model->index(row, 0));
    UpdateEditCommands(*this);
}

void frmDictionary::showEntry(int row)
{
    if (m_model->entryCount() == 0 || row < 0 || row >= m_model->entryCount())
        return;
    const bool track = std::exchange(m_trackChanges, false);
    setCurrentEntry(row);
    refillBoxes();
    m_trackChanges = track;
}

void frmDictionary::setCurrentEntry(int row)
{
    if (row != m_currentEntry)
        endTypingRun();
    m_currentEntry = row;
    // The list's focus row follows, so that the list never picks an entry of its own: after a
    // reset it has none, and the next focus-in would make the first entry current and show it.
    if (row < 0 || row >= m_model->entryCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    if (m_list->selectionModel()->currentIndex().row() != row)
        m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void frmDictionary::changeInBulk(const std::function<std::optional<EditStep>(DictionaryModel &)> &change,
                                 bool relayout)
{
    inBulk(
        [this, &change] {
            std::optional<EditStep> step = change(*m_model);
            if (step)
                record(std::move(*step));
            return step.has_value();
        },
        relayout);
}

void frmDictionary::inBulk(const std::function<bool()> &change, bool relayout)
{
    // The change reaches the list in one signal and nothing is painted before it is done, so the
    // list stays shown: hiding it would only hand its focus on and back, and lay it out again.
    const KeptFocus focus = KeptFocus::of(this);
    if (change()) {
        refillBoxes();
        setChanged(true);
    }
    if (relayout)
        Divide();
    if (focus.widget() == m_list || !focus.widget() || !focus.widget()->hasFocus())
        focus.restore();
    UpdateEditCommands(*this);
}

void frmDictionary::record(EditStep step)
{
    const bool typing = step.kind() == EditStep::Kind::WordEdited;
    m_history->push(new EditStepCommand(*m_model, std::move(step), m_typingRun));
    if (!typing)
        endTypingRun();
}

const EditStep *frmDictionary::nextUndo() const
{
    const auto *command = static_cast<const EditStepCommand *>(m_history->command(m_history->index() - 1));
    return command ? &command->step() : nullptr;
}

const EditStep *frmDictionary::nextRedo() const
{
    const auto *command = static_cast<const EditStepCommand *>(m_history->command(m_history->index()));
    return command ? &command->step() : nullptr;
}

void frmDictionary::stepHistory(bool redo)
{
    const EditStep *step = redo ? nextRedo() : nextUndo();
    if (!step)
        return;
    if (!step->fits(*m_model)) {
        // The dictionary was changed past its history, which no longer names its entries.
        m_history->clear();
        UpdateEditCommands(*this);
        return;
    }
    endTypingRun();
    const EditStep::Kind kind = step->kind();
    const int edited = step->row();
    const bool entriesOut = !step->entriesComingIn()
                            && (kind == EditStep::Kind::EntryAdded || kind == EditStep::Kind::EntriesPasted
                                || kind == EditStep::Kind::EntriesDeleted);
    const bool languages = kind == EditStep::Kind::LanguageAdded || kind == EditStep::Kind::LanguageDeleted;
    // A sort moves the entry the boxes show; they keep showing it.
    const QPersistentModelIndex shown = m_currentEntry >= 0 && m_currentEntry < m_model->entryCount()
                                            ? QPersistentModelIndex(m_model->index(m_currentEntry, 0))
                                            : QPersistentModelIndex();
    const int current = m_currentEntry;
    inBulk(
        [&] {
            if (redo)
                m_history->redo();
            else
                m_history->undo();
            const int last = m_model->entryCount() - 1;
            if (kind == EditStep::Kind::WordEdited)
                setCurrentEntry(edited);
            else if (kind == EditStep::Kind::Sorted)
                setCurrentEntry(shown.isValid() ? shown.row() : current);
            else if (entriesOut && redo && kind == EditStep::Kind::EntriesDeleted)
                setCurrentEntry(last); // as the delete left it
            else if (entriesOut)
                setCurrentEntry(std::min(current, last));
            else
                setCurrentEntry(current);
            return true;
        },
        languages);
    // The word that changed back is shown where it is.
    if (kind == EditStep::Kind::WordEdited && edited < m_model->entryCount()) {
        if (selectedEntry() != edited)
            selectOnly(edited);
        m_list->scrollTo(m_model->index(edited, 0));
    }
}

qsizetype frmDictionary::historyBytes() const
{
    qsizetype bytes = 0;
    for (int i = 0; i < m_history->count(); ++i)
        bytes += static_cast<const EditStepCommand *>(m_history->command(i))->step().memoryBytes();
    return bytes;
}

bool frmDictionary::isChanged() const
{
    return Documents().slot(m_slot).changed;
}

void frmDictionary::setChanged(bool changed)
{
    Documents().slot(m_slot).changed = changed;
    showTitle();
}

void frmDictionary::setCaption(const QString &caption)
{
    m_caption = caption;
    showTitle();
}

void frmDictionary::showTitle()
{
    // Unsaved changes show the desktop's way: the title holds "[*]", which the window (and the
    // frame, while this window is maximised) shows as " *" after the caption. A "[*]" that is
    // part of the caption is doubled, so it shows as written.
    QString title = m_caption;
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    const bool changed = Documents().slot(m_slot).changed;
    if (changed) {
        setWindowTitle(title + QLatin1String(" [*]"));
        setWindowModified(true);
    } else {
        setWindowModified(false);
        setWindowTitle(title);
    }
}

void frmDictionary::refillBoxes()
{
    const int row = m_currentEntry;
    if (row < 0 || row >= m_model->entryCount())
        return;
    for (int i = 0; i < m_model->columnCount() && i < BoxCount; ++i)
        m_boxes[i]->setText(m_model->cell(row, i));
}

void frmDictionary::writeThrough(int box, const QString &text)
{
    // Each window writes to the entry its own boxes show.
    const int row = m_currentEntry;
    if (m_model->entryCount() == 0 || row < 0 || row >= m_model->entryCount()
        || box >= m_model->columnCount())
        return;
    // Text that reached the box without the paste command (dropped, or the X selection pasted
    // with the middle button) is made one line before it reaches the entry.
    if (SingleLine::flattenInBox(m_boxes[box], text))
        return;
    const QString before = m_model->cell(row, box);
    if (before == text)
        return;
    m_model->setCell(row, box, text);
    record(EditStep::wordEdited(row, box, before));
    if (m_trackChanges)
        setChanged(true);
}

void frmDictionary::startFirstEntry()
{
    // What the user types into the row of an empty dictionary is its first entry from the first
    // key on, so nothing typed is lost, whether Enter follows or not.
    if (m_model->entryCount() != 0 || m_model->columnCount() < 2)
        return;
    const int columns = std::min(m_model->columnCount(), int(BoxCount));
    QStringList cells(m_model->columnCount());
    for (int i = 0; i < columns; ++i)
        cells[i] = m_boxes[i]->text();
    if (cells[0].isEmpty()) {
        cells[0] = QStringLiteral("1");
        const bool track = std::exchange(m_trackChanges, false);
        m_boxes[0]->setText(cells[0]);
        m_trackChanges = track;
    }
    m_model->appendEntry(cells);
    selectOnly(0);
    setCurrentEntry(0);
    record(EditStep::entryAdded(0));
    setChanged(true);
    UpdateEditCommands(*this);
}

void frmDictionary::step(int box, int direction)
{
    if (m_model->entryCount() == 0)
        return;
    const int selected = selectedEntry();
    const int target = selected + direction;
    if (selected < 0 || target < 0 || target >= m_model->entryCount())
        return;
    selectOnly(target);
    showEntry(target);
    m_list->scrollTo(m_model->index(target, 0));
    m_boxes[box]->selectAll();
}

void frmDictionary::columnClicked(int column)
{
    m_host.applyColumnCommandStates(columnCommandStates(m_model->columnCount(), m_model->isPageColumn(column)));
    Editing().chosenColumn = column;
    if (m_boxBeforeListPress && QApplication::focusWidget() == m_list)
        m_boxBeforeListPress->takeFocusBack();
    m_boxBeforeListPress = nullptr;
    Divide();
    m_host.popUpMenu(DocumentHost::PopupMenu::Column, QCursor::pos());
}

void frmDictionary::listFocused()
{
    endTypingRun();
    Documents().ActiveSlot = m_slot;
    Editing().listHasFocus = true;
    UpdateEditCommands(*this);
}

void frmDictionary::boxFocused(int box)
{
    // Coming back to the same box (from a menu or another window) goes on with the same typing.
    if (box != m_typingBox)
        endTypingRun();
    m_typingBox = box;
    Editing().listHasFocus = false;
    Editing().editBoxIndex = box;
    UpdateEditCommands(*this);
}

bool frmDictionary::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::FocusIn) {
        m_listFocusReason = static_cast<QFocusEvent *>(event)->reason();
        listFocused();
    }
    // A press among the entries means the list: the box keeps no claim on the focus.
    if (m_list && watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress)
        m_boxBeforeListPress = nullptr;
    if (watched == m_help && event->type() == QEvent::MouseButtonRelease)
        ShowHelpTopic(QString::fromLatin1(HelpTopic));
    if (watched == m_help && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        // Enter and Space on the focused link open it; Enter is not the window's add key here.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                ShowHelpTopic(QString::fromLatin1(HelpTopic));
            return true;
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void frmDictionary::setBusy(bool busy)
{
    // Hiding the entry row and the list takes the focus away; it comes back with them.
    if (busy && !m_frame->isHidden())
        m_busyFocus = KeptFocus::of(this);
    if (busy) {
        // The focus leaves the list before it hides: a hidden list hands the focus on as if Tab
        // were pressed, and Tab in the list moves to the next cell, selecting only that entry.
        // The list goes before the entry row, so a focus leaving the row does not land in it.
        // A test of the selection needs the selection as the user made it.
        if (m_list->hasFocus())
            m_list->clearFocus();
        m_list->hide();
        m_frame->hide();
        m_status->show();
        return;
    }
    m_status->hide();
    m_frame->show();
    m_list->show();
    if (!std::exchange(m_busyFocus, KeptFocus()).restore())
        takeFocusIfActive();
}

// Hidden or disabled widgets cannot take the focus, so a window that became the active one
// while busy (a file opened into it) takes it once it shows its controls. Otherwise the focus
// stays in the window active before, and the next dialog that closes gives it back there,
// making that window the active one again.
void frmDictionary::takeFocusIfActive()
{
    if (!mdiArea() || mdiArea()->activeSubWindow() != this || !isEnabled())
        return;
    const QWidget *focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus))
        return;
    QWidget *last = m_body->focusWidget();
    if (last && last->isVisible() && last->isEnabled() && last->focusPolicy() != Qt::NoFocus) {
        last->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget *next = m_body->nextInFocusChain(); next && next != m_body; next = next->nextInFocusChain()) {
        if (m_body->isAncestorOf(next) && next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QSize frmDictionary::usableMinimumSize()
{
    // Room for the entry row with two languages and some eight rows of the list.
    return QSize(px(5000), px(3600));
}

QSize frmDictionary::storedSize()
{
    const QSize stored = WindowPlacement::fromTwips(0, 0, Settings::DWidth.toSingleOrDefault(),
                                                    Settings::DHeight.toSingleOrDefault(), Twips::logicalDpi())
                             .size();
    return stored.expandedTo(usableMinimumSize());
}

void frmDictionary::showAsStored()
{
    // A stored text that is no number gives way to the standard placement.
    const double height = Settings::DHeight.toSingleOrDefault();
    const double width = Settings::DWidth.toSingleOrDefault();
    const double top = Settings::DTop.toSingleOrDefault();
    const double left = Settings::DLeft.toSingleOrDefault();
    const int state = Settings::DWindowState.toInt16OrDefault();
    // A place outside the client area (stored with a larger main window, or by hand) is moved
    // back into it, so the window can be reached; with no client area yet the size alone counts.
    // A size too small to work in (written by hand, or by an older run) opens at a usable one.
    // A workspace not yet shown has not sized its viewport; its laid-out inner size stands in.
    QList<QRect> area;
    const QSize workspace = !mdiArea()              ? QSize()
                            : mdiArea()->isVisible() ? mdiArea()->viewport()->size()
                                                     : mdiArea()->contentsRect().size();
    if (!workspace.isEmpty())
        area.append(QRect(QPoint(0, 0), workspace));
    const QRect stored = WindowPlacement::fromTwips(left, top, width, height, Twips::logicalDpi());
    const QRect placed = WindowPlacement::onScreen(stored, area, usableMinimumSize().expandedTo(minimumSize()));
    m_correctedPlace.reset();
    if (placed != stored)
        m_correctedPlace = placed;
    setGeometry(placed);
    if (state == 2)
        showMaximized();
    else if (state == 1)
        showMinimized();
    else
        showNormal();
}

void frmDictionary::saveGeometryToSettings()
{
    if (isMinimized())
        return;
    // The normal place of a maximised window stays as stored, unless it had to be moved into
    // the client area when the window opened.
    std::optional<QRect> place;
    if (!isMaximized())
        place = geometry();
    else if (m_correctedPlace)
        place = m_correctedPlace;
    const SettingsStore::Batch settings; // one write for the five values
    if (place) {
        // A window left very small (a tiny cascade, a drag) opens at a usable size next time.
        const QSize size = place->size().expandedTo(usableMinimumSize());
        Settings::DTop.writeNumber(Twips::fromPixels(place->y()));
        Settings::DLeft.writeNumber(Twips::fromPixels(place->x()));
        Settings::DHeight.writeNumber(Twips::fromPixels(size.height()));
        Settings::DWidth.writeNumber(Twips::fromPixels(size.width()));
    }
    Settings::DWindowState.writeNumber(isMaximized() ? 2 : 0);
}

void frmDictionary::closeEvent(QCloseEvent *event)
{
    DocumentSlot &slot = Documents().slot(m_slot);
    if (slot.changed) {
        const QString question = MessageTexts::active().saveChanges + QLatin1Char(' ') + m_caption
                                 + QLatin1Char('?');
        switch (MessageBox::show(question, MessageTexts::active().saveTitle, MessageBox::Icon::Question,
                                 MessageBox::Buttons::YesNoCancel)) {
        case MessageBox::Answer::Yes:
            // Save this window's dictionary, whichever window is active just now.
            if (mdiArea())
                mdiArea()->setActiveSubWindow(this);
            Documents().ActiveSlot = m_slot;
            SaveDictionary(*this);
            // A cancelled or failed save keeps the window and its words, as Cancel does.
            if (slot.changed) {
                event->ignore();
                return;
            }
            break;
        case MessageBox::Answer::Cancel:
            event->ignore();
            return;
        default:
            break;
        }
    }
    saveGeometryToSettings();
    setChanged(false);
    event->accept();
    QMdiSubWindow::closeEvent(event);
    ReleaseDocumentSlot(m_host, m_slot);
}

bool frmDictionary::event(QEvent *event)
{
    // F1 anywhere in the window opens the window's own help page rather than the start page
    // the frame's F1 opens.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                ShowHelpTopic(QString::fromLatin1(HelpTopic));
            return true;
        }
    }
    return QMdiSubWindow::event(event);
}

void frmDictionary::resizeEvent(QResizeEvent *event)
{
    QMdiSubWindow::resizeEvent(event);
    Divide();
}

void frmDictionary::changeEvent(QEvent *event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        raise();
}

void UpdateEditCommands(frmDictionary &window)
{
    const DictionaryModel *model = window.model();
    window.host().applyEditCommandStates(editCommandStates(model->entryCount(), model->columnCount(),
                                                           window.history()->canUndo(),
                                                           window.history()->canRedo(), Editing().listHasFocus));
}
