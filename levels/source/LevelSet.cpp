/*
 * Moves whole sets of levels between disk and memory, either as a folder of text sources or as one
 * binary level file. readLevels picks the reader from the path, and both forms end up as
 * NamedLevel values, so a set read from one form can be written as the other. Text goes through
 * parseLevelSource and writeLevelSource, binary through LevelData's record functions.
 */
#include "levels/source/LevelSet.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/AtomicFile.h"

namespace vo::levels {

namespace fs = std::filesystem;

// The number is padded to three digits, so 7 gives "level007.txt".
std::string sourceFileName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%03d.txt", level);
    return name;
}

std::vector<NamedLevel> readSourceDir(const std::string& dir) {
    std::vector<NamedLevel> levels;
    levels.reserve(kLevelCount);
    for (int level = 1; level <= kLevelCount; ++level) {
        const fs::path path = fs::path(dir) / sourceFileName(level);
        std::ifstream in(path, std::ios::binary);
        if (!in) throw LevelSourceError(path.string() + ": cannot open the level source");
        std::ostringstream text;
        text << in.rdbuf();
        // The entry keeps the short file name, while parse errors carry the full path.
        levels.push_back({sourceFileName(level), parseLevelSource(text.str(), path.string())});
    }
    return levels;
}

std::vector<NamedLevel> readLevelFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open the level file");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The empty file needs its own test, because 0 is a multiple of the record size too.
    if (bytes.empty() || bytes.size() % kRecordSize != 0)
        throw std::runtime_error(path + ": " + std::to_string(bytes.size()) +
                                 " bytes is not a whole number of 4132-byte level records");
    std::vector<NamedLevel> levels;
    for (std::size_t at = 0; at < bytes.size(); at += kRecordSize) {
        NamedLevel level;
        level.name = fs::path(path).filename().string() + " level " + std::to_string(levels.size() + 1);
        level.source.data =
            LevelData::fromRecord(std::span<const std::uint8_t, kRecordSize>(bytes.data() + at, kRecordSize));
        levels.push_back(std::move(level));
    }
    return levels;
}

void writeLevelFile(const std::string& path, const std::vector<NamedLevel>& levels) {
    std::vector<std::uint8_t> bytes(levels.size() * kRecordSize);
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i].source.data.toRecord(
            std::span<std::uint8_t, kRecordSize>(bytes.data() + i * kRecordSize, kRecordSize));
    const fs::path target(path);
    // A bare file name has no parent path, so there is no folder to create.
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    replaceFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void writeSourceDir(const std::string& dir, const std::vector<NamedLevel>& levels) {
    fs::create_directories(dir);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The number comes from the position in the vector and not from the level's name, so
        // reordering the set renumbers the files.
        const int number = static_cast<int>(i) + 1;
        const fs::path path = fs::path(dir) / sourceFileName(number);
        replaceFileAtomically(path.string(), writeLevelSource(levels[i].source, "Level " + std::to_string(number)));
    }
}

std::vector<NamedLevel> readLevels(const std::string& path) {
    if (fs::is_directory(path)) return readSourceDir(path);
    // The folder test comes first, so a folder whose name ends in .txt is still read as a folder.
    // The comparison is exact: ".TXT" goes on to readLevelFile.
    if (fs::path(path).extension() == ".txt") {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw LevelSourceError(path + ": cannot open the level source");
        std::ostringstream text;
        text << in.rdbuf();
        return {{fs::path(path).filename().string(), parseLevelSource(text.str(), path)}};
    }
    return readLevelFile(path);
}

}  // namespace vo::levels
