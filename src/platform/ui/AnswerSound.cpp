// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/AnswerSound.h"

#include "platform/ProgramFolder.h"
#include "platform/ui/SoundModule.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

bool g_testMode = false;
QList<AnswerSound::Call> g_calls;
QString g_moduleOverride;

void beep()
{
    if (g_testMode) {
        g_calls.append(AnswerSound::Call{AnswerSound::Call::Beep, QString()});
        return;
    }
    QApplication::beep();
}

QString modulePath()
{
    return g_moduleOverride.isEmpty() ? ProgramFolder::filePath(QLatin1String(kSoundModuleFile)) : g_moduleOverride;
}

// The sound module, loaded on first use; null when it is missing, cannot be loaded or is of
// another version (then every sound is the beep, and it is tried again only from another path).
// Once loaded it stays until the program ends.
const SoundModule *loadedModule(bool load)
{
    static QString tried;
    static const SoundModule *module = nullptr;
    if (module || !load || !qApp || modulePath() == tried)
        return module;
    tried = modulePath();
    QLibrary library(tried);
    using Entry = const SoundModule *(*)();
    if (const auto entry = reinterpret_cast<Entry>(library.resolve(kSoundModuleEntry))) {
        const SoundModule *found = entry();
        if (found && found->version == kSoundModuleVersion)
            module = found;
    }
    if (!module)
        library.unload();
    return module;
}

} // namespace

void PlayAnswerSound(const QString &path)
{
    const QFileInfo file(path);
    const bool playable = !path.isEmpty() && file.isFile() && file.isReadable();
    if (g_testMode) {
        g_calls.append(AnswerSound::Call{AnswerSound::Call::Play, path});
        if (!playable)
            beep();
        return;
    }
    if (!playable) {
        if (const SoundModule *module = loadedModule(false))
            module->stop();
        beep();
        return;
    }
    if (const SoundModule *module = loadedModule(true))
        module->play(file.absoluteFilePath(), &beep);
    else
        beep();
}

void StopAnswerSound()
{
    if (g_testMode) {
        g_calls.append(AnswerSound::Call{AnswerSound::Call::Stop, QString()});
        return;
    }
    // Nothing plays before the module is loaded.
    if (const SoundModule *module = loadedModule(false))
        module->stop();
}

QString DefaultAnswerSound(bool right)
{
    const QString path = ProgramFolder::dataFilePath(right ? QStringLiteral("Sounds/right.wav") : QStringLiteral("Sounds/wrong.wav"));
    return QFileInfo(path).isFile() ? QDir::toNativeSeparators(path) : QString();
}

namespace AnswerSound {

void setTestMode(bool on)
{
    g_testMode = on;
    g_calls.clear();
}

void setModulePath(const QString &path)
{
    g_moduleOverride = path;
}

bool moduleLoaded()
{
    return loadedModule(false) != nullptr;
}

QList<Call> calls()
{
    return g_calls;
}

void clearCalls()
{
    g_calls.clear();
}

} // namespace AnswerSound
