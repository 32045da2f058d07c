/*
 * Translates levels between a line-based text form and LevelData. Parser walks the lines with one
 * cursor, stores header bytes at once, and collects legend, grids and list entries until finish
 * lays them over each other: grids first, then entries, then default hits. The writer goes the
 * other way and leaves out what the parser fills in by itself, such as zero bytes and default
 * hits. Both sides share the name tables and the cell numbering, so a change to the format has to
 * be made in both.
 */
#include "levels/source/LevelSource.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "common/Geometry.h"
#include "common/TextBlanks.h"
#include "levels/LevelSetup.h"

namespace vo::levels {

namespace {

// The index is the bonus code, so the order must follow the Bonus enum. The empty entry at 0 keeps
// the names lined up with codes that start at 1.
constexpr std::array<std::string_view, kBonusKinds + 1> kBonusNames = {
    "",
    "paddle-grows",
    "paddle-shrinks",
    "extra-life",
    "extra-ball",
    "extra-piercing",
    "extra-crusher",
    "extra-sideways",
    "extra-wandering",
    "extra-piercing-sideways",
    "faster",
    "slower",
    "floor",
    "normal-to-piercing",
    "normal-to-crusher",
    "normal-to-sideways",
    "normal-to-wandering",
    "wandering-to-normal",
};

// Characters the writer gives to brick codes, in order of first appearance.
constexpr std::string_view kLegendPool =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
    "!$%&*+-/:;<>?@^_~|()[]{}',`\\\"";

// The named header settings, in the order they are written.
struct NamedByte {
    std::string_view key;
    int byte;
};
// The parser requires every key in this table and refuses its byte number under "byte", and the
// writer puts out all of them. A new entry therefore makes that setting compulsory in existing
// sources.
constexpr std::array<NamedByte, 4> kNamedBytes = {{
    {"background", kHeaderBackground},
    {"paddle", kHeaderPaddleWidth},
    {"speed", kHeaderSpeedClass},
    {"floor", kHeaderFloor},
}};

// Zero-based index into CellMap::bytes, one less than the cell number that CellMap's operator[]
// takes.
constexpr int cellIndex(int column, int row) noexcept { return row * kGridColumns + column; }

// '.' marks a cell without a value, '#' starts a comment and '=' separates key and value, so none
// of them can stand for a brick. Bytes outside printable ASCII fail the range test whether char is
// signed or not.
bool validLegendChar(char ch) noexcept { return ch > ' ' && ch < 127 && ch != '.' && ch != '#' && ch != '='; }

// Value of a hits or bonus grid character: '0'..'9', 'a'..'z' are 0..35.
std::optional<int> gridDigit(char ch) noexcept {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
    return std::nullopt;
}

// Inverse of gridDigit, valid for 0..35 only: 10 gives 'a' and 35 gives 'z'. The caller checks the
// range.
char digitChar(int value) noexcept { return static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10); }

// The values double as indexes into Parser::grids_, so they must stay 0, 1 and 2.
enum class GridKind { Bricks, Hits, Bonus };

std::string_view gridName(GridKind kind) noexcept {
    switch (kind) {
        case GridKind::Bricks:
            return "bricks";
        case GridKind::Hits:
            return "hits";
        case GridKind::Bonus:
            return "bonus";
    }
    return "";
}

// A grid as read: its rows' text and where each row stands in the file.
struct Grid {
    int firstLine = 0;  // line of the section keyword
    std::array<std::string, kGridRows> rows;
    std::array<int, kGridRows> lines{};
};

// One list entry: a rectangle of cells and its value.
struct ListEntry {
    GridKind kind;
    // Zero-based and inclusive at both ends; a single cell has equal bounds.
    int column0, column1, row0, row1;
    int value;
};

// Holds the state of one parse and is used once, as nothing is reset. The lines are views into the
// caller's text, which must outlive the parser. The first error throws, so finish runs only when
// all lines were accepted.
class Parser {
public:
    Parser(std::string_view text, std::string_view fileName) : text_(text), file_(fileName) {}

    LevelSource parse() {
        splitLines();
        // The index is a member because readGrid moves it on over the grid's rows; the increment
        // here then steps to the line after the last row.
        for (line_ = 0; line_ < static_cast<int>(lines_.size()); ++line_) parseLine();
        return finish();
    }

private:
    std::string_view text_;
    std::string file_;
    std::vector<std::string_view> lines_;
    int line_ = 0;  // index into lines_ of the line being read
    std::string_view cur_;
    std::size_t pos_ = 0;

