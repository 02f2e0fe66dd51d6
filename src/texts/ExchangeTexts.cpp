#include "texts/ExchangeTexts.h"

using namespace Qt::Literals::StringLiterals;

const ExchangeTexts::Fields &ExchangeTexts::fields()
{
    static constexpr Fields rows{
        &ExchangeTextsRecord::wordListsName,
        &ExchangeTextsRecord::kvtmlName,
        &ExchangeTextsRecord::csvName,
        &ExchangeTextsRecord::tabSeparatedName,
        &ExchangeTextsRecord::exportTitle,
        &ExchangeTextsRecord::lessonWord,
        &ExchangeTextsRecord::importCaption,
        &ExchangeTextsRecord::chkHeadings,
        &ExchangeTextsRecord::chkPages,
        &ExchangeTextsRecord::lblPreview,
        &ExchangeTextsRecord::lblShape,
        &ExchangeTextsRecord::encodingWindows,
        &ExchangeTextsRecord::cannotOpen,
        &ExchangeTextsRecord::emptyFile,
        &ExchangeTextsRecord::notWellFormed,
        &ExchangeTextsRecord::notKvtml,
        &ExchangeTextsRecord::unsupportedVersion,
        &ExchangeTextsRecord::noLanguages,
        &ExchangeTextsRecord::unclosedQuote,
        &ExchangeTextsRecord::droppedIntro,
        &ExchangeTextsRecord::droppedLanguages,
        &ExchangeTextsRecord::droppedEntries,
        &ExchangeTextsRecord::exportFailed,
        &ExchangeTextsRecord::charactersTitle,
        &ExchangeTextsRecord::charactersWarning,
        &ExchangeTextsRecord::replaceExisting,
        &ExchangeTextsRecord::tooLarge,
        &ExchangeTextsRecord::declaredEntities,
    };
    return rows;
}

void ExchangeTexts::fill()
{
    ExchangeTextsRecord english{
        .wordListsName = u"Word lists"_s,
        .kvtmlName = u"KVTML files"_s,
        .csvName = u"CSV files"_s,
        .tabSeparatedName = u"Tab-separated text"_s,
        .exportTitle = u"Export"_s,
        .lessonWord = u"Page"_s,
        .importCaption = u"Import word list"_s,
        .chkHeadings = u"&First row holds the names of the languages"_s,
        .chkPages = u"First &column holds the page numbers"_s,
        .lblPreview = u"&Preview:"_s,
        .lblShape = u"%1 rows, %2 columns"_s,
        .encodingWindows = u"(read as Windows-1252 text)"_s,
        .cannotOpen = u"The file %1 cannot be opened: %2"_s,
        .emptyFile = u"The file %1 holds no words."_s,
        .notWellFormed = u"The file %1 is damaged at line %2, column %3: %4"_s,
        .notKvtml = u"The file %1 is not a KVTML file: it starts with the element <%2> (line %3)."_s,
        .unsupportedVersion = u"The file %1 is KVTML version %2. Only version 2 can be read."_s,
        .noLanguages = u"The file %1 names no languages: it has no <identifier> element."_s,
        .unclosedQuote = u"The file %1 is damaged at line %2: a cell that starts with a quote (\") is never closed."_s,
        .droppedIntro = u"Not everything in this file fits in a dictionary:"_s,
        .droppedLanguages = u"%1 languages after the tenth were left out."_s,
        .droppedEntries = u"%1 entries after the first 10000 were left out."_s,
        .exportFailed = u"The file %1 could not be written: %2"_s,
        .charactersTitle = u"Save"_s,
        .charactersWarning = u"A Wordfolio file cannot hold some characters of this dictionary, "
                             u"for example in:\n\n%1\n\n"
                             u"Save anyway? Each of these characters is then saved as \"?\"."_s,
        .replaceExisting = u"The file %1 already exists. Do you want to replace it?"_s,
        .tooLarge = u"The file %1 is too large for a word list: it holds %2 MB, and a dictionary can take at most %3 MB."_s,
        .declaredEntities = u"The file %1 declares entities of its own (line %2). Such a file is not read: its entities could make it far larger than it looks."_s,
    };
    ExchangeTextsRecord dutch{
        .wordListsName = u"Woordenlijsten"_s,
        .kvtmlName = u"KVTML bestanden"_s,
        .csvName = u"CSV bestanden"_s,
        .tabSeparatedName = u"Tekst met tabs"_s,
        .exportTitle = u"Exporteren"_s,
        .lessonWord = u"Pagina"_s,
        .importCaption = u"Woordenlijst importeren"_s,
        .chkHeadings = u"&Eerste rij bevat de namen van de talen"_s,
        .chkPages = u"Eerste &kolom bevat de paginanummers"_s,
        .lblPreview = u"&Voorbeeld:"_s,
        .lblShape = u"%1 rijen, %2 kolommen"_s,
        .encodingWindows = u"(gelezen als Windows-1252 tekst)"_s,
        .cannotOpen = u"Het bestand %1 kan niet worden geopend: %2"_s,
        .emptyFile = u"Het bestand %1 bevat geen woorden."_s,
        .notWellFormed = u"Het bestand %1 is beschadigd in regel %2, kolom %3: %4"_s,
        .notKvtml = u"Het bestand %1 is geen KVTML bestand: het begint met het element <%2> (regel %3)."_s,
        .unsupportedVersion = u"Het bestand %1 is KVTML versie %2. Alleen versie 2 kan worden gelezen."_s,
        .noLanguages = u"Het bestand %1 noemt geen talen: er staat geen <identifier> element in."_s,
        .unclosedQuote = u"Het bestand %1 is beschadigd in regel %2: een cel die met een aanhalingsteken (\") "
                         u"begint, wordt nergens afgesloten."_s,
        .droppedIntro = u"Niet alles uit dit bestand past in een woordenlijst:"_s,
        .droppedLanguages = u"%1 talen na de tiende zijn weggelaten."_s,
        .droppedEntries = u"%1 woorden na de eerste 10000 zijn weggelaten."_s,
        .exportFailed = u"Het bestand %1 kon niet worden opgeslagen: %2"_s,
        .charactersTitle = u"Opslaan"_s,
        .charactersWarning = u"Een Wordfolio bestand kan sommige tekens uit deze woordenlijst niet bewaren, "
                             u"bijvoorbeeld in:\n\n%1\n\n"
                             u"Toch opslaan? Elk van deze tekens wordt dan als \"?\" opgeslagen."_s,
        .replaceExisting = u"Het bestand %1 bestaat al. Wil je het vervangen?"_s,
        .tooLarge = u"Het bestand %1 is te groot voor een woordenlijst: het is %2 MB, en een woordenlijst kan hoogstens %3 MB bevatten."_s,
        .declaredEntities = u"Het bestand %1 declareert eigen entiteiten (regel %2). Zo'n bestand wordt niet gelezen: die entiteiten kunnen het veel groter maken dan het lijkt."_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
