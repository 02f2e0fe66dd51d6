// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ImportedDictionary.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// KVTML 2.0, the XML word-list format of the KDE vocabulary trainers:
//
//   <kvtml version="2.0">
//     <information><title>...</title></information>
//     <identifiers>
//       <identifier id="0"><name>English</name></identifier> ...
//     </identifiers>
//     <entries>
//       <entry id="0">
//         <translation id="0"><text>dog</text></translation> ...
//       </entry> ...
//     </entries>
//     <lessons>
//       <container><name>Lesson 1</name><entry id="0"/> <container>...</container></container>
//     </lessons>
//   </kvtml>
//
// Reading: each identifier becomes a language (its name the heading, or else its locale), each
// entry a row whose words are its translations by identifier id (a missing translation is an
// empty word, and of two translations into one language the first counts). A translation whose
// id no identifier declares makes a language of its own, without a heading (see nameLanguages).
// An entry's page comes from the lesson that holds it: lessons named as this program names a
// page's lesson ("Page 07", "Pagina A", see pageLessonWords) give that page as written; else,
// when every lesson is named by a word and a number ("Lesson 7") and the numbers differ, those
// numbers; else the lessons, nested ones included, are numbered 1, 2, 3... in the order they
// open. An entry in no lesson has no page; an entry in several keeps the first.
//
// What a dictionary cannot hold (comments, pictures, sounds, grades, multiple-choice lists,
// pronunciations, example sentences, paraphrases, conjugations, comparison forms, word types,
// synonyms and their kin, an identifier whose id was declared before) is counted in notKept.
// Other elements are skipped.
//
// The older KVTML 1 (a <kvtml> without a version, entries <e m="lesson"> of an <o> and <t>
// elements) is read too: <o> and each <t> in order are the languages, named by their attribute
// l, and the lesson numbers are the pages.
//
// The document is read by XmlScanner: no tree is built, entities it declares are refused, a
// byte that is not UTF-8 in a UTF-8 document is read as Windows-1252 (and counted in
// windowsBytes), UTF-16 with a byte-order mark and every encoding Qt knows are read too.
ImportResult<ImportedDictionary> parseKvtml(QByteArrayView bytes);

// A KVTML 2.0 document of a dictionary: headers are the column headers (the page column's
// first), entries the rows (the page cell first). Every language that languageCode knows carries
// its locale. Every page text becomes a lesson named lessonWord, a blank and the page as it
// stands ("Page 07"); lessons follow in page order (whole numbers first, by value), and entries
// without a page belong to none. Characters no word list keeps (isKeptCharacter) are left out.
QByteArray serializeKvtml(const QStringList &headers, const QList<QStringList> &entries, const QString &title,
                          const QString &lessonWord);
