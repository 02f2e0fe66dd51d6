// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/VcbCharacterCheck.h"

#include "document/DictionaryModel.h"
#include "document/ExchangeMessages.h"
#include "document/Windows1252Check.h"
#include "texts/ExchangeTexts.h"
#include "platform/ui/MessageBox.h"

#include <QSet>

namespace {

constexpr int kWordsNamed = 5;

// The dictionaries whose save the user has agreed to, for as long as that save runs.
QSet<const DictionaryModel *> &agreed()
{
    static QSet<const DictionaryModel *> models;
    return models;
}

} // namespace

VcbCharactersConsent::VcbCharactersConsent(bool granted, const DictionaryModel *remembered)
    : m_granted(granted)
    , m_remembered(remembered)
{
    if (m_remembered)
        agreed().insert(m_remembered);
}

VcbCharactersConsent::VcbCharactersConsent(VcbCharactersConsent &&other) noexcept
    : m_granted(other.m_granted)
    , m_remembered(other.m_remembered)
{
    other.m_remembered = nullptr;
}

VcbCharactersConsent::~VcbCharactersConsent()
{
    if (m_remembered)
        agreed().remove(m_remembered);
}

VcbCharactersConsent ConfirmVcbCharacters(const DictionaryModel &model, QWidget *parent)
{
    if (agreed().contains(&model))
        return {true, nullptr};
    const QStringList texts = textsOutsideWindows1252(model.headers(), model.cells(), kWordsNamed);
    if (texts.isEmpty())
        return {true, nullptr};
    const MessageBox::Answer answer =
        MessageBox::show(charactersWarningMessage(texts), ExchangeTexts::active().charactersTitle,
                         MessageBox::Icon::Exclamation, MessageBox::Buttons::YesNo, parent);
    if (answer != MessageBox::Answer::Yes)
        return {false, nullptr};
    return {true, &model};
}
