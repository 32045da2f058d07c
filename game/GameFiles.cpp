/*
 * Builds the paths of the game's files and reads or writes them, turning most failures into an
 * error box so that play goes on. Two flags carry score file trouble from one call to the next:
 * one mutes repeated write errors, the other stops all writing. Creating the score file comes
 * before loading it, so that a failed creation is not reported twice.
 */
#include "game/GameFiles.h"

#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <utility>

#include "common/Errors.h"
#include "display/ImageFiles.h"
#include "game/WindowLink.h"
#include "levels/LevelData.h"

namespace vo::game {

namespace {

// True for anything stat can reach, a folder included; a path it cannot reach counts as missing.
bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

// scoreDir_ copies the member appDir_, which is declared and so initialised first; the parameter
// has been moved from by then.
GameFiles::GameFiles(std::string appDir) : appDir_(std::move(appDir)), scoreDir_(appDir_) {}

std::string GameFiles::levelFilePath() const {
    return levelFile_.empty() ? appDir_ + levels::kLevelFileName : levelFile_;
}
std::string GameFiles::scoreFileName() const {
    return scoreFileName_.empty() ? std::string(scores::kScoreFileName) : scoreFileName_;
}
// No separator is added, so scoreDir_ must end with one.
std::string GameFiles::scoreFilePath() const { return scoreDir_ + scoreFileName(); }

void GameFiles::createScoreFileIfMissing(WindowLink& window) {
    const std::string path = scoreFilePath();
    if (fileExists(path)) return;
    try {
        scores::HighScores::createDefaultFile(path);
    } catch (const InOutError& e) {
        // The folder cannot take the score file: say so once and play on with
        // the scores in memory.
        scoreWriteErrorReported_ = true;
        window.reportError(e.what(), makingErrorDetail(e, path));
    }
}

void GameFiles::loadScores(scores::HighScores& table, WindowLink& window) {
    const std::string path = scoreFilePath();
    // The failed creation was already reported, so the default rows are used without a second box.
    if (!fileExists(path) && scoreWriteErrorReported_) {
        table.completeWithDefaultRows();
        return;
    }
    try {
        table.load(path);
        return;
    } catch (const std::exception& e) {
        window.reportError(e.what(), errorDetail(e, path));
    }
    // A file that does not exist has nothing to keep aside.
    if (fileExists(path)) {
        try {
            const std::string kept = table.keepDamagedFileAside(path);
            // The error box said what is wrong; this says where the old rows are.
            window.showMessage(kDamagedScoreKeptPrefix + kept.substr(scoreDir_.size()) + ".");
        } catch (const std::exception& e) {
            // Without the copy, writing the table would lose the rows after
            // the damage: the file is left as it is for this session.
            scoreFileKeptAsIs_ = true;
            window.reportError(e.what(), makingErrorDetail(e, path + ".bak"));
        }
    }
    // Reached after every failed load, whether or not the copy succeeded.
    table.completeWithDefaultRows();
}

void GameFiles::writeScores(const scores::HighScores& table, WindowLink& window) {
    if (scoreFileKeptAsIs_) return;
    try {
        table.write(scoreFilePath());
    } catch (const InOutError& e) {
        // Creation sets this flag too, so its failure also mutes this box; the write itself is
        // still tried each time.
        if (scoreWriteErrorReported_) return;
        scoreWriteErrorReported_ = true;
        window.reportError(e.what(), makingErrorDetail(e, scoreFilePath()));
    }
}

std::optional<display::Picture> GameFiles::readWelcomePicture(WindowLink& window) {
    const std::string path = appDir_ + "Welcome.jpg";
    // A missing picture is no error and opens no box.
    if (!fileExists(path)) return std::nullopt;
    display::Picture welcome;
    try {
        display::loadJpeg(path, welcome);
    } catch (const std::exception& e) {
        window.reportError(e.what(), errorDetail(e, path));
        return std::nullopt;
    }
    return welcome;
}

std::optional<display::Picture> GameFiles::readBackgroundTile(int n, display::DrawMode mode) const {
    char name[32];
    // Pads to three digits: 7 gives PixBack/back0007.jpg.
    std::snprintf(name, sizeof name, "PixBack/back0%03d.jpg", n);
    const std::string path = appDir_ + name;
    if (!fileExists(path)) return std::nullopt;
    display::Picture tile;
    tile.setDrawMode(mode);
    // Not caught here, unlike the welcome picture: this method has no window to report to, so the
    // caller gets the exception.
    display::loadJpeg(path, tile);
    return tile;
}

}  // namespace vo::game
