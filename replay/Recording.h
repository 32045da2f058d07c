#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Input.h"
#include "replay/InputScript.h"

namespace vo::game {
struct GameState;
}

namespace vo::replay {

// A recording of one run of the window program: velmora-sim's input script
// with header lines in front and end lines among and after the events.
//
//   # velmora recording 1
//   # seed N
//   # name "TEXT"         the name question's field at OK, or as offered at Cancel
//   # levels CRC          CRC-32 of the level file
//   # score "LINE"        each line of the score file as the start-up found it
//   STEP EVENT [VALUE]    step k is the k-th chance for a tick
//   # check STEP CRC      every 100 steps or so, among the events: the game's
//                         state after that step (stateCrc)
//   # mode MODE           before each end line: the mode whose light is on,
//                         championship, free or demo (none in older recordings)
//   # end {"step":N,"score":S,"level":L,"lives":V,"bricksLeft":B,"brickMap":C}
//
// The last end line counts: what the window showed after its last tick. A
// replay reads no mode line: the events say what was played.
//
// The window writes its recording out as it goes, each piece closed by an end
// line, so a run that was killed leaves a recording cut short: its last line
// may be cut in the middle, or events may follow its last end line. Such a
// recording still replays, up to the step of its last whole line.

inline constexpr const char* kRecordingFirstLine = "# velmora recording 1";
inline constexpr const char* kRecordingExtension = ".vorec";
// A replay runs at most this many steps: more than a year of play at the
// game's speed. A larger end step is a damaged recording, not a long game.
inline constexpr long long kLongestRecording = 2'000'000'000;

// What the window showed after a tick: the end line's values.
struct EndState {
    long long step = 0;
    std::int64_t score = 0;
    std::int64_t level = 1;
    std::int64_t lives = 2;
    std::int64_t bricksLeft = 0;
    std::uint32_t brickMap = 0;
    bool operator==(const EndState&) const = default;
};

// The game's state as it stood after a step, for a replay to compare.
struct StateCheck {
    long long step = 0;
    std::uint32_t crc = 0;
    bool operator==(const StateCheck&) const = default;
};

// How far apart the checks of a recording are, in steps.
inline constexpr long long kCheckEvery = 100;

struct Recording {
    std::uint32_t seed = 0;
    std::string name;
    std::uint32_t levelsCrc = 0;
    // The score file's lines; none when there was no score file (an empty
    // file is one empty line).
    std::vector<std::string> scoreLines;
    std::vector<ScriptEvent> events;
    std::vector<StateCheck> checks;  // in step order; none in older recordings
    EndState end;
    // Set for a recording cut short: the number of its first line that is not
    // there whole (a line cut in the middle, or the line after the last one).
    // `end` then holds the last step of the lines after the last end line (or
    // that line's own); its other values are those of the last end line,
    // which a replay does not compare.
    std::size_t cutShortAtLine = 0;
    [[nodiscard]] bool cutShort() const noexcept { return cutShortAtLine != 0; }
};

// A recording that cannot be used: damaged, cut short, or not a recording.
// The text names the line, or the reason.
class RecordingError : public std::runtime_error {
public:
    explicit RecordingError(const std::string& text, std::size_t cutShortAtLine = 0)
        : std::runtime_error(text), cutShortAtLine_(cutShortAtLine) {}
    // For a recording cut short within its header, with nothing to replay:
    // the number of its first line that is not there whole. 0 for any other fault.
    [[nodiscard]] std::size_t cutShortAtLine() const noexcept { return cutShortAtLine_; }

private:
    std::size_t cutShortAtLine_;
};

// Reads a recording's text, a recording cut short too (see above). Throws
// RecordingError, for a recording cut short within its header as well.
[[nodiscard]] Recording readRecording(const std::string& text);

// --- writing ---
[[nodiscard]] std::string headerText(std::uint32_t seed, const std::string& name, std::uint32_t levelsCrc,
                                     const std::vector<std::string>& scoreLines);
[[nodiscard]] std::string endLine(const EndState& end);
[[nodiscard]] std::string checkLine(const StateCheck& check);
// The mode line of `mode` (championship, free or demo); nothing for "".
[[nodiscard]] std::string modeLine(const std::string& mode);
// The mode whose light is on, as the mode line and the input script name it;
// "" when no light is on.
[[nodiscard]] std::string modeNameOf(const game::GameState& state);
// The values of an end line's object ({"step":N,...}, the text after "# end");
// nothing when it is not one.
[[nodiscard]] std::optional<EndState> readEndValues(const std::string& text);
// The line of an input the game took in `step`; nothing for the name answer.
[[nodiscard]] std::optional<std::string> eventLine(long long step, const game::Input& input);
// The end values of a game as it stands after the tick of `step`.
[[nodiscard]] EndState endStateOf(const game::GameState& state, long long step);
// CRC-32 of what the rules hold: the counters, the paddle, the ball table, the
// level's maps, the displays, the timer and the random generator. The same
// build always gives the same value for the same state.
[[nodiscard]] std::uint32_t stateCrc(const game::GameState& state);

// A single-byte game text as a JSON string: bytes 32..126 as themselves (" and
// \ escaped), every other byte as \u00XX.
[[nodiscard]] std::string jsonText(const std::string& text);
// Reads a JSON string of single-byte text back (any JSON escape, \u00XX up to
// \u00ff); nullopt for anything else. `text` must hold the string alone.
[[nodiscard]] std::optional<std::string> readJsonText(const std::string& text);

// CRC-32 of bytes, as zlib's crc32 gives it.
[[nodiscard]] std::uint32_t crcOf(const std::string& bytes);
[[nodiscard]] std::uint32_t crcOf(const std::uint8_t* data, std::size_t size);
// The CRC `sum` of the bytes before, gone on over `data`: the CRC of all of
// them (crcOf is crcGoingOn from 0).
[[nodiscard]] std::uint32_t crcGoingOn(std::uint32_t sum, const std::uint8_t* data, std::size_t size);

}  // namespace vo::replay
