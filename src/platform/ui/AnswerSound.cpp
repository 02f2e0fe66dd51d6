#include "platform/ui/AnswerSound.h"

#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

bool g_testMode = false;
QList<AnswerSound::Call> g_calls;

void beep()
{
    if (g_testMode) {
        g_calls.append(AnswerSound::Call{AnswerSound::Call::Beep, QString()});
        return;
    }
    QApplication::beep();
}

QSoundEffect *player()
{
    static QPointer<QSoundEffect> effect;
    if (!effect && qApp) {
        effect = new QSoundEffect(qApp);
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [] {
            if (effect && effect->status() == QSoundEffect::Error)
                beep();
        });
    }
    return effect;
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
    QSoundEffect *effect = player();
    if (!effect)
        return;
    effect->stop();
    if (!playable) {
        beep();
        return;
    }
    const QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
    if (effect->source() != source)
        effect->setSource(source);
    effect->play();
}

void StopAnswerSound()
{
    if (g_testMode) {
        g_calls.append(AnswerSound::Call{AnswerSound::Call::Stop, QString()});
        return;
    }
    if (QSoundEffect *effect = player())
        effect->stop();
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

QList<Call> calls()
{
    return g_calls;
}

void clearCalls()
{
    g_calls.clear();
}

} // namespace AnswerSound