    std::array<int, kHeaderSize> headerLine_{};  // line (1-based) that set a byte, 0 if unset
    std::array<std::uint8_t, kHeaderSize> header_{};
    // Optional, so that an explicit "no" still counts as set when the setting appears a second
    // time.
    std::optional<bool> solidInvisible_;
    int solidInvisibleLine_ = 0;
    std::map<char, std::pair<int, int>> legend_;  // char -> (code, line)
    std::array<std::optional<Grid>, 3> grids_;
    // Kept in file order and applied in finish, so an entry overrides a grid even when it stands
    // above it.
    std::vector<ListEntry> entries_;

    [[noreturn]] void fail(int line, int column, const std::string& message) const {
        throw LevelSourceError(file_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message);
    }
    [[noreturn]] void failHere(const std::string& message) const {
        // The cursor is zero-based and messages count from 1. Callers often move pos_ back first,
        // so that the column points at the start of the offending word.
        fail(line_ + 1, static_cast<int>(pos_) + 1, message);
    }

    // Empty text still yields one empty line, while "a\n" yields one line and not two. Blanks at
    // line ends are dropped here, before readGrid measures its rows.
    void splitLines() {
        std::size_t start = 0;
        while (start <= text_.size()) {
            std::size_t end = text_.find('\n', start);
            if (end == std::string_view::npos) end = text_.size();
            std::string_view line = text_.substr(start, end - start);
            while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
            lines_.push_back(line);
            if (end == text_.size()) break;
            start = end + 1;
            if (start == text_.size()) break;  // a final line end starts no new line
        }
    }

    void skipBlanks() {
        while (pos_ < cur_.size() && isBlank(cur_[pos_])) ++pos_;
    }
    // A '#' ends the line for the tokens read through the cursor. Grid rows are taken raw by
    // readGrid, so a '#' there is an ordinary character, not a comment.
    bool atEnd() const { return pos_ >= cur_.size() || cur_[pos_] == '#'; }

    // Stops at '=' and '#' as well as at blanks, so "paddle=3" gives "paddle". The result is empty
    // when the cursor already stands on such a character.
    std::string_view word() {
        skipBlanks();
        std::size_t start = pos_;
        while (pos_ < cur_.size() && !isBlank(cur_[pos_]) && cur_[pos_] != '=' && cur_[pos_] != '#') ++pos_;
        return cur_.substr(start, pos_ - start);
    }

    void expect(char ch, std::string_view what) {
        skipBlanks();
        if (pos_ >= cur_.size() || cur_[pos_] != ch) failHere("expected " + std::string(what));
        ++pos_;
    }

    void expectEnd() {
        skipBlanks();
        if (!atEnd()) failHere("unexpected text '" + std::string(cur_.substr(pos_)) + "'");
    }

    int number(int low, int high, std::string_view what) {
        skipBlanks();
        std::size_t start = pos_;
        int value = 0;
        while (pos_ < cur_.size() && cur_[pos_] >= '0' && cur_[pos_] <= '9') {
            // The cap keeps a long run of digits from overflowing int: at most 100000 * 10 + 9 is
            // computed. It lies far above the highest limit asked for, 255, so a capped value
            // still fails the range check.
            value = std::min(value * 10 + (cur_[pos_] - '0'), 100000);
            ++pos_;
        }
        const std::string range = std::to_string(low) + " to " + std::to_string(high);
        if (pos_ == start) failHere("expected " + std::string(what) + " (a number from " + range + ")");
        if (value < low || value > high) {
            pos_ = start;
            failHere(std::string(what) + " " + std::to_string(value) + " is out of range (" + range + ")");
        }
        return value;
    }

    // A column or row, or a range of them "a-b".
    std::pair<int, int> span(int high, std::string_view what) {
        const int first = number(0, high, what);
        int last = first;
        // The '-' must follow the first number directly, as no blanks are skipped before it. "3-7"
        // gives {3, 7} and "3" gives {3, 3}.
        if (pos_ < cur_.size() && cur_[pos_] == '-') {
            ++pos_;
            const std::size_t at = pos_;
            last = number(0, high, what);
            if (last < first) {
                pos_ = at;
                failHere(std::string(what) + " range runs backwards");
            }
        }
        return {first, last};
    }

