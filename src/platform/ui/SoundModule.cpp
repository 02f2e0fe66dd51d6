// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/SoundModule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

void (*g_failed)() = nullptr;

QSoundEffect *player()
{
    static QPointer<QSoundEffect> effect;
    if (!effect && qApp) {
        effect = new QSoundEffect(qApp);
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [] {
            if (effect && effect->status() == QSoundEffect::Error && g_failed)
                g_failed();
        });
    }
    return effect;
}

void play(const QString &absolutePath, void (*failed)())
{
    QSoundEffect *effect = player();
    if (!effect)
        return;
    g_failed = failed;
    effect->stop();
    const QUrl source = QUrl::fromLocalFile(absolutePath);
    if (effect->source() != source)
        effect->setSource(source);
    effect->play();
}

void stop()
{
    if (QSoundEffect *effect = player())
        effect->stop();
}

const SoundModule kModule{kSoundModuleVersion, &play, &stop};

} // namespace

extern "C" Q_DECL_EXPORT const SoundModule *wordfolio_sound_module()
{
    return &kModule;
}
