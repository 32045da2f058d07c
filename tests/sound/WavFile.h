#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "sound/Tone.h"

namespace vo::sound::testing {

// Writes samples (interleaved when stereo) as a 16-bit PCM WAV file at
// kSampleRate, to listen to a sound or measure it with other tools.
inline void writeWav(const std::filesystem::path& path, std::span<const float> samples, int channels) {
    std::ofstream out(path, std::ios::binary);
    const auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto put16 = [&out](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(kSampleRate);
    put32(static_cast<std::uint32_t>(kSampleRate * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    out.write("data", 4);
    put32(dataBytes);
    for (float s : samples) {
        const long v = std::lround(std::fmax(-1.0f, std::fmin(1.0f, s)) * 32767.0f);
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
}

}  // namespace vo::sound::testing