    void parseLine() {
        cur_ = lines_[line_];
        pos_ = 0;
        skipBlanks();
        if (atEnd()) return;
        const std::size_t keyAt = pos_;
        const std::string_view key = word();
        // With blanks and comments already ruled out, the word is empty only when the line starts
        // with '='.
        if (key.empty()) failHere("expected a setting name");

        for (const NamedByte& named : kNamedBytes) {
            if (key == named.key) {
                setHeader(named.byte, key, keyAt);
                return;
            }
        }
        if (key == "byte") {
            // The comma operator skips the blanks before the position is saved, so the error below
            // points at the number itself.
            const std::size_t at = (skipBlanks(), pos_);
            const int index = number(0, kHeaderSize - 1, "header byte");
            // A byte with a name can be set by that name only: "byte 1 = 2" is refused with a
            // pointer to 'paddle'. Otherwise one byte could be written in two ways.
            for (const NamedByte& named : kNamedBytes) {
                if (index == named.byte) {
                    pos_ = at;
                    failHere("header byte " + std::to_string(index) + " is set by '" + std::string(named.key) + "'");
                }
            }
            setHeader(index, "byte " + std::to_string(index), keyAt);
            return;
        }
        if (key == "solid-invisible") return parseSolidInvisible(keyAt);
        if (key == "legend") return parseLegend();
        if (key == "bricks" || key == "hits" || key == "bonus" || key == "brick") {
            // "brick" and "bricks" share a kind but not a form: the first takes only an entry, the
            // second only a grid. "hits" and "bonus" take either, decided by whether anything
            // follows on the line.
            const GridKind kind = key == "hits" ? GridKind::Hits : key == "bonus" ? GridKind::Bonus : GridKind::Bricks;
            skipBlanks();
            if (atEnd()) {
                if (key == "brick") {
                    pos_ = keyAt;
                    failHere("a brick entry needs a cell: brick column,row = code");
                }
                return readGrid(kind, keyAt);
            }
            if (key == "bricks") failHere("the bricks grid starts on the line after 'bricks'");
            return parseEntry(kind);
        }
        pos_ = keyAt;
        failHere("unknown setting '" + std::string(key) + "'");
    }

    void setHeader(int index, std::string_view name, std::size_t keyAt) {
        // Line numbers start at 1, so 0 can mean unset. The value itself could not tell, since 0
        // is a valid setting.
        if (headerLine_[index] != 0) {
            pos_ = keyAt;
            failHere("'" + std::string(name) + "' is set twice (first on line " + std::to_string(headerLine_[index]) +
                     ")");
        }
        expect('=', "'=' after '" + std::string(name) + "'");
        header_[index] = static_cast<std::uint8_t>(number(0, 255, "value"));
        expectEnd();
        headerLine_[index] = line_ + 1;
    }

    void parseSolidInvisible(std::size_t keyAt) {
        if (solidInvisible_) {
            pos_ = keyAt;
            failHere("'solid-invisible' is set twice (first on line " + std::to_string(solidInvisibleLine_) + ")");
        }
        expect('=', "'=' after 'solid-invisible'");
        const std::size_t at = (skipBlanks(), pos_);
        const std::string_view value = word();
        if (value != "yes" && value != "no") {
            pos_ = at;
            failHere("expected 'yes' or 'no'");
        }
        expectEnd();
        solidInvisible_ = value == "yes";
        solidInvisibleLine_ = line_ + 1;
    }

    void parseLegend() {
        skipBlanks();
        // Tests the bare line end instead of atEnd, so that a '#' gets the message about
        // unsuitable legend characters.
        if (pos_ >= cur_.size()) failHere("expected a legend character");
        const char ch = cur_[pos_];
        if (!validLegendChar(ch)) failHere(std::string("'") + ch + "' cannot be a legend character");
        if (auto it = legend_.find(ch); it != legend_.end())
            failHere(std::string("legend character '") + ch + "' is defined twice (first on line " +
                     std::to_string(it->second.second) + ")");
        ++pos_;
        expect('=', "'=' after the legend character");
        // Code 0 is allowed; its character then means an empty cell, just like '.'.
        const int code = number(0, 255, "brick code");
        expectEnd();
        legend_[ch] = {code, line_ + 1};
    }

