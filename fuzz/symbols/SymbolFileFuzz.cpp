// The symbol file and the setting texts: both are read back from disk, whatever they hold.
#include "shell/SettingValue.h"
#include "symbols/SymbolTable.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    SymbolTable table;
    if (parseSymbols(bytes, table)) {
        if (table.count < 0 || table.count > SymbolTable::Capacity)
            std::abort();
        // What was read writes back and reads again the same.
        SymbolTable again;
        if (!parseSymbols(serializeSymbols(table), again) || again.count != table.count)
            std::abort();
    }
    const QString text = QString::fromLatin1(bytes.first(qMin<qsizetype>(bytes.size(), 64)));
    (void)SettingValue::toInt16(text);
    (void)SettingValue::toSingle(text);
    (void)SettingValue::toBoolean(text);
    (void)SettingValue::equalsOne(text);
    return 0;
}
