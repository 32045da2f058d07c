// Fuzz entry for the level editor's recovery copy: any bytes as the copy of a
// set of 100 levels.
//
// Besides "no crash, no sanitizer report", it checks that a copy either reads
// whole or fails with a RecoveryError, that what reads names each level of the
// set once and in order, and that it writes back to a copy that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/RecoveryCopy.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace ed = vo::editor;
    using vo::fuzz::check;
    constexpr int kLevels = 100;
    std::vector<ed::RecoveredLevel> read;
    try {
        read = ed::readRecovery(vo::fuzz::asText(data, size), kLevels);
    } catch (const ed::RecoveryError&) {
        return 0;
    }
    for (std::size_t i = 0; i < read.size(); ++i) {
        check(read[i].index >= 0 && read[i].index < kLevels, "a recovered level is one of the set's");
        check(i == 0 || read[i].index > read[i - 1].index, "recovered levels come in order, each once");
    }
    std::vector<ed::RecoveredLevel> again;
    try {
        again = ed::readRecovery(ed::writeRecovery(read), kLevels);
    } catch (const ed::RecoveryError&) {
        check(false, "a written recovery copy reads back");
    }
    check(again.size() == read.size(), "a written recovery copy keeps every level");
    for (std::size_t i = 0; i < read.size(); ++i) {
        check(again[i].index == read[i].index && again[i].source == read[i].source,
              "a written recovery copy reads back to the same levels");
    }
    return 0;
}
