// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ui/KeptFocus.h"

#include <QLineEdit>
#include <QMenu>

// An entry box of a dictionary window. The Edit commands' keys (Ctrl+X, C, V, and Undo and Redo)
// go to the window's commands rather than the box's own clipboard and undo handling, so pasting
// entries, copying whole entries and undoing typed words behave the same from the keyboard as
// from the menu. Ctrl+A selects the box's own text, as in any text box; Select all of the Edit
// menu selects the entries.
class WordBox : public QLineEdit
{
    Q_OBJECT

public:
    WordBox(int index, QWidget *parent);
    int index() const { return m_index; }
    // Takes the focus back after a click elsewhere only borrowed it, with the cursor and the
    // selection the box had then.
    void takeFocusBack();

Q_SIGNALS:
    void focusEntered(int index);
    // Up (-1) or Down (+1) was pressed in the box.
    void stepRequested(int index, int step);
    // A paste key or the box's own menu asked for the clipboard: the window's paste command
    // decides what goes into the box, so entries on the clipboard never land in a word.
    void pasteRequested(int index);
    // The box's context menu is about to show (from the mouse or the menu key): the window adds
    // the commands of the box's column to it.
    void menuAboutToShow(int index, QMenu *menu);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_index;
    KeptFocus m_atFocusOut;
};
