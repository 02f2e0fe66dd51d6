// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols/ui/SymbolKeyFilter.h"

#include "symbols/SymbolTable.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

SymbolKeyFilter &SymbolKeyFilter::instance()
{
    static SymbolKeyFilter *filter = new SymbolKeyFilter; // lives for the whole run
    return *filter;
}

void SymbolKeyFilter::install()
{
    if (m_installed)
        return;
    qApp->installEventFilter(this);
    m_installed = true;
}

void SymbolKeyFilter::attach(QWidget *box, int index)
{
    box->setProperty("symbolBoxIndex", index);
    install();
}

int SymbolKeyFilter::wordBoxIndex(const QObject *object)
{
    if (!object->isWidgetType() || !qobject_cast<const QLineEdit *>(object))
        return -1;
    const QVariant attached = object->property("symbolBoxIndex");
    if (attached.isValid())
        return attached.toInt();
    const QString name = object->objectName();
    for (const QLatin1String prefix : {QLatin1String("txtWords_"), QLatin1String("txtWord_")}) {
        if (name.startsWith(prefix)) {
            bool ok = false;
            const int index = QStringView(name).mid(prefix.size()).toInt(&ok);
            // The page box of a dictionary window takes digits only.
            if (!ok || (index == 0 && prefix == QLatin1String("txtWords_")))
                return -1;
            return index;
        }
    }
    return -1;
}

void SymbolKeyFilter::typeText(QWidget *box, const QString &text)
{
    if (!box || text.isEmpty())
        return;
    QInputMethodEvent input;
    input.setCommitString(text);
    QCoreApplication::sendEvent(box, &input);
}

int SymbolKeyFilter::keyCode(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    const Qt::KeyboardModifiers kind = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (kind == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

void SymbolKeyFilter::disarm()
{
    if (!m_state.armed())
        return;
    m_state.disarm();
    Q_EMIT armedChanged(false);
}

bool SymbolKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::ShortcutOverride
        && type != QEvent::KeyPress)
        return false;
    const int index = wordBoxIndex(watched);
    if (index < 0)
        return false;
    switch (type) {
    case QEvent::FocusIn:
        m_lastWordBox = index;
        break;
    case QEvent::FocusOut:
        // Leaving the box ends symbol entry, so the menus never stay disabled.
        disarm();
        break;
    case QEvent::ShortcutOverride: {
        // Ctrl+L, and every Ctrl key while armed, belong to the box, not to a menu shortcut.
        const auto *key = static_cast<QKeyEvent *>(event);
        const int code = keyCode(key->key(), key->modifiers(), key->text());
        if (code == SymbolKeyState::CtrlL || (m_state.armed() && (key->modifiers() & Qt::ControlModifier))) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const int code = keyCode(key->key(), key->modifiers(), key->text());
        if (code == 0)
            break; // a modifier or a moving key: symbol entry waits for a character
        const SymbolKeyState::Outcome outcome =
            m_state.TranslateSymbolKey(code, Symbols(), CurrentSymbolLanguage());
        if (outcome.armedNow) {
            Q_EMIT armedChanged(true);
            return true;
        }
        if (!outcome.wasArmed)
            break;
        Q_EMIT armedChanged(false);
        typeText(qobject_cast<QWidget *>(watched), outcome.text);
        // The Ctrl key that ended symbol entry does nothing else in the box; a plain key goes on
        // to the box as usual.
        if (key->modifiers() & Qt::ControlModifier)
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
