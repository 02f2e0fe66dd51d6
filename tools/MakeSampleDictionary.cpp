// SPDX-License-Identifier: GPL-3.0-or-later
// The sample dictionary "Getallen" (numbers) in Dutch, English and French, a page per group.
#include "document/VcbFormat.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.vcb>\n", argv[0]);
        return 2;
    }
    struct Number {
        int page;
        const char *dutch;
        const char *english;
        const char *french;
    };
    const Number numbers[] = {
        {1, "een", "one", "un"},           {1, "twee", "two", "deux"},
        {1, "drie", "three", "trois"},     {1, "vier", "four", "quatre"},
        {1, "vijf", "five", "cinq"},       {1, "zes", "six", "six"},
        {1, "zeven", "seven", "sept"},     {1, "acht", "eight", "huit"},
        {1, "negen", "nine", "neuf"},      {1, "tien", "ten", "dix"},
        {2, "elf", "eleven", "onze"},      {2, "twaalf", "twelve", "douze"},
        {2, "dertien", "thirteen", "treize"}, {2, "veertien", "fourteen", "quatorze"},
        {2, "vijftien", "fifteen", "quinze"}, {2, "zestien", "sixteen", "seize"},
        {2, "zeventien", "seventeen", "dix-sept"}, {2, "achttien", "eighteen", "dix-huit"},
        {2, "negentien", "nineteen", "dix-neuf"}, {2, "twintig", "twenty", "vingt"},
        {3, "dertig", "thirty", "trente"}, {3, "veertig", "forty", "quarante"},
        {3, "vijftig", "fifty", "cinquante"}, {3, "zestig", "sixty", "soixante"},
        {3, "zeventig", "seventy", "soixante-dix"}, {3, "tachtig", "eighty", "quatre-vingts"},
        {3, "negentig", "ninety", "quatre-vingt-dix"}, {3, "honderd", "a hundred", "cent"},
        {4, "eenentwintig", "twenty-one", "vingt et un"}, {4, "tweeëntwintig", "twenty-two", "vingt-deux"},
        {4, "vijfenveertig", "forty-five", "quarante-cinq"}, {4, "negenennegentig", "ninety-nine", "quatre-vingt-dix-neuf"},
        {4, "duizend", "a thousand", "mille"}, {4, "miljoen", "a million", "un million"},
    };
    QList<QStringList> entries;
    for (const Number &n : numbers) {
        entries.append({QString::number(n.page), QString::fromUtf8(n.dutch), QString::fromUtf8(n.english),
                        QString::fromUtf8(n.french)});
    }
    const QStringList headers = {QStringLiteral("Pag."), QStringLiteral("Nederlands"), QStringLiteral("Engels"),
                                 QStringLiteral("Frans")};
    const VcbWriteResult result =
        writeVcbFile(QString::fromLocal8Bit(argv[1]), QStringLiteral("Wordfolio"), headers, entries);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(result.errorString));
        return 1;
    }
    return 0;
}
