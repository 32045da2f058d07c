/*
 * Moves a level set between the disk and memory, where levels and headings are two lists matched
 * by index. A set opens from a folder of sources or from a single level file, and saving writes
 * both forms. The sourcesWritten flag links the two: once the folder holds the whole set, a save
 * rewrites the changed sources alone, while the level file is written in full each time.
 */
#include "editor/model/LevelSetFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/AtomicFile.h"
#include "editor/model/EditSession.h"

namespace vo::editor {

namespace fs = std::filesystem;

namespace {

// The first line of a source when it is a comment, without its "# ".
std::string headingOf(const fs::path& source, std::size_t index) {
    std::ifstream in(source);
    std::string first;
    // "# Level 3: the castle" gives "Level 3: the castle". A bare "# " or a file that does not
    // open gives the default heading.
    if (in && std::getline(in, first) && first.rfind("# ", 0) == 0 && first.size() > 2) return first.substr(2);
    return defaultHeading(static_cast<int>(index));
}

std::string withoutSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

LevelSet openLevelSet(const std::string& path) {
    LevelSet set;
    if (fs::is_directory(path)) {
        set.sourcesDir = withoutSeparator(path);
        set.levelFile = (fs::path(set.sourcesDir) / levels::kLevelFileName).string();
        for (levels::NamedLevel& level : levels::readSourceDir(set.sourcesDir)) {
            // The heading goes in before the level, while set.levels.size() is still this level's
            // index.
            set.headings.push_back(headingOf(fs::path(set.sourcesDir) / level.name, set.levels.size()));
            set.levels.push_back(std::move(level.source));
        }
        set.sourcesWritten = true;
        return set;
    }
    const fs::path file(path);
    set.levelFile = path;
    // A file maps/old.dat gets its sources in maps/old-sources, beside it.
    set.sourcesDir = (file.parent_path() / (file.stem().string() + "-sources")).string();
    for (levels::NamedLevel& level : levels::readLevelFile(path)) {
        set.headings.push_back(defaultHeading(static_cast<int>(set.levels.size())));
        set.levels.push_back(std::move(level.source));
    }
    // An empty file is a whole number of records too, but no set to edit.
    if (set.levels.empty()) throw std::runtime_error(path + ": the level file holds no level");
    return set;
}

// `changed` holds indexes into `set`, whose levels and headings must already be the ones to store.
// It is ignored as long as the sources have not been written.
void saveLevelSet(LevelSet& set, const std::vector<int>& changed) {
    fs::create_directories(set.sourcesDir);
    const auto writeSource = [&set](std::size_t i) {
        const fs::path path = fs::path(set.sourcesDir) / levels::sourceFileName(static_cast<int>(i) + 1);
        replaceFileAtomically(path.string(), levels::writeLevelSource(set.levels[i], set.headings[i]));
    };
    if (set.sourcesWritten) {
        for (const int i : changed) writeSource(static_cast<std::size_t>(i));
    } else {
        for (std::size_t i = 0; i < set.levels.size(); ++i) writeSource(i);
        // Set once the loop is through: if a write throws, the next save writes all the sources
        // again.
        set.sourcesWritten = true;
    }
    std::vector<levels::NamedLevel> named;
    named.reserve(set.levels.size());
    for (const levels::LevelSource& level : set.levels) named.push_back({"", level});
    // The level file comes last, so an exception while writing a source leaves the previous one in
    // place.
    levels::writeLevelFile(set.levelFile, named);
}

std::optional<std::string> playerSetFolder(const PlayerEnvironment& environment) {
    const auto data = playerDataFolder(environment);
    if (!data) return std::nullopt;
    // lexically_normal() tidies the path as text without looking at the disk, so the folder need
    // not exist yet.
    return (fs::path(*data) / "velmora" / "levels").lexically_normal().string();
}

LevelSet startSetFromCopy(const std::string& folder, const std::string& gameLevelFile) {
    LevelSet set;
    set.sourcesDir = withoutSeparator(folder);
    set.levelFile = (fs::path(set.sourcesDir) / levels::kLevelFileName).string();
    for (levels::NamedLevel& level : levels::readLevelFile(gameLevelFile)) {
        set.headings.push_back(defaultHeading(static_cast<int>(set.levels.size())));
        set.levels.push_back(std::move(level.source));
    }
    // Relies on sourcesWritten being unset in a new LevelSet: all the sources are then written and
    // the empty list is not consulted.
    saveLevelSet(set, {});
    return set;
}

}  // namespace vo::editor
