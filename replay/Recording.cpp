/*
 * Holds the text form of a recorded run: the header, event, check, mode and end lines, with the
 * code that writes each and the code that reads the whole back. Reading goes line by line. Events
 * pass through the input script's parser, while '#' lines are sorted by their first word into
 * header, check and end data or skipped. A text that stops early is still accepted once its header
 * is complete, with its end step worked out from what is left. The checksums that check and end
 * lines carry are computed here too, from the game's state, so field order and text layout must
 * stay in step with recordings already written.
 */
#include "replay/Recording.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <type_traits>

#include "common/FileReader.h"
#include "common/TextBlanks.h"
#include "game/GameState.h"

namespace vo::replay {

namespace {

constexpr const char* kSource = "recording";

std::string trimmed(std::string_view text) { return std::string(trimBlanks(text)); }

// Takes digits with an optional '-' and nothing else: an empty text, a '+', a blank, trailing
// characters or a value beyond T's range all give false. Callers test their own range afterwards.
template <typename T>
bool wholeNumber(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last && first != last;
}

// Quotes at most 200 characters of the line, so that a very long line does not swamp the message.
[[noreturn]] void failAt(std::size_t lineNumber, const std::string& why, const std::string& line) {
    throw RecordingError(std::string(kSource) + " line " + std::to_string(lineNumber) + ": " + why + ": " +
                         line.substr(0, 200));
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The end line's object: the six keys, each once, each a whole number.
std::optional<EndState> readEndValues(const std::string& text) {
    // One cursor runs through the text, shared by both lambdas below; each step leaves it just
    // behind what it has read.
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && isBlank(text[i])) ++i;
    };
    // Moves past the character when it is found; otherwise the cursor stays on whatever is there
    // and the caller gives up.
    auto expect = [&](char c) {
        skip();
        if (i >= text.size() || text[i] != c) return false;
        ++i;
        return true;
    };
    std::map<std::string, long long> values;
    if (!expect('{')) return std::nullopt;
    for (;;) {
        skip();
        if (i >= text.size() || text[i] != '"') return std::nullopt;
        const std::size_t keyEnd = text.find('"', i + 1);
        if (keyEnd == std::string::npos) return std::nullopt;
        const std::string key = text.substr(i + 1, keyEnd - i - 1);
        i = keyEnd + 1;
        if (!expect(':')) return std::nullopt;
        skip();
        const std::size_t numberStart = i;
        // A '-' with no digits behind it, or no number at all, gets through this scan but is
        // turned down by wholeNumber, as is a value too large for long long.
        if (i < text.size() && text[i] == '-') ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        long long value = 0;
        if (!wholeNumber(text.substr(numberStart, i - numberStart), value)) return std::nullopt;
        // A key that comes twice fails here, which is what lets the size test below prove that the
        // keys are distinct.
        if (!values.emplace(key, value).second) return std::nullopt;
        skip();
        if (i < text.size() && text[i] == ',') {
            // The loop then demands another quoted key, so a comma just before the closing brace
            // is refused.
            ++i;
            continue;
        }
        if (!expect('}')) return std::nullopt;
        break;
    }
    skip();
    // Six distinct keys, with unknown names refused in the loop below, mean that each of the six
    // known ones is present. Text after the brace is refused as well.
    if (i != text.size() || values.size() != 6) return std::nullopt;
    EndState end;
    for (const auto& [key, value] : values) {
        if (key == "step") {
            end.step = value;
        } else if (key == "score") {
            end.score = value;
        } else if (key == "level") {
            end.level = value;
        } else if (key == "lives") {
            end.lives = value;
        } else if (key == "bricksLeft") {
            end.bricksLeft = value;
        } else if (key == "brickMap") {
            // The brick map's value is a 32-bit checksum, so the range is tested before the cast
            // would cut it down. The other values are kept as wide as they were read.
            if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
            end.brickMap = static_cast<std::uint32_t>(value);
        } else {
            return std::nullopt;
        }
    }
    return end;
}

namespace {

// The header's four kinds of line, each read once (the score lines any number of times).
class HeaderReader {
public:
    // Keeps a reference and fills the recording as lines come in, so the recording must outlive
    // the reader.
    explicit HeaderReader(Recording& r) : r_(r) {}

