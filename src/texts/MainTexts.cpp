#include "texts/MainTexts.h"

using namespace Qt::Literals::StringLiterals;

const MainTexts::Fields &MainTexts::fields()
{
    static constexpr Fields rows{
        &MainTextsRecord::usedBy,
        &MainTextsRecord::opening,
        &MainTextsRecord::saving,
        &MainTextsRecord::printing,
        &MainTextsRecord::copying,
        &MainTextsRecord::pasting,
        &MainTextsRecord::searching,
        &MainTextsRecord::helpHint,
        &MainTextsRecord::tipNew,
        &MainTextsRecord::tipOpen,
        &MainTextsRecord::tipSave,
        &MainTextsRecord::tipPrint,
        &MainTextsRecord::tipTest,
        &MainTextsRecord::tipOptions,
        &MainTextsRecord::tipHelp,
        &MainTextsRecord::tipAddLanguage,
        &MainTextsRecord::tipCut,
        &MainTextsRecord::tipCopy,
        &MainTextsRecord::tipPaste,
        &MainTextsRecord::tipFind,
        &MainTextsRecord::tipDelete,
        &MainTextsRecord::tipUndo,
        &MainTextsRecord::tipSymbols,
    };
    return rows;
}

void MainTexts::fill()
{
    MainTextsRecord english{
        .usedBy = u"Wordfolio is being used by"_s,
        .opening = u"Opening..."_s,
        .saving = u"Saving..."_s,
        .printing = u"Printing..."_s,
        .copying = u"Copying..."_s,
        .pasting = u"Pasting..."_s,
        .searching = u"Searching..."_s,
        .helpHint = u"For help press F1"_s,
        .tipNew = u"New Dictionary"_s,
        .tipOpen = u"Open Dictionary"_s,
        .tipSave = u"Save Dictionary"_s,
        .tipPrint = u"Print Dictionary"_s,
        .tipTest = u"Test yourself"_s,
        .tipOptions = u"Options"_s,
        .tipHelp = u"Help topics"_s,
        .tipAddLanguage = u"Add language"_s,
        .tipCut = u"Cut"_s,
        .tipCopy = u"Copy"_s,
        .tipPaste = u"Paste"_s,
        .tipFind = u"Find"_s,
        .tipDelete = u"Delete"_s,
        .tipUndo = u"Undo"_s,
        .tipSymbols = u"Symbols"_s,
    };
    MainTextsRecord dutch{
        .usedBy = u"Wordfolio wordt gebruikt door"_s,
        .opening = u"Openen..."_s,
        .saving = u"Oplaan..."_s,
        .printing = u"Printen..."_s,
        .copying = u"Kopiëren..."_s,
        .pasting = u"Plakken..."_s,
        .searching = u"Zoeken..."_s,
        .helpHint = u"Voor help druk op F1"_s,
        .tipNew = u"Nieuw Dictionary"_s,
        .tipOpen = u"Open Dictionary"_s,
        .tipSave = u"Dictionary opslaan"_s,
        .tipPrint = u"Print Dictionary"_s,
        .tipTest = u"Overhoor jezelf"_s,
        .tipOptions = u"Opties"_s,
        .tipHelp = u"Help onderwerpen"_s,
        .tipAddLanguage = u"Taal toevoegen"_s,
        .tipCut = u"Knippen"_s,
        .tipCopy = u"Kopiëren"_s,
        .tipPaste = u"Plakken"_s,
        .tipFind = u"Zoeken"_s,
        .tipDelete = u"Verwijderen"_s,
        .tipUndo = u"Ongedaan maken"_s,
        .tipSymbols = u"Symbolen"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
