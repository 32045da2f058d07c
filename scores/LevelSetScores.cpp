#include "scores/LevelSetScores.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "scores/HighScores.h"
#include "scores/ScoreRow.h"

namespace vo::scores {

namespace {

constexpr std::size_t kLongestStem = 64;

bool safeInFileName(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

// FNV-1a: a short mark of the stem as given, for names that lost something.
std::uint32_t markOf(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::string stemOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    // A name that starts with its only dot (".lev") is all stem.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

}  // namespace

std::string levelSetScoreFileName(const std::string& levelFile) {
    const std::string stem = stemOf(levelFile);
    if (stem.empty()) return "score-set.vo2";
    std::string safe;
    bool changed = stem.size() > kLongestStem;
    for (const char c : stem.substr(0, kLongestStem)) {
        const bool ok = safeInFileName(static_cast<unsigned char>(c));
        changed = changed || !ok;
        safe += ok ? c : '_';
    }
    if (changed) {
        char mark[16];
        std::snprintf(mark, sizeof mark, "-%08x", static_cast<unsigned>(markOf(stem)));
        safe += mark;
    }
    return "score-" + safe + ".vo2";
}

std::string trialScoreFileContent(int bestLevel) {
    std::string content = HighScores::defaultFileContent();
    // The player line is the name field, then the best level's eight digits.
    content.replace(static_cast<std::size_t>(kNameWidth), 8, row::eightDigits(std::clamp(bestLevel, 1, 100)));
    return content;
}

}  // namespace vo::scores
