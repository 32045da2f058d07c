/*
 * Checks how one level's record is read from a level file of fixed-size records, and what is
 * reported when it can't be. The fixture gives each test a path in a temporary folder; a test puts
 * a file, a directory or nothing there and then calls readLevelRecord. Files are filled with a
 * computed byte pattern, so expected values come from the same bytes at a known offset. Failures
 * are expected as InOutError, and a failed read must leave the caller's level as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "common/Geometry.h"
#include "levels/LevelData.h"
#include "levels/LevelFile.h"
#include "tests/common/TempFolder.h"
#include "tests/common/WithoutRootRights.h"

namespace vo::levels {
namespace {

namespace fs = std::filesystem;

// A level file whose every byte tells where it stands: byte i of the file holds
// (i * 7 + i / 4132) mod 256, so a record read from the wrong place shows.
std::vector<std::uint8_t> patternedFile(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // The cast keeps the low 8 bits. One record further on, the same position holds 7 * 4132 + 1
    // more, which is 253 mod 256, or 3 less; so no two of 100 records agree at the same position.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 4132);
    return bytes;
}

class LevelFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        path_ = (dir_ / kLevelFileName).string();
    }
    void writeFile(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path_, std::ios::binary);
        // The stream closes when the function returns, so the bytes are in the file before a test
        // reads it.
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    vo::test::TempFolder folder_{"levels"};
    fs::path dir_;
    std::string path_;
};

TEST_F(LevelFileTest, RecordLayoutAndOffsets) {
    const auto file = patternedFile(413200);
    writeFile(file);
    for (int level : {1, 2, 50, 100}) {
        LevelData d;
        readLevelRecord(path_, level, d);
        // Levels count from 1 and records from 0. A record is 100 header bytes, then brick, bonus
        // and hit maps of 1344 bytes each, at 100, 1444 and 2788; the maps are indexed from 1.
        const std::size_t base = static_cast<std::size_t>(level - 1) * 4132;
        EXPECT_EQ(d.levelHeader[0], file[base]) << level;
        EXPECT_EQ(d.levelHeader[99], file[base + 99]);
        EXPECT_EQ(d.brickMap[1], file[base + 100]);
        EXPECT_EQ(d.brickMap[kCellCount], file[base + 1443]);
        EXPECT_EQ(d.bonusMap[1], file[base + 1444]);
        EXPECT_EQ(d.bonusMap[kCellCount], file[base + 2787]);
        EXPECT_EQ(d.hitMap[1], file[base + 2788]);
        EXPECT_EQ(d.hitMap[kCellCount], file[base + 4131]);
    }
    EXPECT_EQ(recordOffset(100), 409068);
}

TEST_F(LevelFileTest, RecordRoundTripsThroughBytes) {
    const auto file = patternedFile(4132);
    // A span of fixed extent needs exactly that many elements, so kRecordSize has to be 4132 here.
    const LevelData d = LevelData::fromRecord(std::span<const std::uint8_t, kRecordSize>(file.data(), 4132));
    std::vector<std::uint8_t> back(4132);
    d.toRecord(std::span<std::uint8_t, kRecordSize>(back.data(), 4132));
    EXPECT_EQ(back, file);
}

TEST_F(LevelFileTest, ReadingTwiceGivesTheSameLevel) {
    writeFile(patternedFile(413200));
    LevelData a, b;
    readLevelRecord(path_, 7, a);
    readLevelRecord(path_, 7, b);
    EXPECT_EQ(a, b);
}

TEST_F(LevelFileTest, ShortFileFailsAtTheLevelItCannotHoldAndKeepsThePreviousLevel) {
    // Level 99 ends at byte 409068 and is whole. Level 100 finds only 2932 of its 4132 bytes,
    // enough for the header and two maps but not for the hits.
    writeFile(patternedFile(412000));
    LevelData d;
    readLevelRecord(path_, 99, d);
    const LevelData before = d;
    try {
        readLevelRecord(path_, 100, d);
        FAIL() << "level 100 read from a file of 412000 bytes";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), 100);
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    EXPECT_EQ(d, before);  // no mix of two levels
}

TEST_F(LevelFileTest, MissingFile) {
    LevelData d;
    try {
        readLevelRecord(path_, 1, d);
        FAIL();
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST_F(LevelFileTest, ReadOnlyFileIsRead) {
    writeFile(patternedFile(413200));
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    LevelData d;
    EXPECT_NO_THROW(readLevelRecord(path_, 3, d));
}

TEST_F(LevelFileTest, UnreadableFileIsAccessDenied) {
    writeFile(patternedFile(413200));
    fs::permissions(path_, fs::perms::none);
    // Root may read a file whatever its permission bits say, so the read has to run without those
    // rights.
    vo::test::withoutRootRights(dir_, [&] {
        LevelData d;
        try {
            readLevelRecord(path_, 1, d);
            ADD_FAILURE() << "an unreadable level file was read";
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), "File access denied");
        }
    });
}

TEST_F(LevelFileTest, DirectoryInPlaceOfTheFile) {
    fs::create_directory(path_);
    LevelData d;
    // On some systems a directory opens and only the read fails, so just the error's type is
    // checked.
    EXPECT_THROW(readLevelRecord(path_, 1, d), InOutError);
}

}  // namespace
}  // namespace vo::levels
