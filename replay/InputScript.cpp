/*
 * Turns script lines into events and game inputs, and inputs back into the text of an event. A
 * line is cut at blanks, its step and event word are read, and the event that results is mapped to
 * an input in a separate step. One table of names serves both reading and writing, so a word
 * written here can be read back here. Errors are thrown as ScriptError with the line number and
 * text, and nothing is returned for a script that has a bad line.
 */
#include "replay/InputScript.h"

#include <charconv>
#include <sstream>
#include <utility>
#include <variant>

#include "common/Overloaded.h"
#include "common/TextBlanks.h"

namespace vo::replay {

namespace {

// Splits at runs of blanks, so leading, trailing and doubled blanks give no empty fields: "  120
// mouse 310 " gives "120", "mouse" and "310".
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole text must be the number: "12x", an empty text and a value too large for T are refused.
// from_chars takes no leading '+', so one is stepped over first.
template <typename T>
bool wholeNumber(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last && first != last;
}

// An event kind missing from this table could be neither parsed nor written: nameOf would give an
// empty text for it.
const std::pair<const char*, EventKind> kEvents[] = {
    {"mouse", EventKind::Mouse},
    {"left", EventKind::Left},
    {"middle", EventKind::Middle},
    {"right", EventKind::Right},
    {"championship", EventKind::Championship},
    {"free", EventKind::Free},
    {"demo", EventKind::Demo},
    {"up", EventKind::Up},
    {"down", EventKind::Down},
};

const char* nameOf(EventKind kind) {
    for (const auto& [name, k] : kEvents) {
        if (k == kind) return name;
    }
    return "";
}

}  // namespace

bool isSkippedLine(const std::string& line) {
    for (const char c : line) {
        // A line end is passed over, so a line that still carries its '\n' can count as blank.
        if (c == '\n') continue;
        if (!isBlank(c)) return c == '#';
    }
    return true;
}

ScriptEvent parseEventLine(const std::string& line, long long lineNumber, long long lastStep, const char* source) {
    const std::vector<std::string> f = fields(line);
    std::string shown = line;
    // Just the copy shown in messages loses the '\r' of a CRLF line; the fields come from the line
    // as given.
    if (!shown.empty() && shown.back() == '\r') shown.pop_back();
    // Throws on each call, so the code after a failed test may rely on that test, such as f[1]
    // after the size test.
    auto fail = [&](const std::string& why) {
        throw ScriptError(std::string(source) + " line " + std::to_string(lineNumber) + ": " + why + ": " + shown);
    };
    ScriptEvent ev;
    if (f.empty() || !wholeNumber(f[0], ev.step) || ev.step < 1) fail("STEP must be a whole number of at least 1");
    // An equal step is allowed, as several events may fall in one step.
    if (ev.step < lastStep) fail("STEP goes back");
    if (f.size() < 2) fail("no event");
    bool known = false;
    for (const auto& [name, kind] : kEvents) {
        if (f[1] == name) {
            ev.kind = kind;
            known = true;
        }
    }
    if (!known) fail("unknown event '" + f[1] + "'");
    if (ev.kind == EventKind::Mouse) {
        if (f.size() != 3) fail("mouse takes one value X");
        // Read in a wider type and tested against the pointer's reach first, so the cast to int
        // below loses nothing.
        long long x = 0;
        if (!wholeNumber(f[2], x) || x < -game::kPointerReach || x > game::kPointerReach) {
            fail("X must be a whole number from -10000 to 10000");
        }
        ev.value = static_cast<int>(x);
    } else if (f.size() != 2) {
        fail("'" + f[1] + "' takes no value");
    }
    return ev;
}

std::vector<ScriptEvent> parseInputScript(const std::string& text) {
    std::vector<ScriptEvent> events;
    std::istringstream in(text);
    std::string line;
    long long lineNumber = 0;
    long long lastStep = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (isSkippedLine(line)) continue;
        events.push_back(parseEventLine(line, lineNumber, lastStep));
        // The next event is measured against this one; skipped lines leave the step as it was.
        lastStep = events.back().step;
    }
    return events;
}

game::Input inputOf(const ScriptEvent& event) {
    using game::Arrow;
    using game::Mode;
    using game::MouseButton;
    switch (event.kind) {
        case EventKind::Mouse:
            return game::PointerMoved{event.value};
        case EventKind::Left:
            return game::PlayfieldPressed{MouseButton::Left};
        case EventKind::Middle:
            return game::PlayfieldPressed{MouseButton::Middle};
        case EventKind::Right:
            return game::PlayfieldPressed{MouseButton::Right};
        case EventKind::Championship:
            return game::ModeClicked{Mode::Championship};
        case EventKind::Free:
            return game::ModeClicked{Mode::FreeLevel};
        case EventKind::Demo:
            return game::ModeClicked{Mode::Demo};
        case EventKind::Up:
            return game::SpinnerClicked{Arrow::Up};
        case EventKind::Down:
            return game::SpinnerClicked{Arrow::Down};
    }
    // Reached just for a value outside the enumeration, as each kind returns from the switch.
    return game::FocusLost{};
}

// There is no catch-all case, so a new kind of input must be given its own answer here before this
// compiles. A focus loss does not survive the round trip: it is written as "right" and read back
// as a right press.
std::optional<std::string> eventText(const game::Input& input) {
    using game::MouseButton;
    return std::visit(
        Overloaded{
            [](const game::PointerMoved& m) -> std::optional<std::string> {
                return std::string(nameOf(EventKind::Mouse)) + " " + std::to_string(m.x);
            },
            [](const game::PlayfieldPressed& p) -> std::optional<std::string> {
                const EventKind k = p.button == MouseButton::Left     ? EventKind::Left
                                    : p.button == MouseButton::Middle ? EventKind::Middle
                                                                      : EventKind::Right;
                return std::string(nameOf(k));
            },
            [](const game::ModeClicked& m) -> std::optional<std::string> {
                const EventKind k = m.mode == game::Mode::Championship ? EventKind::Championship
                                    : m.mode == game::Mode::FreeLevel  ? EventKind::Free
                                                                       : EventKind::Demo;
                return std::string(nameOf(k));
            },
            [](const game::SpinnerClicked& c) -> std::optional<std::string> {
                return std::string(nameOf(c.arrow == game::Arrow::Up ? EventKind::Up : EventKind::Down));
            },
            [](const game::FocusLost&) -> std::optional<std::string> { return std::string(nameOf(EventKind::Right)); },
            [](const game::WebSiteClicked&) -> std::optional<std::string> { return std::nullopt; },
        },
        input);
}

}  // namespace vo::replay
