// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ExchangeMessages.h"

#include "document/XmlScanner.h"
#include "texts/ExchangeTexts.h"

#include <QFileInfo>

namespace {

// Whole megabytes of a million bytes, rounded down, as file managers count them.
QString megabytes(qint64 bytes)
{
    return QString::number(bytes / 1000000);
}

// What is wrong with XML that breaks the rules.
QString xmlProblemText(const ImportError &error)
{
    const ExchangeTextsRecord &texts = ExchangeTexts::active();
    switch (error.problem) {
    case XmlProblem::MismatchedTag:
        return texts.xmlMismatchedTag.arg(error.element, error.detail);
    case XmlProblem::EndsInside:
        return texts.xmlEndsInside.arg(error.element);
    case XmlProblem::AfterRoot:
        return texts.xmlAfterRoot;
    case XmlProblem::NoElement:
        return texts.xmlNoElement;
    case XmlProblem::BadTag:
        return texts.xmlBadTag;
    case XmlProblem::BadAttribute:
        return texts.xmlBadAttribute.arg(error.element);
    case XmlProblem::UnknownEntity:
        return texts.xmlUnknownEntity.arg(error.element);
    case XmlProblem::BadReference:
        return texts.xmlBadReference;
    case XmlProblem::Unclosed:
        return texts.xmlUnclosed;
    case XmlProblem::Encoding:
        return texts.xmlEncoding.arg(error.element);
    case XmlProblem::TooDeep:
        return texts.xmlTooDeep.arg(XmlScanner::MaxDepth);
    case XmlProblem::None:
        break;
    }
    return error.detail;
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
        return texts.notWellFormed.arg(file, QString::number(error.line), QString::number(error.column),
                                       xmlProblemText(error));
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

QString countedText(const QString &oneOrMore, qint64 count)
{
    const QString form = oneOrMore.section(u'|', count == 1 ? 0 : 1, count == 1 ? 0 : 1);
    return (form.isEmpty() ? oneOrMore : form).arg(count);
}

QString notKeptMessage(const std::array<int, NotKeptKinds> &counts)
{
    const ExchangeTextsRecord &texts = ExchangeTexts::active();
    static constexpr QString ExchangeTextsRecord::*kinds[NotKeptKinds] = {
        &ExchangeTextsRecord::notKeptComments,      &ExchangeTextsRecord::notKeptPictures,
        &ExchangeTextsRecord::notKeptSounds,        &ExchangeTextsRecord::notKeptGrades,
        &ExchangeTextsRecord::notKeptChoices,       &ExchangeTextsRecord::notKeptPronunciations,
        &ExchangeTextsRecord::notKeptExamples,      &ExchangeTextsRecord::notKeptParaphrases,
        &ExchangeTextsRecord::notKeptConjugations,  &ExchangeTextsRecord::notKeptComparisons,
        &ExchangeTextsRecord::notKeptWordTypes,     &ExchangeTextsRecord::notKeptRelatedWords,
        &ExchangeTextsRecord::notKeptRepeatedLanguages,
    };
    QStringList parts;
    for (int kind = 0; kind < NotKeptKinds; ++kind) {
        if (counts[size_t(kind)] > 0)
            parts.append(countedText(texts.*kinds[kind], counts[size_t(kind)]));
    }
    return parts.isEmpty() ? QString() : texts.notKept.arg(parts.join(u", "));
}

QString droppedMessage(const ImportedDictionary &dictionary)
{
    const ExchangeTextsRecord &texts = ExchangeTexts::active();
    QStringList lines;
    if (dictionary.droppedLanguages > 0)
        lines.append(texts.droppedLanguages.arg(dictionary.droppedLanguages));
    if (dictionary.droppedEntries > 0)
        lines.append(texts.droppedEntries.arg(dictionary.droppedEntries));
    const QString notKept = notKeptMessage(dictionary.notKept);
    if (!notKept.isEmpty())
        lines.append(notKept);
    if (!lines.isEmpty())
        lines.prepend(texts.droppedIntro);
    if (dictionary.windowsBytes > 0) {
        if (!lines.isEmpty())
            lines.append(QString());
        lines.append(countedText(texts.readAsWindows1252, dictionary.windowsBytes));
    }
    return lines.join(u'\n');
}

QString charactersWarningMessage(const QStringList &texts)
{
    QStringList shown;
    for (const QString &text : texts)
        shown.append(text.size() > 60 ? text.left(60) + QStringLiteral("...") : text);
    return ExchangeTexts::active().charactersWarning.arg(shown.join(u'\n'));
}
