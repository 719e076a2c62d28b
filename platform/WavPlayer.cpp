// The WAV player.
#include "platform/WavPlayer.h"

namespace qem {

WavPlayer::WavPlayer(QObject* parent)
    : QObject(parent) {}

} // namespace qem
