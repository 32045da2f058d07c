/*
 * Turns the text of an input script into events, line by line and in file order. Each line is cut
 * into fields at blanks, then its step, its event name and its value are checked in that order.
 * The first line that does not fit ends the parse with a ScriptError, so a caller gets either the
 * whole script or nothing.
 */
#include "tools/sim/InputScript.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace vo::sim {

namespace {

// Counting '\r' as a blank lets scripts with Windows line ends parse like any other.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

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

// Accepts the text only if the number fills it completely, so "12x", an empty text and a lone "+"
// fail, as does a value too large for T. from_chars takes no leading plus sign, hence the skip.
template <typename T>
bool wholeNumber(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last && first != last;
}

const std::pair<const char*, EventKind> kEvents[] = {
    {"mouse", EventKind::Mouse}, {"left", EventKind::Left},     {"middle", EventKind::Middle},
    {"right", EventKind::Right}, {"championship", EventKind::Championship},
    {"free", EventKind::Free},   {"demo", EventKind::Demo},     {"up", EventKind::Up},
    {"down", EventKind::Down},
};

}  // namespace

std::vector<ScriptEvent> parseInputScript(const std::string& text) {
    std::vector<ScriptEvent> events;
    std::istringstream in(text);
    std::string line;
    long long lineNumber = 0;
    // Starting at 1 makes the first line pass the order test with any valid step.
    long long lastStep = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::vector<std::string> f = fields(line);
        // Fields are never empty, so f[0][0] exists once `f` has an entry. Leading blanks are
        // already gone, so an indented '#' starts a comment too.
        if (f.empty() || f[0][0] == '#') continue;
        std::string shown = line;
        if (!shown.empty() && shown.back() == '\r') shown.pop_back();
        // Throws on every call, so the code after a failed test can count on the test having
        // passed.
        auto fail = [&](const std::string& why) {
            throw ScriptError("input script line " + std::to_string(lineNumber) + ": " + why +
                              ": " + shown);
        };
        ScriptEvent ev;
        if (!wholeNumber(f[0], ev.step) || ev.step < 1) fail("STEP must be a whole number of at least 1");
        // Equal steps are allowed, for several events in one step: 5, 5, 7 is accepted, while a 6
        // after that is refused.
        if (ev.step < lastStep) fail("STEP goes back");
        lastStep = ev.step;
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
            long long x = 0;
            // The limits keep X well within an int, so the cast below loses nothing.
            if (!wholeNumber(f[2], x) || x < -10000 || x > 10000) {
                fail("X must be a whole number from -10000 to 10000");
            }
            ev.value = static_cast<int>(x);
        } else if (f.size() != 2) {
            fail("'" + f[1] + "' takes no value");
        }
        events.push_back(ev);
    }
    return events;
}

}  // namespace vo::sim
