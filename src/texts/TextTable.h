// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/InterfaceLanguage.h"

#include <QString>

#include <array>
#include <cstddef>
#include <utility>

namespace TextTableDetail {

// What a lookup outside the table gives; lives for the whole run, like the tables.
inline const QString &noText()
{
    static const QString empty;
    return empty;
}

} // namespace TextTableDetail

// One interface text table: a record type with one QString per row, in row order, and exactly
// two records of it, 0 English and 1 Dutch. The records stay empty until the table's fill()
// has run (LoadStartupTexts / LoadInterfaceTexts) and are read-only afterwards.
//
// Table derives from this class and supplies fields(), the record's fields in row order, so
// that windows can also look texts up by row number. ExtraFields counts fields that follow the
// rows (the notices of the About box and the splash): they are not rows, RowCount leaves them
// out and row() does not reach them.
template<typename Table, typename Record, int Rows, int ExtraFields = 0>
class TextTable
{
    static_assert(sizeof(Record) == (Rows + ExtraFields) * sizeof(QString),
                  "a text record holds exactly one QString per row and extra field");

public:
    using RecordType = Record;
    using Fields = std::array<QString Record::*, Rows>;

    static constexpr int RowCount = Rows;

    // The record of the active interface language, APL().
    static const Record &active() { return record(APL()); }

    // Any language but 1 gives the English record, so no lookup can fall outside the two.
    static const Record &record(int language) { return s_records[language == 1 ? 1 : 0]; }

    // Texts by row number; a row outside 0..RowCount-1 gives an empty text.
    static const QString &row(int number) { return TextTable::row(APL(), number); }
    static const QString &row(int language, int number)
    {
        if (number < 0 || number >= Rows)
            return TextTableDetail::noText();
        return record(language).*(Table::fields()[std::size_t(number)]);
    }

protected:
    static void setRecords(Record english, Record dutch)
    {
        s_records[0] = std::move(english);
        s_records[1] = std::move(dutch);
    }

private:
    static inline Record s_records[2];
};
