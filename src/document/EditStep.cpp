// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/EditStep.h"

#include "document/DictionaryModel.h"

#include <numeric>
#include <optional>
#include <utility>

namespace {

template<class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

std::vector<int> inverse(const std::vector<int> &source)
{
    std::vector<int> back(source.size());
    for (size_t i = 0; i < source.size(); ++i)
        back[size_t(source[i])] = int(i);
    return back;
}

qsizetype textBytes(const QString &text)
{
    return text.capacity() * qsizetype(sizeof(QChar));
}

} // namespace

EditStep::EditStep(Kind kind, Change change)
    : m_kind(kind)
    , m_change(std::move(change))
{
}

EditStep EditStep::wordEdited(int row, int column, const QString &before)
{
    return EditStep(Kind::WordEdited, Word{row, column, before});
}

EditStep EditStep::entryAdded(int row)
{
    return entriesPasted(row, 1).withKind(Kind::EntryAdded);
}

EditStep EditStep::entriesDeleted(RemovedEntries removed)
{
    return EditStep(Kind::EntriesDeleted, Entries{std::move(removed), false});
}

EditStep EditStep::entriesPasted(int first, int count)
{
    Entries entries;
    entries.entries.rows.resize(size_t(std::max(count, 0)));
    std::iota(entries.entries.rows.begin(), entries.entries.rows.end(), first);
    return EditStep(Kind::EntriesPasted, std::move(entries));
}

EditStep EditStep::sorted(const std::vector<int> &byNewRow)
{
    return EditStep(Kind::Sorted, Order{inverse(byNewRow)});
}

EditStep EditStep::languageAdded(int column)
{
    Language language;
    language.language.column = column;
    return EditStep(Kind::LanguageAdded, std::move(language));
}

EditStep EditStep::languageDeleted(RemovedLanguage removed)
{
    return EditStep(Kind::LanguageDeleted, Language{std::move(removed), false});
}

EditStep EditStep::languageRenamed(int column, const QString &before)
{
    return EditStep(Kind::LanguageRenamed, Header{column, before});
}

EditStep EditStep::withKind(Kind kind) &&
{
    m_kind = kind;
    return std::move(*this);
}

int EditStep::entriesComingIn() const
{
    const auto *entries = std::get_if<Entries>(&m_change);
    return entries && !entries->inList ? int(entries->entries.size()) : 0;
}

bool EditStep::fits(const DictionaryModel &model) const
{
    const int rows = model.entryCount();
    const int columns = model.columnCount();
    return std::visit(
        Overloaded{
            [&](const Word &word) { return word.row < rows && word.column < columns; },
            [&](const Entries &entries) {
                return !entries.inList || entries.entries.isEmpty() || entries.entries.rows.back() < rows;
            },
            [&](const Order &order) { return order.source.size() == size_t(rows); },
            [&](const Language &language) {
                const int column = language.language.column;
                if (language.inDictionary)
                    return column < columns && !model.isPageColumn(column) && columns > DictionaryModel::MinColumns;
                return column <= columns && columns < DictionaryModel::MaxColumns;
            },
            [&](const Header &header) { return header.column < columns; },
        },
        m_change);
}

void EditStep::undo(DictionaryModel &model)
{
    Q_ASSERT(m_done);
    turnOver(model);
    m_done = false;
}

void EditStep::redo(DictionaryModel &model)
{
    Q_ASSERT(!m_done);
    turnOver(model);
    m_done = true;
}

void EditStep::turnOver(DictionaryModel &model)
{
    std::visit(Overloaded{
                   [&](Word &word) {
                       QString now = model.cell(word.row, word.column);
                       model.setCell(word.row, word.column, word.text);
                       word.text = std::move(now);
                   },
                   [&](Entries &entries) {
                       if (entries.inList) {
                           entries.entries =
                               model.removeEntries(QList<int>(entries.entries.rows.cbegin(), entries.entries.rows.cend()));
                       } else {
                           model.restoreEntries(std::move(entries.entries));
                           entries.entries.cells = DictionaryCells();
                       }
                       entries.inList = !entries.inList;
                   },
                   [&](Order &order) {
                       model.reorderEntries(order.source);
                       order.source = inverse(order.source);
                   },
                   [&](Language &language) {
                       if (language.inDictionary) {
                           if (std::optional<RemovedLanguage> removed = model.removeLanguage(language.language.column))
                               language.language = std::move(*removed);
                       } else {
                           model.restoreLanguage(language.language);
                           language.language.words = DictionaryCells();
                       }
                       language.inDictionary = !language.inDictionary;
                   },
                   [&](Header &header) {
                       QString now = model.header(header.column);
                       model.setHeader(header.column, header.text);
                       header.text = std::move(now);
                   },
               },
               m_change);
}

bool EditStep::absorb(const EditStep &later)
{
    auto *word = std::get_if<Word>(&m_change);
    const auto *next = std::get_if<Word>(&later.m_change);
    if (!word || !next || !m_done || !later.m_done || word->row != next->row || word->column != next->column)
        return false;
    return true; // this step's text is still the one from before the first edit
}

int EditStep::row() const
{
    const auto *word = std::get_if<Word>(&m_change);
    return word ? word->row : -1;
}

int EditStep::column() const
{
    const auto *word = std::get_if<Word>(&m_change);
    return word ? word->column : -1;
}

bool EditStep::changesNothing(const DictionaryModel &model) const
{
    const auto *word = std::get_if<Word>(&m_change);
    return word && model.cells().view(word->row, word->column) == word->text;
}

qsizetype EditStep::memoryBytes() const
{
    const qsizetype held = std::visit(
        Overloaded{
            [](const Word &word) { return textBytes(word.text); },
            [](const Entries &entries) {
                return qsizetype(entries.entries.rows.capacity() * sizeof(int)) + entries.entries.cells.memoryBytes();
            },
            [](const Order &order) { return qsizetype(order.source.capacity() * sizeof(int)); },
            [](const Language &language) {
                return textBytes(language.language.header) + language.language.words.memoryBytes();
            },
            [](const Header &header) { return textBytes(header.text); },
        },
        m_change);
    return qsizetype(sizeof(EditStep)) + held;
}
