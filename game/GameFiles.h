#pragma once

#include <optional>
#include <string>

#include "display/Picture.h"
#include "scores/HighScores.h"

namespace vo::game {

class WindowLink;

// The message after a damaged score file was copied aside begins so; the copy's
// name follows.
inline constexpr const char* kDamagedScoreKeptPrefix = "The damaged score file was kept as ";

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
    // Plays the levels of another level set: `path` names its level file in
    // place of the game folder's VO.lev.
    void setLevelFile(std::string path) { levelFile_ = std::move(path); }
    // Keeps the scores in the file `name` of the score folder in place of
    // score.vo2 (another level set keeps a table of its own).
    void setScoreFileName(std::string name) { scoreFileName_ = std::move(name); }

    [[nodiscard]] std::string levelFilePath() const;
    [[nodiscard]] std::string scoreFilePath() const;
    [[nodiscard]] std::string scoreFileName() const;

    // --- the score file ---
    void createScoreFileIfMissing(WindowLink& window);
    // Loads the table. A file that cannot be read whole is reported, kept aside
    // as score.vo2.bak (another set's under its own name with .bak; a second
    // damage as score.vo2.2.bak and on, the message naming it), and the
    // table goes on with default rows where rows are missing, so that nothing
    // of the damaged file is lost and the game stays playable.
    void loadScores(scores::HighScores& table, WindowLink& window);
    // Rewrites the score file. A folder that cannot take it is reported once;
    // the scores then live in memory for the session and the game goes on.
    void writeScores(const scores::HighScores& table, WindowLink& window);

    // --- pictures ---
    // Reads Welcome.jpg when there is one; nothing when there is none or it
    // cannot be read (reported).
    std::optional<display::Picture> readWelcomePicture(WindowLink& window);
    // Reads PixBack/back0NNN.jpg for background `n`, to be drawn in `mode`;
    // nothing when there is no such file. A damaged file throws.
    [[nodiscard]] std::optional<display::Picture> readBackgroundTile(int n, display::DrawMode mode) const;

private:
    std::string appDir_;
    std::string scoreDir_;
    std::string levelFile_;                 // "" for the game folder's own level file
    std::string scoreFileName_;             // "" for score.vo2
    bool scoreWriteErrorReported_ = false;  // an unwritable folder is reported once
    bool scoreFileKeptAsIs_ = false;        // a damaged score file that could not be copied
                                            // aside is never written over
};

}  // namespace vo::game
