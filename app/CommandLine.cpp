#include "app/CommandLine.h"

#include <QCommandLineParser>

namespace vo::app {
namespace {

const QCommandLineOption& screenshotOption() {
    static const QCommandLineOption option("screenshot", "Start up, write the window as drawn to FILE (PNG) and exit.",
                                           "FILE");
    return option;
}

const QCommandLineOption& replayOption() {
    static const QCommandLineOption option(
        "replay", "Show the recording FILE of a game (from the replays folder beside the score file).", "FILE");
    return option;
}

const QCommandLineOption& zoomOption() {
    static const QCommandLineOption option("zoom", "Show every pixel N x N times (1, 2 or 3) in this run.", "N");
    return option;
}

const QCommandLineOption& fullScreenOption() {
    static const QCommandLineOption option("fullscreen", "Play full screen in this run.");
    return option;
}

const QCommandLineOption& muteOption() {
    static const QCommandLineOption option("mute", "Start with the sound off (M turns it on).");
    return option;
}

// --version names the licence too, so it is answered by the game rather than by Qt.
const QCommandLineOption& versionOption() {
    static const QCommandLineOption option({"v", "version"}, "Displays version and licence information.");
    return option;
}

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription("Velmora Ostrany, a brick-breaking game with 100 levels.");
    parser.addHelpOption();
    parser.addOption(versionOption());
    parser.addOption(screenshotOption());
    parser.addOption(replayOption());
    parser.addOption(zoomOption());
    parser.addOption(fullScreenOption());
    parser.addOption(muteOption());
}

}  // namespace

WindowCommandLine readWindowCommandLine(const QStringList& arguments) {
    using Action = WindowCommandLine::Action;
    QCommandLineParser parser;
    describe(parser);
    WindowCommandLine c;
    if (!parser.parse(arguments)) {
        c.action = Action::Unusable;
        c.error = parser.errorText();
        return c;
    }
    if (parser.isSet("help") || parser.isSet("help-all")) {
        c.action = Action::Help;
        return c;
    }
    if (parser.isSet(versionOption())) {
        c.action = Action::Version;
        return c;
    }
    if (!parser.positionalArguments().isEmpty()) {
        c.action = Action::Unusable;
        c.error = QString("Unexpected argument '%1'; a recording is shown with --replay FILE.")
                      .arg(parser.positionalArguments().constFirst());
        return c;
    }
    if (parser.isSet(zoomOption())) {
        const QString zoom = parser.values(zoomOption()).constLast();
        if (zoom != "1" && zoom != "2" && zoom != "3") {
            c.action = Action::Unusable;
            c.error = QString("--zoom takes 1, 2 or 3, not '%1'.").arg(zoom);
            return c;
        }
        c.zoom = zoom.toInt();
    }
    c.fullScreen = parser.isSet(fullScreenOption());
    c.mute = parser.isSet(muteOption());
    const bool screenshot = parser.isSet(screenshotOption());
    const bool replay = parser.isSet(replayOption());
    if (screenshot && replay) {
        c.action = Action::Unusable;
        c.error = "--screenshot and --replay cannot be given together.";
        return c;
    }
    // Given twice, the last one counts, as Qt reads options.
    if (screenshot) {
        c.action = Action::Screenshot;
        c.file = parser.values(screenshotOption()).constLast();
    } else if (replay) {
        c.action = Action::Replay;
        c.file = parser.values(replayOption()).constLast();
    }
    if (c.action != Action::Play && c.file.isEmpty()) {
        c.action = Action::Unusable;
        c.error = QString("--%1 needs a file name.").arg(screenshot ? "screenshot" : "replay");
    }
    return c;
}

QString windowHelpText() {
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

bool asksForTextOnly(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const auto action = readWindowCommandLine(arguments).action;
    return action == WindowCommandLine::Action::Help || action == WindowCommandLine::Action::Version;
}

}  // namespace vo::app
