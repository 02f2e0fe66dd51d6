// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingValue.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Parses [blanks][sign]digits[(.|locale separator)digits][blanks]; no exponent, no grouping.
std::optional<double> parseNumber(QStringView text)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;
    if (i == end)
        return std::nullopt;

    const QChar localeSeparator = QLocale::system().decimalPoint().size() == 1
                                      ? QLocale::system().decimalPoint().at(0)
                                      : QLatin1Char('.');
    QString normalized;
    normalized.reserve(end - i);
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        normalized.append(text[i]);
        ++i;
    }
    bool digits = false;
    bool separator = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            normalized.append(c);
            digits = true;
        } else if (!separator && (c == QLatin1Char('.') || c == localeSeparator)) {
            normalized.append(QLatin1Char('.'));
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    bool ok = false;
    const double value = normalized.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

namespace SettingValue {

std::optional<qint16> toInt16(QStringView text)
{
    const std::optional<double> number = parseNumber(text);
    if (!number)
        return std::nullopt;
    const double rounded = std::nearbyint(*number); // default rounding mode: half to even
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(rounded);
}

std::optional<float> toSingle(QStringView text)
{
    const std::optional<double> number = parseNumber(text);
    if (!number || std::fabs(*number) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(*number);
}

std::optional<bool> toBoolean(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> number = parseNumber(text);
    if (!number)
        return std::nullopt;
    return *number != 0.0;
}

bool equalsOne(QStringView text)
{
    const std::optional<double> number = parseNumber(text);
    return number && *number == 1.0;
}

QString fromBoolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString fromFlag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString fromNumber(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    QString text = QString::number(value, 'g', 7);
    const QString separator = QLocale::system().decimalPoint();
    if (separator.size() == 1)
        text.replace(QLatin1Char('.'), separator.at(0));
    return text;
}

} // namespace SettingValue

SettingValueError::SettingValueError(const QString &section, const QString &key, const QString &text)
    : StartupFailure(QStringLiteral("setting %1/%2 holds \"%3\"").arg(section, key, text).toStdString())
{
}
