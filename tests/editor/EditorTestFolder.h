#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/common/TempFolder.h"

namespace vo::editor::test {

// A fresh folder of the test's own (see TempFolder) whose entries the editor's
// tests name as strings.
class TestFolder : public vo::test::TempFolder {
public:
    TestFolder() : TempFolder("editor") {}
    [[nodiscard]] std::string operator/(const std::string& name) const { return (path() / name).string(); }
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace vo::editor::test
