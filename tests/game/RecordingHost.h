/*
 * Keeps what the game asks of its host in public fields, so a test can run a game and then compare
 * the record with what it expects. A call overwrites a flag with the latest state, raises a
 * counter or appends to a list in call order. Only nameAnswer goes the other way: the test sets it
 * before the game asks for a name.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/Cue.h"
#include "game/Host.h"

namespace vo::game::testing {

// A host that remembers what the game asked of it.
class RecordingHost final : public Host {
public:
    void timerChanged(bool enabled, int intervalMs) override {
        timerEnabled = enabled;
        interval = intervalMs;
    }
    void playPaused() override { hostSaid.push_back("paused"); }
    void playResumed() override { hostSaid.push_back("resumed"); }
    void levelSetUp() override { hostSaid.push_back("level set up"); }
    void cursorChanged(bool hidden) override { cursorHidden = hidden; }
    void confinePointer() override { confined = true; }
    void releasePointer() override { confined = false; }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showError(const std::string& text) override { errors.push_back(text); }
    std::optional<std::string> askName(const std::string& prefill) override {
        ++nameQuestions;
        prefills.push_back(prefill);
        return nameAnswer;
    }
    void openWebSite() override { ++webSiteOpened; }
    void refresh() override { ++refreshes; }
    void cuesHappened(const CueList& said) override {
        for (const CueAt& c : said) {
            cues.push_back(c);
            // Pushed together with the cue, so both lists keep the same length and share an index:
            // a cue that came after two message boxes has 2 here.
            messagesBeforeCue.push_back(messages.size());
        }
    }

    bool timerEnabled = false;
    int interval = 0;
    bool cursorHidden = false;
    bool confined = false;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> prefills;
    // An empty string is an answer with nothing typed; a test sets std::nullopt for Cancel.
    std::optional<std::string> nameAnswer = std::string();
    int nameQuestions = 0;
    int webSiteOpened = 0;
    int refreshes = 0;
    std::vector<std::string> hostSaid;  // play paused or resumed, a level set up, in order
    CueList cues;
    std::vector<std::size_t> messagesBeforeCue;  // how many message boxes each cue came after
};

}  // namespace vo::game::testing
