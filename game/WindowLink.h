#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/GameState.h"
#include "game/Happenings.h"
#include "game/Host.h"
#include "game/Input.h"

namespace vo::game {

// The game's side of the window: the timer, whether the player plays (the
// window hides its cursor then), the pointer, the mode lights and the dialogs.
// Before the window is asked to show anything, the playfield is brought in
// step with the model (`present`) and the cues said so far go to the window.
class WindowLink {
public:
    WindowLink(Host& host, GameState& s, Happenings& happened, std::function<void()> present)
        : host_(host), s_(s), happened_(happened), present_(std::move(present)) {}

    void setTimer(bool enabled);
    void setTimerInterval(int ms);
    void setPlaying(bool playing);
    void setModeLights(bool championship, bool freeLevel, bool demo);
    void pausePlay();
    void startPlay();
    // Play that was running stopped at the player's word.
    void playPaused() { host_.playPaused(); }
    // A level has been set up.
    void levelSetUp() { host_.levelSetUp(); }

    // The window shows what the game now holds.
    void refresh();
    // Modal boxes; each shows the game as it stands first.
    void showMessage(const std::string& text);
    // `detail`: the file and the system's reason, shown beside the message.
    void reportError(const std::string& message, const std::string& detail = {});
    // The name question; the answer is shown to the name observer before the
    // game takes it.
    [[nodiscard]] std::optional<std::string> askName(const std::string& prefill);
    void openWebSite() { host_.openWebSite(); }

    // Sees every input that the game takes, just before it acts on it, and
    // the answer to the name question.
    void setInputObserver(std::function<void(const Input&)> observer) { inputObserver_ = std::move(observer); }
    void setNameObserver(std::function<void(const NameAnswered&)> observer) { nameObserver_ = std::move(observer); }
    void observe(const Input& input) {
        if (inputObserver_) inputObserver_(input);
    }

private:
    Host& host_;
    GameState& s_;
    Happenings& happened_;
    std::function<void()> present_;
    std::function<void(const Input&)> inputObserver_;
    std::function<void(const NameAnswered&)> nameObserver_;
};

}  // namespace vo::game
