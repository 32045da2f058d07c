#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "common/Errors.h"
#include "scores/HighScores.h"
#include "tests/common/WithoutRootRights.h"
#include "tests/scores/ScoreFolder.h"

namespace vo::scores {
namespace {

using test::scoreRow;

// A score file worth keeping, and a table that differs from it.
class AtomicWriteTest : public test::ScoreFolder {
protected:
    void SetUp() override {
        ScoreFolder::SetUp();
        std::string text = scoreRow("Old Player", 17) + "\r\n";
        for (int k = 0; k < kRows; ++k) text += scoreRow("Old" + std::to_string(k), 900 - k) + "\r\n";
        old_ = text;
        writeBytes(old_);
        table_.load(path_);
        table_.answerName(std::string("New Player"));
        (void)table_.enterScore(5000, 30);
    }

    // Expects the write to fail with `code`, the old file whole and no
    // temporary file left in the folder.
    void expectFailedWrite(int code, const std::string& target) {
        const std::set<std::string> before = folderEntries();
        try {
            table_.write(target);
            ADD_FAILURE() << "the write went through";
        } catch (const InOutError& e) {
            EXPECT_EQ(e.code(), code) << e.what();
        }
        EXPECT_EQ(readBytes(), old_);
        EXPECT_EQ(folderEntries(), before);
    }

    std::string old_;
    HighScores table_;
};

TEST_F(AtomicWriteTest, SuccessfulRewriteReplacesTheFileWhole) {
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                            std::filesystem::perms::group_read);
    table_.write(path_);
    const std::string written = readBytes();
    EXPECT_EQ(written.substr(0, 52), "New Player      00000030\r\nNew Player      00005000\r\n");
    EXPECT_EQ(written.size(), old_.size());
    EXPECT_EQ(folderEntries(), (std::set<std::string>{kScoreFileName}));
    // The rewritten file keeps the permissions of the one it replaced.
    EXPECT_EQ(std::filesystem::status(path_).permissions(), std::filesystem::perms::owner_read |
                                                                std::filesystem::perms::owner_write |
                                                                std::filesystem::perms::group_read);
}

// Files may not grow past a few bytes: writes beyond the limit fail with EFBIG,
// the same path through the code as a full disk. Works for root as well.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

TEST_F(AtomicWriteTest, DiskFullLeavesTheOldFile) {
    for (rlim_t limit : {rlim_t{0}, rlim_t{100}, rlim_t{285}}) {  // the table needs 286 bytes
        SCOPED_TRACE(limit);
        const std::set<std::string> before = folderEntries();
        int code = 0;
        {
            FileSizeLimit full(limit);
            try {
                table_.write(path_);
            } catch (const InOutError& e) {
                code = e.code();
            }
        }
        EXPECT_EQ(code, kDiskFull);
        EXPECT_EQ(ioErrorText(code), "Disk full");
        EXPECT_EQ(readBytes(), old_);
        EXPECT_EQ(folderEntries(), before);
    }
}

TEST_F(AtomicWriteTest, FailedRenameLeavesTheOldFile) {
    // A folder stands where the file would go: the rename over it fails.
    const std::string blocked = (dir_ / "blocked").string();
    std::filesystem::create_directory(blocked);
    writeBytes((std::filesystem::path(blocked) / "inside").string(), "keep");
    expectFailedWrite(kFileAccessDenied, blocked);
    EXPECT_EQ(readBytes((std::filesystem::path(blocked) / "inside").string()), "keep");
}

TEST_F(AtomicWriteTest, MissingFolder) {
    expectFailedWrite(kFileNotFound, (dir_ / "no-such-folder" / kScoreFileName).string());
    try {
        HighScores::createDefaultFile((dir_ / "no-such-folder" / kScoreFileName).string());
        ADD_FAILURE() << "created a file in a missing folder";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), kFileNotFound);
    }
}

TEST_F(AtomicWriteTest, ReadOnlyFolder) {
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    vo::test::withoutRootRights(dir_, [&] { expectFailedWrite(kFileAccessDenied, path_); });
}

}  // namespace
}  // namespace vo::scores
