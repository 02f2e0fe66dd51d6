// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file and the window places read from it: whatever the file holds, reading it,
// writing values into it and placing the windows from it must neither crash nor overflow, a file
// nobody changed is written back byte for byte, and every value written reads back as itself.
#include "platform/SettingValue.h"
#include "platform/SettingsFile.h"
#include "platform/WindowPlacement.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

double storedTwips(const SettingsFile &file, const QString &key, const char *defaultText)
{
    const QString text = file.value(u"Settings", key).value_or(QString::fromLatin1(defaultText));
    return SettingValue::toSingle(text).value_or(SettingValue::toSingle(QString::fromLatin1(defaultText)).value_or(0));
}

bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The main and the dictionary window as start-up places them, at a few resolutions and screens.
void placeWindows(const SettingsFile &file)
{
    const char *const keys[2][4] = {{"Left", "Top", "Width", "Height"}, {"DLeft", "DTop", "DWidth", "DHeight"}};
    const char *const defaults[2][4] = {{"1000", "1000", "9000", "7000"}, {"500", "500", "8000", "6000"}};
    const QList<QList<QRect>> layouts = {
        {QRect(0, 0, 1280, 1024)},
        {QRect(0, 30, 1920, 1050), QRect(1920, 200, 1024, 768)},
        {},
    };
    for (int window = 0; window < 2; ++window) {
        double twips[4];
        for (int i = 0; i < 4; ++i)
            twips[i] = storedTwips(file, QString::fromLatin1(keys[window][i]), defaults[window][i]);
        for (const double dpi : {96.0, 144.0, 288.0}) {
            const QRect stored = WindowPlacement::fromTwips(twips[0], twips[1], twips[2], twips[3], dpi);
            check(fitsInt(qint64(stored.x()) + stored.width()) && fitsInt(qint64(stored.y()) + stored.height()));
            for (const QList<QRect> &screens : layouts) {
                const QRect placed = WindowPlacement::onScreen(stored, screens, QSize(400, 300));
                check(placed.width() >= 0 && placed.height() >= 0);
                bool reachable = screens.isEmpty();
                for (const QRect &screen : screens)
                    reachable = reachable || placed.intersects(screen);
                check(reachable);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    SettingsFile file = SettingsFile::parse(bytes);
    check(file.serialize() == bytes);
    placeWindows(file);

    // Any text, stored in any storable place, reads back as itself after a new parse, and the
    // values already there stay as they were.
    const QString text = QString::fromUtf8(bytes.first(std::min<qsizetype>(bytes.size(), 200)));
    check(SettingsFile::valueOf(SettingsFile::storedForm(text)) == text);
    const QList<std::pair<QString, QString>> names = file.names();
    QList<std::pair<QString, QString>> targets{{QStringLiteral("Settings"), QStringLiteral("Fuzz")}};
    for (qsizetype i = 0; i < names.size() && i < 4; ++i) {
        if (SettingsFile::isStorableName(names[i].first) && SettingsFile::isStorableName(names[i].second))
            targets.append(names[i]);
    }
    const SettingsFile before = SettingsFile::parse(bytes);
    for (const auto &[section, key] : targets) {
        file.setValue(section, key, text);
        const SettingsFile again = SettingsFile::parse(file.serialize());
        check(again.value(section, key) == text);
        for (const auto &[otherSection, otherKey] : names) {
            bool written = false;
            for (const auto &target : targets)
                written = written || (target.first == otherSection && target.second == otherKey);
            if (!written)
                check(again.value(otherSection, otherKey) == before.value(otherSection, otherKey));
        }
    }
    return 0;
}
