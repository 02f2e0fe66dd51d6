#include "symbols/SymbolTable.h"

#include "platform/ProgramFolder.h"
#include "platform/SettingValue.h"
#include "platform/Windows1252.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

const char kHeader[] = "Wordfolio Symbol File";

// The set written when there is no usable file. Within one symbol language every key differs,
// hence "r" for è and "s" for à in "Frans".
const std::array<Symbol, 13> &defaultSymbols()
{
    static const std::array<Symbol, 13> rows = {{
        {QStringLiteral("Algemeen"), QStringLiteral("ä"), QStringLiteral("a")},
        {QStringLiteral("Algemeen"), QStringLiteral("ë"), QStringLiteral("e")},
        {QStringLiteral("Algemeen"), QStringLiteral("ï"), QStringLiteral("i")},
        {QStringLiteral("Algemeen"), QStringLiteral("ö"), QStringLiteral("o")},
        {QStringLiteral("Duits"), QStringLiteral("ß"), QStringLiteral("s")},
        {QStringLiteral("Duits"), QStringLiteral("ä"), QStringLiteral("a")},
        {QStringLiteral("Duits"), QStringLiteral("ü"), QStringLiteral("u")},
        {QStringLiteral("Duits"), QStringLiteral("ö"), QStringLiteral("o")},
        {QStringLiteral("Frans"), QStringLiteral("ç"), QStringLiteral("c")},
        {QStringLiteral("Frans"), QStringLiteral("é"), QStringLiteral("e")},
        {QStringLiteral("Frans"), QStringLiteral("è"), QStringLiteral("r")},
        {QStringLiteral("Frans"), QStringLiteral("á"), QStringLiteral("a")},
        {QStringLiteral("Frans"), QStringLiteral("à"), QStringLiteral("s")},
    }};
    return rows;
}

void appendLine(QByteArray &out, const QString &text)
{
    Windows1252::encodeAppend(storedSymbolValue(text), out);
    out.append("\r\n");
}

// Lines of a file, each without its line end (CR LF, or a bare LF). A last line without a line
// end still counts; the empty piece after a final line end does not.
QList<QByteArrayView> splitLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        qsizetype stop = end;
        if (stop > start && bytes[stop - 1] == '\r')
            --stop;
        lines.append(bytes.sliced(start, stop - start));
        start = next;
    }
    return lines;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeWholeFile(path, bytes).ok;
}

} // namespace

void SymbolTable::clear()
{
    rows.fill(Symbol{});
    count = 0;
}

QString storedSymbolValue(const QString &value)
{
    QString stored = value;
    // A line break inside a value would end its line early and shift every later row.
    for (QChar &c : stored) {
        if (c == u'\n' || c == u'\r')
            c = u'?';
    }
    // What the code page cannot hold is written as "?"; the decoded form is what a reload gives.
    return Windows1252::decode(Windows1252::encode(stored));
}

SymbolTable &Symbols()
{
    static SymbolTable table;
    return table;
}

QString &CurrentSymbolLanguage()
{
    static QString language;
    return language;
}

QString SymbolFilePath()
{
    // An installed copy's folder belongs to the package: even root writes nothing into it.
    if (ProgramFolder::isInstalled())
        return ProgramFolder::userDataPath() + QStringLiteral("/symbols.sbl");
    const QString programFolder = ProgramFolder::path();
    const QFileInfo inProgramFolder(QDir(programFolder).filePath(QStringLiteral("symbols.sbl")));
    if (inProgramFolder.exists() ? inProgramFolder.isWritable() : QFileInfo(programFolder).isWritable())
        return inProgramFolder.filePath();
    return ProgramFolder::userDataPath() + QStringLiteral("/symbols.sbl");
}

QByteArray serializeSymbols(const SymbolTable &table)
{
    QByteArray out;
    out.append(kHeader).append("\r\n");
    out.append(' ').append(QByteArray::number(table.count)).append(" \r\n");
    for (int i = 0; i < table.count && i < SymbolTable::Capacity; ++i) {
        appendLine(out, table.rows[size_t(i)].language);
        appendLine(out, table.rows[size_t(i)].text);
        appendLine(out, table.rows[size_t(i)].key);
    }
    return out;
}

bool parseSymbols(QByteArrayView bytes, SymbolTable &table)
{
    table.clear();
    const QList<QByteArrayView> lines = splitLines(bytes);
    if (lines.size() < 2)
        return false;
    // Line 0 is the header, whose text does not matter.
    const auto count = SettingValue::toInt16(Windows1252::decode(lines[1]));
    if (!count || *count < 0 || *count > SymbolTable::Capacity)
        return false;
    if (lines.size() < 2 + qsizetype(*count) * 3)
        return false;
    for (int i = 0; i < *count; ++i) {
        Symbol &row = table.rows[size_t(i)];
        row.language = Windows1252::decode(lines[2 + i * 3]);
        row.text = Windows1252::decode(lines[3 + i * 3]);
        row.key = Windows1252::decode(lines[4 + i * 3]);
    }
    table.count = *count;
    return true;
}

void LoadSymbols()
{
    SymbolTable &table = Symbols();
    QFile file(SymbolFilePath());
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError && parseSymbols(bytes, table))
            return;
    }
    WriteDefaultSymbols();
}

bool SaveSymbols()
{
    return writeFile(SymbolFilePath(), serializeSymbols(Symbols()));
}

void WriteDefaultSymbols()
{
    SymbolTable defaults;
    for (size_t i = 0; i < defaultSymbols().size(); ++i)
        defaults.rows[i] = defaultSymbols()[i];
    defaults.count = qint16(defaultSymbols().size());
    if (!writeFile(SymbolFilePath(), serializeSymbols(defaults)))
        throw SymbolFileError("the default symbol file cannot be written");
    // Read back what was just written, as every later start will.
    QFile file(SymbolFilePath());
    if (!file.open(QIODevice::ReadOnly) || !parseSymbols(file.readAll(), Symbols()))
        throw SymbolFileError("the default symbol file cannot be read back");
}
