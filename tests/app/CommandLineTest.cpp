// velmora's command line: what each start is to do, and a clear word for one
// that cannot be used.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/CommandLine.h"

namespace vo::app {
namespace {

using Action = WindowCommandLine::Action;

struct Case {
    const char* name;
    QStringList arguments;  // after the program's name
    Action action;
    const char* fileOrError;  // the file, or a part of the error
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class WindowCommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(WindowCommandLineTest, ReadsWhatTheStartIsToDo) {
    const Case& c = GetParam();
    const WindowCommandLine cmd = readWindowCommandLine(QStringList{"velmora"} + c.arguments);
    EXPECT_EQ(cmd.action, c.action) << cmd.error.toStdString();
    const QString expected = QString::fromUtf8(c.fileOrError);
    if (c.action == Action::Unusable) {
        EXPECT_TRUE(cmd.error.contains(expected)) << cmd.error.toStdString();
    } else {
        EXPECT_EQ(cmd.file, expected);
    }
}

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
                      Case{"stray_argument", {"game.vorec"}, Action::Unusable, "Unexpected argument 'game.vorec'"}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST(WindowCommandLine, TextOnlyStartsAreToldApartBeforeTheWindowSystemOpens) {
    const char* help[] = {"velmora", "--help"};
    const char* version[] = {"velmora", "--version"};
    const char* play[] = {"velmora"};
    const char* replayNamedV[] = {"velmora", "--replay", "-v"};
    const char* qtOption[] = {"velmora", "-platform", "offscreen", "--help"};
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
