/*
 * Checks how failures turn into the texts shown to the player. A system errno is first mapped to a
 * game code, the code gives the message, and the box text adds a full stop where one is due.
 * Beside that message runs a separate detail line, built from the exception's file and errno or
 * from what the catcher knows. Some cases use a real folder with restricted permissions, because
 * the detail for a file being made depends on the state of the disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "common/Errors.h"
#include "tests/common/TempFolder.h"
#include "tests/common/WithoutRootRights.h"

namespace vo {
namespace {

TEST(IoErrorText, GameCodesHaveTheirTexts) {
    // The last two cases have no text of their own and fall back to the bare number.
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {42, "I/O error 42"},
        {1005, "I/O error 1005"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(ioErrorText(code), text) << code;
        EXPECT_EQ(InOutError(code).what(), std::string(text));
        EXPECT_EQ(InOutError(code).code(), code);
    }
}

TEST(IoErrorText, ErrnoValuesMapToGameCodes) {
    // Several system errors share one game code, so the code alone cannot tell a read-only disk
    // from a missing permission.
    const std::pair<int, int> cases[] = {
        {ENOENT, 2}, {ENOTDIR, 2}, {EACCES, 5},   {EPERM, 5},    {EROFS, 5},        {EISDIR, 5},
        {EMFILE, 4}, {ENFILE, 4},  {ENOSPC, 101}, {EDQUOT, 101}, {ENAMETOOLONG, 3},
    };
    for (const auto& [err, code] : cases) EXPECT_EQ(ioCodeFromErrno(err), code) << err;
    // An errno that means nothing to the game never borrows a game code's text.
    EXPECT_EQ(ioErrorText(ioCodeFromErrno(EIO)), "I/O error " + std::to_string(1000 + EIO));
}

TEST(ConvertErrorText, QuotesTheField) {
    EXPECT_STREQ(ConvertError("12a").what(), "'12a' is not a valid integer value");
    // An empty field still gets its quotes, so the message shows that nothing was there.
    EXPECT_STREQ(ConvertError("").what(), "'' is not a valid integer value");
}

// The last character decides: a full stop is added when its code is above that of '.'. Letters,
// digits and '?' get one, while '.', '!' and a closing quote do not, and an empty text stays
// empty.
TEST(ErrorBoxText, FullStopOnlyAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(errorBoxText("File not found"), "File not found.");
    EXPECT_EQ(errorBoxText("'' is not a valid integer value"), "'' is not a valid integer value.");
    EXPECT_EQ(errorBoxText("Done."), "Done.");
    EXPECT_EQ(errorBoxText("Why?"), "Why?.");  // '?' sorts after '.'
    EXPECT_EQ(errorBoxText("Wow!"), "Wow!");   // '!' sorts before '.'
    EXPECT_EQ(errorBoxText("value '"), "value '");
    EXPECT_EQ(errorBoxText("Error 5"), "Error 5.");
    EXPECT_EQ(errorBoxText(""), "");
}

// The detail line beside an error box: the error's own file, else the one the
// catcher knows, and the system's reason only when the system gave one.
TEST(ErrorDetail, NamesTheFileAndTheSystemsReason) {
    struct Case {
        const char* name;
        // Held as a function so that the throw happens inside the loop's try block.
        std::function<void()> failure;
        const char* file;  // the catcher's
        const char* detail;
    };
    const Case cases[] = {
        {"system error with its file", [] { throwIoFromErrno(EROFS, "/data/score.vo2"); }, "",
         "/data/score.vo2: Read-only file system"},
        {"the error's own file wins", [] { throwIoFromErrno(ENOSPC, "/data/score.vo2"); }, "/elsewhere",
         "/data/score.vo2: No space left on device"},
        {"the catcher's file", [] { throwIoFromErrno(EACCES); }, "/data/score.vo2",
         "/data/score.vo2: Permission denied"},
        {"the game's own error: the file alone", [] { throw InOutError(kReadBeyondEnd).about("/data/VO.lev"); }, "",
         "/data/VO.lev"},
        {"no file known: the reason alone", [] { throwIoFromErrno(EIO); }, "", "Input/output error"},
        {"a damaged field: the catcher's file", [] { throw ConvertError("0000x100"); }, "/data/score.vo2",
         "/data/score.vo2"},
        {"nothing to add", [] { throw ConvertError("x"); }, "", ""},
    };
    for (const Case& c : cases) {
        try {
            c.failure();
            // ADD_FAILURE records the failure and lets the remaining cases run, where FAIL would
            // end the test.
            ADD_FAILURE() << c.name << ": nothing thrown";
        } catch (const std::exception& e) {
            // The exception arrives as std::exception, so errorDetail must find the file and the
            // errno from the base type.
            EXPECT_EQ(errorDetail(e, c.file), c.detail) << c.name;
        }
    }
}

// The data folder of an installed game that could not be made (its parent
// cannot be written): the score file and the recordings folder are "not
// found" when made, and the detail names the folder that stopped them, with
// why. A file that was only read is named as it is.
TEST(ErrorDetail, NamesTheFolderThatCouldNotBeMade) {
    namespace fs = std::filesystem;
    const vo::test::TempFolder folder("errdetail");
    const fs::path dir = folder.path();
    fs::create_directories(dir / "share");
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    // Takes the write right on share from everyone but leaves it readable and open to enter, so
    // the one thing that fails is making something inside it.
    fs::permissions(dir / "share", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Throws "not found" for the path without touching a file, then asks for the detail of a file
    // that was to be made. A "Permission denied" in the answer can therefore come only from
    // looking at the folders on disk.
    const auto detailOf = [](const std::string& path) {
        try {
            throwIoFromErrno(ENOENT, path);
        } catch (const std::exception& e) {
            return makingErrorDetail(e);
        }
        return std::string();
    };
    const std::string share = (dir / "share").string();
    // Root is not bound by permission bits, so with root rights share would count as writable and
    // the first two cases would fail.
    test::withoutRootRights(dir, [&] {
        // velmora does not exist, so the search goes up to share, which exists but cannot be
        // written. The path of a folder with a trailing slash, next, must give the same answer.
        EXPECT_EQ(detailOf(share + "/velmora/score.vo2"), share + ": Permission denied");
        EXPECT_EQ(detailOf(share + "/velmora/replays/"), share + ": Permission denied");
        EXPECT_EQ(detailOf(share + "/score.vo2"), share + "/score.vo2: No such file or directory")
            << "a file missing from a folder that is there";
        try {
            throwIoFromErrno(ENOENT, share + "/velmora/VO.lev");
        } catch (const std::exception& e) {
            // errorDetail keeps the path and reason that were thrown, even though velmora is
            // missing here as well.
            EXPECT_EQ(errorDetail(e), share + "/velmora/VO.lev: No such file or directory") << "read, not made";
        }
    });
    // With share writable again, a missing folder below it is no longer put down to share, and the
    // detail returns to the path itself.
    fs::permissions(dir / "share", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(detailOf(share + "/gone/score.vo2"), share + "/gone/score.vo2: No such file or directory")
        << "nothing stops writing above it";
}

TEST(ErrorDetail, LeavesTheGamesTextAndCodeAsTheyWere) {
    try {
        // The extra detail must not leak into the message: EROFS still reads as code 5 with its
        // usual text, while the path and the original errno travel beside it.
        throwIoFromErrno(EROFS, "/data/score.vo2");
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
        EXPECT_EQ(e.code(), kFileAccessDenied);
        EXPECT_EQ(e.path(), "/data/score.vo2");
        EXPECT_EQ(e.systemError(), EROFS);
    }
}

}  // namespace
}  // namespace vo
