// SPDX-License-Identifier: GPL-3.0-or-later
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

// A symbol file is a few kilobytes at most; a larger one is not read.
constexpr qsizetype kMaxSymbolFileBytes = 1024 * 1024;

// The process-wide choice of LoadSymbols: a file that could not be read, or not be kept aside,
// is not written over in this run.
bool &fileLeftAlone()
{
    static bool value = false;
    return value;
}

SymbolFileWrite writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const WholeFileWrite written = writeWholeFile(path, bytes);
    return {written.ok, path, written.errorString};
}

SymbolTable defaultTable()
{
    SymbolTable defaults;
    for (size_t i = 0; i < defaultSymbols().size(); ++i)
        defaults.rows[i] = defaultSymbols()[i];
    defaults.count = qint16(defaultSymbols().size());
    return defaults;
}

// The first free name of "symbols.sbl.damaged", "symbols.sbl.damaged.2", ... beside path.
QString damagedName(const QString &path)
{
    const QString base = path + QStringLiteral(".damaged");
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + u'.' + QString::number(n);
    return name;
}

// Moves a damaged file out of the way under a name of its own. When its folder does not allow
// that (a file that may be written in a folder that may not), its bytes are copied into the
// per-user data folder instead. Returns where they are now, or the reason they are not kept.
struct Kept {
    QString path;
    QString errorString;
};

Kept keepDamaged(const QString &path, const QByteArray &bytes, bool complete)
{
    const QString beside = damagedName(path);
    QFile file(path);
    if (file.rename(beside))
        return {beside, {}};
    if (!complete)
        return {{}, file.errorString()};
    const QString inDataFolder = damagedName(ProgramFolder::userDataPath() + QStringLiteral("/symbols.sbl"));
    const SymbolFileWrite copied = writeFile(inDataFolder, bytes);
    if (!copied.ok)
        return {{}, copied.errorString};
    return {inDataFolder, {}};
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

SymbolLoad LoadSymbols()
{
    using Outcome = SymbolLoad::Outcome;
    SymbolTable &table = Symbols();
    const QString path = SymbolFilePath();
    fileLeftAlone() = false;

    QFile file(path);
    if (!file.exists() && !QFileInfo(path).isSymLink()) {
        const SymbolFileWrite written = WriteDefaultSymbols();
        if (!written.ok)
            return {Outcome::NotWritten, path, {}, written.errorString};
        return {Outcome::Created, path, {}, {}};
    }
    // The standard set is in the table whatever follows, unless the file reads fine.
    table = defaultTable();
    if (!file.open(QIODevice::ReadOnly)) {
        fileLeftAlone() = true;
        return {Outcome::NotReadable, path, {}, file.errorString()};
    }
    const QByteArray bytes = file.read(kMaxSymbolFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        fileLeftAlone() = true;
        return {Outcome::NotReadable, path, {}, file.errorString()};
    }
    file.close();
    const bool complete = bytes.size() <= kMaxSymbolFileBytes;
    SymbolTable read;
    if (complete && parseSymbols(bytes, read)) {
        table = read;
        return {Outcome::Read, path, {}, {}};
    }

    // Damaged: the user's symbols may still be in it, so it is kept before anything is written.
    const Kept kept = keepDamaged(path, bytes, complete);
    if (kept.path.isEmpty()) {
        fileLeftAlone() = true;
        return {Outcome::DamagedNotKept, path, {}, kept.errorString};
    }
    const SymbolFileWrite written = WriteDefaultSymbols();
    return {Outcome::DamagedKept, path, kept.path, written.ok ? QString() : written.errorString};
}

SymbolFileWrite SaveSymbols()
{
    const QString path = SymbolFilePath();
    if (fileLeftAlone())
        return {false, path, QStringLiteral("the file could not be read at start-up and is left as it is")};
    return writeFile(path, serializeSymbols(Symbols()));
}

SymbolFileWrite WriteDefaultSymbols()
{
    const SymbolTable defaults = defaultTable();
    Symbols() = defaults;
    const SymbolFileWrite written = writeFile(SymbolFilePath(), serializeSymbols(defaults));
    if (written.ok)
        fileLeftAlone() = false;
    return written;
}
