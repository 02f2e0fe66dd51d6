// SPDX-License-Identifier: GPL-3.0-or-later
// The symbol file and the setting texts: both are read back from disk, whatever they hold.
#include "platform/SettingValue.h"
#include "symbols/SymbolTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

// Writing a table and reading it back must give every row as the file keeps it, in its place.
void checkRoundTrip(const SymbolTable &table)
{
    SymbolTable again;
    if (!parseSymbols(serializeSymbols(table), again) || again.count != table.count)
        std::abort();
    for (int i = 0; i < SymbolTable::Capacity; ++i) {
        const Symbol &written = table.rows[size_t(i)];
        const Symbol expected = i < table.count
            ? Symbol{storedSymbolValue(written.language), storedSymbolValue(written.text),
                     storedSymbolValue(written.key)}
            : Symbol{};
        if (!(again.rows[size_t(i)] == expected))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    SymbolTable table;
    if (parseSymbols(bytes, table)) {
        if (table.count < 0 || table.count > SymbolTable::Capacity)
            std::abort();
        checkRoundTrip(table);
    }

    // Rows made straight from the input, as the editor or the options dialog could hand them
    // over: the bytes cut at NUL into values, UTF-8 decoded, so any character and line break
    // can occur.
    SymbolTable made;
    const QList<QByteArray> pieces = QByteArray(bytes.data(), bytes.size()).split('\0');
    const int rows = qMin<int>(int(pieces.size() + 2) / 3, SymbolTable::Capacity);
    for (int i = 0; i < rows; ++i) {
        auto piece = [&](int n) {
            const int at = i * 3 + n;
            return at < pieces.size() ? QString::fromUtf8(pieces[at]) : QString();
        };
        made.rows[size_t(i)] = Symbol{piece(0), piece(1), piece(2)};
    }
    made.count = qint16(rows);
    checkRoundTrip(made);

    const QString text = QString::fromLatin1(bytes.first(qMin<qsizetype>(bytes.size(), 64)));
    (void)SettingValue::toInt16(text);
    (void)SettingValue::toSingle(text);
    (void)SettingValue::toBoolean(text);
    (void)SettingValue::equalsOne(text);
    return 0;
}
