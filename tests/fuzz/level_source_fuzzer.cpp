// Fuzz entry for the level source reader: any bytes as the text of one level.
//
// Besides "no crash, no sanitizer report", it checks that a text either reads
// to a level or fails with a LevelSourceError that names the file, and that a
// level read writes back to a source that reads to the same level.
#include <cstddef>
#include <cstdint>
#include <string>

#include "levels/source/LevelSource.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace lv = vo::levels;
    using vo::fuzz::check;
    lv::LevelSource level;
    try {
        level = lv::parseLevelSource(vo::fuzz::asText(data, size), "level-fuzz.txt");
    } catch (const lv::LevelSourceError& e) {
        check(std::string(e.what()).rfind("level-fuzz.txt", 0) == 0, "a source error names the file");
        return 0;
    }
    const std::string written = lv::writeLevelSource(level, "written back");
    lv::LevelSource again;
    try {
        again = lv::parseLevelSource(written, "written.txt");
    } catch (const lv::LevelSourceError&) {
        check(false, "a written source reads back");
    }
    check(again == level, "a written source reads back to the same level");
    return 0;
}