    // Returns false for a comment that is no header line.
    bool read(const std::string& key, const std::string& value, std::size_t n, const std::string& line,
              bool afterEvents) {
        if (key != "seed" && key != "name" && key != "levels" && key != "score") return false;
        // Tested after the key is known to be a header's, so that other comments may stand among
        // the events.
        if (afterEvents) failAt(n, "a header line after the events", line);
        if (key == "score") {
            const auto text = readJsonText(value);
            if (!text) failAt(n, "the score line is not a JSON string of single-byte text", line);
            r_.scoreLines.push_back(*text);
            return true;
        }
        // The key counts as seen before its value is parsed; a bad value throws, so no half-read
        // key is left behind.
        if (!seen_.insert(key).second) failAt(n, "a second '# " + key + "' line", line);
        if (key == "name") {
            const auto text = readJsonText(value);
            if (!text) failAt(n, "the name is not a JSON string of single-byte text", line);
            r_.name = *text;
            return true;
        }
        long long number = -1;
        if (!wholeNumber(value, number) || number < 0 || number > std::numeric_limits<std::uint32_t>::max()) {
            failAt(n, "'" + key + "' takes a whole number from 0 to 4294967295", line);
        }
        (key == "seed" ? r_.seed : r_.levelsCrc) = static_cast<std::uint32_t>(number);
        return true;
    }

    // Score lines are not asked for: a run may have started with none.
    void checkComplete() const {
        for (const char* key : {"seed", "name", "levels"}) {
            if (seen_.count(key) == 0) {
                throw RecordingError(std::string("recording: its header has no '# ") + key + "' line");
            }
        }
    }

private:
    Recording& r_;
    std::set<std::string> seen_;
};

[[noreturn]] void cutWithinHeader(std::size_t lineNumber) {
    throw RecordingError(std::string(kSource) + ": it has no '# end' line: it was cut short at line " +
                             std::to_string(lineNumber) + ", within its header, and there is nothing to replay",
                         lineNumber);
}

}  // namespace

Recording readRecording(const std::string& text) {
    // Line numbers in messages count from 1, while this list counts from 0.
    std::vector<std::string> lines = splitLines(text, std::numeric_limits<std::size_t>::max());
    // Every piece the window writes ends with a line end: a last line without
    // one was cut in the middle, and is no line at all.
    const bool lastLineCut = !text.empty() && text.back() != '\n';
    // What is dropped may look whole: "1200 left" can be the start of a longer line, and "# check
    // 50 123" may lack digits. Without its line end it cannot be told apart.
    if (lastLineCut) lines.pop_back();
    // The number of the first line that is not there whole.
    const std::size_t firstMissing = lines.size() + 1;
    const std::string first = lines.empty() ? std::string() : trimmed(lines[0]);
    if (first != kRecordingFirstLine) {
        // A text such as "# velmora rec" is a recording cut inside its very first line, and gets
        // that message rather than being called a foreign file. An empty text does not count as
        // cut.
        if (lines.empty() && lastLineCut && std::string_view(kRecordingFirstLine).starts_with(trimmed(text))) {
            cutWithinHeader(1);
        }
        if (first.rfind("# velmora recording ", 0) == 0) {
            failAt(1, "a recording of another version than this game reads (1)", lines[0]);
        }
        throw RecordingError("not a velmora recording: its first line is not '# velmora recording 1'");
    }
    Recording r;
    HeaderReader header(r);
    bool afterEvents = false;
    bool haveEnd = false;
    bool afterLastEnd = false;  // events or checks follow the last end line
    // Events and checks are ordered apart from each other: events may repeat a step and are
    // measured against this value, while check steps must rise strictly and are measured against
    // the last check.
    long long lastStep = 1;
    long long stepAfterEnd = 0;  // the last step of the events and checks after the last end line
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t n = i + 1;
        if (!isSkippedLine(line)) {
            try {
                r.events.push_back(parseEventLine(line, static_cast<long long>(n), lastStep, kSource));
            } catch (const ScriptError& e) {
                // Rethrown as the recording's own error type, so that a caller has one kind to
                // catch; the text already names the source and line.
                throw RecordingError(e.what());
            }
            // A recording cut short replays to its last step, so no step of
            // it may lie beyond the longest game a replay runs.
            if (r.events.back().step > kLongestRecording) failAt(n, "the step is out of range", line);
            lastStep = r.events.back().step;
            stepAfterEnd = std::max(stepAfterEnd, lastStep);
            afterEvents = true;
            afterLastEnd = true;
            continue;
        }
        // A line that gets here is blank or begins with '#', so once the empty case is gone,
        // substr(1) drops just that sign.
        const std::string t = trimmed(line);
        if (t.empty()) continue;
        const std::string body = trimmed(t.substr(1));
        const std::size_t gap = body.find_first_of(" \t");
        // The first word is the key and the rest its value: "# check 50 1234" gives "check" and
        // "50 1234". Without a gap, npos makes the whole body the key.
        const std::string key = body.substr(0, gap);
        const std::string value = gap == std::string::npos ? std::string() : trimmed(body.substr(gap));
        if (key == "check") {
            const std::size_t blank = value.find_first_of(" \t");
            long long step = -1;
            long long crc = -1;
            if (blank == std::string::npos || !wholeNumber(value.substr(0, blank), step) ||
                !wholeNumber(trimmed(value.substr(blank)), crc) || step < 1 || step > kLongestRecording || crc < 0 ||
                crc > std::numeric_limits<std::uint32_t>::max()) {
                failAt(n, "the check line is not '# check STEP CRC' with STEP 1 to 2000000000 and CRC 0 to 4294967295",
                       line);
            }
            if (!r.checks.empty() && step <= r.checks.back().step)
                failAt(n, "the check step does not go forward", line);
            r.checks.push_back({step, static_cast<std::uint32_t>(crc)});
            stepAfterEnd = std::max(stepAfterEnd, step);
            afterEvents = true;
            afterLastEnd = true;
            continue;
        }
        if (key == "end") {
            const std::optional<EndState> end = readEndValues(value);
            if (!end)
                failAt(n,
                       "the end line is not "
                       "{\"step\":N,\"score\":S,\"level\":L,\"lives\":V,\"bricksLeft\":B,\"brickMap\":C}",
                       line);
            if (end->step < 0 || end->step > kLongestRecording) failAt(n, "the end step is out of range", line);
            // End lines come again and again as the text is written out in pieces, and the last
            // one wins. An equal step is fine, a smaller one is not.
            if (haveEnd && end->step < r.end.step) failAt(n, "the end step goes back", line);
            r.end = *end;
            haveEnd = true;
            afterLastEnd = false;
            // This end line covers what stood before it, so the count for a cut tail begins
            // afresh.
            stepAfterEnd = 0;
            continue;
        }
        // The result is dropped on purpose: a comment with an unknown key, "# mode" among them,
        // has no effect on the replay.
        header.read(key, value, n, line, afterEvents);
    }
    // Whole means that the last line has its line end and that no event or check follows the last
    // end line.
    if (!lastLineCut && haveEnd && !afterLastEnd) {
        header.checkComplete();
        return r;
    }
    // Cut short: the header is written whole with the first end line, so a
    // recording with nothing after its header lines was cut within them. It
    // replays to the last step it holds after its last end line: inputs
    // before that line that came after its tick are not played, as in a
    // recording written whole.
    if (!afterEvents && !haveEnd) cutWithinHeader(firstMissing);
    header.checkComplete();
    // With an end line at step 500, then "510 left" and a broken last line, the end step becomes
    // 510. The other end values still belong to step 500.
    r.end.step = std::max(r.end.step, stepAfterEnd);
    r.cutShortAtLine = firstMissing;
    return r;
}

