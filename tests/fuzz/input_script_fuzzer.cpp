// Fuzz entry for velmora-sim's input script: any bytes as the script's text.
//
// Besides "no crash, no sanitizer report", it checks that a script either
// parses to events whose steps are at least 1 and never decrease, with mouse
// positions within -10000..10000, or fails with a ScriptError that names the
// line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "replay/InputScript.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace sim = vo::replay;
    using vo::fuzz::check;
    std::vector<sim::ScriptEvent> events;
    try {
        events = sim::parseInputScript(std::string(vo::fuzz::asText(data, size)));
    } catch (const sim::ScriptError& e) {
        check(std::string(e.what()).rfind("input script line ", 0) == 0, "a script error names the line");
        return 0;
    }
    long long last = 1;
    for (const sim::ScriptEvent& ev : events) {
        check(ev.step >= last, "steps are at least 1 and never decrease");
        last = ev.step;
        if (ev.kind == sim::EventKind::Mouse) {
            check(ev.value >= -10000 && ev.value <= 10000, "a mouse position is within -10000..10000");
        }
    }
    return 0;
}
