// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/EditStep.h"
#include "document/ui/KeptFocus.h"
#include "texts/LanguageAware.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <functional>
#include <optional>

class DictionaryModel;
class DocumentHost;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QUndoStack;
class WordBox;

// A child window of the main window showing one open dictionary: a row of entry boxes above a
// report-style word list. The window owns the dictionary's model and one document slot; it
// reaches the frame only through its host.
class frmDictionary : public QMdiSubWindow, public LanguageAware
{
    Q_OBJECT

public:
    static constexpr int BoxCount = 12; // the page box and one per language; box 11 is never shown
    // The help page of the window: its help link and F1.
    static constexpr char HelpTopic[] = "woordentoevoegen.htm";

    explicit frmDictionary(DocumentHost &host, int slot, QWidget *parent = nullptr);
    ~frmDictionary() override;

    DocumentHost &host() const { return m_host; }
    int slot() const { return m_slot; }
    DictionaryModel *model() const { return m_model; }
    QTableView *list() const { return m_list; }
    WordBox *wordBox(int index) const;
    QCheckBox *insertBox() const { return m_insert; }
    QProgressBar *progressBar() const { return m_progress; }
    QLabel *statusLabel() const { return m_status; }

    // The caption: the dictionary's file path, or the name of a dictionary without a file. The
    // window's title adds the desktop's mark of unsaved changes to it.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    void Divide();
    void SetActivation();
    void SetAPL() override;

    // Adds an entry at the end or, in insert mode, at the selected entry (the add button).
    void addEntry();
    // Shows an entry in the entry boxes without marking the dictionary changed.
    void showEntry(int row);
    // Fills the boxes from the current entry; these writes do mark the dictionary changed.
    void refillBoxes();
    // A change of many entries or of the languages at once, in one step of the model. When change
    // returns a step, something changed: the boxes are refilled, the dictionary counts as changed
    // and the step goes on the undo history. With relayout the columns are laid out again either
    // way; the focus stays where it was.
    void changeInBulk(const std::function<std::optional<EditStep>(DictionaryModel &)> &change,
                      bool relayout = false);
    // Whether the dictionary has changes that are not saved; the save question asks for them.
    bool isChanged() const;
    // Sets the changed flag; the title marks a dictionary with unsaved changes.
    void setChanged(bool changed);

    // The undo history of the dictionary: the last 100 changes of its words, entries and
    // languages made in this window, each undone and redone as one step.
    static constexpr int HistorySteps = 100;
    QUndoStack *history() const { return m_history; }
    // Puts a change just made on the history. A word edit joins the step before it while the
    // same word is typed in without the focus or the entry moving on.
    void record(EditStep step);
    // The step Undo or Redo takes next; nullptr when there is none.
    const EditStep *nextUndo() const;
    const EditStep *nextRedo() const;
    // Undoes or redoes the next step, with the list hidden, and shows where it changed the
    // dictionary. The caller has checked the entry limit.
    void stepHistory(bool redo);
    // The bytes the history holds.
    qsizetype historyBytes() const;
    // The entry the boxes show and edit (-1: none). Each window keeps its own, so typing in one
    // window never writes into another window's entry.
    int currentEntry() const { return m_currentEntry; }
    void setCurrentEntry(int row);
    // The entry the list reports as selected (its focus row, when that row is selected); -1: none.
    int selectedEntry() const;
    // Every selected entry, from the top of the list down (a row counts when the selection
    // covers it, also where a language added since then is not selected with it).
    QList<int> selectedRows() const;
    void selectOnly(int row);

    // The busy display: entry row and list hidden while a long operation fills or writes them.
    void setBusy(bool busy);
    // Places and sizes the window from the settings, inside the frame's client area; shows it
    // as stored.
    void showAsStored();
    // The smallest size worth storing or cascading to, and the stored size bounded by it.
    static QSize usableMinimumSize();
    static QSize storedSize();

Q_SIGNALS:
    // Save As is about to ask this window's dictionary for a file name.
    void fileNameAsked();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeFocusIfActive();
    void buildControls();
    void placeHelpLink();
    void nameControls();
    void writeThrough(int box, const QString &text);
    void startFirstEntry();
    void step(int box, int direction);
    void columnClicked(int column);
    void listFocused();
    void boxFocused(int box);
    void saveGeometryToSettings();
    void showTitle();
    void inBulk(const std::function<bool()> &change, bool relayout);
    void endTypingRun() { ++m_typingRun; }

    DocumentHost &m_host;
    int m_slot;
    QString m_caption;
    bool m_trackChanges = false;
    int m_currentEntry = -1;
    QUndoStack *m_history = nullptr;
    int m_typingRun = 0; // word edits merge within one run
    int m_typingBox = -1;
    KeptFocus m_busyFocus;
    // The word box a mouse press took the focus from into the list; a press on a column header
    // gives it back, as the header click only opens the column menu.
    QPointer<WordBox> m_boxBeforeListPress;
    Qt::FocusReason m_listFocusReason = Qt::OtherFocusReason;
    DictionaryModel *m_model = nullptr;
    QWidget *m_body = nullptr;
    QGroupBox *m_frame = nullptr;
    WordBox *m_boxes[BoxCount] = {};
    QCheckBox *m_insert = nullptr;
    QPushButton *m_add = nullptr;
    QLabel *m_help = nullptr;
    QTableView *m_list = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
    // The stored place as opening moved it into the client area; empty when it was fine.
    std::optional<QRect> m_correctedPlace;
};

// Recomputes the enabled state of the editing commands from the window (its entries, columns,
// undo history and where the focus is) and applies it through its host.
void UpdateEditCommands(frmDictionary &window);