    // For example, "bonus 0-1,0 = extra-ball" stores columns 0 to 1, row 0 and value 4.
    void parseEntry(GridKind kind) {
        const auto [c0, c1] = span(kGridColumns - 1, "column");
        expect(',', "',' between column and row");
        const auto [r0, r1] = span(kGridRows - 1, "row");
        expect('=', "'='");
        int value = 0;
        skipBlanks();
        if (kind == GridKind::Bonus && pos_ < cur_.size() && cur_[pos_] >= 'a' && cur_[pos_] <= 'z') {
            const std::size_t at = pos_;
            const std::string_view name = word();
            // The search starts after the empty entry, and the distance from the table's start is
            // the bonus code.
            const auto it = std::find(kBonusNames.begin() + 1, kBonusNames.end(), name);
            if (it == kBonusNames.end()) {
                pos_ = at;
                failHere("unknown bonus '" + std::string(name) + "'");
            }
            value = static_cast<int>(it - kBonusNames.begin());
        } else {
            // Any byte is accepted as a bonus number, so codes without a name can be written too.
            value = number(0, 255, kind == GridKind::Bonus ? "bonus code" : "value");
        }
        expectEnd();
        entries_.push_back({kind, c0, c1, r0, r1, value});
    }

    void readGrid(GridKind kind, std::size_t keyAt) {
        auto& slot = grids_[static_cast<int>(kind)];
        if (slot) {
            pos_ = keyAt;
            failHere("the " + std::string(gridName(kind)) + " grid is given twice (first on line " +
                     std::to_string(slot->firstLine) + ")");
        }
        Grid grid;
        grid.firstLine = line_ + 1;
        for (int r = 0; r < kGridRows; ++r) {
            ++line_;
            // line_ is now one past the last index, which is the 1-based number of the last line,
            // so the message points at the end of the file.
            if (line_ >= static_cast<int>(lines_.size()))
                fail(line_, 1,
                     "the " + std::string(gridName(kind)) + " grid ends after " + std::to_string(r) +
                         " rows; it needs " + std::to_string(kGridRows));
            const std::string_view row = lines_[line_];
            // The reported column is that of the first missing or first surplus character: a row
            // of 3 characters is reported at column 4.
            if (row.size() != static_cast<std::size_t>(kGridColumns))
                fail(line_ + 1, static_cast<int>(std::min(row.size(), std::size_t{kGridColumns})) + 1,
                     "a " + std::string(gridName(kind)) + " grid row has " + std::to_string(row.size()) +
                         " characters; it needs " + std::to_string(kGridColumns));
            grid.rows[r] = std::string(row);
            grid.lines[r] = line_ + 1;
        }
        slot = std::move(grid);
    }

