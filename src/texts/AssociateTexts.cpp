// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/AssociateTexts.h"

using namespace Qt::Literals::StringLiterals;

const AssociateTexts::Fields &AssociateTexts::fields()
{
    static constexpr Fields rows{
        &AssociateTextsRecord::caption,
        &AssociateTextsRecord::lblText,
        &AssociateTextsRecord::chkDontAsk,
    };
    return rows;
}

void AssociateTexts::fill()
{
    AssociateTextsRecord english{
        .caption = u"Associate extension"_s,
        .lblText = u"The extension *.vcb is not associated to Wordfolio.\r\n"
                   u"Do you want to associate the extension *.vcb to Wordfolio?"_s,
        .chkDontAsk = u"Always check for extension."_s,
    };
    AssociateTextsRecord dutch{
        .caption = u"Extensie associeren"_s,
        .lblText = u"De extensie *.vcb is niet gekoppeld aan Wordfolio.\r\n"
                   u"Wil je de extensie *.vcb aan Wordfolio koppelen?"_s,
        .chkDontAsk = u"Altijd extensie checken."_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
