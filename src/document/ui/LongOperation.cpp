// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/LongOperation.h"

#include "document/ui/DocumentHost.h"

#include <QApplication>

LongOperation::LongOperation(DocumentHost &host, const QString &statusWord, bool disableMainWindow, Show show)
    : m_host(host)
{
    if (!statusWord.isEmpty())
        m_host.setPanelText(2, statusWord);
    if (disableMainWindow)
        setMainWindowEnabled(false);
    if (show == Show::Now)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

LongOperation::~LongOperation()
{
    setMainWindowEnabled(true);
    m_host.setPanelText(2, QString());
}

void LongOperation::setMainWindowEnabled(bool enabled)
{
    if (enabled == !m_disabled)
        return;
    m_host.EnableMainWindow(enabled);
    m_disabled = !enabled;
}

void LongOperation::pauseCursor()
{
    m_cursor.release();
}

void LongOperation::resumeCursor()
{
    m_cursor.resume();
}
