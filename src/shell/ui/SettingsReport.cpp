// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/SettingsReport.h"

#include "texts/TextTables.h"
#include "platform/ui/MessageBox.h"

#include <QDir>

void ReportSettingsWrite(const SettingsStore::WriteResult &result, QWidget *parent)
{
    if (result.ok)
        return;
    const MessageTextsRecord &texts = MessageTexts::active();
    MessageBox::show(texts.settingsNotSaved.arg(QDir::toNativeSeparators(SettingsStore::filePath()), result.errorString),
                     texts.errorTitle, MessageBox::Icon::Exclamation, MessageBox::Buttons::Ok, parent);
}
