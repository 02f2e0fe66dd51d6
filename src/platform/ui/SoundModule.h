// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The interface of the sound module (sound/libwordfolio_sound.so in the program folder): the one
// part of the program that links Qt Multimedia, loaded the first time a sound is played so that a
// start without sounds does not load the sound back-end and its codecs.
struct SoundModule {
    // Raised when the layout of this structure changes; a module of another version is not used.
    int version;
    // Plays the wave file at absolutePath (replacing a sound still playing); failed is called,
    // on the program's thread, when the file cannot be decoded or played.
    void (*play)(const QString &absolutePath, void (*failed)());
    void (*stop)();
};

inline constexpr int kSoundModuleVersion = 1;
// Below the program folder: in a folder of its own, as the dynamic linker need not know it.
inline constexpr char kSoundModuleFile[] = "sound/libwordfolio_sound.so";
inline constexpr char kSoundModuleEntry[] = "wordfolio_sound_module";
