#pragma once

#include <vector>

#include "sound/SoundPlayer.h"

namespace vo::sound {

// A player with no device, for the tests and for runs that must stay quiet.
// It keeps the cues it would have sounded (not those of a paused or muted
// game, nor at volume 0), so that a test can see what reached the player.
class SilentPlayer final : public SoundPlayer {
public:
    void play(const game::CueList& cues) override;
    void setPaused(bool paused) override { paused_ = paused; }
    void setMuted(bool muted) override { muted_ = muted; }
    [[nodiscard]] bool muted() const override { return muted_; }
    void setVolume(int percent) override { volume_ = percent; }
    void levelSetUp() override { ++levelsSetUp_; }
    [[nodiscard]] bool working() const override { return false; }

    [[nodiscard]] const game::CueList& heard() const noexcept { return heard_; }
    [[nodiscard]] int levelsSetUp() const noexcept { return levelsSetUp_; }
    [[nodiscard]] bool paused() const noexcept { return paused_; }
    [[nodiscard]] int volume() const noexcept { return volume_; }

private:
    game::CueList heard_;
    int levelsSetUp_ = 0;
    int volume_ = 100;
    bool paused_ = false;
    bool muted_ = false;
};

}  // namespace vo::sound
