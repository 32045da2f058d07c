/*
 * Gathers the cues of successive calls into one running list.
 */
#include "sound/SilentPlayer.h"

namespace vo::sound {

void SilentPlayer::play(const game::CueList& cues) {
    // Cues dropped here are not kept for later.
    if (paused_ || muted_ || volume_ <= 0) return;
    heard_.insert(heard_.end(), cues.begin(), cues.end());
}

}  // namespace vo::sound
