#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vo::sound {

// The building blocks of the game's sounds: sine tones with their partials,
// noise of our own, and the finish every sound gets. Plain arithmetic on
// mono floats at 48 kHz; the same call always makes the same samples.

inline constexpr int kSampleRate = 48000;

// One sound: mono samples at kSampleRate, full scale at +-1.
using Sound = std::vector<float>;

// Samples in the given number of seconds, rounded to the nearest.
[[nodiscard]] int framesOf(double seconds) noexcept;

// A sine partial of a tone: its frequency as a multiple of the tone's, its
// level, and the time constant (seconds) of its exponential decay.
struct Partial {
    double ratio = 1;
    double level = 1;
    double decay = 1;
};

// One note, or one sweep: where it starts and how long it lasts (seconds),
// its frequency at its start and at its end (an exponential glide between
// them), a raised-cosine attack and release so that it neither starts nor
// stops with a click, and an optional vibrato (depth relative to the
// frequency, rate in Hz).
struct Tone {
    double start = 0;
    double length = 0.1;
    double from = 440;
    double to = 440;
    double level = 1;
    double attack = 0.003;
    double release = 0.008;
    double vibratoDepth = 0;
    double vibratoRate = 0;
};

// Adds the tone, every partial of it, into the sound; what would fall past
// the sound's end is left out. Partials too high for the sample rate are
// left out too, so nothing folds back as a false pitch.
void addTone(Sound& sound, const Tone& tone, std::span<const Partial> partials);

// White noise from a generator of the sounds' own (xorshift32): a fixed
// seed gives the same noise every time, and nothing of the game's own
// generator is drawn.
class Noise {
public:
    explicit Noise(std::uint32_t seed) noexcept : state_(seed == 0 ? 1u : seed) {}
    // The next value, evenly spread over [-1, 1).
    float next() noexcept;

private:
    std::uint32_t state_;
};

// A burst of band-passed noise: start and length (seconds), level, decay
// time constant (seconds), the band's centre (Hz) and its Q, and the attack.
struct NoiseBurst {
    double start = 0;
    double length = 0.02;
    double level = 1;
    double decay = 0.005;
    double centre = 2000;
    double q = 1;
    double attack = 0.001;
};

void addNoise(Sound& sound, const NoiseBurst& burst, Noise& noise);

// The finish of every sound: the last few milliseconds fade to silence, the
// first and the last sample are exactly zero, and the mean (DC) is taken out
// with a smooth bump that is itself zero at both ends.
void finish(Sound& sound);

// The largest magnitude of the sound.
[[nodiscard]] float peakOf(std::span<const float> sound) noexcept;

// How loud the sound is heard: the largest RMS over windows of
// kLoudnessWindow seconds (the whole sound when it is shorter).
inline constexpr double kLoudnessWindow = 0.02;
[[nodiscard]] double loudnessOf(std::span<const float> sound);

// Scales the sound to the given loudness, unless its peak would then pass
// peakCeiling: then the peak sits at peakCeiling.
void scaleToLoudness(Sound& sound, double loudness, double peakCeiling);

}  // namespace vo::sound
