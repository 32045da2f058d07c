#pragma once

#include <optional>
#include <string>

#include "game/Cue.h"

namespace vo::game {

// What the game asks of its window. The Qt window implements it for real;
// velmora-sim and the tests implement it in memory. The game never waits on a
// window: a modal call returns when its dialog has been closed.
class Host {
public:
    virtual ~Host() = default;

    // The game timer was started or stopped, or its interval changed.
    virtual void timerChanged(bool enabled, int intervalMs) = 0;
    // Play that was running stopped at the player's word: a pause, the window
    // left, a game ended by a mode button or a level chosen. (A lost life, a
    // cleared level and the game's end stop the timer too, but play has not
    // been paused: what they sound goes on.) A host with sound falls silent.
    virtual void playPaused() {}
    // The game timer started: play runs (again).
    virtual void playResumed() {}
    // A level has been set up, its bricks drawn, and waits to be played.
    virtual void levelSetUp() {}
    // The playfield cursor: hidden while the player plays (`hidden`), the
    // arrow otherwise.
    virtual void cursorChanged(bool hidden) = 0;
    // Keep the pointer over the playfield (the window computes the rectangle
    // from where it stands now), or let it go.
    virtual void confinePointer() = 0;
    virtual void releasePointer() = 0;
    // Modal message box with OK ("GAME OVER", the congratulation).
    virtual void showMessage(const std::string& text) = 0;
    // Modal error box: the game's title as caption, an error icon, OK. The text
    // already carries its full stop.
    virtual void showError(const std::string& text) = 0;
    // The same box with a detail line under the text: the file or folder it
    // is about and the system's reason ("/home/ann/.local/share/velmora/
    // score.vo2: Read-only file system"). A host without room for it shows
    // the text alone.
    virtual void showErrorWithDetail(const std::string& text, const std::string& detail) {
        (void)detail;
        showError(text);
    }
    // The name question: caption "Name", prompt "Your name:", the field
    // prefilled and selected, at most 255 characters. The text typed on OK, or
    // nullopt on Cancel.
    virtual std::optional<std::string> askName(const std::string& prefill) = 0;
    // Opens the maker's web site in the desktop's browser.
    virtual void openWebSite() = 0;
    // The side panel (displays, lights, spinner, high-score rows) or the
    // playfield changed: show what the game now holds. Called at the end of
    // every handler and before every modal dialog.
    virtual void refresh() = 0;
    // What the player can hear happen since the last call, in order: given
    // just before refresh(), so also before every modal dialog. A host
    // without sound lets them go.
    virtual void cuesHappened(const CueList& cues) { (void)cues; }
};

}  // namespace vo::game
