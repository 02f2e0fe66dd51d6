// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/WordBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <limits>

WordBox::WordBox(int index, QWidget *parent)
    : QLineEdit(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("txtWords_%1").arg(index));
    // A cell may be longer than a line edit's standard limit of 32767 characters; a cut would
    // be written back into the entry the box shows.
    setMaxLength(std::numeric_limits<int>::max());
}

bool WordBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::ControlModifier) {
            switch (key->key()) {
            case Qt::Key_X:
            case Qt::Key_C:
            case Qt::Key_V:
            case Qt::Key_Z:
            case Qt::Key_Y:
                // Not overridden: the window's shortcut runs the command.
                event->ignore();
                return true;
            default:
                break;
            }
        }
        if (key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && key->key() == Qt::Key_Z) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void WordBox::focusOutEvent(QFocusEvent *event)
{
    // Remembered before the line edit drops its selection on leaving.
    m_atFocusOut = KeptFocus::ofWidget(this);
    QLineEdit::focusOutEvent(event);
}

void WordBox::takeFocusBack()
{
    m_atFocusOut.restore();
}

void WordBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT focusEntered(m_index);
    // Focus that comes back from a menu (a pop-up or the menu bar reached with Alt) or another
    // window keeps the cursor where it was, so typing goes on behind a symbol picked from the
    // symbols menu or after a dialog.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    // Select after the mouse press that brought the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void WordBox::contextMenuEvent(QContextMenuEvent *event)
{
    QPointer<QMenu> menu = createStandardContextMenu();
    // The standard menu's Paste, known by its caption in the line edit's own translation.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste") || action->text().section(QLatin1Char('\t'), 0, 0) == paste) {
            disconnect(action, nullptr, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { Q_EMIT pasteRequested(m_index); });
        }
    }
    Q_EMIT menuAboutToShow(m_index, menu);
    menu->exec(event->globalPos());
    delete menu;
}

void WordBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        // The window's Paste command took Ctrl+V already when it could; this is Shift+Insert or
        // a paste key while the command is unavailable.
        Q_EMIT pasteRequested(m_index);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        // The dictionary's history undoes typing (its Undo and Redo take these keys when they
        // can); the box's own undo would change the word behind the history's back.
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        Q_EMIT stepRequested(m_index, event->key() == Qt::Key_Up ? -1 : 1);
        event->accept();
        return;
    }
    if (m_index == 0 && !event->text().isEmpty()) {
        // The page box takes digits; other printable characters are dropped (backspace, tab
        // and the editing keys still work).
        const QChar c = event->text().at(0);
        if (c.isPrint() && !(c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
