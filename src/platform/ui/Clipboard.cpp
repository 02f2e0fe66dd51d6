// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Clipboard {

void clear()
{
    QGuiApplication::clipboard()->clear();
}

void setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString text()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return {};
    return data->text();
}

void whenChanged(QObject *context, const std::function<void()> &handler)
{
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, context, handler);
}

} // namespace Clipboard
