#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/GameState.h"
#include "game/Host.h"
#include "game/Input.h"

namespace vo::game {

// The game's side of the window: the timer, the cursor, the pointer, the mode
// lights and the dialogs. Before the window is asked to show anything, the
// playfield is brought in step with the model (`present`).
class Controls {
public:
    Controls(Host& host, GameState& s, std::function<void()> present)
        : host_(host), s_(s), present_(std::move(present)) {}

    void setTimer(bool enabled);
    void setTimerInterval(int ms);
    void setCursorHidden(bool hidden);
    void setModeLights(bool championship, bool freeLevel, bool demo);
    void SetPause();
    void SetPlaying();

    // The window shows what the game now holds.
    void refresh();
    // Modal boxes; each shows the game as it stands first.
    void showMessage(const std::string& text);
    void reportError(const std::string& message);
    // The name question; the answer is shown to the input observer before
    // the game takes it.
    [[nodiscard]] std::optional<std::string> askName(const std::string& prefill);
    void openWebSite() { host_.openWebSite(); }

    // Sees every input that the game takes, just before it acts on it.
    void setInputObserver(std::function<void(const Input&)> observer) { observer_ = std::move(observer); }
    void observe(const Input& input) {
        if (observer_) observer_(input);
    }

private:
    Host& host_;
    GameState& s_;
    std::function<void()> present_;
    std::function<void(const Input&)> observer_;
};

}  // namespace vo::game
