#pragma once

#include <span>

namespace vo::app {

// A text of Qt's own, by the context Qt translates it in.
struct QtText {
    const char* context;
    const char* text;
};

// The texts of Qt's own that the player reads in the game: the buttons of the
// message boxes and of the name question, and the frame of velmora --help and
// of its answers to a command line it cannot use. The game's translations
// carry them, so that these read in the game's words with or without Qt's own
// translations on the system.
[[nodiscard]] std::span<const QtText> qtTextsOfTheGame();

}  // namespace vo::app
