#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "settings/Settings.h"

namespace vo::app {
namespace {

// The texts of the command line, in the player's language once the program
// has installed it (the options read the same in every language).
QString text(const char* english) { return QCoreApplication::translate("vo::app::CommandLine", english); }

QCommandLineOption screenshotOption() {
    //: Described in --help; FILE is the option's value as --help names it.
    return {
        "screenshot",
        text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "Start up, write the window as drawn to FILE (PNG) and exit.")),
        //: The value of --screenshot and --replay in --help, in capitals.
        text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "FILE"))};
}

QCommandLineOption replayOption() {
    //: Described in --help; FILE is the option's value as --help names it.
    return {
        "replay",
        text(QT_TRANSLATE_NOOP("vo::app::CommandLine",
                               "Show the recording FILE of a game (from the replays folder beside the score file).")),
        text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "FILE"))};
}

QCommandLineOption levelsOption() {
    //: Described in --help; FILE is the option's value as --help names it.
    return {"levels",
            text(QT_TRANSLATE_NOOP("vo::app::CommandLine",
                                   "Play the level set FILE (100 levels, as built by velmora-levels) in place of the "
                                   "game's own levels; it keeps a score file of its own.")),
            text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "FILE"))};
}

QCommandLineOption tryLevelOption() {
    //: Described in --help; N is the option's value as --help names it.
    return {"try-level",
            text(QT_TRANSLATE_NOOP("vo::app::CommandLine",
                                   "Start on level N (1 to 100) of the --levels set in Free Level mode, with a score "
                                   "table of its own that is thrown away at the end.")),
            text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "N"))};
}

QCommandLineOption zoomOption() {
    //: Described in --help; N is the option's value as --help names it.
    return {"zoom",
            text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "Show every pixel N x N times (1, 2 or 3) in this run.")),
            //: The value of --zoom in --help: a number.
            text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "N"))};
}

QCommandLineOption fullScreenOption() {
    return {"fullscreen", text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "Play full screen in this run."))};
}

QCommandLineOption muteOption() {
    //: M is the key that turns the sound on and off.
    return {"mute", text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "Start with the sound off (M turns it on)."))};
}

// --version names the licence too, so it is answered by the game rather than by Qt.
QCommandLineOption versionOption() {
    return {{"v", "version"},
            text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "Displays version and licence information."))};
}

void describe(QCommandLineParser& parser) {
    //: The first line of --help after the usage line.
    parser.setApplicationDescription(
        text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "Velmora Ostrany, a brick-breaking game with 100 levels.")));
    parser.addHelpOption();
    parser.addOption(versionOption());
    parser.addOption(screenshotOption());
    parser.addOption(replayOption());
    parser.addOption(levelsOption());
    parser.addOption(tryLevelOption());
    parser.addOption(zoomOption());
    parser.addOption(fullScreenOption());
    parser.addOption(muteOption());
}

// --levels FILE and --try-level N, once the action is known.
void readLevelSet(const QCommandLineParser& parser, WindowCommandLine& c) {
    using Action = WindowCommandLine::Action;
    if (parser.isSet("levels")) {
        c.levelFile = parser.values("levels").constLast();
        if (c.levelFile.isEmpty()) {
            c.action = Action::Unusable;
            //: %1 is the option's name: screenshot, replay or levels.
            c.error = text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "--%1 needs a file name.")).arg("levels");
            return;
        }
    }
    if (!parser.isSet("try-level")) return;
    const QString value = parser.values("try-level").constLast();
    bool number = false;
    const int level = value.toInt(&number);
    if (!number || level < 1 || level > 100 || value.trimmed() != value || value.startsWith('+')) {
        c.action = Action::Unusable;
        //: %1 is the value given.
        c.error = text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "--try-level takes a level from 1 to 100, not '%1'."))
                      .arg(value);
    } else if (c.levelFile.isEmpty()) {
        c.action = Action::Unusable;
        c.error =
            text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "--try-level needs the level set it tries: --levels FILE."));
    } else if (c.action == Action::Replay) {
        c.action = Action::Unusable;
        c.error = text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "--try-level and --replay cannot be given together."));
    } else {
        c.tryLevel = level;
    }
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
    if (parser.isSet("version")) {
        c.action = Action::Version;
        return c;
    }
    // `velmora FILE` is a short form of `velmora --levels FILE` (a level set
    // opened from the file manager); a recording still needs --replay.
    const QStringList words = parser.positionalArguments();
    const bool shortLevels = words.size() == 1 && !parser.isSet("levels") &&
                             !words.constFirst().endsWith(".vorec", Qt::CaseInsensitive) &&
                             !words.constFirst().isEmpty();
    if (!words.isEmpty() && !shortLevels) {
        c.action = Action::Unusable;
        //: %1 is the word given.
        c.error = text(QT_TRANSLATE_NOOP("vo::app::CommandLine",
                                         "Unexpected argument '%1'; a recording is shown with --replay FILE."))
                      .arg(parser.positionalArguments().constFirst());
        return c;
    }
    if (parser.isSet("zoom")) {
        const QString zoom = parser.values("zoom").constLast();
        const bool oneDigit = zoom.size() == 1 && zoom[0].isDigit();
        if (!oneDigit || zoom.toInt() < settings::kSmallestZoom || zoom.toInt() > settings::kLargestZoom) {
            c.action = Action::Unusable;
            //: %1 is the value given.
            c.error = text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "--zoom takes 1, 2 or 3, not '%1'.")).arg(zoom);
            return c;
        }
        c.zoom = zoom.toInt();
    }
    c.fullScreen = parser.isSet("fullscreen");
    c.mute = parser.isSet("mute");
    const bool screenshot = parser.isSet("screenshot");
    const bool replay = parser.isSet("replay");
    if (screenshot && replay) {
        c.action = Action::Unusable;
        c.error =
            text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "--screenshot and --replay cannot be given together."));
        return c;
    }
    // Given twice, the last one counts, as Qt reads options.
    if (screenshot) {
        c.action = Action::Screenshot;
        c.file = parser.values("screenshot").constLast();
    } else if (replay) {
        c.action = Action::Replay;
        c.file = parser.values("replay").constLast();
    }
    if (c.action != Action::Play && c.file.isEmpty()) {
        c.action = Action::Unusable;
        //: %1 is the option's name: screenshot, replay or levels.
        c.error = text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "--%1 needs a file name."))
                      .arg(screenshot ? "screenshot" : "replay");
        return c;
    }
    readLevelSet(parser, c);
    if (shortLevels && c.action != Action::Unusable) c.levelFile = words.constFirst();
    return c;
}

QString windowHelpText() {
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

QString runWithHelpText() {
    //: Said on standard error after a command line that cannot be used.
    return text(QT_TRANSLATE_NOOP("vo::app::CommandLine", "Run with --help for the options."));
}

bool asksForTextOnly(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const auto action = readWindowCommandLine(arguments).action;
    return action == WindowCommandLine::Action::Help || action == WindowCommandLine::Action::Version;
}

}  // namespace vo::app
