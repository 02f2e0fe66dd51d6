// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DictionaryModel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

// The dictionary file (*.vcb): Windows-1252 text, every line ending in CR LF, the last included.
//
//   [Wordfolio File]
//    2                       (a blank, the version, a blank)
//   <last saver>
//   [Languages]
//   <one line per column header: the page column's first, then each language>
//   [Data]
//   <every cell of every entry, each followed by VcbSeparator>[EOF]
//
// Reading is a pure function over the file's bytes. Lines may also end in a bare LF (a file
// edited on Linux): a line ends at LF, and one CR right before it is dropped. The data is
// everything after the line end of "[Data]", cut at every separator; with c columns each c
// pieces are one entry, and an incomplete last entry and the "[EOF]" rest are ignored.

// Follows every cell in the data line (and in the clipboard's private format).
inline constexpr QLatin1String VcbSeparator{"<-WF->Next<-WF->"};
inline constexpr int VcbFormatVersion = 2;
// The largest file a dictionary can be read from: the most entries a dictionary holds, each with
// the most columns, every cell allowed 1 KiB of text besides its separator, and 64 KiB for the
// lines before the data (about 114 MB). Real dictionaries are a few MB at most.
inline constexpr qint64 VcbMaxFileSize = qint64(DictionaryModel::MaxEntryCount) * DictionaryModel::MaxColumns
                                             * (1024 + VcbSeparator.size())
                                         + 64 * 1024;

enum class VcbStatus {
    Ok,
    CannotOpen,     // the file cannot be opened or read, is larger than VcbMaxFileSize, or there is
                    // no memory for it (file wrapper only)
    NotValid,       // line 1 missing or not "[Wordfolio File]"; an empty file too
    BadVersion,     // line 2 missing or not a number
    MissingData,    // the file ends before "[Data]"; lastSavedBy and the headers read are kept
    BadColumnCount, // fewer than 3 or more than 11 column lines before "[Data]"; no data is read
    EntryLimit,     // more entries than the capacity; entries holds the first capacity ones
};

struct VcbReadResult {
    VcbStatus status = VcbStatus::NotValid;
    double version = 0;        // line 2 as read, when readable
    bool newerVersion = false; // version above VcbFormatVersion: the caller asks before going on
    QString lastSavedBy;       // line 3
    QStringList headers;       // the column lines in file order; the first stands for the page column
    QList<QStringList> entries; // each with headers.size() cells, the page cell first
    DictionaryCells cells;      // the same words, from the readers into cells (entries stays empty)
    QString errorString;       // why the file could not be read (CannotOpen)

    bool ok() const { return status == VcbStatus::Ok; }
};

// capacity: how many entries may still be added to the target dictionary (import appends);
// clamped to 0..DictionaryModel::MaxEntryCount. Reading stops there with EntryLimit when the
// file holds more. Never crashes, hangs or reads outside bytes, whatever they hold.
//
// A file with more than 11 column lines cannot be read safely: its entries would be cut into
// the wrong cells and saving them would spread the damage. So does one with fewer than 3
// (the program never writes either). Both give BadColumnCount and no entries; headers then
// holds the column lines read (the first 12 when there are too many).
VcbReadResult parseVcb(QByteArrayView bytes, int capacity = DictionaryModel::MaxEntryCount);
// The file wrapper checks the first line before reading on, so any large file that is not a
// dictionary is refused at once (NotValid), and reads at most VcbMaxFileSize bytes.
VcbReadResult readVcbFile(const QString &path, int capacity = DictionaryModel::MaxEntryCount);
// The same, with the words decoded straight into result.cells in one pass (opening a file):
// status, version, saver and headers are as above, and cells holds what entries would.
VcbReadResult parseVcbIntoCells(QByteArrayView bytes, int capacity = DictionaryModel::MaxEntryCount);
VcbReadResult readVcbFileIntoCells(const QString &path, int capacity = DictionaryModel::MaxEntryCount);

// The file's bytes for a dictionary with these column headers (the page column's first) and
// entries (fitted to the header count). Characters outside Windows-1252 are written as "?".
// Text the layout cannot hold is mended so the file always reads back whole: a line break in
// the saver or a header becomes a blank, a language named "[Data]" is written "[Data] ", and in
// a cell that would otherwise be cut early at a separator, every "<-WF->" loses its last dash.
QByteArray serializeVcb(const QString &lastSavedBy, const QStringList &headers, const QList<QStringList> &entries);
QByteArray serializeVcb(const QString &lastSavedBy, const DictionaryModel &model);

struct VcbWriteResult {
    bool ok = false;
    QString errorString;
};

// Writes through QSaveFile: the old file stays byte for byte unless the whole new one was
// written and committed. Only a writable file in a folder that cannot be written is written in
// place, as no temporary file can be made beside it. A failure carries QSaveFile's reason.
VcbWriteResult writeVcbFile(const QString &path, const QString &lastSavedBy, const QStringList &headers,
                            const QList<QStringList> &entries);
VcbWriteResult writeVcbFile(const QString &path, const QString &lastSavedBy, const DictionaryModel &model);
