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
// Reading: each identifier becomes a language (its name the heading), each entry a row whose
// words are its translations by identifier id (a missing translation is an empty word). An
// entry's page is the number of the lesson that holds it. Lessons, nested ones included, are
// numbered 1, 2, 3... in the order they open; but when every lesson is named by one word and a
// number ("Page 3", "Lesson 7") and the numbers differ, those numbers are the pages, so a file
// this program wrote reads back with its own page numbers. An entry in no lesson has no page;
// an entry in several keeps the first. Elements the reader does not know are skipped.
ImportResult<ImportedDictionary> parseKvtml(QByteArrayView bytes);

// A KVTML 2.0 document of a dictionary: headers are the column headers (the page column's
// first), entries the rows (the page cell first). Every page becomes a lesson named lessonWord,
// a blank and the page ("Page 3"); lessons follow in page order, and entries without a page
// belong to none. Characters that XML cannot hold (control characters other than tab and line
// breaks) are left out.
QByteArray serializeKvtml(const QStringList &headers, const QList<QStringList> &entries, const QString &title,
                          const QString &lessonWord);