// Names and score lines go through jsonText, so a line end or quote inside them cannot break the
// line layout.
std::string headerText(std::uint32_t seed, const std::string& name, std::uint32_t levelsCrc,
                       const std::vector<std::string>& scoreLines) {
    std::string out = std::string(kRecordingFirstLine) + "\n";
    out += "# seed " + std::to_string(seed) + "\n";
    out += "# name " + jsonText(name) + "\n";
    out += "# levels " + std::to_string(levelsCrc) + "\n";
    for (const std::string& line : scoreLines) out += "# score " + jsonText(line) + "\n";
    return out;
}

// Must write exactly the six keys that readEndValues demands; a key added on one side alone makes
// every end line unreadable.
std::string endLine(const EndState& e) {
    return "# end {\"step\":" + std::to_string(e.step) + ",\"score\":" + std::to_string(e.score) +
           ",\"level\":" + std::to_string(e.level) + ",\"lives\":" + std::to_string(e.lives) +
           ",\"bricksLeft\":" + std::to_string(e.bricksLeft) + ",\"brickMap\":" + std::to_string(e.brickMap) + "}\n";
}

std::string checkLine(const StateCheck& check) {
    return "# check " + std::to_string(check.step) + " " + std::to_string(check.crc) + "\n";
}

// With no mode known there is no line at all, rather than a key without a value.
std::string modeLine(const std::string& mode) { return mode.empty() ? std::string() : "# mode " + mode + "\n"; }

std::string modeNameOf(const game::GameState& state) {
    // The order must match the indices of modeLights. The first light that is on decides, and with
    // none on the name is empty.
    static constexpr std::array<const char*, 3> kNames = {"championship", "free", "demo"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (state.modeLights[i]) return kNames[i];
    }
    return {};
}

std::optional<std::string> eventLine(long long step, const game::Input& input) {
    const std::optional<std::string> event = eventText(input);
    // An input without an event text leaves no line, so the caller adds nothing.
    if (!event) return std::nullopt;
    return std::to_string(step) + " " + *event + "\n";
}

// Score, level and lives are taken from what the displays hold, and the brick map is reduced to
// its checksum.
EndState endStateOf(const game::GameState& s, long long step) {
    EndState e;
    e.step = step;
    e.score = s.scoreDisplay.value();
    e.level = s.levelDisplay.value();
    e.lives = s.livesDisplay.value();
    e.bricksLeft = s.bricksLeft;
    e.brickMap = crcOf(s.level.brickMap.bytes.data(), s.level.brickMap.bytes.size());
    return e;
}

