// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <stdexcept>

// How stored setting texts are read as values. Every value is stored as text; a caller reads it
// as the kind it needs. A text that is not that kind gives no value (std::nullopt); the typed
// readers of Settings.h turn that into a SettingValueError for their caller.
namespace SettingValue {

// A decimal number, blanks around it allowed, a fraction rounded half to even (the decimal point
// or the locale's separator); must fit 16 bits.
std::optional<qint16> toInt16(QStringView text);
// A decimal number with an optional fraction, within single precision.
std::optional<float> toSingle(QStringView text);
// "True" or "False" (any case), or any number: 0 is false, anything else true.
std::optional<bool> toBoolean(QStringView text);
// Holds when the text is the number 1; false for any other text, non-numeric text included.
bool equalsOne(QStringView text);

// Stored forms.
QString fromBoolean(bool value); // "True" / "False"
QString fromFlag(bool value);    // "1" / "0"
QString fromNumber(double value); // decimal digits; a fraction uses the locale's separator

} // namespace SettingValue

// Something the program needs could not be read; during start-up this leads to the offer to
// repair the settings.
class StartupFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A stored setting text is not the number or boolean its caller needs.
class SettingValueError : public StartupFailure
{
public:
    SettingValueError(const QString &section, const QString &key, const QString &text);
};
