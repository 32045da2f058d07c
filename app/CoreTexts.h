#pragma once

#include <QString>

namespace vo::app {

// The game's own texts that the window shows for it (its messages, its error
// boxes, the score lock's holder) in the player's language. The game writes
// them in English and stays so; the window knows them by their English words,
// some with a varying part ("I/O error %1"), and shows their translation.
// A text it does not know, or one without a translation, is shown as the
// game wrote it. A full stop the error box added to a known text is kept.
[[nodiscard]] QString translatedCoreText(const QString& english);

}  // namespace vo::app
