/*
 * Turns the numeric bonus codes and speed classes of a level into translated text for display.
 * Both functions look the number up in a fixed table and fall back to its digits when the table
 * has no entry, so an unexpected value still shows.
 */
#include "editor/ValueNames.h"

#include <array>

#include "levels/Bonus.h"

namespace vo::editor {

QString ValueNames::bonus(int code) {
    // By bonus code, as the game's bonus map holds them.
    static constexpr std::array kNames{
        QT_TR_NOOP("none"),
        QT_TR_NOOP("Paddle grows"),
        QT_TR_NOOP("Paddle shrinks"),
        QT_TR_NOOP("Extra life"),
        QT_TR_NOOP("Extra normal ball"),
        QT_TR_NOOP("Extra piercing ball"),
        QT_TR_NOOP("Extra crusher ball"),
        QT_TR_NOOP("Extra sideways ball"),
        QT_TR_NOOP("Extra wandering ball"),
        QT_TR_NOOP("Extra piercing sideways ball"),
        QT_TR_NOOP("Faster balls"),
        QT_TR_NOOP("Slower balls"),
        QT_TR_NOOP("Safety floor"),
        QT_TR_NOOP("Normal balls become piercing"),
        QT_TR_NOOP("Normal balls become crushers"),
        QT_TR_NOOP("Normal balls become sideways"),
        QT_TR_NOOP("Normal balls become wandering"),
        QT_TR_NOOP("Wandering balls become normal"),
    };
    // The extra entry is "none" at code 0. Only the count is checked, so a new name must also go
    // at its own code's position.
    static_assert(kNames.size() == levels::kBonusKinds + 1);
    if (code < 0 || code >= static_cast<int>(kNames.size())) return QString::number(code);
    // QT_TR_NOOP only marks the texts for extraction; the translation happens here, at each call.
    return tr(kNames[static_cast<std::size_t>(code)]);
}

QString ValueNames::speed(int speedClass) {
    // Ball speed classes 3, 4 and 5.
    static constexpr std::array kNames{QT_TR_NOOP("slow"), QT_TR_NOOP("middle"), QT_TR_NOOP("fast")};
    // Class 3 gives index 0 and class 5 index 2; class 2 gives -1 and comes back as "2".
    const int index = speedClass - 3;
    if (index < 0 || index >= static_cast<int>(kNames.size())) return QString::number(speedClass);
    return tr(kNames[static_cast<std::size_t>(index)]);
}

}  // namespace vo::editor
