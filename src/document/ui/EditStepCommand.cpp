// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/EditStepCommand.h"

#include "document/DictionaryModel.h"

#include <utility>

namespace {

constexpr int WordEditId = 1;

} // namespace

EditStepCommand::EditStepCommand(DictionaryModel &model, EditStep step, int typingRun)
    : m_model(model)
    , m_step(std::move(step))
    , m_typingRun(typingRun)
{
}

void EditStepCommand::undo()
{
    m_step.undo(m_model);
}

void EditStepCommand::redo()
{
    // The push: the change is in the dictionary already.
    if (!std::exchange(m_pushed, true))
        return;
    m_step.redo(m_model);
}

int EditStepCommand::id() const
{
    return m_step.kind() == EditStep::Kind::WordEdited ? WordEditId : -1;
}

bool EditStepCommand::mergeWith(const QUndoCommand *other)
{
    const auto *later = static_cast<const EditStepCommand *>(other);
    if (later->m_typingRun != m_typingRun || !m_step.absorb(later->m_step))
        return false;
    // Typed back to the word it was: the step goes from the stack.
    setObsolete(m_step.changesNothing(m_model));
    return true;
}
