// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DictionaryModel;
class QWidget;

// The user's answer to the question asked before a .vcb save would turn characters outside
// Windows-1252 into "?". True when the save may go on: nothing needed asking, or the user chose
// to save anyway. While the answer is alive, asking again about the same dictionary gives the
// same answer at once, so a save that goes through Save As and back asks only once.
class VcbCharactersConsent
{
public:
    VcbCharactersConsent(const VcbCharactersConsent &) = delete;
    VcbCharactersConsent &operator=(const VcbCharactersConsent &) = delete;
    VcbCharactersConsent(VcbCharactersConsent &&other) noexcept;
    ~VcbCharactersConsent();

    explicit operator bool() const { return m_granted; }

private:
    friend VcbCharactersConsent ConfirmVcbCharacters(const DictionaryModel &model, QWidget *parent);
    VcbCharactersConsent(bool granted, const DictionaryModel *remembered);

    bool m_granted = false;
    const DictionaryModel *m_remembered = nullptr;
};

// Looks for texts .vcb cannot hold; when there are any, names the first few and asks whether
// to save anyway (Yes) or not (No).
VcbCharactersConsent ConfirmVcbCharacters(const DictionaryModel &model, QWidget *parent);
