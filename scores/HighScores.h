#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vo::scores {

inline constexpr const char* kScoreFileName = "score.vo2";
inline constexpr int kRows = 10;
inline constexpr int kNameWidth = 16;
inline constexpr std::int64_t kLargestScoreField = 99'999'999;

// What the side panel shows of one high-score row: the name label's text and the
// value given to the row's score display (the display clamps it to 0..9999999).
struct PanelRow {
    std::string name = "Anso Brumfeld";
    std::int32_t value = 0;
    bool operator==(const PanelRow&) const = default;
};

// The score file "score.vo2" and the table of ten high scores held in memory.
// After the load the memory copy is the only authority; the file is rewritten
// whole from it.
class HighScores {
public:
    // --- the file ---
    // Writes the eleven default lines (no name, best level 1, ten rows
    // "................00000000"). Throws vo::InOutError.
    static void createDefaultFile(const std::string& path);
    [[nodiscard]] static std::string defaultFileContent();

    // Loads the player line and the ten rows, line by line. Throws
    // vo::InOutError (file) or vo::ConvertError (number field) at the first
    // failure, leaving what the load had reached: the rows before the bad line
    // loaded and shown, the bad row's name shown with its previous value, its
    // score line and all later ones empty. loadedCompletely() tells which.
    void load(const std::string& path);
    [[nodiscard]] bool loadedCompletely() const noexcept { return complete_; }
    [[nodiscard]] int rowsLoaded() const noexcept { return rowsLoaded_; }

    // After a load that stopped early: copies the damaged file aside before
    // anything is written over it, as path + ".bak", or path + ".2.bak",
    // ".3.bak"... when earlier damage was kept there: no copy is ever written
    // over. Returns the copy's path. Throws vo::InOutError when the copy cannot
    // be made (then nothing is changed).
    std::string keepDamagedFileAside(const std::string& path) const;
    void completeWithDefaultRows();

    // Rewrites the file from memory: the player line, then the ten rows exactly
    // as held, CR LF line ends. Through a temporary file in the same folder,
    // flushed, synced and renamed over the old one: a failed write leaves the
    // previous file whole and throws vo::InOutError. Throws std::logic_error for
    // a table that was loaded only in part.
    void write(const std::string& path) const;

    // --- the name question ---
    // OK with the field's text (`typed`), or Cancel (nullopt); then an empty
    // name becomes "Mister X" and a longer one is cut to 16 characters.
    void answerName(const std::optional<std::string>& typed);

    // --- entering a score (enterHighScore) ---
    // Finds the rank of `score` (a score of 99,999,999 or more counts as
    // 99,999,999), shifts the rows below it down and inserts the player's row;
    // then raises bestLevel to `level`. Returns the rank 1..10, or 11 when the
    // score entered nothing. Throws vo::ConvertError for a bad row reached by
    // the rank search (nothing changed then).
    int enterScore(std::int64_t score, int level);
    // Sets every panel row from its score line. Throws vo::ConvertError at the
    // first bad number field (rows before it refreshed).
    void refreshPanel();

    // --- state ---
    [[nodiscard]] const std::string& playerName() const noexcept { return playerName_; }
    [[nodiscard]] std::int32_t bestLevel() const noexcept { return bestLevel_; }
    [[nodiscard]] const std::array<std::string, kRows>& scoreLines() const noexcept { return scoreLines_; }
    [[nodiscard]] const std::array<PanelRow, kRows>& panel() const noexcept { return panel_; }
    // The first line of the file: name padded/cut to 16, best level as 8 digits
    // (clamped to 0..99,999,999 so that it reads back).
    [[nodiscard]] std::string playerLine() const;

private:
    std::string playerName_;
    std::int32_t bestLevel_ = 1;
    std::array<std::string, kRows> scoreLines_{};
    std::array<PanelRow, kRows> panel_{};
    bool complete_ = true;
    int rowsLoaded_ = kRows;
};

// The text-to-integer conversion of number fields: leading blanks, an optional
// sign, then decimal digits, or hexadecimal after "$" or "0x"/"0X", to the end
// of the text; the result must fit in 32 bits. Anything else, the empty text and
// trailing blanks included, throws vo::ConvertError.
[[nodiscard]] std::int32_t strToInt(const std::string& text);

}  // namespace vo::scores
