#pragma once

// Root reads every file and writes into every folder, so what the game does
// when a player lacks those rights cannot be seen by a test run as root (as
// CI and package builders run). withoutRootRights runs such a check in a child
// process that has given root's rights up: it runs as the user and group
// "nobody" (65534). Run as anyone else, the check runs as it is, in-process.
//
// The child's failures are printed as it makes them; its exit status carries
// the verdict back: 0 held, 1 failed, 2 could not give the rights up, 3 could
// not reach the test's folder without them. The last two skip the test: the
// machine cannot show the case, which says nothing of the game.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace vo::test {

inline constexpr uid_t kNobody = 65534;

// `folder` is where the check works: the child must be able to pass through it.
template <typename Check>
void withoutRootRights(const std::filesystem::path& folder, Check&& check) {
    if (::geteuid() != 0) {
        std::forward<Check>(check)();
        return;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1) << "fork: " << std::strerror(errno);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(2);
        if (::access(folder.c_str(), X_OK) != 0) std::_Exit(3);
        std::forward<Check>(check)();
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child) << "waitpid: " << std::strerror(errno);
    ASSERT_TRUE(WIFEXITED(status)) << "the check without root's rights ended by signal " << WTERMSIG(status);
    switch (WEXITSTATUS(status)) {
        case 0:
            return;
        case 2:
            GTEST_SKIP() << "root's rights cannot be given up here (setuid to " << kNobody << ")";
        case 3:
            GTEST_SKIP() << folder << " cannot be reached without root's rights";
        default:
            FAIL() << "the check failed without root's rights (see its failures above)";
    }
}

}  // namespace vo::test
