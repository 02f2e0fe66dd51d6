// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingValue.h"
#include "platform/SettingsStore.h"

#include <QString>

// One setting: its section, key and default. Every key of the program is listed below once, with
// its default, so no caller spells a key or a default itself. A key is read in the way its
// caller needs (some keys are read in two ways, e.g. ShowGrid as a boolean at start-up and as a
// flag by the options dialog). Number and boolean reads throw SettingValueError when the stored
// text is not of that kind; a missing key gives the default and never creates the key.
class SettingKey
{
public:
    SettingKey(QString section, QString key, QString defaultText);

    const QString &section() const { return m_section; }
    const QString &key() const { return m_key; }
    const QString &defaultText() const { return m_default; }

    bool isStored() const;
    QString text() const;
    QString text(const QString &defaultText) const; // for keys whose default is known at run time
    qint16 toInt16() const;
    float toSingle() const;
    bool toBoolean() const;
    bool equalsOne() const;
    // For readers outside start-up that carry on with the default rather than fail.
    float toSingleOrDefault() const;
    qint16 toInt16OrDefault() const;

    // See SettingsStore::write for what the result tells.
    SettingsStore::WriteResult write(const QString &text) const;
    SettingsStore::WriteResult writeNumber(double value) const;
    SettingsStore::WriteResult writeBoolean(bool value) const; // "True" / "False"
    SettingsStore::WriteResult writeFlag(bool value) const;    // "1" / "0"

private:
    QString m_section;
    QString m_key;
    QString m_default;
};

namespace Settings {

// Section Settings
extern const SettingKey APL;         // default: the system default language (see readApl)
extern const SettingKey Top;         // twips
extern const SettingKey Left;
extern const SettingKey Height;
extern const SettingKey Width;
extern const SettingKey WindowState; // 0 normal, 2 maximised
extern const SettingKey DTop;
extern const SettingKey DLeft;
extern const SettingKey DHeight;
extern const SettingKey DWidth;
extern const SettingKey DWindowState;
extern const SettingKey FontName;
extern const SettingKey FontSize;
extern const SettingKey FontBold;
extern const SettingKey FontItalic;
extern const SettingKey FontUnderline;
extern const SettingKey ShowGrid;
extern const SettingKey ShowStatusbar;
extern const SettingKey ShowToolbar0;
extern const SettingKey ShowToolbar1;
extern const SettingKey ShowSF;
extern const SettingKey ShowTips;
extern const SettingKey ShowRecentFiles;
extern const SettingKey PicturePath;
extern const SettingKey Stretch;
extern const SettingKey SoundGood;
extern const SettingKey SoundWrong;
extern const SettingKey DefaultDir; // default: the process's current directory (see readDefaultDir)
extern const SettingKey CheckExtension;
extern const SettingKey DesiredRetention; // percent, 70 to 99
extern const SettingKey NewWordsPerDay;   // new words Learn brings in a day

// Section UserInfo
extern const SettingKey UserName;

// Section AppInfo (written at every start, never read)
extern const SettingKey AppPath;
extern const SettingKey AppVersion;
inline constexpr char AppVersionText[] = "02000106";

// Section RecentFiles: File0 to File5, each a path or empty; "DemoFile" is the sample dictionary.
SettingKey RecentFile(int index);
inline constexpr int RecentFileKeys = 6;

// Section PlugIns: PlugInName0..99 and PlugInPath0..99, default empty.
SettingKey PlugInName(int index);
SettingKey PlugInPath(int index);
inline constexpr int PlugInKeys = 100;

// The stored interface language with the system default language as default. A stored value
// that is not 0 or 1, or not a number, gives English: the text tables have only two records.
qint16 readApl(qint16 systemDefault);
QString readDefaultDir();

} // namespace Settings
