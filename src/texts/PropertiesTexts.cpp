// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/PropertiesTexts.h"

using namespace Qt::Literals::StringLiterals;

const PropertiesTexts::Fields &PropertiesTexts::fields()
{
    static constexpr Fields rows{
        &PropertiesTextsRecord::caption,
        &PropertiesTextsRecord::fraFileProperties,
        &PropertiesTextsRecord::fraDictionaryProperties,
        &PropertiesTextsRecord::fraUserInfo,
        &PropertiesTextsRecord::cmdClose,
        &PropertiesTextsRecord::lblFileName,
        &PropertiesTextsRecord::lblFilePath,
        &PropertiesTextsRecord::lblWordCount,
        &PropertiesTextsRecord::lblLanguageCount,
        &PropertiesTextsRecord::lblLastSaved,
        &PropertiesTextsRecord::notSavedYet,
        &PropertiesTextsRecord::fileGone,
    };
    return rows;
}

void PropertiesTexts::fill()
{
    PropertiesTextsRecord english{
        .caption = u"Properties"_s,
        .fraFileProperties = u"File properties"_s,
        .fraDictionaryProperties = u"Dictionary properties"_s,
        .fraUserInfo = u"User info"_s,
        .cmdClose = u"&Close"_s,
        .lblFileName = u"Filename:"_s,
        .lblFilePath = u"Filepath:"_s,
        .lblWordCount = u"Word count:"_s,
        .lblLanguageCount = u"Language count:"_s,
        .lblLastSaved = u"Last saved by:"_s,
        .notSavedYet = u"Not saved yet"_s,
        .fileGone = u"The file no longer exists"_s,
    };
    PropertiesTextsRecord dutch{
        .caption = u"Eigenschappen"_s,
        .fraFileProperties = u"Bestands eigenschappen"_s,
        .fraDictionaryProperties = u"Dictionary eigenschappen"_s,
        .fraUserInfo = u"Gebruikers info"_s,
        .cmdClose = u"&Sluiten"_s,
        .lblFileName = u"Bestandsnaam:"_s,
        .lblFilePath = u"Bestandspad:"_s,
        .lblWordCount = u"Aantal woorden:"_s,
        .lblLanguageCount = u"Aantal talen:"_s,
        .lblLastSaved = u"Laatst opgeslagen door:"_s,
        .notSavedYet = u"Nog niet opgeslagen"_s,
        .fileGone = u"Het bestand bestaat niet meer"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
