#pragma once

#include <QString>

// The per-user settings store shared by Dictionary and Tour: text values addressed by section and
// key under the application "Wordfolio". On Linux this is the INI file
// $XDG_CONFIG_HOME/Wordfolio/Wordfolio.conf, one group per section, where QSettings keeps its
// native store. Values are read and written as plain text: a comma or a semicolon is part of
// the value, never a list or a comment.
//
// A read never creates a key; the default text is returned when nothing is stored.
namespace SettingsStore {

QString read(const QString &section, const QString &key, const QString &defaultText);
bool contains(const QString &section, const QString &key);
void write(const QString &section, const QString &key, const QString &text);
// Removes every section and key of the application (the settings repair).
void deleteAll();
// Flushes pending writes to disk; used before the process ends at once.
void flush();

} // namespace SettingsStore
