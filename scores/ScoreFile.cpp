// The score file side of HighScores: the default file, the load, the rewrite
// and the recovery from a damaged file.
#include <stdexcept>
#include <string>
#include <vector>

#include "common/AtomicFile.h"
#include "common/FileReader.h"
#include "common/TextBlanks.h"
#include "scores/HighScores.h"
#include "scores/ScoreRow.h"

namespace vo::scores {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr std::size_t kFileLines = kRows + 1;

}  // namespace

std::string HighScores::defaultFileContent() {
    // No name, best level 1, ten rows of full stops with score 0.
    std::string content = std::string(static_cast<std::size_t>(kNameWidth), ' ') + "00000001";
    content += kLineEnd;
    for (int k = 0; k < kRows; ++k) {
        content += row::kDefaultRow;
        content += kLineEnd;
    }
    return content;
}

void HighScores::createDefaultFile(const std::string& path) { replaceFileAtomically(path, defaultFileContent()); }

// The file is read whole first, so a file error changes nothing in memory.
// The lines are then taken one by one in the order the side panel fills: a bad
// number field stops the load right there, with the rows before it loaded, the
// bad row's name shown and its previous value kept, and the later rows empty.
// A file with fewer than eleven lines reads empty lines after its end, so it
// stops at its first missing line with the error for an empty field.
void HighScores::load(const std::string& path) {
    const std::vector<std::string> lines = readFileLines(path, kFileLines);
    const std::string noLine;
    const auto lineAt = [&](std::size_t i) -> const std::string& { return i < lines.size() ? lines[i] : noLine; };

    complete_ = false;
    rowsLoaded_ = 0;
    scoreLines_.fill(std::string());

    playerName_ = trimBlanks(row::nameField(lineAt(0)));
    bestLevel_ = strToInt(row::numberField(lineAt(0)));

    for (int k = 0; k < kRows; ++k) {
        const std::string& line = lineAt(static_cast<std::size_t>(k) + 1);
        row::showLine(panel_[static_cast<std::size_t>(k)], line);
        scoreLines_[static_cast<std::size_t>(k)] = line;
        rowsLoaded_ = k + 1;
    }
    complete_ = true;
}

std::string HighScores::keepDamagedFileAside(const std::string& path) const {
    return keepCopyAside(path, readFileBytes(path));
}

void HighScores::completeWithDefaultRows() {
    for (std::size_t k = 0; k < scoreLines_.size(); ++k) {
        if (!scoreLines_[k].empty()) continue;
        scoreLines_[k] = row::kDefaultRow;
        panel_[k] = PanelRow{row::kDefaultName, 0};
    }
    complete_ = true;
    rowsLoaded_ = kRows;
}

// A table loaded only in part holds empty rows where the file still has good
// ones; writing it would lose them, so it is refused until the table has been
// completed.
void HighScores::write(const std::string& path) const {
    if (!complete_) {
        throw std::logic_error("the high-score table was loaded only in part (" + std::to_string(rowsLoaded_) +
                               " rows) and is not written over the score file");
    }
    std::string content = playerLine() + kLineEnd;
    for (const std::string& line : scoreLines_) content += line + kLineEnd;
    replaceFileAtomically(path, content);
}

}  // namespace vo::scores
