/*
 * Packs changed levels of a set into one text and reads them back. writeRecovery puts a line with
 * place and byte length before each source. readRecovery walks the text with a single position,
 * checks such a line before cutting out the source it announces, and throws at the first thing
 * that does not fit, so a caller gets the whole list or nothing. applyRecovery then lays that list
 * over the levels and headings its caller holds.
 */
#include "editor/model/RecoveryCopy.h"

#include <charconv>
#include <filesystem>

#include "editor/model/EditSession.h"

namespace vo::editor {

namespace {

constexpr std::string_view kFirstLine = "velmora-editor recovery 1\n";
// A level's source is some 3 to 9 KB; anything far larger is not one.
constexpr std::size_t kLongestSource = 1 << 20;

// The next line of `text` from `at`, without its line break; moves `at` past it.
std::string_view nextLine(std::string_view text, std::size_t& at) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) throw RecoveryError("the recovery copy ends inside a line");
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    return line;
}

// Succeeds only when digits fill the whole of `text`: "12x", "-1", an empty text and a number too
// large for size_t all fail.
bool readNumber(std::string_view text, std::size_t& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

// The heading a source opens with, as the set's files keep it.
std::string headingOf(std::string_view source) {
    if (source.rfind("# ", 0) != 0) return {};
    const std::size_t end = source.find('\n');
    // The count is `end - 2` because the cut starts at 2: in "# Level 12" the break is at 10,
    // which leaves the 8 characters "Level 12".
    return std::string(source.substr(2, end == std::string_view::npos ? std::string_view::npos : end - 2));
}

}  // namespace

std::string recoveryPath(const LevelSet& set) {
    std::filesystem::path file(set.levelFile);
    file.replace_extension(".recovery");
    return file.string();
}

std::string writeRecovery(const std::vector<RecoveredLevel>& levels) {
    std::string text(kFirstLine);
    for (const RecoveredLevel& level : levels) {
        const std::string source = levels::writeLevelSource(level.source, level.heading);
        // The length lets the reader step over a source without searching for its end, so no line
        // inside a source can be mistaken for the next level's line.
        text += "level " + std::to_string(level.index + 1) + " " + std::to_string(source.size()) + "\n";
        text += source;
    }
    return text;
}

std::vector<RecoveredLevel> readRecovery(std::string_view text, int levelCount) {
    if (text.substr(0, kFirstLine.size()) != kFirstLine) throw RecoveryError("not a recovery copy of the editor");
    std::vector<RecoveredLevel> levels;
    std::size_t at = kFirstLine.size();
    while (at < text.size()) {
        const std::string_view line = nextLine(text, at);
        // The search starts behind "level ": in "level 12 3170" it finds the space at 8, giving
        // "12" and "3170". The prefix is tested first below, since substr(6) would throw
        // out_of_range on a shorter line.
        const std::size_t space = line.find(' ', 6);
        std::size_t place = 0;
        std::size_t length = 0;
        if (line.rfind("level ", 0) != 0 || space == std::string_view::npos ||
            !readNumber(line.substr(6, space - 6), place) || !readNumber(line.substr(space + 1), length))
            throw RecoveryError("a damaged line in the recovery copy: " + std::string(line.substr(0, 40)));
        if (place < 1 || place > static_cast<std::size_t>(levelCount))
            throw RecoveryError("the recovery copy names level " + std::to_string(place) + ", which the set lacks");
        const int index = static_cast<int>(place) - 1;
        if (!levels.empty() && index <= levels.back().index)
            throw RecoveryError("the recovery copy names its levels out of order");
        // Compared with what is left rather than as `at + length`, which a huge length could
        // overflow; `at` is never past the end here.
        if (length > kLongestSource || length > text.size() - at)
            throw RecoveryError("the recovery copy ends inside level " + std::to_string(place));
        const std::string_view source = text.substr(at, length);
        at += length;
        RecoveredLevel level;
        level.index = index;
        level.heading = headingOf(source);
        try {
            level.source = levels::parseLevelSource(source, "recovered level " + std::to_string(place));
        } catch (const levels::LevelSourceError& e) {
            // A source that does not parse is reported as RecoveryError too, so callers have one
            // type to catch for a damaged copy.
            throw RecoveryError(e.what());
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

void applyRecovery(const std::vector<RecoveredLevel>& recovered, std::vector<levels::LevelSource>& levels,
                   std::vector<std::string>& headings) {
    headings.resize(levels.size());
    for (const RecoveredLevel& level : recovered) {
        const auto i = static_cast<std::size_t>(level.index);
        // A place beyond the set is skipped; a negative index becomes a huge number in the cast
        // and is skipped as well.
        if (i >= levels.size()) continue;
        levels[i] = level.source;
        headings[i] = level.heading.empty() ? defaultHeading(level.index) : level.heading;
    }
}

}  // namespace vo::editor
