#pragma once

#include <string>
#include <string_view>

namespace vo::scores {

// Who holds a score file: the program's name and its process id (0 when the
// lock file does not say).
struct LockHolder {
    std::string program;
    long pid = 0;
};

// Reads the holder line of a lock file, "<program> <pid>". Anything else gives
// an unnamed holder; a name keeps only printable characters, at most 32.
[[nodiscard]] LockHolder parseLockHolder(std::string_view text);
// "velmora (process 1234)", or "another game" when the holder is unnamed.
[[nodiscard]] std::string describeHolder(const LockHolder& holder);

// One running game for each score file. Two games on one score file would each
// write their own table whole, and the last to write would wipe out the other's
// scores; so the game and velmora-sim hold this lock for as long as they run.
//
// The lock is an exclusive flock(2) on the lock file beside the score file
// (score.vo2.lock), which records the holder's name and process id. The kernel
// lets go of it when the process ends in any way, a crash or kill -9 included,
// so a game that died never blocks the next start. A holder that lets go
// removes the lock file.
class ScoreLock {
public:
    enum class State {
        Held,         // this process holds the score file
        HeldByOther,  // another running game holds it: see holder()
        Unavailable,  // no lock file can be made there (a read-only folder): see problem()
    };

    // Takes the lock of the score file at `scoreFile` for the program `program`,
    // without waiting. A refused lock touches no file.
    [[nodiscard]] static ScoreLock take(const std::string& scoreFile, std::string_view program);

    ScoreLock(ScoreLock&& other) noexcept;
    ScoreLock& operator=(ScoreLock&& other) noexcept;
    ScoreLock(const ScoreLock&) = delete;
    ScoreLock& operator=(const ScoreLock&) = delete;
    ~ScoreLock();

    [[nodiscard]] State state() const noexcept { return state_; }
    [[nodiscard]] bool held() const noexcept { return state_ == State::Held; }
    [[nodiscard]] const LockHolder& holder() const noexcept { return holder_; }
    [[nodiscard]] const std::string& problem() const noexcept { return problem_; }
    [[nodiscard]] const std::string& lockFile() const noexcept { return lockFile_; }

    // Lets go of a held lock and removes the lock file; nothing otherwise.
    void release() noexcept;

private:
    ScoreLock() = default;

    State state_ = State::Unavailable;
    int fd_ = -1;
    std::string lockFile_;
    LockHolder holder_;
    std::string problem_;
};

}  // namespace vo::scores
