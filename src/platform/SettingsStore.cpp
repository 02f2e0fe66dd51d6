#include "platform/SettingsStore.h"

#include <QSettings>

namespace {

QSettings &store()
{
    // One object for the whole run: QSettings keeps its own cache and writes back on sync().
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                              QStringLiteral("Wordfolio"), QStringLiteral("Wordfolio"));
    return settings;
}

QString path(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

namespace SettingsStore {

QString read(const QString &section, const QString &key, const QString &defaultText)
{
    const QVariant value = store().value(path(section, key));
    if (!value.isValid())
        return defaultText;
    return value.toString();
}

bool contains(const QString &section, const QString &key)
{
    return store().contains(path(section, key));
}

void write(const QString &section, const QString &key, const QString &text)
{
    store().setValue(path(section, key), text);
    store().sync();
}

void deleteAll()
{
    store().clear();
    store().sync();
}

void flush()
{
    store().sync();
}

} // namespace SettingsStore
