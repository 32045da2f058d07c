#include "replay/RecordingSummary.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "common/Errors.h"
#include "common/FileReader.h"
#include "common/TextBlanks.h"
#include "game/GameState.h"
#include "replay/RecordingFile.h"

namespace vo::replay {
namespace {

// The whole lines of `text`, each without its CR LF or LF. With `fromStart`
// false the first line is dropped (the read began inside it); a last line
// without its line end is cut, or still being written, and is dropped too.
std::vector<std::string_view> wholeLines(std::string_view text, bool fromStart) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    if (!fromStart) {
        const std::size_t first = text.find('\n');
        if (first == std::string_view::npos) return lines;
        at = first + 1;
    }
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) break;  // cut, or still being written
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

std::string_view afterPrefix(std::string_view line, std::string_view prefix) {
    if (!line.starts_with(prefix)) return {};
    line.remove_prefix(prefix.size());
    return trimBlanks(line);
}

bool isModeName(std::string_view word) { return word == "championship" || word == "free" || word == "demo"; }

// The mode a line sets: a mode line, or an event "STEP championship|free|demo".
std::string_view modeOfLine(std::string_view line) {
    if (const std::string_view mode = afterPrefix(line, "# mode "); isModeName(mode)) return mode;
    const std::size_t gap = line.find(' ');
    if (gap == std::string_view::npos || gap == 0) return {};
    for (std::size_t i = 0; i < gap; ++i) {
        if (line[i] < '0' || line[i] > '9') return {};
    }
    std::string_view word = line.substr(gap + 1);
    word = trimBlanks(word);
    return isModeName(word) ? word : std::string_view();
}

// The level file's CRC from the header's first lines.
std::optional<std::uint32_t> levelsCrcOf(std::string_view head) {
    const std::vector<std::string_view> lines = wholeLines(head, true);
    if (lines.empty() || lines.front() != kRecordingFirstLine) return std::nullopt;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view value = afterPrefix(lines[i], "# levels ");
        if (value.empty()) continue;
        std::uint32_t crc = 0;
        const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), crc);
        if (ec != std::errc() || ptr != value.data() + value.size()) return std::nullopt;
        return crc;
    }
    return std::nullopt;
}

}  // namespace

long long RecordingSummary::lengthMs() const {
    if (!end) return 0;
    return end->step * (mode == "demo" ? game::kDemoInterval : game::kNormalInterval);
}

std::optional<RecordingSummary> summaryOf(std::string_view head, std::string_view tail, bool tailIsWhole) {
    const std::optional<std::uint32_t> crc = levelsCrcOf(head);
    if (!crc) return std::nullopt;
    RecordingSummary summary;
    summary.levelsCrc = *crc;
    const std::vector<std::string_view> lines = wholeLines(tail, tailIsWhole);
    // From the last line back: the last end line, then the mode in play there.
    std::size_t i = lines.size();
    while (i > 0 && !summary.end) {
        --i;
        if (const std::string_view values = afterPrefix(lines[i], "# end "); !values.empty()) {
            summary.end = readEndValues(std::string(values));
            if (summary.end && (summary.end->step < 0 || summary.end->step > kLongestRecording)) summary.end.reset();
        }
    }
    if (!summary.end) return summary;
    while (i > 0 && summary.mode.empty()) {
        --i;
        summary.mode = std::string(modeOfLine(lines[i]));
    }
    return summary;
}

std::optional<RecordingSummary> summarizeRecording(const std::string& path) {
    std::optional<RecordingSummary> summary;
    try {
        const OpenFile file(path);
        if (!file.isPlainFile()) return std::nullopt;
        const std::uint64_t size = file.size();
        const std::string head = file.readAt(0, kSummaryHeadBytes);
        const std::uint64_t tailStart = size > kSummaryTailBytes ? size - kSummaryTailBytes : 0;
        const std::string tail = file.readAt(tailStart, static_cast<std::size_t>(size - tailStart));
        summary = summaryOf(head, tail, tailStart == 0);
    } catch (const InOutError&) {
        // A file that cannot be read has no summary: the list leaves it out.
        return std::nullopt;
    }
    if (summary) summary->fileName = path.substr(path.find_last_of('/') + 1);
    return summary;
}

std::vector<RecordingSummary> recordingsOfLevels(const std::string& folder, std::uint32_t levelsCrc) {
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<std::string> names = recordingsIn(dir);
    std::reverse(names.begin(), names.end());
    std::vector<RecordingSummary> found;
    found.reserve(names.size());
    for (const std::string& name : names) {
        std::optional<RecordingSummary> summary = summarizeRecording(dir + name);
        if (summary && summary->levelsCrc == levelsCrc) found.push_back(std::move(*summary));
    }
    return found;
}

}  // namespace vo::replay
