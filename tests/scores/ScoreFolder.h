#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "scores/HighScores.h"
#include "tests/common/TempFolder.h"

namespace vo::scores::test {

// A fresh folder per test holding the score file, removed afterwards.
class ScoreFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        path_ = (dir_ / kScoreFileName).string();
    }

    void writeBytes(const std::string& bytes) const { writeBytes(path_, bytes); }
    static void writeBytes(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string readBytes() const { return readBytes(path_); }
    static std::string readBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names of the files in the folder, to see that no temporary file stays.
    std::set<std::string> folderEntries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    vo::test::TempFolder folder_{"scores"};
    std::filesystem::path dir_;
    std::string path_;
};

// Eleven lines joined with CR LF, the way the game writes them.
inline std::string crlfFile(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// A row in the file's form: the name padded to 16, the score as 8 digits.
inline std::string scoreRow(const std::string& name, int score) {
    std::string digits = std::to_string(score);
    return (name + std::string(16, ' ')).substr(0, 16) + std::string(8 - digits.size(), '0') + digits;
}

}  // namespace vo::scores::test
