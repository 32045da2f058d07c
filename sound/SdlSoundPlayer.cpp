#include "sound/SdlSoundPlayer.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "sdl/Library.h"

namespace vo::sound {

namespace {

// Channels fade out this fast when the game pauses or is muted: quick, but
// without a click.
constexpr int kStopFadeMs = 15;

// The keeper looks at an open stream this often: whether it still plays, and
// whether it has been quiet long enough to close.
constexpr auto kKeeperLook = std::chrono::milliseconds(250);

// Cues handed over and not yet taken are kept up to this many ticks: more
// only piles up while a stream is being lost.
constexpr std::size_t kMostPending = 64;

std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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

SdlSoundPlayer::SdlSoundPlayer(SoundBank bank) : bank_(std::move(bank)), voices_(bank_), mixed_(2 * kBufferFrames) {
    taking_.reserve(kMostPending);
    pending_.reserve(kMostPending);
    search();
    keeper_ = std::thread([this] { keep(); });
}

SdlSoundPlayer::~SdlSoundPlayer() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    keeper_.join();
    closeStream();
    if (audioStarted_) sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::reachSdl() {
    if (sdl_ != nullptr) return true;
    if (sdlUnusable_) return false;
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

// SDL's audio is started afresh: its drivers look for a sound server or a
// sound card. No stream opens yet.
void SdlSoundPlayer::search() {
    ++searches_;
    if (!reachSdl()) return;
    if (audioStarted_) {
        sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
    }
    // Once a stream has played, a new search stays with its driver: a sound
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
    working_ = true;
}

void SdlSoundPlayer::levelSetUp() {
    if (working_ || sdlUnusable_) return;
    // The keeper has closed the stream that went away; it opens none while
    // there is no sound.
    const std::lock_guard device(deviceMutex_);
    search();
}

void SdlSoundPlayer::play(const game::CueList& cues) {
    if (!working_ || silenced_ || cues.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        if (pending_.size() >= kMostPending) pending_.erase(pending_.begin());
        pending_.push_back(Handed{cues, steadyNs()});
    }
    if (device_ == 0) wake_.notify_one();
}

void SdlSoundPlayer::setPaused(bool paused) {
    paused_ = paused;
    updateSilence();
}

void SdlSoundPlayer::setMuted(bool muted) {
    muted_ = muted;
    updateSilence();
}

void SdlSoundPlayer::setVolume(int percent) {
    volume_ = std::clamp(percent, 0, kLoudestVolume);
    updateSilence();
}

void SdlSoundPlayer::updateSilence() {
    const bool silent = paused_ || muted_ || volume_ == 0;
    if (silent == silenced_) return;
    silenced_ = silent;
    if (silent) {
        const std::lock_guard lock(mutex_);
        pending_.clear();
    }
    wake_.notify_one();
}

void SdlSoundPlayer::setListener(Listener listener) {
    const std::lock_guard lock(listenerMutex_);
    listener_ = std::move(listener);
}

// ---------------------------------------------------------------- the keeper

void SdlSoundPlayer::keep() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
        if (device_ == 0) {
            if (!pending_.empty() && !silenced_ && working_) {
                lock.unlock();
                const bool opened = openStream();
                lock.lock();
                if (!opened) pending_.clear();
                continue;
            }
            wake_.wait(lock);
            continue;
        }
        if (streamLost()) {
            pending_.clear();
            lock.unlock();
            closeStream();
            fallSilent("the sound device went away");
            lock.lock();
            continue;
        }
        const std::int64_t quiet = quietSince_;
        if (quiet != 0 && pending_.empty()) {
            const std::int64_t due = quiet + (silenced_ ? 0 : std::int64_t{kHoldMs} * 1'000'000);
            const std::int64_t now = steadyNs();
            if (now >= due) {
                lock.unlock();
                closeStream();
                lock.lock();
                continue;
            }
            wake_.wait_for(lock, std::min<std::chrono::nanoseconds>(std::chrono::nanoseconds(due - now), kKeeperLook));
            continue;
        }
        wake_.wait_for(lock, kKeeperLook);
    }
    // SDL keeps what it says of a failure (its error text) per thread, and
    // lets it go by itself only for threads of its own.
    if (sdl_ != nullptr) sdl_->SDL_TLSCleanup();
}

bool SdlSoundPlayer::openStream() {
    const std::lock_guard device(deviceMutex_);
    if (!working_) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlSoundPlayer::fill;
    wanted.userdata = this;
    // SDL converts to whatever the device takes.
    const std::uint32_t opened = sdl_->SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (opened == 0) {
        fallSilent(sdl_->SDL_GetError());
        return false;
    }
    if (const char* name = sdl_->SDL_GetCurrentAudioDriver()) driver_ = name;
    // No stream was open: nothing sounds, and the audio thread is not running.
    voices_.stopAll();
    lastFill_ = 0;
    quietSince_ = 0;
    device_ = opened;
    ++streamsOpened_;
    sdl_->SDL_PauseAudioDevice(opened, 0);
    return true;
}

void SdlSoundPlayer::closeStream() {
    const std::lock_guard device(deviceMutex_);
    if (device_ == 0) return;
    sdl_->SDL_CloseAudioDevice(device_);
    device_ = 0;
}

bool SdlSoundPlayer::streamLost() const { return sdl_->SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_PLAYING; }

// ---------------------------------------------------------------- the audio thread

void SdlSoundPlayer::fill(void* player, std::uint8_t* stream, int bytes) {
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    static_cast<SdlSoundPlayer*>(player)->fill(
        std::span<std::int16_t>(samples, static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

void SdlSoundPlayer::fill(std::span<std::int16_t> stereo) {
    const std::int64_t now = steadyNs();
    const bool silent = silenced_;
    if (silent) voices_.fadeOutAll(kSampleRate * kStopFadeMs / 1000);
    {
        // Never waits for the game: cues handed over while it holds the lock
        // are taken at the next buffer.
        const std::unique_lock lock(mutex_, std::try_to_lock);
        if (lock.owns_lock()) taking_.swap(pending_);
    }
    if (!silent) {
        const auto frames = static_cast<std::int64_t>(stereo.size() / 2);
        for (const Handed& handed : taking_) {
            // As far into this buffer as the cue came after the last one was filled.
            const std::int64_t after = lastFill_ == 0 ? 0 : (handed.at - lastFill_) * kSampleRate / 1'000'000'000;
            voices_.take(handed.cues, static_cast<int>(std::clamp<std::int64_t>(after, 0, frames - 1)));
        }
    }
    taking_.clear();
    lastFill_ = now;
    voices_.setVolume(volume_);
    // In pieces of the buffer SDL was asked for, should it ask for more.
    for (std::size_t done = 0; done < stereo.size();) {
        const std::size_t n = std::min(mixed_.size(), stereo.size() - done);
        const std::span<float> mix(mixed_.data(), n);
        voices_.mixInto(mix);
        for (std::size_t i = 0; i < n; ++i) stereo[done + i] = toS16(mix[i]);
        done += n;
    }
    if (!voices_.silent()) {
        quietSince_ = 0;
    } else if (quietSince_ == 0) {
        quietSince_ = steadyNs();
        wake_.notify_one();  // the keeper may close the stream
    }
    const std::lock_guard lock(listenerMutex_);
    if (listener_) listener_(stereo);
}

void SdlSoundPlayer::fallSilent(const std::string& reason) {
    working_ = false;
    if (said_.exchange(true)) return;
    std::fprintf(stderr, "%s%s%s\n", kNoSound, reason.empty() ? "no sound device" : reason.c_str(), kPlayingOn);
    std::fflush(stderr);
}

}  // namespace vo::sound
