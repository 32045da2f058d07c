#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "game/Cue.h"
#include "sound/Tone.h"

namespace vo::game {

// A cue shown by its name in test names and messages.
inline void PrintTo(Cue cue, std::ostream* os) { *os << cueName(cue); }

}  // namespace vo::game

namespace vo::sound::testing {

// Measures for the tests: what pitch a stretch of a sound is heard at, how
// two sounds' spectra compare. Plain and slow, and independent of how the
// sounds are made.

// The cue's name as a test name: letters and underscores.
inline std::string testName(game::Cue cue) {
    std::string name(game::cueName(cue));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// The energy of the Hann-windowed samples at one frequency (Goertzel).
inline double energyAt(std::span<const float> samples, double hz) {
    const double w = 2 * std::numbers::pi * hz / kSampleRate;
    const double coeff = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double window =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1));
        const double s = samples[i] * window + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

// The strongest frequency between 60 Hz and 5 kHz in the stretch from
// `from` to `to` seconds, to a quarter of a semitone.
inline double dominantFrequency(std::span<const float> sound, double from, double to) {
    const auto first = static_cast<std::size_t>(framesOf(from));
    const auto last = std::min(sound.size(), static_cast<std::size_t>(framesOf(to)));
    const std::span<const float> stretch = sound.subspan(first, last - first);
    double best = 0, bestHz = 0;
    for (double hz = 60; hz < 5000; hz *= std::pow(2.0, 1.0 / 48)) {
        const double e = energyAt(stretch, hz);
        if (e > best) {
            best = e;
            bestHz = hz;
        }
    }
    return bestHz;
}

inline double semitones(double fromHz, double toHz) { return 12 * std::log2(toHz / fromHz); }

// A coarse picture of a sound: its energy in third-octave bands from 100 Hz,
// in each quarter of its length, as one vector.
inline std::vector<double> fingerprint(std::span<const float> sound) {
    std::vector<double> bands;
    const std::size_t quarter = sound.size() / 4;
    for (int q = 0; q < 4; ++q) {
        const auto part = sound.subspan(q * quarter, quarter);
        for (double hz = 100; hz < 12000; hz *= std::pow(2.0, 1.0 / 3)) bands.push_back(std::sqrt(energyAt(part, hz)));
    }
    return bands;
}

// How alike two fingerprints are: 1 for the same shape, 0 for nothing shared.
inline double likeness(const std::vector<double>& a, const std::vector<double>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

}  // namespace vo::sound::testing
