#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Input.h"

namespace vo::replay {

enum class EventKind { Mouse, Left, Middle, Right, Championship, Free, Demo, Up, Down };

struct ScriptEvent {
    long long step = 0;
    EventKind kind = EventKind::Left;
    int value = 0;  // x for Mouse
};

// A script that cannot be used; the text names the line number and the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses an input script: one event a line, "STEP EVENT [VALUE]", blank lines
// and lines starting with '#' skipped, steps at least 1 and never decreasing.
[[nodiscard]] std::vector<ScriptEvent> parseInputScript(const std::string& text);

// Parses one script line that is known to be an event (not blank, not a
// comment); the error names `source` ("input script", "recording") and
// `lineNumber`. The step must not go below `lastStep`.
[[nodiscard]] ScriptEvent parseEventLine(const std::string& line, long long lineNumber, long long lastStep,
                                         const char* source = "input script");

// The game input that an event of the script stands for.
[[nodiscard]] game::Input inputOf(const ScriptEvent& event);

// The event (without its step) a script writes for an input that the game
// took: "mouse 310", "left", "demo", ... Focus lost is written as "right", the
// click whose pause it is. The name answer has no event: a recording keeps it
// in its header.
[[nodiscard]] std::optional<std::string> eventText(const game::Input& input);

// Whether a script line is skipped: blank, or a comment (its first non-blank
// character is '#').
[[nodiscard]] bool isSkippedLine(const std::string& line);

}  // namespace vo::replay
