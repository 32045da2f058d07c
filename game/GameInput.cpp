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
    std::visit(Overloaded{
                   [this](const PointerMoved& m) { Image321MouseMove(m.x); },
                   [this](const PlayfieldPressed& p) { Image321MouseDown(p.button); },
                   [this](const ModeClicked& m) {
                       switch (m.mode) {
                           case Mode::Championship:
                               VrPowerButton1Click();
                               break;
                           case Mode::FreeLevel:
                               VrPowerButton2Click();
                               break;
                           case Mode::Demo:
                               VrPowerButton3Click();
                               break;
                       }
                   },
                   [this](const SpinnerClicked& c) {
                       if (c.arrow == Arrow::Up) {
                           VrSpinner1UpClick();
                       } else {
                           VrSpinner1DownClick();
                       }
                   },
                   // Leaving the window pauses exactly as a right click does.
                   [this](const FocusLost&) { Image321MouseDown(MouseButton::Right); },
                   [this](const WebSiteClicked&) { SpeedButton1Click(); },
               },
               taken);
}

}  // namespace vo::game
