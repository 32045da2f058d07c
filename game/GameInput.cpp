// The one way in for the player's input: each input value runs the handler
// that the game has for it.
#include <algorithm>
#include <variant>

#include "common/Overloaded.h"
#include "game/Game.h"

namespace vo::game {

void Game::handle(const Input& input) {
    if (!s_.started || inHandler_) return;
    Input taken = input;
    if (auto* moved = std::get_if<PointerMoved>(&taken)) {
        moved->x = std::clamp(moved->x, -kPointerReach, kPointerReach);
    }
    window_.observe(taken);
    const bool wasRunning = s_.timerEnabled;
    std::visit(Overloaded{
                   [this](const PointerMoved& m) { pointerMoved(m.x); },
                   [this](const PlayfieldPressed& p) { pointerPressed(p.button); },
                   [this](const ModeClicked& m) {
                       switch (m.mode) {
                           case Mode::Championship:
                               championshipClicked();
                               break;
                           case Mode::FreeLevel:
                               freeLevelClicked();
                               break;
                           case Mode::Demo:
                               demoClicked();
                               break;
                       }
                   },
                   [this](const SpinnerClicked& c) {
                       if (c.arrow == Arrow::Up) {
                           levelUpClicked();
                       } else {
                           levelDownClicked();
                       }
                   },
                   // Leaving the window pauses exactly as a right click does.
                   [this](const FocusLost&) { pointerPressed(MouseButton::Right); },
                   [this](const WebSiteClicked&) { webSiteClicked(); },
               },
               taken);
    // The input stopped play that was running (a lost life or a cleared
    // level stop it only inside a tick).
    if (wasRunning && !s_.timerEnabled) window_.playPaused();
}

}  // namespace vo::game
