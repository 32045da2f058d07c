#include "app/QtTexts.h"

#include <QtGlobal>
#include <array>

namespace vo::app {
namespace {

constexpr std::array<QtText, 17> kQtTexts{{
    // The standard buttons, as Qt's own look and GNOME's look name them.
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")},
    //: The '&' marks the key that presses the button with Alt.
    {"QGnomeTheme", QT_TRANSLATE_NOOP("QGnomeTheme", "&OK")},
    //: The '&' marks the key that presses the button with Alt.
    {"QGnomeTheme", QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel")},
    // The question before a game in progress is abandoned.
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Yes")},
    {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "No")},
    //: The '&' marks the key that presses the button with Alt.
    {"QGnomeTheme", QT_TRANSLATE_NOOP("QGnomeTheme", "&Yes")},
    //: The '&' marks the key that presses the button with Alt.
    {"QGnomeTheme", QT_TRANSLATE_NOOP("QGnomeTheme", "&No")},
    // velmora --help and the command line's problems.
    //: %1 is the program and, after it, "[options]".
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1")},
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "[options]")},
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Options:")},
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options.")},
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options.")},
    //: %1 is the option as given.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'.")},
    //: %1 is the options as given, separated by commas.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1.")},
    //: %1 is the option as given.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'.")},
    //: %1 is the option as given.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'.")},
}};

}  // namespace

std::span<const QtText> qtTextsOfTheGame() { return kQtTexts; }

}  // namespace vo::app
