// Fuzz entry for the level file: any bytes as "VO.lev", read for a few levels
// the way the level set-up reads them, and the bricks painted from what was read.
//
// Besides "no crash, no sanitizer report", it checks what the game relies on:
// - a read either fills the level data with exactly the record's bytes or
//   throws the game's input/output error and leaves the previous level whole;
// - a file too short for a level fails with "Read beyond end of file";
// - any brick map paints within the 630 x 480 brick picture and counts only
//   codes 1..64.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/Errors.h"
#include "common/Geometry.h"
#include "display/BrickPainter.h"
#include "display/Picture.h"
#include "levels/LevelData.h"
#include "levels/LevelFile.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using vo::fuzz::check;
namespace lv = vo::levels;

lv::LevelData markerLevel() {
    lv::LevelData d;
    d.levelHeader.fill(0xA5);
    d.brickMap.bytes.fill(7);
    d.bonusMap.bytes.fill(3);
    d.hitMap.bytes.fill(2);
    return d;
}

void readOne(const std::string& path, const std::uint8_t* data, std::size_t size, int level, bool paint) {
    const lv::LevelData before = markerLevel();
    lv::LevelData into = before;
    const auto offset = static_cast<std::size_t>(lv::recordOffset(level));
    const bool whole = size >= offset + lv::kRecordSize;
    try {
        lv::readLevelRecord(path, level, into);
    } catch (const vo::InOutError& e) {
        check(!whole, "a whole record reads");
        check(e.code() == vo::kReadBeyondEnd, "a short file fails with Read beyond end of file");
        check(into == before, "a failed read keeps the previous level");
        return;
    }
    check(whole, "a short file does not read");
    std::array<std::uint8_t, lv::kRecordSize> record{};
    into.toRecord(record);
    check(std::memcmp(record.data(), data + offset, record.size()) == 0, "the record's bytes are read as stored");
    if (!paint) return;

    // One brick picture for the whole run, as the game keeps one: painting
    // covers every pixel, and a fresh 1.2 MB picture per input would make the
    // page faults the bulk of the run.
    static vo::display::Picture bricks(vo::kBrickAreaWidth, vo::kBrickAreaHeight);
    const int counted = vo::display::paintBricks(bricks, into.brickMap.bytes);
    const auto expected = std::count_if(into.brickMap.bytes.begin(), into.brickMap.bytes.end(),
                                        [](std::uint8_t c) { return c >= 1 && c <= 64; });
    check(counted == expected, "bricks counted are codes 1..64");
    check(bricks.width() == vo::kBrickAreaWidth && bricks.height() == vo::kBrickAreaHeight,
          "the brick picture keeps its size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vo::fuzz::writeInputFile("VO.lev", data, size);
    readOne(path, data, size, 1, true);
    readOne(path, data, size, 2, false);
    readOne(path, data, size, 100, false);
    if (size > 0) readOne(path, data, size, 1 + data[0] % lv::kLevelCount, false);
    return 0;
}
