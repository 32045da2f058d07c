#pragma once

// velmora's command line, as the application sees it (Qt's own options, such
// as -platform, already taken out), read into what the start is to do. Reads
// no file and shows nothing; needs no application object.
#include <QString>
#include <QStringList>

namespace vo::app {

struct WindowCommandLine {
    enum class Action {
        Play,        // the game's window
        Screenshot,  // start up, write the window as drawn to `file`, exit
        Replay,      // show the recording `file`
        Help,        // print helpText() and exit 0
        Version,     // print the version and licence and exit 0
        Unusable,    // print `error` and exit 2
    };
    Action action = Action::Play;
    QString file;
    QString error;
    // For this run only, beside the settings file: the window's zoom (1..3),
    // full screen, and sound off.
    int zoom = 0;  // 0: as the settings say
    bool fullScreen = false;
    bool mute = false;
    // Another level set: its level file in place of the game's VO.lev ("" for
    // the game's own levels), beside any action.
    QString levelFile;
    // Trying level 1..100 of that set in Free Level mode with a throwaway
    // score table (0: play as usual). Never with --replay.
    int tryLevel = 0;
};

[[nodiscard]] WindowCommandLine readWindowCommandLine(const QStringList& arguments);

// The options and what they do, as --help prints them. The usage line names
// the running application's program (or "<executable_name>" without one).
[[nodiscard]] QString windowHelpText();

// "Run with --help for the options.", said after a command line that cannot be used.
[[nodiscard]] QString runWithHelpText();

// Whether the raw command line asks for --help or --version alone: such a
// start needs no screen, so it is answered before the window system is opened.
[[nodiscard]] bool asksForTextOnly(int argc, const char* const* argv);

}  // namespace vo::app
