// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/ui/MemoryMessages.h"

#include "texts/MemoryTexts.h"
#include "platform/ui/MessageBox.h"

#include <QDir>

namespace MemoryMessages {

namespace {

// The cause, by the kind of failure, naming the history's file.
QString cause(const LearningMemory::Notice &notice)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    const QString path = QDir::toNativeSeparators(notice.path);
    switch (notice.status) {
    case ReviewHistory::Status::Locked:
        return texts.locked.arg(path);
    case ReviewHistory::Status::ReadOnly:
        return texts.readOnly.arg(path);
    case ReviewHistory::Status::DiskFull:
        return texts.diskFull.arg(path);
    case ReviewHistory::Status::Damaged:
        return texts.damaged.arg(path);
    case ReviewHistory::Status::TooNew:
        return texts.tooNew.arg(path);
    default:
        return texts.failed.arg(path);
    }
}

QString consequence(Context context)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    switch (context) {
    case Context::Test:
        return texts.goesOn;
    case Context::Learn:
        return texts.cannotLearn;
    case Context::Statistics:
        return texts.cannotShow;
    case Context::Forget:
        return texts.notForgotten;
    case Context::Export:
        return texts.notExported;
    case Context::Quiet:
        break;
    }
    return {};
}

} // namespace

QString text(const LearningMemory::Notice &notice, Context context)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    switch (notice.kind) {
    case LearningMemory::Notice::Kind::Recovered:
        return texts.recovered.arg(QDir::toNativeSeparators(notice.path), QDir::toNativeSeparators(notice.keptAside));
    case LearningMemory::Notice::Kind::Unavailable:
        break;
    }
    QStringList paragraphs{cause(notice)};
    if (const QString then = consequence(context); !then.isEmpty())
        paragraphs.append(then);
    if (!notice.reason.trimmed().isEmpty())
        paragraphs.append(texts.systemReason.arg(notice.reason.trimmed()));
    return paragraphs.join(QStringLiteral("\n\n"));
}

void tell(const LearningMemory::Notice &notice, Context context, QWidget *parent)
{
    const MessageBox::Icon icon = notice.kind == LearningMemory::Notice::Kind::Unavailable
                                      ? MessageBox::Icon::Exclamation
                                      : MessageBox::Icon::Information;
    MessageBox::show(text(notice, context), QString(), icon, MessageBox::Buttons::Ok, parent);
}

} // namespace MemoryMessages
