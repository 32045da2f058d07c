#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "sound/Render.h"

namespace vo::sound::testing {

// Integrated loudness (LUFS) of 48 kHz stereo after ITU-R BS.1770-4: each
// channel K-weighted (a high shelf, then a high-pass, with the
// recommendation's 48 kHz coefficients), mean squares over 400 ms blocks
// overlapping by 75 %, blocks under -70 LUFS left out, then those more than
// 10 LU under the rest. As `ffmpeg -af ebur128` measures it. -inf for
// silence.
inline double integratedLoudness(const StereoBuffer& sound) {
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double operator()(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
    };
    const std::int64_t frames = sound.frames();
    std::array<std::vector<double>, 2> squared;
    for (int side = 0; side < 2; ++side) {
        Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
        Biquad highPass{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
        auto& out = squared[static_cast<std::size_t>(side)];
        out.resize(static_cast<std::size_t>(frames));
        for (std::int64_t f = 0; f < frames; ++f) {
            const double y = highPass(shelf(side == 0 ? sound.left(f) : sound.right(f)));
            out[static_cast<std::size_t>(f)] = y * y;
        }
    }
    const std::int64_t block = kSampleRate * 4 / 10;
    const std::int64_t hop = block / 4;
    std::vector<double> powers;
    for (std::int64_t start = 0; start + block <= frames; start += hop) {
        double sum = 0;
        for (const auto& side : squared) {
            for (std::int64_t f = start; f < start + block; ++f) sum += side[static_cast<std::size_t>(f)];
        }
        powers.push_back(sum / static_cast<double>(block));
    }
    const auto lufs = [](double power) { return -0.691 + 10 * std::log10(power); };
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double p : powers) {
            if (p > 0 && lufs(p) > gate) {
                sum += p;
                ++n;
            }
        }
        return n > 0 ? sum / n : 0.0;
    };
    const double absolute = gatedMean(-70);
    if (absolute <= 0) return -std::numeric_limits<double>::infinity();
    const double relative = gatedMean(lufs(absolute) - 10);
    return lufs(relative);
}

// The largest magnitude of any sample, in dBFS.
inline double peakDbfs(const StereoBuffer& sound) {
    float peak = 0;
    for (float s : sound.samples) peak = std::max(peak, std::abs(s));
    return 20 * std::log10(std::max(peak, 1e-9f));
}

}  // namespace vo::sound::testing
