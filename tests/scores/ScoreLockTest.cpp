/*
 * Checks the lock that lets one process at a time use a score file, which lives in a file of its
 * own beside it, with ".lock" added to the name. The fixture tests work on paths in a fresh
 * folder: one lock is taken, then a second take on the same path shows what a rival would get. The
 * last test needs no folder and feeds text straight to the parser that reads a holder's name and
 * process back out of such a file.
 */
#include "scores/ScoreLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/scores/ScoreFolder.h"

namespace vo::scores::test {
namespace {

using State = ScoreLock::State;

class ScoreLockTest : public ScoreFolder {};

TEST_F(ScoreLockTest, OneHolderAtATimeNamedByProgramAndProcess) {
    ScoreLock first = ScoreLock::take(path_, "velmora");
    ASSERT_EQ(first.state(), State::Held) << first.problem();
    EXPECT_EQ(readBytes(path_ + ".lock"), "velmora " + std::to_string(::getpid()) + "\n");

    // A second open of the lock file is another holder to flock, even in this process.
    const std::string before = readBytes(path_ + ".lock");
    ScoreLock second = ScoreLock::take(path_, "velmora-sim");
    EXPECT_EQ(second.state(), State::HeldByOther);
    EXPECT_EQ(second.holder().program, "velmora");
    EXPECT_EQ(second.holder().pid, ::getpid());
    EXPECT_EQ(describeHolder(second.holder()), "velmora (process " + std::to_string(::getpid()) + ")");
    // The refused taker has to leave the text alone, because it is the holder's name and process
    // that the next one refused will report.
    EXPECT_EQ(readBytes(path_ + ".lock"), before) << "a refused lock wrote to the lock file";
    EXPECT_FALSE(std::filesystem::exists(path_)) << "a lock touched the score file";

    // Let go: the lock file goes, and the next game takes the score file.
    first.release();
    EXPECT_FALSE(std::filesystem::exists(path_ + ".lock"));
    ScoreLock third = ScoreLock::take(path_, "velmora-sim");
    EXPECT_EQ(third.state(), State::Held);
}

TEST_F(ScoreLockTest, MovedLockStaysHeldUntilItsLastOwnerGoes) {
    std::optional<ScoreLock> lock;
    {
        ScoreLock taken = ScoreLock::take(path_, "velmora");
        // The moved-from lock is destroyed at the closing brace. If its destructor still let go,
        // the next take would succeed.
        lock.emplace(std::move(taken));
    }
    // This refused lock is a temporary that dies within the statement, and its end must not free
    // the lock that the optional holds.
    EXPECT_EQ(ScoreLock::take(path_, "velmora").state(), State::HeldByOther);
    lock.reset();
    EXPECT_EQ(ScoreLock::take(path_, "velmora").state(), State::Held);
}

// A game killed outright never lets go by itself: the kernel does, and its
// lock file, left behind, blocks nobody.
TEST_F(ScoreLockTest, GameKilledOutrightLeavesNoBlockingLock) {
    // The child sends one byte through the pipe once it has tried the lock. Without that wait the
    // parent could take the lock first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Taken after the fork, so that the child opens the lock file itself. An flock taken
        // before it would be shared with the parent.
        ScoreLock held = ScoreLock::take(path_, "velmora");
        const char answer = held.held() ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(answer, 'y');

    ScoreLock refused = ScoreLock::take(path_, "velmora-sim");
    EXPECT_EQ(refused.state(), State::HeldByOther);
    EXPECT_EQ(refused.holder().pid, child);

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL runs no destructor, so the file stays, and waitpid has made sure that the child is
    // gone before the next take.
    ASSERT_TRUE(std::filesystem::exists(path_ + ".lock")) << "the killed game's lock file is the case here";
    ScoreLock after = ScoreLock::take(path_, "velmora");
    EXPECT_EQ(after.state(), State::Held) << after.problem();
}

TEST_F(ScoreLockTest, FolderWithoutRoomForALockFileIsUnavailableNotHeld) {
    // The folder "missing" is never made, so no lock file can be created in it.
    ScoreLock lock = ScoreLock::take((dir_ / "missing" / kScoreFileName).string(), "velmora");
    EXPECT_EQ(lock.state(), State::Unavailable);
    EXPECT_FALSE(lock.problem().empty());
    lock.release();  // nothing to let go
}

TEST(LockHolderTest, ReadsOnlyAWellFormedHolderLine) {
    struct Case {
        std::string text;
        std::string program;
        long pid;
    };
    const Case cases[] = {
        {"velmora 1234\n", "velmora", 1234},
        {"velmora-sim 7", "velmora-sim", 7},
        {"", "", 0},
        {"velmora\n", "", 0},
        {" 1234\n", "", 0},
        {"velmora 12x4\n", "", 0},
        {"velmora \n", "", 0},
        {"velmora 1234567890123\n", "", 0},
        {std::string(33, 'v') + " 1\n", "", 0},
        {std::string("vel\x01mora 1\n"), "", 0},
        {std::string("velm\xe9ra 1\n"), "", 0},
    };
    // A refused line gives an empty program and process 0 together, never half a holder. For
    // example "velmora 12x4" does not yield 12.
    for (const Case& c : cases) {
        const LockHolder h = parseLockHolder(c.text);
        EXPECT_EQ(h.program, c.program) << c.text;
        EXPECT_EQ(h.pid, c.pid) << c.text;
    }
    EXPECT_EQ(describeHolder(parseLockHolder("garbage")), "another game");
}

}  // namespace
}  // namespace vo::scores::test
