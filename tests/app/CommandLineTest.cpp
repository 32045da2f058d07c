// velmora's command line: what each start is to do, and a clear word for one
// that cannot be used.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/CommandLine.h"

namespace vo::app {
namespace {

using Action = WindowCommandLine::Action;

// One row of the table below. Its last member serves two ends: for a start that can be used it is
// compared whole with the file, for a refused one it is only looked for inside the error, so the
// wording around it may change without breaking the row.
struct Case {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique and hold only letters, digits and underscores.
    const char* name;
    QStringList arguments;  // after the program's name
    Action action;
    const char* fileOrError;  // the file, or a part of the error
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// without it a failing row is printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class WindowCommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(WindowCommandLineTest, ReadsWhatTheStartIsToDo) {
    const Case& c = GetParam();
    // The rows leave out the program's name, but the reader expects it in front, as in argv.
    const WindowCommandLine cmd = readWindowCommandLine(QStringList{"velmora"} + c.arguments);
    // When a start that should work is refused, the error printed here says why.
    EXPECT_EQ(cmd.action, c.action) << cmd.error.toStdString();
    const QString expected = QString::fromUtf8(c.fileOrError);
    if (c.action == Action::Unusable) {
        EXPECT_TRUE(cmd.error.contains(expected)) << cmd.error.toStdString();
    } else {
        EXPECT_EQ(cmd.file, expected);
    }
}

// Some rows hold rules that are easily lost. An option that needs a value takes the next word even
// if it looks like an option: "--replay -v" replays a file named -v, while "-h" standing on its
// own wins over a replay. A level to try lies within 1 to 100 and has neither sign nor blank, so
// 0, 101, "+5" and " 5" are refused, with the text quoted as typed. A screenshot goes together
// with a level to try, but a replay goes with neither of them.
INSTANTIATE_TEST_SUITE_P(
    Starts, WindowCommandLineTest,
    ::testing::Values(Case{"plain", {}, Action::Play, ""},
                      Case{"screenshot", {"--screenshot", "shot.png"}, Action::Screenshot, "shot.png"},
                      Case{"screenshot_with_equals", {"--screenshot=shot.png"}, Action::Screenshot, "shot.png"},
                      Case{"replay", {"--replay", "a b.vorec"}, Action::Replay, "a b.vorec"},
                      Case{"replay_given_twice_takes_the_last",
                           {"--replay", "1.vorec", "--replay", "2.vorec"},
                           Action::Replay,
                           "2.vorec"},
                      Case{"help", {"--help"}, Action::Help, ""},
                      Case{"help_short_beside_other_options", {"--replay", "x", "-h"}, Action::Help, ""},
                      Case{"version_short", {"-v"}, Action::Version, ""},
                      Case{"version_as_a_file_name_is_a_file", {"--replay", "-v"}, Action::Replay, "-v"},
                      Case{"unknown_option", {"--bogus"}, Action::Unusable, "bogus"},
                      Case{"missing_file", {"--replay"}, Action::Unusable, "replay"},
                      Case{"empty_file", {"--screenshot="}, Action::Unusable, "--screenshot needs a file name"},
                      Case{"screenshot_and_replay",
                           {"--screenshot", "a.png", "--replay", "b"},
                           Action::Unusable,
                           "cannot be given together"},
                      Case{"stray_argument", {"game.vorec"}, Action::Unusable, "Unexpected argument 'game.vorec'"},
                      Case{"zoom_out_of_reach", {"--zoom", "4"}, Action::Unusable, "--zoom takes 1, 2 or 3, not '4'"},
                      Case{"zoom_not_a_number", {"--zoom=big"}, Action::Unusable, "--zoom takes 1, 2 or 3"},
                      Case{"zoom_without_a_value", {"--zoom"}, Action::Unusable, "zoom"},
                      Case{"levels_alone_plays", {"--levels", "set.lev"}, Action::Play, ""},
                      Case{"levels_with_replay", {"--levels=set.lev", "--replay", "r"}, Action::Replay, "r"},
                      Case{"levels_without_a_file", {"--levels="}, Action::Unusable, "--levels needs a file name"},
                      Case{"levels_without_a_value", {"--levels"}, Action::Unusable, "levels"},
                      Case{"try_level_without_levels",
                           {"--try-level", "5"},
                           Action::Unusable,
                           "--try-level needs the level set it tries: --levels FILE"},
                      Case{"try_level_0", {"--levels", "s", "--try-level", "0"}, Action::Unusable, "not '0'"},
                      Case{"try_level_101", {"--levels", "s", "--try-level", "101"}, Action::Unusable, "not '101'"},
                      Case{"try_level_negative", {"--levels", "s", "--try-level=-3"}, Action::Unusable, "not '-3'"},
                      Case{"try_level_word", {"--levels", "s", "--try-level", "five"}, Action::Unusable, "not 'five'"},
                      Case{"try_level_plus", {"--levels", "s", "--try-level", "+5"}, Action::Unusable, "not '+5'"},
                      Case{"try_level_blank", {"--levels", "s", "--try-level", " 5"}, Action::Unusable, "not ' 5'"},
                      Case{"try_level_empty", {"--levels", "s", "--try-level="}, Action::Unusable, "not ''"},
                      Case{"try_level_and_replay",
                           {"--levels", "s", "--try-level", "3", "--replay", "r"},
                           Action::Unusable,
                           "--try-level and --replay cannot be given together"},
                      Case{"try_level_with_screenshot",
                           {"--levels", "s", "--try-level", "3", "--screenshot", "x.png"},
                           Action::Screenshot,
                           "x.png"}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// The settings for one run: zoom, full screen and sound, beside any action.
TEST(WindowCommandLine, SettingsForOneRun) {
    WindowCommandLine cmd = readWindowCommandLine({"velmora"});
    // 0 lies outside the 1 to 3 that --zoom accepts, so it can mark that no zoom was given.
    EXPECT_EQ(cmd.zoom, 0) << "as the settings file says";
    EXPECT_FALSE(cmd.fullScreen);
    EXPECT_FALSE(cmd.mute);
    // The zoom is given once as two words and once with an equals sign: the later one wins
    // whichever way it is written, so 2 replaces 3.
    cmd = readWindowCommandLine({"velmora", "--zoom", "3", "--fullscreen", "--mute", "--zoom=2"});
    EXPECT_EQ(cmd.action, Action::Play);
    EXPECT_EQ(cmd.zoom, 2) << "given twice, the last counts";
    EXPECT_TRUE(cmd.fullScreen);
    EXPECT_TRUE(cmd.mute);
    // The settings are filled in for a screenshot too, not just for play.
    cmd = readWindowCommandLine({"velmora", "--zoom", "2", "--screenshot", "x.png"});
    EXPECT_EQ(cmd.action, Action::Screenshot);
    EXPECT_EQ(cmd.zoom, 2);
}

// The level set and the level to try, read beside the action.
TEST(WindowCommandLine, LevelSetAndTheLevelToTry) {
    WindowCommandLine cmd = readWindowCommandLine({"velmora"});
    EXPECT_TRUE(cmd.levelFile.isEmpty()) << "the game's own levels";
    // As with the zoom, 0 is outside the accepted range and so is free to mean that no level is to
    // be tried.
    EXPECT_EQ(cmd.tryLevel, 0);
    cmd = readWindowCommandLine({"velmora", "--levels", "old.lev", "--levels", "/sets/my caves.lev"});
    EXPECT_EQ(cmd.action, Action::Play);
    EXPECT_EQ(cmd.levelFile, "/sets/my caves.lev") << "given twice, the last counts";
    EXPECT_EQ(cmd.tryLevel, 0);
    // 1 and 100 are the two ends of the range. Here --try-level stands before the --levels it
    // depends on, so whether a set was given can be judged only after the whole line has been
    // read.
    for (const int level : {1, 42, 100}) {
        cmd = readWindowCommandLine({"velmora", "--try-level", QString::number(level), "--levels", "a.lev"});
        EXPECT_EQ(cmd.action, Action::Play) << cmd.error.toStdString();
        EXPECT_EQ(cmd.tryLevel, level);
        EXPECT_EQ(cmd.levelFile, "a.lev");
    }
    // Leading zeros are accepted, unlike the plus sign and the blank in the table above: 007 gives
    // 7.
    cmd = readWindowCommandLine({"velmora", "--levels", "a.lev", "--try-level", "007", "--zoom", "2", "--mute"});
    EXPECT_EQ(cmd.tryLevel, 7);
    EXPECT_EQ(cmd.zoom, 2);
    EXPECT_TRUE(cmd.mute);
    // A refused level leaves nothing to try.
    cmd = readWindowCommandLine({"velmora", "--levels", "a.lev", "--try-level", "0"});
    EXPECT_EQ(cmd.tryLevel, 0);
    // The value's placeholder is part of the text looked for, so renaming it in the help fails
    // here as well.
    EXPECT_TRUE(windowHelpText().contains("--levels <FILE>"));
    EXPECT_TRUE(windowHelpText().contains("--try-level <N>"));
}

// `velmora FILE`, as the desktop opens a level set, is `velmora --levels FILE`;
// a recording or a second word is still refused.
TEST(WindowCommandLine, ALevelSetAloneIsTheShortFormOfLevels) {
    // The rows mark where a lone word counts as a level set. No .lev ending is needed, as
    // "castles" shows, but a .vorec name is refused. There may be only one set, whether it comes
    // from --levels or from a lone word, so two of them are refused. With --replay the first word
    // is the recording and the lone word after it is the set.
    struct Short {
        QStringList arguments;
        Action action;
        const char* levelFile;
    } const cases[] = {
        {{"/home/kim/castles.lev"}, Action::Play, "/home/kim/castles.lev"},
        {{"castles"}, Action::Play, "castles"},
        {{"--zoom", "2", "my set.lev"}, Action::Play, "my set.lev"},
        {{"--screenshot", "a.png", "b.lev"}, Action::Screenshot, "b.lev"},
        {{"--levels", "a.lev", "b.lev"}, Action::Unusable, ""},
        {{"a.lev", "b.lev"}, Action::Unusable, ""},
        {{"game.vorec"}, Action::Unusable, ""},
        {{"--replay", "game.vorec", "b.lev"}, Action::Replay, "b.lev"},
        {{"b.lev", "--try-level", "0"}, Action::Unusable, ""},
    };
    for (const Short& c : cases) {
        const WindowCommandLine cmd = readWindowCommandLine(QStringList{"velmora"} + c.arguments);
        // The rows have no names, so the joined arguments tell which one failed.
        EXPECT_EQ(cmd.action, c.action) << c.arguments.join(' ').toStdString() << ": " << cmd.error.toStdString();
        // A refused start is checked for its action alone; the last value of such a row is not
        // compared.
        if (c.action != Action::Unusable) {
            EXPECT_EQ(cmd.levelFile, c.levelFile) << c.arguments.join(' ').toStdString();
        }
    }
}

// This check works on the plain argument array that main receives, not on a QStringList, so it can
// be made before a QApplication exists. It must agree with the full reader on what is an option
// and what is an option's value.
TEST(WindowCommandLine, TextOnlyStartsAreToldApartBeforeTheWindowSystemOpens) {
    const char* help[] = {"velmora", "--help"};
    const char* version[] = {"velmora", "--version"};
    const char* play[] = {"velmora"};
    // The -v is the file to replay, as in the table above. A search for -v anywhere on the line
    // would take this start for a version request and never open the window.
    const char* replayNamedV[] = {"velmora", "--replay", "-v"};
    const char* qtOption[] = {"velmora", "-platform", "offscreen", "--help"};
    // The number is the length of the array with the program's name counted, so it has to change
    // along with the array.
    EXPECT_TRUE(asksForTextOnly(2, help));
    EXPECT_TRUE(asksForTextOnly(2, version));
    EXPECT_FALSE(asksForTextOnly(1, play));
    EXPECT_FALSE(asksForTextOnly(3, replayNamedV));
    // Qt's own options are read by the application first: such a start opens it.
    EXPECT_FALSE(asksForTextOnly(4, qtOption));
    EXPECT_TRUE(windowHelpText().contains("--replay <FILE>"));
}

}  // namespace
}  // namespace vo::app
