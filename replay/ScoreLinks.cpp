/*
 * Turns the links between high-score rows and recordings into text lines and back, and carries
 * them along when the table changes. Reading and writing apply the same file-name test, so a link
 * whose file part could not be read back is left out of the text. A row is known only by its name
 * and score; equal rows are told apart by their number alone, and a lookup gives the last matching
 * link.
 */
#include "replay/ScoreLinks.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "replay/Recording.h"

namespace vo::replay {

namespace {

// A recording's file name: no folder, no blank, no line break.
bool isFileName(std::string_view name) {
    // The explicit length 6 keeps the zero byte in the set; without it the text would end before
    // that byte.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/ \t\r\n\0", 6)) == std::string_view::npos;
}

std::optional<ScoreLink> readLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t gap = line.find(' ');
    if (gap == std::string_view::npos) return std::nullopt;
    ScoreLink link;
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + gap, link.score);
    // The number must fill the whole field: "12x" stops early and is refused, as is a score too
    // large for 64 bits.
    if (ec != std::errc() || ptr != line.data() + gap) return std::nullopt;
    // The name may hold blanks but the file name may not, so the last blank ends the name. In `500
    // "A B" x.rec` the gaps are at 3 and 9, and the name is the five characters between them.
    const std::size_t fileGap = line.rfind(' ');
    if (fileGap <= gap) return std::nullopt;
    const std::optional<std::string> name = readJsonText(std::string(line.substr(gap + 1, fileGap - gap - 1)));
    const std::string_view file = line.substr(fileGap + 1);
    if (!name || !isFileName(file)) return std::nullopt;
    link.name = *name;
    link.recording = std::string(file);
    return link;
}

}  // namespace

std::string scoreLinksPath(const std::string& scoreFile) { return scoreFile + ".recordings"; }

std::vector<ScoreLink> readScoreLinks(std::string_view text) {
    std::vector<ScoreLink> links;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (std::optional<ScoreLink> link = readLine(line)) links.push_back(std::move(*link));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return links;
}

std::string scoreLinksText(const std::vector<ScoreLink>& links) {
    std::string text;
    for (const ScoreLink& link : links) {
        if (!isFileName(link.recording)) continue;
        text += std::to_string(link.score) + " " + jsonText(link.name) + " " + link.recording + "\n";
    }
    return text;
}

std::vector<ScoreLink> linksAfter(const std::vector<ScoreLink>& links, const std::vector<ScoreRow>& before,
                                  const std::vector<ScoreRow>& now, const std::string& recording) {
    std::vector<ScoreLink> kept;
    std::vector<ScoreRow> unmatched = before;  // each earlier row accounts for one row now
    for (const ScoreRow& row : now) {
        const auto earlier = std::find(unmatched.begin(), unmatched.end(), row);
        if (earlier != unmatched.end()) {
            // Using the row up makes duplicates count: with one "A 50" before and two now, the
            // first is the old row and the second is new.
            unmatched.erase(earlier);
            const std::string known = recordingOfRow(links, row);
            // Equal old rows look up the same recording; its link is kept once.
            const bool taken = std::any_of(kept.begin(), kept.end(), [&](const ScoreLink& k) {
                return k.name == row.first && k.score == row.second && k.recording == known;
            });
            if (!known.empty() && !taken) kept.push_back({row.second, row.first, known});
        } else if (!recording.empty() && !row.first.empty()) {
            kept.push_back({row.second, row.first, recording});
        }
    }
    return kept;
}

std::string recordingOfRow(const std::vector<ScoreLink>& links, const ScoreRow& row) {
    for (auto it = links.rbegin(); it != links.rend(); ++it) {
        if (it->name == row.first && it->score == row.second) return it->recording;
    }
    return {};
}

}  // namespace vo::replay
