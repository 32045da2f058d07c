#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "sound/VectorUnit.h"

namespace vo::sound {

namespace {

using game::Cue;

// The frequency of a note by its MIDI number (69: the A at 440 Hz).
double pitch(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Timbres: the partials of a tone. Decays in seconds.

// A wooden block: inharmonic modes that die within milliseconds.
constexpr Partial kWood[] = {{1, 1, 0.012}, {2.6, 0.4, 0.005}, {4.3, 0.2, 0.003}};
// A soft round "bop": mostly the fundamental, a little warmth above it.
constexpr Partial kBop[] = {{1, 1, 0.035}, {2, 0.25, 0.02}, {3, 0.08, 0.012}};
// A dull knock: low, with one inharmonic mode, quickly damped.
constexpr Partial kKnock[] = {{1, 1, 0.02}, {2.6, 0.5, 0.012}};
// Glass: the modes of a struck bar, the high ones ringing shortest.
constexpr Partial kGlass[] = {{1, 1, 0.06}, {2.76, 0.5, 0.03}, {5.40, 0.25, 0.015}, {8.93, 0.1, 0.008}};
// A smooth glide: for sweeps and blips.
constexpr Partial kGlide[] = {{1, 1, 0.08}, {2, 0.2, 0.05}};
// A low buzzing hum that holds.
constexpr Partial kHum[] = {{1, 1, 1}, {2, 0.45, 1}, {3, 0.25, 1}, {4, 0.12, 1}};
// A quick warble's voice.
constexpr Partial kWarble[] = {{1, 1, 0.2}, {2, 0.25, 0.1}};

// A struck bell or a soft electric piano: harmonics that die faster the
// higher they are. `decay` is the fundamental's.
std::array<Partial, 4> bell(double decay) {
    return {{{1, 1, decay}, {2, 0.35, decay / 2}, {3, 0.12, decay / 3}, {4, 0.05, decay / 4}}};
}

// A mallet on a wooden bar: the fundamental with the bar's 4th and 10th.
std::array<Partial, 3> mallet(double decay) { return {{{1, 1, decay}, {4, 0.3, decay / 4}, {10, 0.06, decay / 10}}}; }

// A brass-like voice for the fanfare: strong harmonics that hold.
std::array<Partial, 5> brass(double decay) {
    return {{{1, 1, decay}, {2, 0.6, decay}, {3, 0.4, decay}, {4, 0.25, decay}, {5, 0.12, decay}}};
}

// A soft low voice: nearly a sine.
std::array<Partial, 3> soft(double decay) { return {{{1, 1, decay}, {2, 0.3, decay * 0.7}, {3, 0.08, decay * 0.5}}}; }

// Each sound's noise has its own fixed seed, so that no sound depends on
// which was made before it.
Noise noiseFor(Cue cue) { return Noise(0x5EED0000u + static_cast<std::uint32_t>(cue)); }

// A note at a MIDI pitch.
Tone note(double start, double length, int midi, double level = 1, double attack = 0.003, double release = 0.015) {
    return Tone{start, length, pitch(midi), pitch(midi), level, attack, release};
}

// Notes one after another, `step` seconds apart, each `length` long.
template <std::size_t N>
void arpeggio(Sound& s, std::initializer_list<int> notes, double step, double length,
              const std::array<Partial, N>& timbre) {
    double start = 0;
    for (int midi : notes) {
        addTone(s, note(start, length, midi), timbre);
        start += step;
    }
}

// Several notes sounding together.
template <std::size_t N>
void chord(Sound& s, std::initializer_list<int> notes, double start, double length, double level,
           const std::array<Partial, N>& timbre, double attack = 0.004) {
    for (int midi : notes) addTone(s, note(start, length, midi, level, attack, 0.06), timbre);
}

Sound blank(double seconds) { return Sound(static_cast<std::size_t>(framesOf(seconds)), 0.0f); }

// The short sounds: things that happen on the playfield.

Sound wall() {
    // A short soft wooden tick.
    Sound s = blank(0.045);
    addTone(s, Tone{0, 0.045, 1150, 1100, 1, 0.0015, 0.01}, kWood);
    Noise noise = noiseFor(Cue::Wall);
    addNoise(s, NoiseBurst{0, 0.012, 0.25, 0.002, 2600, 1.2, 0.001}, noise);
    return s;
}

Sound paddle() {
    // A warm low "bop" that falls a little in pitch.
    Sound s = blank(0.1);
    addTone(s, Tone{0, 0.1, 290, 175, 1, 0.004, 0.03}, kBop);
    return s;
}

Sound brickHit() {
    // A dull knock.
    Sound s = blank(0.075);
    addTone(s, Tone{0, 0.075, 175, 160, 1, 0.002, 0.02}, kKnock);
    Noise noise = noiseFor(Cue::BrickHit);
    addNoise(s, NoiseBurst{0, 0.02, 0.4, 0.004, 700, 0.9, 0.0015}, noise);
    return s;
}

Sound brickBroken() {
    // A bright glassy ping with a short burst of high noise: the shatter.
    Sound s = blank(0.12);
    addTone(s, Tone{0, 0.12, 1760, 1760, 1, 0.0015, 0.03}, kGlass);
    Noise noise = noiseFor(Cue::BrickBroken);
    addNoise(s, NoiseBurst{0, 0.03, 0.45, 0.006, 6500, 0.8, 0.001}, noise);
    return s;
}

Sound invisibleFound() {
    // Two soft high bell notes: something appears.
    Sound s = blank(0.115);
    addTone(s, note(0, 0.06, 88, 0.8), bell(0.04));
    addTone(s, note(0.04, 0.075, 95), bell(0.05));
    return s;
}

Sound ballReleased() {
    // A short upward blip.
    Sound s = blank(0.06);
    addTone(s, Tone{0, 0.06, 520, 900, 1, 0.003, 0.02}, kGlide);
    return s;
}

Sound ballLost() {
    // A low falling "whoop".
    Sound s = blank(0.115);
    addTone(s, Tone{0, 0.115, 440, 160, 1, 0.005, 0.03}, soft(0.08));
    return s;
}

// The bonuses: short arpeggios and sweeps, each its own shape.

Sound bonusWider() {
    // Rising by wide steps: C, G, C.
    Sound s = blank(0.118);
    arpeggio(s, {72, 79, 84}, 0.035, 0.048, bell(0.05));
    return s;
}

Sound bonusNarrower() {
    // Falling by narrow steps: C, B, B flat.
    Sound s = blank(0.118);
    arpeggio(s, {84, 83, 82}, 0.035, 0.048, bell(0.05));
    return s;
}

Sound bonusLife() {
    // A quick bright major arpeggio in glass: G, B, D, G.
    Sound s = blank(0.115);
    arpeggio(s, {79, 83, 86, 91}, 0.025, 0.04, std::to_array(kGlass));
    return s;
}

Sound bonusBall() {
    // Two bouncing mallet notes: E up to B.
    Sound s = blank(0.115);
    arpeggio(s, {76, 83}, 0.05, 0.065, mallet(0.05));
    return s;
}

Sound bonusFaster() {
    // A quick upward sweep over two octaves.
    Sound s = blank(0.11);
    addTone(s, Tone{0, 0.11, 440, 1760, 1, 0.004, 0.02}, kGlide);
    return s;
}

Sound bonusSlower() {
    // A downward sweep over two octaves.
    Sound s = blank(0.115);
    addTone(s, Tone{0, 0.115, 1320, 330, 1, 0.004, 0.025}, kGlide);
    return s;
}

Sound bonusFloor() {
    // A low humming chord: C, G, C.
    Sound s = blank(0.12);
    chord(s, {48, 55, 60}, 0, 0.12, 0.6, std::to_array(kHum), 0.012);
    return s;
}

Sound bonusKind() {
    // A warble: one note wavering fast.
    Sound s = blank(0.11);
    addTone(s, Tone{0, 0.11, 740, 740, 1, 0.005, 0.02, 0.07, 28}, kWarble);
    return s;
}

// The jingles.

Sound lifeLost() {
    // A descending minor phrase: E, C, A, with the low A beneath the last.
    Sound s = blank(0.82);
    addTone(s, note(0, 0.22, 76), bell(0.25));
    addTone(s, note(0.16, 0.22, 72), bell(0.25));
    addTone(s, note(0.32, 0.5, 69, 1, 0.003, 0.1), bell(0.4));
    addTone(s, note(0.32, 0.5, 57, 0.5, 0.006, 0.1), soft(0.4));
    return s;
}

Sound extraLife() {
    // A bright quick rise: C, E, G, high C ringing on.
    Sound s = blank(0.57);
    addTone(s, note(0, 0.12, 84), bell(0.1));
    addTone(s, note(0.07, 0.12, 88), bell(0.1));
    addTone(s, note(0.14, 0.12, 91), bell(0.1));
    addTone(s, note(0.21, 0.36, 96, 1, 0.003, 0.08), std::to_array(kGlass));
    return s;
}

Sound levelCleared() {
    // A rising major arpeggio, C E G C, then its chord held.
    Sound s = blank(1.08);
    arpeggio(s, {72, 76, 79, 84}, 0.11, 0.16, bell(0.3));
    chord(s, {72, 76, 79, 84}, 0.48, 0.6, 0.45, bell(0.5));
    return s;
}

Sound gameOver() {
    // A slow low descending phrase: G, F, E flat, C.
    Sound s = blank(1.45);
    addTone(s, note(0, 0.34, 55, 1, 0.01, 0.06), soft(0.6));
    addTone(s, note(0.3, 0.34, 53, 1, 0.01, 0.06), soft(0.6));
    addTone(s, note(0.6, 0.34, 51, 1, 0.01, 0.06), soft(0.6));
    addTone(s, note(0.9, 0.55, 48, 1, 0.01, 0.2), soft(0.8));
    return s;
}

Sound congratulation() {
    // A fanfare: three quick G's, C, G, C, and the full C major chord.
    Sound s = blank(1.48);
    const auto voice = brass(0.8);
    for (double start : {0.0, 0.09, 0.18}) addTone(s, note(start, 0.085, 67, 1, 0.008, 0.02), voice);
    addTone(s, note(0.28, 0.2, 72, 1, 0.008, 0.04), voice);
    addTone(s, note(0.5, 0.1, 67, 1, 0.008, 0.03), voice);
    addTone(s, note(0.62, 0.12, 72, 1, 0.008, 0.03), voice);
    chord(s, {72, 76, 79, 84}, 0.76, 0.72, 0.45, voice, 0.01);
    return s;
}

Sound raw(Cue cue) {
    switch (cue) {
        case Cue::Wall:
            return wall();
        case Cue::Paddle:
            return paddle();
        case Cue::BrickHit:
            return brickHit();
        case Cue::BrickBroken:
            return brickBroken();
        case Cue::InvisibleFound:
            return invisibleFound();
        case Cue::BonusWider:
            return bonusWider();
        case Cue::BonusNarrower:
            return bonusNarrower();
        case Cue::BonusLife:
            return bonusLife();
        case Cue::BonusBall:
            return bonusBall();
        case Cue::BonusFaster:
            return bonusFaster();
        case Cue::BonusSlower:
            return bonusSlower();
        case Cue::BonusFloor:
            return bonusFloor();
        case Cue::BonusKind:
            return bonusKind();
        case Cue::BallReleased:
            return ballReleased();
        case Cue::BallLost:
            return ballLost();
        case Cue::LifeLost:
            return lifeLost();
        case Cue::ExtraLife:
            return extraLife();
        case Cue::LevelCleared:
            return levelCleared();
        case Cue::GameOver:
            return gameOver();
        case Cue::Congratulation:
            return congratulation();
    }
    return {};
}

}  // namespace

Sound synthesize(Cue cue) {
    Sound s = raw(cue);
    if (s.size() > static_cast<std::size_t>(maxFrames(cue))) s.resize(static_cast<std::size_t>(maxFrames(cue)));
    finish(s);
    scaleToLoudness(s, kSoundLoudness, 1.0);
    return s;
}

StoredSound::StoredSound(std::span<const float> sound) : made_(sound.size()), samples_(made_) {
    const float peak = peakOf(sound);
    if (peak == 0) return;
    step_ = peak / 32767.0f;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        made_[i] = static_cast<std::int16_t>(std::clamp(std::lround(sound[i] / step_), -32767L, 32767L));
    }
    for (const std::int16_t q : made_) peak_ = std::max(peak_, std::abs(static_cast<float>(q) * step_));
}

StoredSound::StoredSound(const StoredSound& other)
    : made_(other.made_),
      samples_(other.ownsSamples() ? std::span<const std::int16_t>(made_) : other.samples_),
      step_(other.step_),
      peak_(other.peak_) {}

// A moved vector keeps its buffer, so the view stays on the samples.
StoredSound::StoredSound(StoredSound&& other) noexcept
    : made_(std::move(other.made_)),
      samples_(std::exchange(other.samples_, {})),
      step_(other.step_),
      peak_(other.peak_) {}

StoredSound& StoredSound::operator=(const StoredSound& other) {
    if (this != &other) *this = StoredSound(other);
    return *this;
}

StoredSound& StoredSound::operator=(StoredSound&& other) noexcept {
    if (this == &other) return *this;
    made_ = std::move(other.made_);
    samples_ = std::exchange(other.samples_, {});
    step_ = other.step_;
    peak_ = other.peak_;
    return *this;
}

Sound StoredSound::floats() const {
    Sound out(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) out[i] = (*this)[i];
    return out;
}

SoundBank::SoundBank() {
    // Made on threads that other libraries ran on: see sound/VectorUnit.h.
    readyVectorUnit();
    for (int k = 0; k < game::kCueKinds; ++k) {
        sounds_[static_cast<std::size_t>(k)] = StoredSound(synthesize(static_cast<Cue>(k)));
    }
}

}  // namespace vo::sound
