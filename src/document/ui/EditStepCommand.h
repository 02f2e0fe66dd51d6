// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/EditStep.h"

#include <QUndoCommand>

class DictionaryModel;

// An EditStep on a dictionary window's undo stack. It is pushed once its change is done, so the
// push does nothing to the dictionary; undo and redo then turn the step over. Word edits of one
// cell merge while they belong to the same run of typing.
class EditStepCommand : public QUndoCommand
{
public:
    EditStepCommand(DictionaryModel &model, EditStep step, int typingRun);

    const EditStep &step() const { return m_step; }

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    DictionaryModel &m_model;
    EditStep m_step;
    int m_typingRun;
    bool m_pushed = false;
};
