// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

// The text of the settings file: INI sections ("[Settings]") holding "Key=Value" lines. Values
// are read as written: a comma, a semicolon, a double quote, "#" or "=" inside a value is part of
// it. Only a value that is one double-quoted string with backslash escapes (as this program and
// QSettings write a text that a bare line cannot hold: blanks at either end, line breaks) is
// unquoted. Lines are kept as they are: writing a value replaces its own line and adds nothing
// else, so comments, blank lines and values nobody changed stay byte for byte.
class SettingsFile
{
public:
    // Larger files are not settings this program wrote or a person typed; they are not read.
    static constexpr qsizetype MaxBytes = 4 * 1024 * 1024;

    static SettingsFile parse(QByteArrayView bytes);
    QByteArray serialize() const;

    // The value of the key in the section (the last one where a key is given twice).
    std::optional<QString> value(QStringView section, QStringView key) const;
    // Sets the value; the key's line is replaced, or added at the end of its section (a new
    // section at the end of the file). False when the value was already this text. Names that
    // are not storable (see isStorableName) must be refused by the caller.
    bool setValue(const QString &section, const QString &key, const QString &text);
    // The section and key of every value, in file order, each once.
    QList<std::pair<QString, QString>> names() const;
    // The same as "Section/Key".
    QStringList keys() const;

    // A section or key name that reads back as itself: not empty, no blank at either end, no
    // control character and none of = [ ] / \ # ; " (which would start a section or a comment,
    // end the key, or mean a group to other INI readers).
    static bool isStorableName(QStringView name);
    // The line text that stores a value: bare when it reads back as it is, otherwise quoted.
    static QString storedForm(const QString &text);
    // The value a line's text after "=" stands for.
    static QString valueOf(QStringView stored);

private:
    struct Line {
        QByteArray raw;  // as in the file, without its line feed
        QString section; // the section it belongs to
        QString key;     // empty for a header, comment, blank or unreadable line
        QString value;
        bool header = false;
    };

    qsizetype lastEntry(QStringView section, QStringView key) const;

    QList<Line> m_lines;
    bool m_endsWithLineFeed = true;
};
