#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace vo::sim {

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

}  // namespace vo::sim
