// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The per-user settings store shared by Dictionary and Tour: text values addressed by section and
// key under the application "Wordfolio", in the file $XDG_CONFIG_HOME/Wordfolio/Wordfolio.conf
// (~/.config/... when that is not set), read and written by SettingsFile: values as written.
//
// The file is read once, at the first read of the run, and kept. A write changes the value at
// once for every later read; the file is then replaced in one atomic write, which first takes in
// what another program (the Tour, a second Dictionary, an editor) wrote meanwhile. Writes made
// while a Batch lives are collected and written together when it ends, so one command writes
// the file once. A write that changes nothing writes nothing.
//
// A read never creates a key; the default text is returned when nothing is stored.
namespace SettingsStore {

struct WriteResult {
    bool ok = true;
    QString errorString; // the reason, as the system gave it, when not ok
};

QString filePath();
QString read(const QString &section, const QString &key, const QString &defaultText);
bool contains(const QString &section, const QString &key);
// "Section/Key" of every stored value, in file order.
QStringList storedKeys();

// Inside a Batch the result only says whether the name could be stored; the batch's commit
// reports the write. A section or key that the file cannot hold (see SettingsFile) is refused,
// never stored under another name. A failed write keeps the value for this run and tries again
// with the next write; it is logged.
WriteResult write(const QString &section, const QString &key, const QString &text);

// Removes every section and key of the application (the settings repair).
WriteResult deleteAll();
// Writes what is still waiting (a batch that has not ended, a failed write); used before the
// process ends at once.
WriteResult flush();
// Forgets the file as read, so that the next read reads it again, as a new run does. Changes
// not yet written are dropped.
void reload();

// Collects the writes of one command. Batches may nest; the outermost one writes. Ending
// without commit() commits.
class Batch
{
public:
    Batch();
    ~Batch();
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

    // Writes the collected changes (the outermost batch; an inner one only reports a refused
    // name). Later writes in the batch's scope are written at once.
    WriteResult commit();

private:
    bool m_open = true;
};

} // namespace SettingsStore
