#include "sound/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vo::sound {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Partials stay below this share of the Nyquist frequency.
constexpr double kHighestPartial = 0.45 * kSampleRate;

// The fade that every sound ends with, so that it stops at silence.
constexpr double kTail = 0.004;

// A raised-cosine ramp from 0 (at step 0) to 1 (at step `steps`).
double rampUp(int step, int steps) {
    if (step >= steps) return 1;
    if (step <= 0) return 0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * step / steps);
}

// Where the tone's first sample falls and how many it has, cut at the end of
// the sound.
struct Span {
    int first = 0;
    int count = 0;
};

Span spanOf(const Sound& sound, double start, double length) {
    const int first = framesOf(start);
    const int wanted = framesOf(length);
    const int room = static_cast<int>(sound.size()) - first;
    return {first, std::max(0, std::min(wanted, room))};
}

}  // namespace

int framesOf(double seconds) noexcept { return static_cast<int>(std::lround(seconds * kSampleRate)); }

void addTone(Sound& sound, const Tone& tone, std::span<const Partial> partials) {
    const int count = framesOf(tone.length);
    const Span span = spanOf(sound, tone.start, tone.length);
    const int attack = std::max(1, framesOf(tone.attack));
    const int release = std::max(1, framesOf(tone.release));
    const double glide = std::log(tone.to / tone.from) / std::max(1, count - 1);
    // The glide and the decay are exponentials: each sample's value is the
    // last one's times a constant step.
    const double glideStep = std::exp(glide);
    for (const Partial& p : partials) {
        const double decayStep = std::exp(-1.0 / (p.decay * kSampleRate));
        double phase = 0;
        double glided = tone.from * p.ratio;
        double decayed = tone.level * p.level;
        for (int n = 0; n < span.count; ++n) {
            double f = glided;
            if (tone.vibratoDepth != 0) {
                f *= 1 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * n / kSampleRate);
            }
            // A partial that glides past the limit is silent from there on.
            if (f >= kHighestPartial) break;
            double envelope = decayed;
            if (n < attack) envelope *= rampUp(n, attack);
            if (count - 1 - n < release) envelope *= rampUp(count - 1 - n, release);
            sound[static_cast<std::size_t>(span.first + n)] += static_cast<float>(envelope * std::sin(phase));
            phase += kTwoPi * f / kSampleRate;
            if (phase > kTwoPi) phase -= kTwoPi;
            glided *= glideStep;
            decayed *= decayStep;
        }
    }
}

float Noise::next() noexcept {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
}

void addNoise(Sound& sound, const NoiseBurst& burst, Noise& noise) {
    const int count = framesOf(burst.length);
    const Span span = spanOf(sound, burst.start, burst.length);
    const int attack = std::max(1, framesOf(burst.attack));
    const int release = std::max(1, framesOf(kTail));
    // A band-pass biquad (constant 0 dB peak gain), straight from its
    // textbook coefficients.
    const double w = kTwoPi * burst.centre / kSampleRate;
    const double alpha = std::sin(w) / (2 * burst.q);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0;
    const double b2 = -alpha / a0;
    const double a1 = -2 * std::cos(w) / a0;
    const double a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (int n = 0; n < span.count; ++n) {
        const double x = noise.next();
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        const double t = static_cast<double>(n) / kSampleRate;
        const double envelope =
            burst.level * std::exp(-t / burst.decay) * rampUp(n, attack) * rampUp(count - 1 - n, release);
        sound[static_cast<std::size_t>(span.first + n)] += static_cast<float>(envelope * y);
    }
}

void finish(Sound& sound) {
    const int n = static_cast<int>(sound.size());
    if (n < 3) {
        std::fill(sound.begin(), sound.end(), 0.0f);
        return;
    }
    sound.front() = 0;
    const int tail = std::min(n - 1, framesOf(kTail));
    for (int i = 0; i < tail; ++i) {
        sound[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(rampUp(i, tail));
    }
    // The mean comes out through a Hann-shaped bump: it sums to the whole
    // offset and is zero at both ends, so the ends stay silent. Its energy
    // sits far below anything heard as the sound.
    double sum = 0;
    for (float s : sound) sum += s;
    double bumpSum = 0;
    std::vector<double> bump(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        bump[static_cast<std::size_t>(i)] = 0.5 - 0.5 * std::cos(kTwoPi * i / (n - 1));
        bumpSum += bump[static_cast<std::size_t>(i)];
    }
    for (int i = 0; i < n; ++i) {
        sound[static_cast<std::size_t>(i)] -= static_cast<float>(sum / bumpSum * bump[static_cast<std::size_t>(i)]);
    }
}

float peakOf(std::span<const float> sound) noexcept {
    float peak = 0;
    for (float s : sound) peak = std::max(peak, std::abs(s));
    return peak;
}

double loudnessOf(std::span<const float> sound) {
    const std::size_t n = sound.size();
    if (n == 0) return 0;
    const std::size_t window = std::min(n, static_cast<std::size_t>(framesOf(kLoudnessWindow)));
    double energy = 0;
    for (std::size_t i = 0; i < window; ++i) energy += static_cast<double>(sound[i]) * sound[i];
    double loudest = energy;
    for (std::size_t i = window; i < n; ++i) {
        energy += static_cast<double>(sound[i]) * sound[i] - static_cast<double>(sound[i - window]) * sound[i - window];
        loudest = std::max(loudest, energy);
    }
    return std::sqrt(std::max(0.0, loudest) / static_cast<double>(window));
}

void scaleToLoudness(Sound& sound, double loudness, double peakCeiling) {
    const double heard = loudnessOf(sound);
    const double peak = peakOf(sound);
    if (heard <= 0 || peak <= 0) return;
    const double gain = std::min(loudness / heard, peakCeiling / peak);
    for (float& s : sound) s = static_cast<float>(s * gain);
}

}  // namespace vo::sound
