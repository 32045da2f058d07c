/*
 * Keeps the undo history of a level set as before and after copies, so a step is replayed by
 * putting a copy back, not by running the change again. Single-level changes record one level;
 * inserting, deleting and replacing go through replaceLevels() and record the whole set with its
 * headings. Each path that adds or replays a step first closes an open stroke, so the two stacks
 * hold finished changes alone. The saved copies stand apart from the history: undoing a step right
 * after a save makes the session modified again.
 */
#include "editor/model/EditSession.h"

#include <cctype>
#include <utility>

namespace vo::editor {

using levels::LevelSource;

std::string defaultHeading(int index) { return "Level " + std::to_string(index + 1); }

// Index 4 turns "Level 12: the castle" into "Level 5: the castle"; "Level up" has no digits after
// the word and comes back unchanged.
std::string renumberedHeading(const std::string& heading, int index) {
    const std::string word = "Level ";
    if (heading.rfind(word, 0) != 0) return heading;
    std::size_t end = word.size();
    while (end < heading.size() && std::isdigit(static_cast<unsigned char>(heading[end])) != 0) ++end;
    if (end == word.size()) return heading;
    return defaultHeading(index) + heading.substr(end);
}

namespace {

// Gives every level from `from` on the heading of its new place.
void renumberFrom(std::vector<std::string>& headings, std::size_t from) {
    for (std::size_t i = from; i < headings.size(); ++i)
        headings[i] = renumberedHeading(headings[i], static_cast<int>(i));
}

}  // namespace

EditSession::EditSession(std::vector<LevelSource> levels, std::vector<std::string> headings)
    : levels_(std::move(levels)), headings_(std::move(headings)) {
    headings_.resize(levels_.size());
    for (std::size_t i = 0; i < headings_.size(); ++i)
        if (headings_[i].empty()) headings_[i] = defaultHeading(static_cast<int>(i));
    // Taken after the gaps in the headings are filled, so that filling them does not count as a
    // change.
    saved_ = levels_;
    savedHeadings_ = headings_;
}

// A new change drops the undone steps, since their copies belong to another course of edits.
// undo() and redo() therefore move steps between the stacks themselves.
void EditSession::push(Step step) {
    undo_.push_back(std::move(step));
    redo_.clear();
}

void EditSession::apply(const Step& step, bool forward) {
    const std::vector<LevelSource>& levels = forward ? step.after : step.before;
    if (step.wholeSet) {
        levels_ = levels;
        headings_ = forward ? step.headingsAfter : step.headingsBefore;
    } else {
        levels_[static_cast<std::size_t>(step.level)] = levels.front();
    }
}

bool EditSession::edit(int index, const Change& change) {
    endStroke();
    LevelSource& level = levels_.at(static_cast<std::size_t>(index));
    LevelSource before = level;
    change(level);
    // A change without effect does not reach push(), so the redo steps stay usable.
    if (level == before) return false;
    push({index, false, {std::move(before)}, {level}, {}, {}});
    return true;
}

void EditSession::beginStroke(int index) {
    if (inStroke()) endStroke();
    strokeLevel_ = index;
    strokeBefore_ = levels_.at(static_cast<std::size_t>(index));
}

bool EditSession::strokeEdit(const Change& change) {
    if (!inStroke()) return false;
    // beginStroke() checked the index, and replaceLevels(), undo() and redo() end the stroke
    // before they touch the set, so it still holds here.
    LevelSource& level = levels_[static_cast<std::size_t>(strokeLevel_)];
    const LevelSource before = level;
    change(level);
    return !(level == before);
}

void EditSession::endStroke() {
    if (!inStroke()) return;
    const LevelSource& level = levels_[static_cast<std::size_t>(strokeLevel_)];
    // Compared with the level as the stroke found it: a stroke that ends where it began leaves no
    // step.
    if (!(level == strokeBefore_)) push({strokeLevel_, false, {std::move(strokeBefore_)}, {level}, {}, {}});
    strokeLevel_ = -1;
}

void EditSession::insertLevel(int index, const LevelSource& level) {
    endStroke();
    std::vector<LevelSource> levels = levels_;
    std::vector<std::string> headings = headings_;
    const auto at = static_cast<std::size_t>(index);
    levels.insert(levels.begin() + static_cast<std::ptrdiff_t>(at), level);
    headings.insert(headings.begin() + static_cast<std::ptrdiff_t>(at), defaultHeading(index));
    // With three levels and index 1, the old level 1 lands at 2 and the old level 2 is dropped.
    levels.pop_back();
    headings.pop_back();
    renumberFrom(headings, at + 1);
    (void)replaceLevels(std::move(levels), std::move(headings), index);
}

void EditSession::deleteLevel(int index, const LevelSource& empty) {
    endStroke();
    std::vector<LevelSource> levels = levels_;
    std::vector<std::string> headings = headings_;
    const auto at = static_cast<std::size_t>(index);
    levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(at));
    headings.erase(headings.begin() + static_cast<std::ptrdiff_t>(at));
    levels.push_back(empty);
    // After the erase the size equals the last index: 99 headings left of 100 give "Level 100".
    headings.push_back(defaultHeading(static_cast<int>(headings.size())));
    renumberFrom(headings, at);
    (void)replaceLevels(std::move(levels), std::move(headings), index);
}

bool EditSession::replaceLevels(std::vector<LevelSource> levels, std::vector<std::string> headings, int index) {
    endStroke();
    headings.resize(levels.size());
    if (levels == levels_ && headings == headings_) return false;
    Step step{index, true, levels_, std::move(levels), headings_, std::move(headings)};
    apply(step, true);
    push(std::move(step));
    return true;
}

int EditSession::undo() {
    endStroke();
    if (undo_.empty()) return -1;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    apply(step, false);
    const int level = step.level;
    redo_.push_back(std::move(step));
    return level;
}

int EditSession::redo() {
    // A stroke that changed something becomes a step here, which clears redo_, so there is then
    // nothing to redo.
    endStroke();
    if (redo_.empty()) return -1;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    apply(step, true);
    const int level = step.level;
    undo_.push_back(std::move(step));
    return level;
}

bool EditSession::modified() const { return levels_ != saved_ || headings_ != savedHeadings_; }

bool EditSession::levelModified(int index) const {
    const auto i = static_cast<std::size_t>(index);
    // Levels beyond the saved count, after a larger set was put in, count as changed.
    if (i >= saved_.size()) return true;
    return !(levels_.at(i) == saved_[i]) || headings_.at(i) != savedHeadings_[i];
}

std::vector<int> EditSession::modifiedLevels() const {
    std::vector<int> changed;
    for (int i = 0; i < levelCount(); ++i)
        if (levelModified(i)) changed.push_back(i);
    return changed;
}

void EditSession::markSaved() {
    saved_ = levels_;
    savedHeadings_ = headings_;
}

}  // namespace vo::editor
