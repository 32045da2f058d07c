#include "sound/SdlSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <utility>

namespace vo::sound {

namespace {

// Channels fade out this fast when the game pauses or is muted: quick, but
// without a click.
constexpr int kStopFadeMs = 15;

// A slot is held this long past its sound: the device starts a sound at its
// next buffer, and plays ahead by about one more.
constexpr std::int64_t kSlotGuard = 2 * SdlSoundPlayer::kBufferFrames;

// SDL's device ids: 1 is its old single device, opened devices count from 2.
constexpr SDL_AudioDeviceID kFirstDeviceId = 2;
constexpr SDL_AudioDeviceID kLastDeviceId = 16;

extern "C" void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes its own complaints to standard error, many lines for a machine
// with no sound card; the game says once, in its own words, that it plays
// without sound. When SDL loads ALSA it gets this already loaded copy.
void keepAlsaQuiet() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&quietAlsaError);
}

// The device SDL_mixer opened: the one that plays (SDL_mixer starts it at
// once, and the game opens no other); 0 when none is found.
SDL_AudioDeviceID playingDevice() {
    for (SDL_AudioDeviceID id = kFirstDeviceId; id <= kLastDeviceId; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
    }
    return 0;
}

std::int16_t toS16(float x) {
    return static_cast<std::int16_t>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, x)) * 32767.0f));
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(SoundBank bank) : bank_(std::move(bank)), mixer_(bank_, kSlotGuard) {
    const float gain = voiceGain(bank_);
    for (int k = 0; k < game::kCueKinds; ++k) {
        const Sound& s = bank_.sound(static_cast<game::Cue>(k));
        auto& out = samples_[static_cast<std::size_t>(k)];
        out.reserve(2 * s.size());
        for (float x : s) {
            const std::int16_t v = toS16(x * gain);
            out.push_back(v);
            out.push_back(v);
        }
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Velmora Ostrany");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Velmora Ostrany");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    // PulseAudio (and PipeWire's stand-in for it) shows the game with its
    // icon, and a desktop that ducks or routes by role knows it for a game.
    // What the player set already stays.
    SDL_setenv("PULSE_PROP_application.icon_name", "velmora", 0);
    SDL_setenv("PULSE_PROP_media.role", "game", 0);
    keepAlsaQuiet();
    open();
}

SdlSoundPlayer::~SdlSoundPlayer() { close(); }

void SdlSoundPlayer::play(const game::CueList& cues) {
    if (!working_ || paused_ || muted_ || cues.empty()) return;
    if (deviceLost()) {
        fallSilent("the sound device went away");
        return;
    }
    for (const Voice& v : mixer_.start(cues, now())) {
        // Halted first, so that the new pan is not dropped with the channel's
        // last sound.
        Mix_HaltChannel(v.slot);
        Mix_SetPanning(v.slot, v.pan.left, v.pan.right);
        Mix_PlayChannel(v.slot, chunks_[static_cast<std::size_t>(v.cue)], 0);
    }
}

void SdlSoundPlayer::setPaused(bool paused) {
    if (paused && !paused_) stopSounding();
    paused_ = paused;
}

void SdlSoundPlayer::setMuted(bool muted) {
    if (muted && !muted_) stopSounding();
    muted_ = muted;
}

void SdlSoundPlayer::levelStarted() {
    if (working_ && !deviceLost()) return;
    close();
    open();
}

void SdlSoundPlayer::open() {
    ++openAttempts_;
    // Once a device has played, a new try stays with its driver: a sound
    // server that restarts is found again, and no other driver takes the
    // sound card from it meanwhile. SDL_AUDIODRIVER, when set, still rules.
    if (!driver_.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver_.c_str());
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver_.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) {
        fallSilent(SDL_GetError());
        return;
    }
    audioStarted_ = true;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        fallSilent(SDL_GetError());
        close();
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kVoiceCap);
    for (int k = 0; k < game::kCueKinds; ++k) {
        auto& pcm = samples_[static_cast<std::size_t>(k)];
        chunks_[static_cast<std::size_t>(k)] =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()), static_cast<Uint32>(pcm.size() * sizeof(pcm[0])));
    }
    if (const char* name = SDL_GetCurrentAudioDriver()) driver_ = name;
    device_ = playingDevice();
    mixer_.stopAll();
    openedAt_ = std::chrono::steady_clock::now();
    working_ = true;
}

void SdlSoundPlayer::close() {
    working_ = false;
    if (open_) {
        Mix_HaltChannel(-1);
        for (Mix_Chunk*& chunk : chunks_) {
            if (chunk != nullptr) Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
        Mix_CloseAudio();
        open_ = false;
    }
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
    }
    device_ = 0;
}

void SdlSoundPlayer::stopSounding() {
    if (working_) Mix_FadeOutChannel(-1, kStopFadeMs);
    mixer_.stopAll();
}

bool SdlSoundPlayer::deviceLost() const {
    return device_ != 0 && SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_PLAYING;
}

void SdlSoundPlayer::fallSilent(const std::string& reason) {
    working_ = false;
    if (said_) return;
    said_ = true;
    std::fprintf(stderr, "%s%s%s\n", kNoSound, reason.empty() ? "no sound device" : reason.c_str(), kPlayingOn);
    std::fflush(stderr);
}

std::int64_t SdlSoundPlayer::now() const {
    const auto elapsed = std::chrono::steady_clock::now() - openedAt_;
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * kSampleRate / 1'000'000;
}

}  // namespace vo::sound
