/*
 * Passes the game's timer, cursor and dialog requests on to the Host and keeps the matching fields
 * of GameState in step. The setters for timer and playing return early when nothing changes, so
 * the Host hears of real changes only. Each dialog calls refresh first, so that its box opens over
 * the current playfield.
 */
#include "game/WindowLink.h"

#include "common/Errors.h"

namespace vo::game {

void WindowLink::setTimer(bool enabled) {
    if (s_.timerEnabled == enabled) return;
    s_.timerEnabled = enabled;
    host_.timerChanged(s_.timerEnabled, s_.timerInterval);
    if (enabled) host_.playResumed();
}

void WindowLink::setTimerInterval(int ms) {
    if (s_.timerInterval == ms) return;
    s_.timerInterval = ms;
    host_.timerChanged(s_.timerEnabled, s_.timerInterval);
}

void WindowLink::setPlaying(bool playing) {
    if (s_.playing == playing) return;
    s_.playing = playing;
    host_.cursorChanged(playing);
}

// Only the state is written here; no Host call follows.
void WindowLink::setModeLights(bool championship, bool freeLevel, bool demo) {
    s_.modeLights = {championship, freeLevel, demo};
}

void WindowLink::pausePlay() {
    setTimer(false);
    host_.releasePointer();
    setPlaying(false);
}

void WindowLink::startPlay() {
    setTimer(true);
    host_.confinePointer();
    setPlaying(true);
}

void WindowLink::refresh() {
    present_();
    // Clearing after the handover makes each cue reach the Host once, even when a dialog triggers
    // a refresh of its own.
    if (!happened_.cues.empty()) {
        host_.cuesHappened(happened_.cues);
        happened_.cues.clear();
    }
    host_.refresh();
}

void WindowLink::showMessage(const std::string& text) {
    refresh();
    host_.showMessage(text);
}

void WindowLink::reportError(const std::string& message, const std::string& detail) {
    refresh();
    if (detail.empty()) return host_.showError(errorBoxText(message));
    host_.showErrorWithDetail(errorBoxText(message), detail);
}

std::optional<std::string> WindowLink::askName(const std::string& prefill) {
    refresh();
    NameAnswered answer{prefill, host_.askName(prefill)};
    if (nameObserver_) nameObserver_(answer);
    return answer.typed;
}

}  // namespace vo::game
