// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TipsFile.h"

#include "platform/RandomSource.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace TipsFile {

QString fileName(int language)
{
    return QStringLiteral("tips") + QString::number(language == 1 ? 1 : 0) + QStringLiteral(".txt");
}

QStringList parse(QByteArrayView bytes)
{
    QStringList tips;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        tips.append(Windows1252::decode(bytes.sliced(start, i - start)));
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        tips.append(Windows1252::decode(bytes.sliced(start)));
    return tips;
}

std::optional<QStringList> read(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.readAll());
}

namespace {

int scaled(double r, int count)
{
    return std::min(int(std::floor(r * count)), count - 1);
}

} // namespace

int pick(int count, RandomSource &random)
{
    if (count <= 0)
        return -1;
    return scaled(random.next(), count);
}

int pickNext(int count, int current, RandomSource &random)
{
    if (count <= 1 || current < 0 || current >= count)
        return pick(count, random);
    // One of the other count - 1 tips, each as likely.
    const int other = scaled(random.next(), count - 1);
    return other >= current ? other + 1 : other;
}

} // namespace TipsFile
