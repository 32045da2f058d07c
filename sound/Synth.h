#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "game/Cue.h"
#include "sound/Tone.h"

namespace vo::sound {

// The game's sounds, one for each cue, made by our own code from tones and
// noise (sound/Tone.h): made as mono floats at kSampleRate, kept by the
// bank in 16 bits (StoredSound).

// The jingles: what the game says about the player's game (a life, a level,
// its end). Every other cue is a short sound of something on the playfield.
[[nodiscard]] constexpr bool isJingle(game::Cue cue) noexcept {
    switch (cue) {
        case game::Cue::LifeLost:
        case game::Cue::ExtraLife:
        case game::Cue::LevelCleared:
        case game::Cue::GameOver:
        case game::Cue::Congratulation:
            return true;
        default:
            return false;
    }
}

// The longest a sound may last: short sounds 120 ms, so that a busy
// playfield stays clear; jingles 1.5 s, so that the next level or game does
// not wait for them.
inline constexpr int kShortSoundFrames = kSampleRate * 120 / 1000;
inline constexpr int kJingleFrames = kSampleRate * 1500 / 1000;
[[nodiscard]] constexpr int maxFrames(game::Cue cue) noexcept {
    return isJingle(cue) ? kJingleFrames : kShortSoundFrames;
}

// How loud every sound is heard (loudnessOf: the RMS of its loudest 20 ms),
// the same for all of them so that none stands out; a sound whose peak would
// then pass full scale is held at full scale.
inline constexpr double kSoundLoudness = 0.25;

// The cue's sound, made afresh: the same samples every time.
[[nodiscard]] Sound synthesize(game::Cue cue);

// A sound as the bank keeps it for the whole run: 16-bit samples spanning
// the sound's own peak, and the one factor that makes them floats again. Half
// the memory of floats, and finer than the 16 bits the device gets after the
// voices are mixed. The samples are the sound's own, made by this run, or
// kept elsewhere for the whole run (the bank built into the game).
class StoredSound {
public:
    StoredSound() = default;
    explicit StoredSound(std::span<const float> sound);
    // Samples kept elsewhere, with their step and peak as made: viewed, not copied.
    StoredSound(std::span<const std::int16_t> keptSamples, float step, float peak) noexcept
        : samples_(keptSamples), step_(step), peak_(peak) {}
    StoredSound(const StoredSound& other);
    StoredSound(StoredSound&& other) noexcept;
    StoredSound& operator=(const StoredSound& other);
    StoredSound& operator=(StoredSound&& other) noexcept;
    ~StoredSound() = default;

    [[nodiscard]] std::size_t size() const noexcept { return samples_.size(); }
    [[nodiscard]] float operator[](std::size_t i) const noexcept { return static_cast<float>(samples_[i]) * step_; }
    [[nodiscard]] std::span<const std::int16_t> samples() const noexcept { return samples_; }
    // The largest magnitude of a sample.
    [[nodiscard]] float peak() const noexcept { return peak_; }
    // What one 16-bit step is worth: a stored sample lies within half of it
    // of the one it was made from.
    [[nodiscard]] float step() const noexcept { return step_; }
    [[nodiscard]] Sound floats() const;

private:
    [[nodiscard]] bool ownsSamples() const noexcept { return !made_.empty() && samples_.data() == made_.data(); }

    std::vector<std::int16_t> made_;         // the samples when made by this run
    std::span<const std::int16_t> samples_;  // made_, or samples kept elsewhere
    float step_ = 0;
    float peak_ = 0;
};

// Every cue's sound.
class SoundBank {
public:
    // Made now, from the synthesis above (some 20 ms of one processor).
    SoundBank();
    explicit SoundBank(std::array<StoredSound, game::kCueKinds> sounds) noexcept : sounds_(std::move(sounds)) {}

    [[nodiscard]] const StoredSound& sound(game::Cue cue) const noexcept {
        return sounds_[static_cast<std::size_t>(cue)];
    }
    [[nodiscard]] int frames(game::Cue cue) const noexcept { return static_cast<int>(sound(cue).size()); }

private:
    std::array<StoredSound, game::kCueKinds> sounds_;
};

// The bank as the build made it, with the sounds above (sound/BuiltInSounds,
// written by velmora_sound_bank_writer): the game plays these, with nothing
// to make at its start. Its samples are the program's own read-only data.
[[nodiscard]] SoundBank builtInSoundBank();

}  // namespace vo::sound
