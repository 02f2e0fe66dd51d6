// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/LanguageCodes.h"

#include <QHash>

namespace {

struct Language {
    const char *code;
    const char16_t *names[4]; // English, Dutch, and the language's own names
};

// The languages learners most often keep dictionaries of, and the neighbours of those.
constexpr Language kLanguages[] = {
    {"en", {u"English", u"Engels"}},
    {"nl", {u"Dutch", u"Nederlands", u"Vlaams", u"Flemish"}},
    {"fr", {u"French", u"Frans", u"Français"}},
    {"de", {u"German", u"Duits", u"Deutsch"}},
    {"es", {u"Spanish", u"Spaans", u"Español", u"Castellano"}},
    {"it", {u"Italian", u"Italiaans", u"Italiano"}},
    {"pt", {u"Portuguese", u"Portugees", u"Português"}},
    {"sv", {u"Swedish", u"Zweeds", u"Svenska"}},
    {"da", {u"Danish", u"Deens", u"Dansk"}},
    {"nb", {u"Norwegian", u"Noors", u"Norsk", u"Bokmål"}},
    {"fi", {u"Finnish", u"Fins", u"Suomi"}},
    {"is", {u"Icelandic", u"IJslands", u"Íslenska"}},
    {"fy", {u"Frisian", u"Fries", u"Frysk"}},
    {"af", {u"Afrikaans"}},
    {"la", {u"Latin", u"Latijn", u"Latina"}},
    {"el", {u"Greek", u"Grieks", u"Ελληνικά"}},
    {"pl", {u"Polish", u"Pools", u"Polski"}},
    {"cs", {u"Czech", u"Tsjechisch", u"Čeština"}},
    {"sk", {u"Slovak", u"Slowaaks", u"Slovenčina"}},
    {"sl", {u"Slovenian", u"Sloveens", u"Slovenščina"}},
    {"hr", {u"Croatian", u"Kroatisch", u"Hrvatski"}},
    {"sr", {u"Serbian", u"Servisch", u"Српски", u"Srpski"}},
    {"bg", {u"Bulgarian", u"Bulgaars", u"Български"}},
    {"hu", {u"Hungarian", u"Hongaars", u"Magyar"}},
    {"ro", {u"Romanian", u"Roemeens", u"Română"}},
    {"ru", {u"Russian", u"Russisch", u"Русский"}},
    {"uk", {u"Ukrainian", u"Oekraïens", u"Українська"}},
    {"et", {u"Estonian", u"Estisch", u"Eesti"}},
    {"lv", {u"Latvian", u"Lets", u"Latviešu"}},
    {"lt", {u"Lithuanian", u"Litouws", u"Lietuvių"}},
    {"ga", {u"Irish", u"Iers", u"Gaeilge"}},
    {"cy", {u"Welsh", u"Wels", u"Cymraeg"}},
    {"ca", {u"Catalan", u"Catalaans", u"Català"}},
    {"eo", {u"Esperanto"}},
    {"tr", {u"Turkish", u"Turks", u"Türkçe"}},
    {"ar", {u"Arabic", u"Arabisch", u"العربية"}},
    {"he", {u"Hebrew", u"Hebreeuws", u"עברית"}},
    {"fa", {u"Persian", u"Perzisch", u"فارسی"}},
    {"hi", {u"Hindi", u"हिन्दी"}},
    {"zh", {u"Chinese", u"Chinees", u"中文"}},
    {"ja", {u"Japanese", u"Japans", u"日本語"}},
    {"ko", {u"Korean", u"Koreaans", u"한국어"}},
    {"th", {u"Thai", u"Thais", u"ไทย"}},
    {"vi", {u"Vietnamese", u"Vietnamees", u"Tiếng Việt"}},
    {"id", {u"Indonesian", u"Indonesisch", u"Bahasa Indonesia"}},
    {"sw", {u"Swahili", u"Kiswahili"}},
};

} // namespace

QString languageCode(const QString &name)
{
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> out;
        for (const Language &language : kLanguages) {
            for (const char16_t *known : language.names) {
                if (known)
                    out.insert(QString::fromUtf16(known).toCaseFolded(), QString::fromLatin1(language.code));
            }
        }
        return out;
    }();
    return codes.value(name.trimmed().toCaseFolded());
}
