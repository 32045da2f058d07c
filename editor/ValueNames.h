#pragma once

#include <QCoreApplication>
#include <QString>

namespace vo::editor {

// The level's values by their names in the player's language: the bonus a
// brick releases and the ball speed. The level sources keep their own names
// (extra-life, slow), which stay as they are.
class ValueNames {
    Q_DECLARE_TR_FUNCTIONS(ValueNames)
public:
    // Bonus code 0 (none) .. 17; the code itself for any other.
    [[nodiscard]] static QString bonus(int code);
    // Speed class 3 (slow) .. 5 (fast); the class itself for any other.
    [[nodiscard]] static QString speed(int speedClass);
};

}  // namespace vo::editor
