// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include "platform/SettingsStore.h"

#include <QDir>

SettingKey::SettingKey(QString section, QString key, QString defaultText)
    : m_section(std::move(section))
    , m_key(std::move(key))
    , m_default(std::move(defaultText))
{
}

bool SettingKey::isStored() const
{
    return SettingsStore::contains(m_section, m_key);
}

QString SettingKey::text() const
{
    return SettingsStore::read(m_section, m_key, m_default);
}

QString SettingKey::text(const QString &defaultText) const
{
    return SettingsStore::read(m_section, m_key, defaultText);
}

qint16 SettingKey::toInt16() const
{
    const QString stored = text();
    if (const auto value = SettingValue::toInt16(stored))
        return *value;
    throw SettingValueError(m_section, m_key, stored);
}

float SettingKey::toSingle() const
{
    const QString stored = text();
    if (const auto value = SettingValue::toSingle(stored))
        return *value;
    throw SettingValueError(m_section, m_key, stored);
}

bool SettingKey::toBoolean() const
{
    const QString stored = text();
    if (const auto value = SettingValue::toBoolean(stored))
        return *value;
    throw SettingValueError(m_section, m_key, stored);
}

float SettingKey::toSingleOrDefault() const
{
    return SettingValue::toSingle(text()).value_or(SettingValue::toSingle(m_default).value_or(0.0f));
}

qint16 SettingKey::toInt16OrDefault() const
{
    return SettingValue::toInt16(text()).value_or(SettingValue::toInt16(m_default).value_or(0));
}

bool SettingKey::equalsOne() const
{
    return SettingValue::equalsOne(text());
}

SettingsStore::WriteResult SettingKey::write(const QString &text) const
{
    return SettingsStore::write(m_section, m_key, text);
}

SettingsStore::WriteResult SettingKey::writeNumber(double value) const
{
    return write(SettingValue::fromNumber(value));
}

SettingsStore::WriteResult SettingKey::writeBoolean(bool value) const
{
    return write(SettingValue::fromBoolean(value));
}

SettingsStore::WriteResult SettingKey::writeFlag(bool value) const
{
    return write(SettingValue::fromFlag(value));
}

namespace Settings {

namespace {
const QString kSettings = QStringLiteral("Settings");
const QString kUserInfo = QStringLiteral("UserInfo");
const QString kAppInfo = QStringLiteral("AppInfo");
const QString kRecentFiles = QStringLiteral("RecentFiles");
const QString kPlugIns = QStringLiteral("PlugIns");
} // namespace

const SettingKey APL(kSettings, QStringLiteral("APL"), QStringLiteral("0"));
const SettingKey Top(kSettings, QStringLiteral("Top"), QStringLiteral("1000"));
const SettingKey Left(kSettings, QStringLiteral("Left"), QStringLiteral("1000"));
const SettingKey Height(kSettings, QStringLiteral("Height"), QStringLiteral("7000"));
const SettingKey Width(kSettings, QStringLiteral("Width"), QStringLiteral("9000"));
const SettingKey WindowState(kSettings, QStringLiteral("WindowState"), QStringLiteral("2"));
const SettingKey DTop(kSettings, QStringLiteral("DTop"), QStringLiteral("500"));
const SettingKey DLeft(kSettings, QStringLiteral("DLeft"), QStringLiteral("500"));
const SettingKey DHeight(kSettings, QStringLiteral("DHeight"), QStringLiteral("6000"));
const SettingKey DWidth(kSettings, QStringLiteral("DWidth"), QStringLiteral("8000"));
const SettingKey DWindowState(kSettings, QStringLiteral("DWindowState"), QStringLiteral("2"));
const SettingKey FontName(kSettings, QStringLiteral("FontName"), QStringLiteral("MS Sans Serif"));
const SettingKey FontSize(kSettings, QStringLiteral("FontSize"), QStringLiteral("8"));
const SettingKey FontBold(kSettings, QStringLiteral("FontBold"), QStringLiteral("False"));
const SettingKey FontItalic(kSettings, QStringLiteral("FontItalic"), QStringLiteral("False"));
const SettingKey FontUnderline(kSettings, QStringLiteral("FontUnderline"), QStringLiteral("False"));
const SettingKey ShowGrid(kSettings, QStringLiteral("ShowGrid"), QStringLiteral("1"));
const SettingKey ShowStatusbar(kSettings, QStringLiteral("ShowStatusbar"), QStringLiteral("1"));
const SettingKey ShowToolbar0(kSettings, QStringLiteral("ShowToolbar0"), QStringLiteral("True"));
const SettingKey ShowToolbar1(kSettings, QStringLiteral("ShowToolbar1"), QStringLiteral("True"));
const SettingKey ShowSF(kSettings, QStringLiteral("ShowSF"), QStringLiteral("1"));
const SettingKey ShowTips(kSettings, QStringLiteral("ShowTips"), QStringLiteral("1"));
const SettingKey ShowRecentFiles(kSettings, QStringLiteral("ShowRecentFiles"), QStringLiteral("1"));
const SettingKey PicturePath(kSettings, QStringLiteral("PicturePath"), QString());
const SettingKey Stretch(kSettings, QStringLiteral("Stretch"), QStringLiteral("0"));
const SettingKey SoundGood(kSettings, QStringLiteral("SoundGood"), QString());
const SettingKey SoundWrong(kSettings, QStringLiteral("SoundWrong"), QString());
const SettingKey DefaultDir(kSettings, QStringLiteral("DefaultDir"), QString());
const SettingKey CheckExtension(kSettings, QStringLiteral("CheckExtension"), QStringLiteral("1"));
const SettingKey DesiredRetention(kSettings, QStringLiteral("DesiredRetention"), QStringLiteral("90"));
const SettingKey NewWordsPerDay(kSettings, QStringLiteral("NewWordsPerDay"), QStringLiteral("20"));

const SettingKey UserName(kUserInfo, QStringLiteral("UserName"), QString());

const SettingKey AppPath(kAppInfo, QStringLiteral("AppPath"), QString());
const SettingKey AppVersion(kAppInfo, QStringLiteral("AppVersion"), QString::fromLatin1(AppVersionText));

SettingKey RecentFile(int index)
{
    return SettingKey(kRecentFiles, QStringLiteral("File") + QString::number(index), QString());
}

SettingKey PlugInName(int index)
{
    return SettingKey(kPlugIns, QStringLiteral("PlugInName") + QString::number(index), QString());
}

SettingKey PlugInPath(int index)
{
    return SettingKey(kPlugIns, QStringLiteral("PlugInPath") + QString::number(index), QString());
}

qint16 readApl(qint16 systemDefault)
{
    const auto value = SettingValue::toInt16(APL.text(QString::number(systemDefault)));
    return (value && *value == 1) ? 1 : 0;
}

QString readDefaultDir()
{
    return DefaultDir.text(QDir::currentPath());
}

} // namespace Settings
