#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "sound/SoundPlayer.h"
#include "sound/Synth.h"
#include "sound/Voices.h"

namespace vo::sdl {
struct Library;
}

namespace vo::sound {

// The game's sounds through SDL's audio alone (no window, no signal handlers
// of its own): 48 kHz stereo 16-bit in 512-frame buffers.
//
// Three threads, each with its own part:
// - the caller's (the window's): play() hands each tick's cues over and
//   returns; it never opens a device, waits or sleeps;
// - the audio thread (SDL's callback) owns the voices (sound/Voices.h): it
//   takes the cues handed over and starts their voices one buffer's time
//   after they came, each as far into the buffer as it came after the last
//   one, so that every sound follows its cue by the same time;
// - a keeper thread opens the stream when there is something to play, and
//   closes it once nothing has sounded for kHoldMs, or at once when the game
//   is paused or muted (after a short fade). Silence keeps no stream open, so
//   the sound server and the sound card can rest.
//
// Without SDL, a sound server or a device it plays on silently and says so
// once on standard error. When the server goes away while it plays, it falls
// silent, and looks for sound again when the next level is set up (and only
// then). One player at a time in a program.
class SdlSoundPlayer final : public SoundPlayer {
public:
    // The line said once when there is no sound: the reason follows it.
    static constexpr const char* kNoSound = "velmora: no sound: ";
    static constexpr const char* kPlayingOn = "; playing on silently";

    // The frames SDL mixes at a time (21 ms). Each buffer costs the sound
    // server's client a wake-up, whatever it holds; a sound follows its cue
    // by one buffer and what the server keeps, about 45 ms, well within what
    // a player hears as the moment it happened.
    static constexpr int kBufferFrames = 1024;
    // How long the stream stays open after the last sound has ended, waiting
    // for the next: a game in play sounds every moment or so, and opening a
    // stream costs the sound server more than keeping one for a while.
    static constexpr int kHoldMs = 2000;

    explicit SdlSoundPlayer(SoundBank bank = SoundBank());
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const game::CueList& cues) override;
    void setPaused(bool paused) override;
    void setMuted(bool muted) override;
    [[nodiscard]] bool muted() const override { return muted_; }
    void setVolume(int percent) override;
    void levelSetUp() override;
    [[nodiscard]] bool working() const override { return working_; }

    // How many times sound has been looked for: at the start, and after that
    // at most once for each level set up while there was none.
    [[nodiscard]] int searches() const noexcept { return searches_; }
    // Whether a stream to the device is open right now.
    [[nodiscard]] bool streaming() const noexcept { return device_ != 0; }
    // How many streams have been opened so far.
    [[nodiscard]] int streamsOpened() const noexcept { return streamsOpened_; }

    // Sees every buffer the device is sent, on the audio thread (for tests
    // that listen to what is played).
    using Listener = std::function<void(std::span<const std::int16_t> stereo)>;
    void setListener(Listener listener);

private:
    // The caller's thread.
    void search();
    void updateSilence();
    // The keeper's thread.
    void keep();
    bool openStream();
    void closeStream();
    [[nodiscard]] bool streamLost() const;
    // The audio thread.
    static void fill(void* player, std::uint8_t* stream, int bytes);
    void fill(std::span<std::int16_t> stereo);
    // Any thread.
    void fallSilent(const std::string& reason);

    // Loads SDL when it is not loaded yet; false when it cannot be loaded
    // (said once).
    bool reachSdl();

    const sdl::Library* sdl_ = nullptr;  // nullptr: not loaded (yet)
    bool sdlUnusable_ = false;           // SDL could not be loaded: never tried again
    bool audioStarted_ = false;
    std::string driver_;
    int searches_ = 0;
    bool paused_ = false;
    bool muted_ = false;
    std::atomic<int> volume_{kLoudestVolume};

    SoundBank bank_;
    Voices voices_;             // the audio thread's; the keeper's while no stream is open
    std::vector<float> mixed_;  // one buffer mixed, before it becomes 16-bit
    // One tick's cues as handed over, and when (steady ns).
    struct Handed {
        game::CueList cues;
        std::int64_t at = 0;
    };
    std::vector<Handed> taking_;  // the audio thread's: the cues it takes now
    std::int64_t lastFill_ = 0;   // the audio thread's: when it last filled a buffer (steady ns)

    std::mutex mutex_;  // guards pending_ and quit_
    std::condition_variable wake_;
    std::vector<Handed> pending_;  // handed over, not yet taken by the audio thread
    bool quit_ = false;
    std::atomic<bool> silenced_{false};        // paused, muted or at volume 0
    std::atomic<bool> working_{false};         // sound was found and has not gone away
    std::atomic<std::uint32_t> device_{0};     // the open stream; written by the keeper alone
    std::atomic<std::int64_t> quietSince_{0};  // when the voices last fell silent (steady ns); 0: sounding
    std::atomic<int> streamsOpened_{0};
    std::atomic<bool> said_{false};
    std::mutex deviceMutex_;  // held while a stream opens or closes, or sound is looked for again

    std::mutex listenerMutex_;
    Listener listener_;

    std::thread keeper_;
};

}  // namespace vo::sound
