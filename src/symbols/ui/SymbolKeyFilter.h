// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "symbols/SymbolEntry.h"

#include <QObject>

class QWidget;

// Symbol entry in the word boxes: Ctrl+L arms it, and the next key types the symbol bound to it
// in the current symbol language (see SymbolKeyState). One process-wide filter, installed on the
// application, serves every word box: the language boxes of the dictionary windows
// ("txtWords_1" and up; the page box "txtWords_0" never), the answer boxes of the test window
// ("txtWord_N"), and any box attached explicitly. The frame follows armedChanged to keep its
// menus from taking the next key.
class SymbolKeyFilter : public QObject
{
    Q_OBJECT

public:
    static SymbolKeyFilter &instance();

    // Starts serving the word boxes of every window.
    void install();
    // Lets any other box take part. `index` is the box's number, remembered as the last word box
    // when the box gets the focus.
    void attach(QWidget *box, int index);
    // The number of a box that takes part; -1 for any other object.
    static int wordBoxIndex(const QObject *object);

    bool armed() const { return m_state.armed(); }
    // The number of the word box that last had the focus.
    int lastWordBox() const { return m_lastWordBox; }
    void setLastWordBox(int index) { m_lastWordBox = index; }

    // Delivers text to a box as text input: it arrives literally and the box handles it as if
    // typed (its change signals run, its undo step is kept).
    static void typeText(QWidget *box, const QString &text);

    // The character code a key press stands for: Ctrl + a letter gives its control code
    // (Ctrl+A is 1, Ctrl+L is 12), a key with text its first character; 0 for a key that types
    // nothing (a modifier, an arrow key).
    static int keyCode(int key, Qt::KeyboardModifiers modifiers, const QString &text);

Q_SIGNALS:
    void armedChanged(bool armed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SymbolKeyFilter() = default;
    void disarm();

    SymbolKeyState m_state;
    int m_lastWordBox = 1;
    bool m_installed = false;
};
