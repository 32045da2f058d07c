/*
 * Passes the game's wishes to the window's host and keeps the matching state in GameState. Timer
 * and cursor calls reach the host only when the value differs, and the playfield is presented
 * before a box opens.
 */
#include "game/Controls.h"

#include "common/Errors.h"

namespace vo::game {

void Controls::setTimer(bool enabled) {
    if (s_.timerEnabled == enabled) return;
    s_.timerEnabled = enabled;
    host_.timerChanged(s_.timerEnabled, s_.timerInterval);
}

// A new interval is reported even while the timer is stopped.
void Controls::setTimerInterval(int ms) {
    if (s_.timerInterval == ms) return;
    s_.timerInterval = ms;
    host_.timerChanged(s_.timerEnabled, s_.timerInterval);
}

void Controls::setCursorHidden(bool hidden) {
    if (s_.cursorHidden == hidden) return;
    s_.cursorHidden = hidden;
    host_.cursorChanged(hidden);
}

// Only the state changes here; the host is not told.
void Controls::setModeLights(bool championship, bool freeLevel, bool demo) {
    s_.modeLights = {championship, freeLevel, demo};
}

void Controls::SetPause() {
    setTimer(false);
    host_.releasePointer();
    setCursorHidden(false);
}

void Controls::SetPlaying() {
    setTimer(true);
    host_.confinePointer();
    setCursorHidden(true);
}

void Controls::refresh() {
    present_();
    host_.refresh();
}

void Controls::showMessage(const std::string& text) {
    // The box is modal, so the playfield must be current before it opens.
    refresh();
    host_.showMessage(text);
}

void Controls::reportError(const std::string& message) {
    refresh();
    host_.showError(errorBoxText(message));
}

std::optional<std::string> Controls::askName(const std::string& prefill) {
    refresh();
    NameAnswered answer{prefill, host_.askName(prefill)};
    // An unanswered question is observed too, with typed empty.
    observe(answer);
    return answer.typed;
}

}  // namespace vo::game
