// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// Short sounds after a marked answer, played in the background through Qt Multimedia by the
// sound module (SoundModule.h), which is loaded when the first sound plays. A new sound replaces
// one still playing. Wave files (PCM) play; a path that names no file, a file the player cannot
// decode (another format, a broken file), or a missing sound module gives the desktop's beep
// instead, and never a message.
void PlayAnswerSound(const QString &path);
// Stops the sound this program is playing, if any.
void StopAnswerSound();
// The program's own sound for a right or a wrong answer, in the Sounds folder of the program
// folder; empty when it is not there.
QString DefaultAnswerSound(bool right);

// Tests switch the player off and read what would have been played.
namespace AnswerSound {

struct Call {
    enum Kind { Play, Stop, Beep } kind = Play;
    QString path;
};

void setTestMode(bool on);
// The sound module to load instead of the program folder's (empty: that one); for tests that
// play through the real player from outside the program folder.
void setModulePath(const QString &path);
bool moduleLoaded();
QList<Call> calls();
void clearCalls();

} // namespace AnswerSound
