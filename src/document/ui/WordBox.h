#pragma once

#include <QLineEdit>

// An entry box of a dictionary window. The Edit commands' keys (Ctrl+X, C, V, A) go to the
// window's commands rather than the box's own clipboard handling, so pasting entries and
// copying whole entries behave the same from the keyboard as from the menu.
class WordBox : public QLineEdit
{
    Q_OBJECT

public:
    WordBox(int index, QWidget *parent);
    int index() const { return m_index; }

Q_SIGNALS:
    void focusEntered(int index);
    // Up (-1) or Down (+1) was pressed in the box.
    void stepRequested(int index, int step);

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_index;
};
