// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ExchangeFiles.h"

#include <QFile>

ImportResult<QByteArray> readExchangeFile(const QString &path)
{
    ImportResult<QByteArray> result;
    const auto fail = [&result](ImportError error) {
        result.error = std::move(error);
        result.value.clear();
        return result;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(ImportError::at(ImportError::Reason::CannotOpen, 0, 0, {}, file.errorString()));
    const auto tooLarge = [&fail](qint64 size) {
        return fail(ImportError::at(ImportError::Reason::TooLarge, 0, 0, {}, QString::number(size)));
    };
    if (!file.isSequential() && file.size() > WordListMaxFileSize)
        return tooLarge(file.size());
    if (!file.isSequential())
        result.value.reserve(file.size());
    // Read in pieces up to the bound: a pipe or a file that keeps growing has no size to check
    // beforehand.
    constexpr qint64 piece = 1 << 20;
    while (true) {
        const qsizetype before = result.value.size();
        const qint64 wanted = std::min<qint64>(piece, WordListMaxFileSize + 1 - before);
        result.value.resize(before + qsizetype(wanted));
        const qint64 got = file.read(result.value.data() + before, wanted);
        if (got < 0)
            return fail(ImportError::at(ImportError::Reason::CannotOpen, 0, 0, {}, file.errorString()));
        result.value.resize(before + qsizetype(got));
        if (result.value.size() > WordListMaxFileSize)
            return tooLarge(result.value.size());
        if (got == 0)
            break;
    }
    return result;
}
