#pragma once

#include <optional>
#include <string>

#include "display/Picture.h"
#include "scores/HighScores.h"

namespace vo::game {

class Controls;

// The files of the game folder the game reads and writes: the level file's
// place, the score file, the welcome picture and the background tiles. Errors
// of the score file and the welcome picture are reported here and the game
// goes on; a damaged background tile throws for the handler to report.
class GameFiles {
public:
    // `appDir` is the game folder with its trailing separator; the score file
    // lives there too until setScoreFolder says otherwise.
    explicit GameFiles(std::string appDir);
    void setScoreFolder(std::string scoreDir) { scoreDir_ = std::move(scoreDir); }

    [[nodiscard]] std::string levelFilePath() const;
    [[nodiscard]] std::string scoreFilePath() const;

    // --- the score file ---
    void createScoreFileIfMissing(Controls& controls);
    // Loads the table. A file that cannot be read whole is reported, kept aside
    // as score.vo2.bak, and the table goes on with default rows where rows are
    // missing, so that nothing of the damaged file is lost and the game stays
    // playable.
    void loadScores(scores::HighScores& table, Controls& controls);
    // Rewrites the score file. A folder that cannot take it is reported once;
    // the scores then live in memory for the session and the game goes on.
    void writeScores(const scores::HighScores& table, Controls& controls);

    // --- pictures ---
    // Reads Welcome.jpg when there is one; returns whether it was read.
    bool loadWelcomePicture(Controls& controls);
    [[nodiscard]] const std::optional<display::Picture>& welcomePicture() const noexcept { return welcome_; }
    // The stored tile, until a background file is read.
    void useDefaultTile();
    // Reads PixBack/back0NNN.jpg for background `n` when it is there; a
    // damaged file throws and leaves the last good tile in place.
    void loadBackgroundTile(int n);
    [[nodiscard]] const display::Picture& backgroundTile() const noexcept { return tile_; }

private:
    std::string appDir_;
    std::string scoreDir_;
    bool scoreWriteErrorReported_ = false;  // an unwritable folder is reported once
    bool scoreFileKeptAsIs_ = false;        // a damaged score file that could not be copied
                                            // aside is never written over
    std::optional<display::Picture> welcome_;
    display::Picture tile_;  // the hidden picture control Image5
};

}  // namespace vo::game
