#include "sound/SdlSoundPlayer.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "sdl/Library.h"

namespace vo::sound {

namespace {

// Channels fade out this fast when the game pauses or is muted: quick, but
// without a click.
constexpr int kStopFadeMs = 15;

// A slot is held this long past its sound: the device starts a sound at its
// next buffer, and plays ahead by about one more.
constexpr std::int64_t kSlotGuard = 2 * SdlSoundPlayer::kBufferFrames;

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

std::int16_t toS16(float x) {
    return static_cast<std::int16_t>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, x)) * 32767.0f));
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(SoundBank bank, sdl::DevicePlaces places)
    : places_(std::move(places)),
      bank_(std::move(bank)),
      mixer_(bank_, kSlotGuard),
      voices_(bank_),
      mixed_(2 * kBufferFrames) {
    open();
}

bool SdlSoundPlayer::reachSdl() {
    if (sdl_ != nullptr) return true;
    if (sdlUnusable_) return false;
    if (sdl::soundOutlet(places_).empty()) {
        fallSilent("no sound card and no sound server");
        return false;
    }
    std::string why;
    sdl_ = sdl::load(why);
    if (sdl_ == nullptr) {
        sdlUnusable_ = true;
        fallSilent(why);
        return false;
    }
    sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl_->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Velmora Ostrany");
    sdl_->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Velmora Ostrany");
    sdl_->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    // PulseAudio (and PipeWire's stand-in for it) shows the game with its
    // icon, and a desktop that ducks or routes by role knows it for a game.
    // What the player set already stays.
    sdl_->SDL_setenv("PULSE_PROP_application.icon_name", "velmora", 0);
    sdl_->SDL_setenv("PULSE_PROP_media.role", "game", 0);
    keepAlsaQuiet();
    return true;
}

SdlSoundPlayer::~SdlSoundPlayer() { close(); }

void SdlSoundPlayer::setListener(Listener listener) {
    if (device_ != 0) sdl_->SDL_LockAudioDevice(device_);
    listener_ = std::move(listener);
    if (device_ != 0) sdl_->SDL_UnlockAudioDevice(device_);
}

void SdlSoundPlayer::fill(void* player, std::uint8_t* stream, int bytes) {
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    static_cast<SdlSoundPlayer*>(player)->fill(
        std::span<std::int16_t>(samples, static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

void SdlSoundPlayer::fill(std::span<std::int16_t> stereo) {
    // In pieces of the buffer SDL was asked for, should it ask for more.
    for (std::size_t done = 0; done < stereo.size();) {
        const std::size_t n = std::min(mixed_.size(), stereo.size() - done);
        std::span<float> mix(mixed_.data(), n);
        std::fill(mix.begin(), mix.end(), 0.0f);
        voices_.mixInto(mix);
        for (std::size_t i = 0; i < n; ++i) stereo[done + i] = toS16(mix[i]);
        done += n;
    }
    if (listener_) listener_(stereo);
}

void SdlSoundPlayer::play(const game::CueList& cues) {
    if (!working_ || paused_ || muted_ || cues.empty()) return;
    if (deviceLost()) {
        fallSilent("the sound device went away");
        return;
    }
    const VoiceList started = mixer_.start(cues, now());
    if (started.empty()) return;
    sdl_->SDL_LockAudioDevice(device_);
    for (const Voice& v : started) voices_.start(v);
    sdl_->SDL_UnlockAudioDevice(device_);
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
    if (sdlUnusable_ || (working_ && !deviceLost())) return;
    close();
    open();
}

void SdlSoundPlayer::open() {
    ++openAttempts_;
    if (!reachSdl()) return;
    // Once a device has played, a new try stays with its driver: a sound
    // server that restarts is found again, and no other driver takes the
    // sound card from it meanwhile. SDL_AUDIODRIVER, when set, still rules.
    if (!driver_.empty()) sdl_->SDL_SetHint(SDL_HINT_AUDIODRIVER, driver_.c_str());
    const bool started = sdl_->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver_.empty()) sdl_->SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) {
        fallSilent(sdl_->SDL_GetError());
        return;
    }
    audioStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlSoundPlayer::fill;
    wanted.userdata = this;
    // SDL converts to whatever the device takes.
    device_ = sdl_->SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        fallSilent(sdl_->SDL_GetError());
        close();
        return;
    }
    if (const char* name = sdl_->SDL_GetCurrentAudioDriver()) driver_ = name;
    voices_.stopAll();
    mixer_.stopAll();
    openedAt_ = std::chrono::steady_clock::now();
    working_ = true;
    sdl_->SDL_PauseAudioDevice(device_, 0);
}

void SdlSoundPlayer::close() {
    working_ = false;
    if (device_ != 0) {
        sdl_->SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    voices_.stopAll();
    if (audioStarted_) {
        sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
    }
}

void SdlSoundPlayer::stopSounding() {
    if (working_) {
        sdl_->SDL_LockAudioDevice(device_);
        voices_.fadeOutAll(kSampleRate * kStopFadeMs / 1000);
        sdl_->SDL_UnlockAudioDevice(device_);
    }
    mixer_.stopAll();
}

bool SdlSoundPlayer::deviceLost() const {
    return device_ != 0 && sdl_->SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_PLAYING;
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