namespace {

// Appends values to a byte string as they lie in memory: every field one by
// one, so that no padding byte is read.
class StateBytes {
public:
    template <typename T>
    void add(const T& value) {
        // Copying raw bytes is defined just for such types; anything else is stopped at compile
        // time.
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const char*>(&value);
        bytes_.append(p, sizeof value);
    }
    // Chosen over the template for a FloatRect, also when addAll walks an array of them.
    void add(const display::FloatRect& r) {
        add(r.left);
        add(r.top);
        add(r.right);
        add(r.bottom);
    }
    template <typename T, std::size_t N>
    void addAll(const std::array<T, N>& values) {
        for (const T& v : values) add(v);
    }
    [[nodiscard]] const std::string& bytes() const noexcept { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace

// The order, the choice and the width of these fields make up the checksum. Adding, removing,
// moving or retyping one changes the value for the same game, and checks recorded before would no
// longer match.
std::uint32_t stateCrc(const game::GameState& s) {
    StateBytes b;
    b.add(s.tickCount);
    b.add(s.brickBonus);
    b.add(s.bannerTicks);
    b.add(s.bannerVisible);
    b.add(s.floorActive);
    b.add(s.floorTicks);
    b.add(s.mouseX);
    b.add(s.paddleWidth);
    b.add(s.paddle);
    // Widened to a fixed 32 bits, so the enumeration's own size does not enter the sum.
    b.add(static_cast<std::int32_t>(s.paddleLook));
    b.add(s.ballsInPlay);
    b.add(s.bricksLeft);
    b.add(s.demoMode);
    b.addAll(s.balls.ballActive);
    b.addAll(s.balls.ballKind);
    b.addAll(s.balls.ballRect);
    b.addAll(s.balls.ballDirX);
    b.addAll(s.balls.ballDirY);
    b.addAll(s.balls.ballStepX);
    b.addAll(s.balls.ballStepY);
    b.addAll(s.balls.ballSpeedClass);
    b.addAll(s.balls.ballAngle);
    b.addAll(s.level.levelHeader);
    b.addAll(s.level.brickMap.bytes);
    b.addAll(s.level.hitMap.bytes);
    b.addAll(s.level.bonusMap.bytes);
    // The generator's state is included, so two runs that look alike but would draw different
    // numbers next give different sums.
    b.add(s.random.state());
    b.add(s.levelDisplay.value());
    b.add(s.scoreDisplay.value());
    b.add(s.livesDisplay.value());
    b.add(s.timerEnabled);
    b.add(s.timerInterval);
    b.add(s.playing);
    b.add(s.levelReady);
    return crcOf(b.bytes());
}

std::string jsonText(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += ch;
        } else if (b >= 32 && b <= 126) {
            out += ch;
        } else {
            out += "\\u00";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    out += '"';
    return out;
}

std::optional<std::string> readJsonText(const std::string& text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    std::string out;
    const std::size_t last = text.size() - 1;  // the closing quote
    for (std::size_t i = 1; i < last; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A bare quote before the last character would end the string early, and bytes outside
        // printable ASCII must come as escapes.
        if (c == '"' || c < 32 || c > 126) return std::nullopt;
        if (c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        // A backslash right before the closing quote escapes that quote, so the string has no end
        // and is refused.
        if (++i >= last) return std::nullopt;
        switch (text[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                // All four digits must lie before the closing quote, or the loop below would read
                // into it.
                if (i + 4 >= last) return std::nullopt;
                int value = 0;
                for (int k = 1; k <= 4; ++k) {
                    const int h = hexValue(text[i + static_cast<std::size_t>(k)]);
                    if (h < 0) return std::nullopt;
                    // For "00e9" the value goes 0, 0, 14, then 14 * 16 + 9 = 233.
                    value = value * 16 + h;
                }
                if (value > 0xFF) return std::nullopt;
                out += static_cast<char>(value);
                i += 4;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

std::uint32_t crcOf(const std::uint8_t* data, std::size_t size) { return crcGoingOn(0, data, size); }

// Carries on from the sum of the bytes before: feeding a block in two parts gives the same sum as
// feeding it at once. With a size of 0 the sum comes back unchanged.
std::uint32_t crcGoingOn(std::uint32_t sum, const std::uint8_t* data, std::size_t size) {
    uLong crc = sum;
    while (size > 0) {
        // zlib takes its length as a uInt, which may be narrower than size_t, so large data goes
        // in pieces of at most 2^30 bytes.
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
        crc = ::crc32(crc, data, chunk);
        data += chunk;
        size -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint32_t crcOf(const std::string& bytes) {
    return crcOf(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace vo::replay
