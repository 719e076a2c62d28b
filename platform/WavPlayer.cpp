// The WAV player.
#include "platform/WavPlayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace qem {
namespace {
std::function<void(const QString&)>& playHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}
} // namespace

WavPlayer::WavPlayer(QObject* parent)
    : QObject(parent)
{
}

WavPlayer::~WavPlayer() = default;

void WavPlayer::play()
{
    if (playHook()) {
        playHook()(fileName_);
        return;
    }
    if (effect_)
        effect_->stop();
    // No default sound stands in for a missing file.
    if (!QFileInfo(fileName_).isFile())
        return;
    if (!effect_)
        effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(QFileInfo(fileName_).absoluteFilePath()));
    effect_->setLoopCount(1);
    // Plays as soon as the file has loaded; a file that does not load stays silent.
    effect_->play();
}

void WavPlayer::setPlayHookForTesting(std::function<void(const QString&)> hook)
{
    playHook() = std::move(hook);
}

} // namespace qem
