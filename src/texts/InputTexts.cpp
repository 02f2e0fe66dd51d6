// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/InputTexts.h"

using namespace Qt::Literals::StringLiterals;

const InputTexts::Fields &InputTexts::fields()
{
    static constexpr Fields rows{
        &InputTextsRecord::userNamePrompt,
        &InputTextsRecord::userNameTitle,
        &InputTextsRecord::newLanguagePrompt,
        &InputTextsRecord::newLanguageTitle,
        &InputTextsRecord::renamePrompt,
        &InputTextsRecord::renameTitle,
    };
    return rows;
}

void InputTexts::fill()
{
    InputTextsRecord english{
        .userNamePrompt = u"Enter your name:"_s,
        .userNameTitle = u"Username"_s,
        .newLanguagePrompt = u"Enter a new language:"_s,
        .newLanguageTitle = u"New language"_s,
        .renamePrompt = u"Enter the name:"_s,
        .renameTitle = u"Rename Language"_s,
    };
    InputTextsRecord dutch{
        .userNamePrompt = u"Voer je naam in:"_s,
        .userNameTitle = u"Gebruikersnaam"_s,
        .newLanguagePrompt = u"Voer een nieuwe taal in:"_s,
        .newLanguageTitle = u"Nieuwe taal"_s,
        .renamePrompt = u"Voer de naam in:"_s,
        .renameTitle = u"Taal hernoemen"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
