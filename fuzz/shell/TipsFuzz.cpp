// SPDX-License-Identifier: GPL-3.0-or-later
// The tips files and the stored recent-file paths: both come from disk, whatever they hold.
#include "platform/RandomSource.h"
#include "shell/RecentFilesList.h"
#include "shell/TipsFile.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList tips = TipsFile::parse(bytes);

    // One tip per line end, and one more for text after the last; no byte is lost or invented.
    qsizetype ends = 0;
    qsizetype characters = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            ++ends;
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            ++characters;
        }
    }
    const bool tail = !bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r';
    if (tips.size() != ends + (tail ? 1 : 0))
        std::abort();
    qsizetype decoded = 0;
    for (const QString &tip : tips)
        decoded += tip.size();
    if (decoded != characters)
        std::abort();

    RandomSource &random = RandomSource::instance();
    random.seed(size);
    const int count = int(tips.size());
    const int first = TipsFile::pick(count, random);
    const int next = TipsFile::pickNext(count, first, random);
    if (count == 0 ? (first != -1 || next != -1) : (first < 0 || first >= count || next < 0 || next >= count))
        std::abort();
    if (count > 1 && next == first)
        std::abort();

    // A stored path of any text gets a caption.
    const QString path = QString::fromUtf8(bytes.first(qMin<qsizetype>(bytes.size(), 300)));
    const QString caption = RecentFilesList::menuCaption(int(size % 5), path);
    if (!caption.startsWith(QLatin1Char('&')))
        std::abort();
    return 0;
}
