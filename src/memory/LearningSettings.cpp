// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/LearningSettings.h"

#include "platform/SettingValue.h"
#include "platform/Settings.h"

#include <algorithm>

namespace {

int readNumber(const SettingKey &key, int fallback, int low, int high)
{
    const std::optional<qint16> stored = SettingValue::toInt16(key.text());
    return stored ? std::clamp(int(*stored), low, high) : fallback;
}

} // namespace

LearningSettings LearningSettings::read()
{
    LearningSettings settings;
    settings.retentionPercent = readNumber(Settings::DesiredRetention, DefaultRetention, MinRetention, MaxRetention);
    settings.newPerDay = readNumber(Settings::NewWordsPerDay, DefaultNewPerDay, 0, MaxNewPerDay);
    return settings;
}

void LearningSettings::write() const
{
    Settings::DesiredRetention.write(QString::number(std::clamp(retentionPercent, MinRetention, MaxRetention)));
    Settings::NewWordsPerDay.write(QString::number(std::clamp(newPerDay, 0, MaxNewPerDay)));
}

Fsrs LearningSettings::scheduler() const
{
    Fsrs::Parameters parameters;
    parameters.desiredRetention = std::clamp(retentionPercent, MinRetention, MaxRetention) / 100.0;
    return Fsrs(parameters);
}
