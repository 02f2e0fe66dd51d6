// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/FontDialog.h"

#include <QFontDialog>
#include <QQueue>

namespace {

struct Seam {
    bool testMode = false;
    QQueue<std::optional<QFont>> fonts;
};

Seam &seam()
{
    static Seam value;
    return value;
}

} // namespace

namespace FontDialog {

std::optional<QFont> getFont(QWidget *parent, const QFont &initial)
{
    if (seam().testMode)
        return seam().fonts.isEmpty() ? std::nullopt : seam().fonts.dequeue();
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return font;
}

void setTestMode(bool on)
{
    seam().testMode = on;
}

void queueFont(const std::optional<QFont> &font)
{
    seam().fonts.enqueue(font);
}

void clear()
{
    seam().fonts.clear();
}

} // namespace FontDialog
