// Fuzz entry for the window's recordings: any bytes as a recording's text.
//
// Besides "no crash, no sanitizer report", it checks that a text either reads
// as a recording whose events keep their order and ranges and whose end step
// is one a replay can run, whose checks go forward, and that such a recording written out again reads
// back the same; or that it is refused with a RecordingError that names the
// line or the reason. A text whose last line has no line end (a recording
// cut short in the middle of a write) reads exactly as the same text cut at
// the line end before it, and a recording cut short names a line within it.
// The list of recordings' summary of the same bytes (its first and last lines
// alone) never fails either, and any end it finds is one an end line allows.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "replay/Recording.h"
#include "replay/RecordingSummary.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace replay = vo::replay;
    using vo::fuzz::check;
    const std::string text(vo::fuzz::asText(data, size));
    for (const std::size_t cut : {std::size_t{0}, size / 2}) {
        const std::string_view all = text;
        const auto summary = replay::summaryOf(all.substr(0, replay::kSummaryHeadBytes), all.substr(cut), cut == 0);
        check(!summary || !summary->end || (summary->end->step >= 0 && summary->end->step <= replay::kLongestRecording),
              "a summary's end is one an end line allows");
    }
    auto read = [](const std::string& t) -> std::optional<replay::Recording> {
        try {
            return replay::readRecording(t);
        } catch (const replay::RecordingError& e) {
            const std::string what = e.what();
            check(what.rfind("recording", 0) == 0 || what.rfind("not a velmora recording", 0) == 0,
                  "a recording error names the line or the reason");
            return std::nullopt;
        }
    };
    const std::optional<replay::Recording> whole = read(text);
    if (!text.empty() && text.back() != '\n') {
        const std::size_t lineEnd = text.rfind('\n');
        const std::optional<replay::Recording> atLineEnd =
            read(lineEnd == std::string::npos ? std::string() : text.substr(0, lineEnd + 1));
        check(whole.has_value() == atLineEnd.has_value(), "a cut line reads as no line");
        if (whole && atLineEnd) {
            check(whole->end == atLineEnd->end && whole->checks == atLineEnd->checks &&
                      whole->events.size() == atLineEnd->events.size() && whole->scoreLines == atLineEnd->scoreLines,
                  "a cut line reads as no line");
            check(whole->cutShort(), "a recording whose last line is cut is cut short");
        }
    }
    if (!whole) return 0;
    const replay::Recording& r = *whole;
    if (r.cutShort()) {
        std::size_t lines = 0;
        for (const char c : text) lines += c == '\n' ? 1 : 0;
        check(r.cutShortAtLine >= 2 && r.cutShortAtLine <= lines + 1, "a recording cut short names a line within it");
    }
    long long last = 1;
    for (const replay::ScriptEvent& ev : r.events) {
        check(ev.step >= last, "steps are at least 1 and never decrease");
        last = ev.step;
    }
    check(r.end.step >= 0 && r.end.step <= replay::kLongestRecording, "the end step is one a replay runs");
    for (std::size_t i = 0; i < r.checks.size(); ++i) {
        check(r.checks[i].step >= 1 && r.checks[i].step <= replay::kLongestRecording, "a check's step is in range");
        check(i == 0 || r.checks[i].step > r.checks[i - 1].step, "checks go forward");
    }

    std::string again = replay::headerText(r.seed, r.name, r.levelsCrc, r.scoreLines);
    for (const replay::ScriptEvent& ev : r.events) again += *replay::eventLine(ev.step, replay::inputOf(ev));
    for (const replay::StateCheck& c : r.checks) again += replay::checkLine(c);
    again += replay::endLine(r.end);
    const replay::Recording back = replay::readRecording(again);
    check(back.seed == r.seed && back.name == r.name && back.levelsCrc == r.levelsCrc &&
              back.scoreLines == r.scoreLines && back.end == r.end && back.events.size() == r.events.size() &&
              back.checks == r.checks,
          "a recording written out again reads back the same");
    for (std::size_t i = 0; i < r.events.size(); ++i) {
        check(back.events[i].step == r.events[i].step && back.events[i].kind == r.events[i].kind &&
                  back.events[i].value == r.events[i].value,
              "every event reads back the same");
    }
    return 0;
}
