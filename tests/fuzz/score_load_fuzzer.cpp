// Fuzz entry for the score file: any bytes as "score.vo2", loaded the way the
// start-up loads it, the same bytes as a number field, and as the holder line
// of the lock file beside it (score.vo2.lock).
//
// Besides "no crash, no sanitizer report", it checks what the game relies on:
// - a load either completes or throws one of the game's own errors;
// - a table completed with default rows, given a score and written, loads
//   back completely and the same (the rewrite never produces a file the game
//   cannot read).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Errors.h"
#include "scores/HighScores.h"
#include "scores/ScoreLock.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void fuzzStrToInt(const std::uint8_t* data, std::size_t size) {
    const std::string field(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = vo::scores::strToInt(field);
        // Whatever is accepted as decimal writes back to the same value.
        check(vo::scores::strToInt(std::to_string(value)) == value);
    } catch (const vo::ConvertError&) {
    }
}

// A holder is named only by a short printable name and a number, and what the
// game writes for it reads back the same.
void fuzzLockHolder(const std::uint8_t* data, std::size_t size) {
    const vo::scores::LockHolder holder =
        vo::scores::parseLockHolder(std::string_view(reinterpret_cast<const char*>(data), size));
    if (holder.program.empty()) return check(holder.pid == 0);
    check(holder.program.size() <= 32 && holder.pid >= 0);
    for (const char c : holder.program) check(c > ' ' && c <= '~');
    const vo::scores::LockHolder again =
        vo::scores::parseLockHolder(holder.program + " " + std::to_string(holder.pid) + "\n");
    check(again.program == holder.program && again.pid == holder.pid);
}

void fuzzLoad(const std::uint8_t* data, std::size_t size) {
    const std::string path = vo::fuzz::writeInputFile("score.vo2", data, size);
    const std::string rewritten = vo::fuzz::inputFolder() + "/rewritten.vo2";

    vo::scores::HighScores table;
    try {
        table.load(path);
    } catch (const vo::ConvertError&) {
        check(!table.loadedCompletely());
    } catch (const vo::InOutError&) {
        return;
    }
    check(table.rowsLoaded() >= 0 && table.rowsLoaded() <= vo::scores::kRows);
    check(table.loadedCompletely() == (table.rowsLoaded() == vo::scores::kRows));

    table.completeWithDefaultRows();
    table.answerName(std::nullopt);
    // Any score, the largest ones included, must leave a table that reads back.
    const std::int64_t score = size > 0 ? static_cast<std::int64_t>(data[0]) << (size % 31) : 0;
    (void)table.enterScore(score, static_cast<int>(size % 101));
    table.refreshPanel();
    table.write(rewritten);

    vo::scores::HighScores again;
    again.load(rewritten);
    check(again.loadedCompletely());
    check(again.scoreLines() == table.scoreLines());
    check(again.panel() == table.panel());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzStrToInt(data, size);
    fuzzLockHolder(data, size);
    fuzzLoad(data, size);
    return 0;
}