    // Builds the level in layers, where a later one overwrites an earlier one. The order of the
    // steps is what gives list entries precedence over grids.
    LevelSource finish() {
        LevelSource out;
        for (const NamedByte& named : kNamedBytes)
            if (headerLine_[named.byte] == 0) fail(1, 1, "missing setting '" + std::string(named.key) + "'");
        out.data.levelHeader = header_;
        out.solidInvisible = solidInvisible_.value_or(false);

        // Marks cells whose hits were given, since a given 0 must not be mistaken for an unset
        // cell and replaced by the default.
        std::array<bool, kCellCount> hitSet{};
        if (const auto& g = grids_[static_cast<int>(GridKind::Bricks)]) {
            for (int r = 0; r < kGridRows; ++r)
                for (int c = 0; c < kGridColumns; ++c) {
                    const char ch = g->rows[r][c];
                    if (ch == '.') continue;
                    // The legend is looked up only now, so its lines may stand below the grid that
                    // uses them.
                    const auto it = legend_.find(ch);
                    if (it == legend_.end())
                        fail(g->lines[r], c + 1,
                             std::string("unknown brick character '") + ch + "' (not in the legend)");
                    out.data.brickMap.bytes[cellIndex(c, r)] = static_cast<std::uint8_t>(it->second.first);
                }
        }
        for (GridKind kind : {GridKind::Hits, GridKind::Bonus}) {
            const auto& g = grids_[static_cast<int>(kind)];
            if (!g) continue;
            for (int r = 0; r < kGridRows; ++r)
                for (int c = 0; c < kGridColumns; ++c) {
                    const char ch = g->rows[r][c];
                    if (ch == '.') continue;
                    const auto value = gridDigit(ch);
                    if (!value)
                        fail(g->lines[r], c + 1,
                             std::string("'") + ch + "' in the " + std::string(gridName(kind)) +
                                 " grid: use '.', '0'..'9' or 'a'..'z' (0 to 35)");
                    const int i = cellIndex(c, r);
                    if (kind == GridKind::Hits) {
                        out.data.hitMap.bytes[i] = static_cast<std::uint8_t>(*value);
                        hitSet[i] = true;
                    } else {
                        out.data.bonusMap.bytes[i] = static_cast<std::uint8_t>(*value);
                    }
                }
        }
        // Where entries overlap, the one further down in the source wins.
        for (const ListEntry& e : entries_)
            for (int r = e.row0; r <= e.row1; ++r)
                for (int c = e.column0; c <= e.column1; ++c) {
                    const int i = cellIndex(c, r);
                    // parseEntry has limited the value to 0..255, so the cast loses nothing.
                    const auto v = static_cast<std::uint8_t>(e.value);
                    switch (e.kind) {
                        case GridKind::Bricks:
                            out.data.brickMap.bytes[i] = v;
                            break;
                        case GridKind::Hits:
                            out.data.hitMap.bytes[i] = v;
                            hitSet[i] = true;
                            break;
                        case GridKind::Bonus:
                            out.data.bonusMap.bytes[i] = v;
                            break;
                    }
                }
        // Runs last because the default depends on the final brick map: 1 hit for a brick, 0 for
        // an empty cell.
        for (int i = 0; i < kCellCount; ++i)
            if (!hitSet[i]) out.data.hitMap.bytes[i] = out.data.brickMap.bytes[i] != 0 ? 1 : 0;
        return out;
    }
};

// Red rises and falls within each group of eight codes, and green does the same over the groups.
// Code 14 gives k = 13, b = 1, p = 5, hence red 7 - 5 = 2, green 1 and blue 1. Each part stays
// within 0..3.
std::string colourComment(int code) {
    if (code == 0) return "empty";
    if (code > 64) return "solid, not painted";
    const int k = code - 1;
    const int b = k / 8;
    const int p = k % 8;
    const int red = p < 4 ? p : 7 - p;
    const int green = b < 4 ? b : 7 - b;
    const int blue = p / 4 + (b >= 4 ? 2 : 0);
    return "rgb " + std::to_string(red) + " " + std::to_string(green) + " " + std::to_string(blue);
}

// Inverse of cellIndex, in the column,row order that parseEntry reads.
std::string cellText(int i) { return std::to_string(i % kGridColumns) + "," + std::to_string(i / kGridColumns); }

void writeBricks(const LevelData& d, std::string& out) {
    std::map<int, char> chars;  // code -> legend character
    std::vector<int> order;
    for (std::uint8_t code : d.brickMap.bytes) {
        // A code gets its character at its first appearance: cells 7, 7, 3 make 'A' 7 and 'B' 3.
        // The pool holds the 91 characters that validLegendChar accepts; codes met after that get
        // none.
        if (code == 0 || chars.count(code) || order.size() >= kLegendPool.size()) continue;
        chars[code] = kLegendPool[order.size()];
        order.push_back(code);
    }
    // Without bricks no grid is needed, as the parser starts from an empty map.
    if (order.empty()) return;
    out += '\n';
    for (int code : order) {
        out += "legend ";
        out += chars[code];
        out += " = " + std::to_string(code) + "    # " + colourComment(code) + "\n";
    }
    out += "\nbricks\n";
    std::string overflow;
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            const int code = d.brickMap.bytes[cellIndex(c, r)];
            const auto it = chars.find(code);
            if (code == 0 || it == chars.end()) {
                out += '.';
                // A code without a character shows as '.' in the grid and is restored by its own
                // entry, which finish applies after the grids.
                if (code != 0) overflow += "brick " + cellText(cellIndex(c, r)) + " = " + std::to_string(code) + "\n";
            } else {
                out += it->second;
            }
        }
        out += '\n';
    }
    if (!overflow.empty()) out += "\n" + overflow;
}

void writeHits(const LevelData& d, std::string& out) {
    std::vector<int> differing;
    for (int i = 0; i < kCellCount; ++i) {
        // Must match the default that finish fills in; a cell equal to it is left out and comes
        // back on reading.
        const int dflt = d.brickMap.bytes[i] != 0 ? 1 : 0;
        if (d.hitMap.bytes[i] != dflt) differing.push_back(i);
    }
    if (differing.empty()) return;
    std::string list;
    // From 12 differing cells on a grid is written; fewer become single entries.
    if (differing.size() >= 12) {
        std::string grid(kCellCount, '.');
        for (int i : differing) {
            // One grid character reaches 35 at most, so a cell with 40 hits stays '.' in the grid
            // and gets an entry.
            if (d.hitMap.bytes[i] <= 35)
                grid[i] = digitChar(d.hitMap.bytes[i]);
            else
                list += "hits " + cellText(i) + " = " + std::to_string(d.hitMap.bytes[i]) + "\n";
        }
        out += "\nhits\n";
        for (int r = 0; r < kGridRows; ++r) out += grid.substr(r * kGridColumns, kGridColumns) + "\n";
    } else {
        for (int i : differing) list += "hits " + cellText(i) + " = " + std::to_string(d.hitMap.bytes[i]) + "\n";
    }
    if (!list.empty()) out += "\n" + list;
}

