#include "document/ExchangeMessages.h"

#include "texts/ExchangeTexts.h"

#include <QFileInfo>

namespace {

// Whole megabytes of a million bytes, rounded down, as file managers count them.
QString megabytes(qint64 bytes)
{
    return QString::number(bytes / 1000000);
}

} // namespace

QString importErrorMessage(const ImportError &error, const QString &path)
{
    const ExchangeTextsRecord &texts = ExchangeTexts::active();
    const QString file = QFileInfo(path).fileName();
    switch (error.reason) {
    case ImportError::Reason::CannotOpen:
        return texts.cannotOpen.arg(file, error.detail);
    case ImportError::Reason::Empty:
        return texts.emptyFile.arg(file);
    case ImportError::Reason::NotWellFormed:
        return texts.notWellFormed.arg(file, QString::number(error.line), QString::number(error.column), error.detail);
    case ImportError::Reason::NotKvtml:
        return texts.notKvtml.arg(file, error.element, QString::number(error.line));
    case ImportError::Reason::UnsupportedVersion:
        return texts.unsupportedVersion.arg(file, error.detail.isEmpty() ? QStringLiteral("?") : error.detail);
    case ImportError::Reason::NoLanguages:
        return texts.noLanguages.arg(file);
    case ImportError::Reason::UnclosedQuote:
        return texts.unclosedQuote.arg(file, QString::number(error.line));
    case ImportError::Reason::TooLarge:
        return texts.tooLarge.arg(file, megabytes(error.detail.toLongLong()), megabytes(WordListMaxFileSize));
    case ImportError::Reason::DeclaredEntities:
        return texts.declaredEntities.arg(file, QString::number(error.line));
    }
    return texts.emptyFile.arg(file);
}

QString droppedMessage(const ImportedDictionary &dictionary)
{
    if (dictionary.droppedLanguages <= 0 && dictionary.droppedEntries <= 0)
        return {};
    const ExchangeTextsRecord &texts = ExchangeTexts::active();
    QString message = texts.droppedIntro;
    if (dictionary.droppedLanguages > 0)
        message += u'\n' + texts.droppedLanguages.arg(dictionary.droppedLanguages);
    if (dictionary.droppedEntries > 0)
        message += u'\n' + texts.droppedEntries.arg(dictionary.droppedEntries);
    return message;
}

QString charactersWarningMessage(const QStringList &texts)
{
    QStringList shown;
    for (const QString &text : texts)
        shown.append(text.size() > 60 ? text.left(60) + QStringLiteral("...") : text);
    return ExchangeTexts::active().charactersWarning.arg(shown.join(u'\n'));
}
