#pragma once

#include <optional>
#include <string>

#include "display/Picture.h"
#include "scores/HighScores.h"

namespace vo::game {

class Controls;

// The message after a damaged score file was copied aside.
inline constexpr const char* kDamagedScoreKeptText = "The damaged score file was kept as score.vo2.bak.";

// The files of the game folder the game reads and writes: the level file's
// place, the score file, the welcome picture and the background tiles. It
// keeps files, not what they hold: the pictures it reads go to the caller.
// Errors of the score file and the welcome picture are reported here and the
// game goes on; a damaged background tile throws for the handler to report.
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
    // Reads Welcome.jpg when there is one; nothing when there is none or it
    // cannot be read (reported).
    std::optional<display::Picture> readWelcomePicture(Controls& controls);
    // Reads PixBack/back0NNN.jpg for background `n`, to be drawn in `mode`;
    // nothing when there is no such file. A damaged file throws.
    [[nodiscard]] std::optional<display::Picture> readBackgroundTile(int n, display::DrawMode mode) const;

private:
    std::string appDir_;
    std::string scoreDir_;
    bool scoreWriteErrorReported_ = false;  // an unwritable folder is reported once
    bool scoreFileKeptAsIs_ = false;        // a damaged score file that could not be copied
                                            // aside is never written over
};

}  // namespace vo::game