void writeBonuses(const LevelData& d, std::string& out) {
    std::string list;
    for (int i = 0; i < kCellCount; ++i) {
        const int code = d.bonusMap.bytes[i];
        if (code == 0) continue;
        const std::string_view name = bonusName(code);
        // A code above 17 has no name and is written as a number, which parseEntry accepts as
        // well.
        list += "bonus " + cellText(i) + " = " + (name.empty() ? std::to_string(code) : std::string(name)) + "\n";
    }
    if (!list.empty()) out += "\n" + list;
}

// What the game makes of a named setting, for the reader of an extracted source.
std::string settingNote(int byte, int value) {
    switch (byte) {
        case kHeaderBackground:
            return value > 63 ? "taken as 0" : "";
        case kHeaderPaddleWidth:
            // Value 2 gives "80 pixels", and value 40, beyond the last valid code, gives "taken as
            // 48 pixels".
            return (value <= 36 ? "" : "taken as ") +
                   std::to_string(paddleWidthFromCode(static_cast<std::uint8_t>(value))) + " pixels";
        case kHeaderSpeedClass:
            return speedClassName(value).empty() ? "taken as 4" : std::string(speedClassName(value));
        case kHeaderFloor:
            return value == 0 ? ""
                              : "safety floor for the first " +
                                    std::to_string(floorTicksFromCode(static_cast<std::uint8_t>(value))) + " ticks";
        default:
            return "";
    }
}

}  // namespace

std::string_view bonusName(int code) noexcept {
    // The range is tested before the table is indexed. An empty result tells writeBonuses to fall
    // back to the number.
    return code >= 1 && code <= kBonusKinds ? kBonusNames[code] : std::string_view{};
}

std::string_view speedClassName(int speedClass) noexcept {
    switch (speedClass) {
        case 3:
            return "slow";
        case 4:
            return "middle";
        case 5:
            return "fast";
        default:
            // The empty result marks a class outside 3..5, which settingNote reports as "taken as
            // 4".
            return {};
    }
}

LevelSource parseLevelSource(std::string_view text, std::string_view fileName) {
    return Parser(text, fileName).parse();
}

std::string writeLevelSource(const LevelSource& level, std::string_view heading) {
    const LevelData& d = level.data;
    std::string out;
    if (!heading.empty()) out += "# " + std::string(heading) + "\n\n";
    for (const NamedByte& named : kNamedBytes) {
        // Named settings are written even when 0, because the parser refuses a source that lacks
        // one.
        const int value = d.levelHeader[named.byte];
        std::string line = std::string(named.key) + " = " + std::to_string(value);
        const std::string note = settingNote(named.byte, value);
        // Pads so that notes line up: "paddle = 2" has 10 characters and gets 6 spaces. The
        // longest line, "background = 255", has exactly 16, so the unsigned subtraction cannot
        // wrap; a longer key would need a wider column.
        if (!note.empty()) line += std::string(std::max<std::size_t>(1, 16 - line.size()), ' ') + "# " + note;
        out += line + "\n";
    }
    for (int i = 0; i < kHeaderSize; ++i) {
        const bool named =
            std::any_of(kNamedBytes.begin(), kNamedBytes.end(), [i](const NamedByte& n) { return n.byte == i; });
        // Zero bytes are left out because the parser's header starts zeroed. Named bytes are
        // skipped because the parser rejects them in this form.
        if (!named && d.levelHeader[i] != 0)
            out += "byte " + std::to_string(i) + " = " + std::to_string(d.levelHeader[i]) + "\n";
    }
    // Written only when set, as finish takes a missing setting as "no".
    if (level.solidInvisible) out += "solid-invisible = yes\n";
    writeBricks(d, out);
    writeHits(d, out);
    writeBonuses(d, out);
    return out;
}

}  // namespace vo::levels
