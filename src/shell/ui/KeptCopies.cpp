// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/KeptCopies.h"

#include "texts/InterfaceLanguage.h"
#include "texts/TextTables.h"
#include "platform/WholeFile.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QLocale>

void OfferKeptCopies(QWidget *parent)
{
    const MessageTextsRecord &texts = MessageTexts::active();
    const QLocale locale(APL() == 1 ? QLocale::Dutch : QLocale::English);
    for (const KeptCopy &copy : keptCopies()) {
        const QString question = texts.keptCopyOffer.arg(QDir::toNativeSeparators(copy.originalPath),
                                                         locale.toString(copy.kept, QLocale::ShortFormat),
                                                         QDir::toNativeSeparators(keptCopiesFolder()));
        if (MessageBox::show(question, QString(), MessageBox::Icon::Question, MessageBox::Buttons::YesNo, parent)
            == MessageBox::Answer::Yes) {
            const WholeFileWrite restored = restoreKeptCopy(copy);
            if (restored.ok)
                continue;
            MessageBox::show(texts.saveFailed.arg(QDir::toNativeSeparators(copy.originalPath), restored.errorString),
                             texts.errorTitle, MessageBox::Icon::Exclamation, MessageBox::Buttons::Ok, parent);
        }
        const QString kept = releaseKeptCopy(copy);
        MessageBox::show(texts.keptCopyStays.arg(QDir::toNativeSeparators(kept)), QString(),
                         MessageBox::Icon::Information, MessageBox::Buttons::Ok, parent);
    }
}
