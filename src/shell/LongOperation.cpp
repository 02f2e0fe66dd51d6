#include "LongOperation.h"

#include "frmMain.h"

#include <QApplication>

LongOperation::LongOperation(const QString &statusWord, bool disableMainWindow)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (MainWindow() && !statusWord.isEmpty())
        MainWindow()->setPanelText(2, statusWord);
    if (disableMainWindow)
        setMainWindowEnabled(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

LongOperation::~LongOperation()
{
    setMainWindowEnabled(true);
    if (MainWindow())
        MainWindow()->setPanelText(2, QString());
    if (m_cursor)
        QApplication::restoreOverrideCursor();
}

void LongOperation::setMainWindowEnabled(bool enabled)
{
    if (enabled == !m_disabled)
        return;
    if (MainWindow())
        MainWindow()->EnableMainWindow(enabled);
    m_disabled = !enabled;
}

void LongOperation::pauseCursor()
{
    if (m_cursor)
        QApplication::restoreOverrideCursor();
    m_cursor = false;
}

void LongOperation::resumeCursor()
{
    if (!m_cursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursor = true;
}
