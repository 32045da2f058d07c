#include "replay/Recorder.h"

#include "game/GameState.h"

namespace vo::replay {

void Recorder::writeHeader() {
    if (headerWritten_) return;
    headerWritten_ = true;
    pending_ += headerText(start_.seed, name_, start_.levelsCrc, start_.scoreLines);
}

void Recorder::nameAnswered(const game::NameAnswered& answer) {
    if (!headerWritten_) name_ = answer.field();
}

void Recorder::taken(const game::Input& input, long long step) {
    writeHeader();
    if (const std::optional<std::string> line = eventLine(step, input)) pending_ += *line;
}

void Recorder::startUpDone(const game::GameState& state) {
    writeHeader();
    end_ = endStateOf(state, 0);
    mode_ = modeNameOf(state);
    endWritten_ = false;
}

bool Recorder::tickDone(long long step, const game::GameState& state) {
    if (step >= nextCheck_) {
        writeHeader();
        pending_ += checkLine({step, stateCrc(state)});
        nextCheck_ = (step / kCheckEvery + 1) * kCheckEvery;
    }
    end_ = endStateOf(state, step);
    mode_ = modeNameOf(state);
    endWritten_ = false;
    // A tick counts itself, so a count of 0 after it is a level set up in it
    // (a level that could not be read runs no tick at all).
    const bool levelSetUp = state.tickCount == 0 && state.levelReady;
    return levelSetUp || !state.timerEnabled;
}

std::string Recorder::takeText() {
    writeHeader();
    if (pending_.empty() && endWritten_) return {};
    std::string text = std::move(pending_);
    pending_.clear();
    text += modeLine(mode_);
    text += endLine(end_);
    endWritten_ = true;
    return text;
}

}  // namespace vo::replay
