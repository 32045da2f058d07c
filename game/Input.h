#pragma once

#include <optional>
#include <string>
#include <variant>

namespace vo::game {

enum class MouseButton { Left, Middle, Right };

// The pointer's x is taken within this reach of the playfield's left edge on
// either side: no screen reaches further, and a recording holds it as it stands.
inline constexpr int kPointerReach = 10000;

// The pointer moved over the playfield to x (playfield pixels).
struct PointerMoved {
    int x = 0;
    bool operator==(const PointerMoved&) const = default;
};

// A mouse button pressed on the playfield.
struct PlayfieldPressed {
    MouseButton button = MouseButton::Left;
    bool operator==(const PlayfieldPressed&) const = default;
};

// One of the three mode buttons of the side panel.
enum class Mode { Championship, FreeLevel, Demo };
struct ModeClicked {
    Mode mode = Mode::Championship;
    bool operator==(const ModeClicked&) const = default;
};

// An arrow of the level spinner.
enum class Arrow { Up, Down };
struct SpinnerClicked {
    Arrow arrow = Arrow::Up;
    bool operator==(const SpinnerClicked&) const = default;
};

// The name question closed: OK with the field's text, or Cancel (nullopt).
// `offered` is the name the field was prefilled with; Cancel keeps it, so a
// Cancel plays exactly as OK on the field as offered. It is the answer to a
// question the game asks, not an input: the game's input observer sees it
// apart (see Game::setNameObserver).
struct NameAnswered {
    std::string offered;
    std::optional<std::string> typed;
    [[nodiscard]] const std::string& field() const noexcept { return typed ? *typed : offered; }
    bool operator==(const NameAnswered&) const = default;
};

// The window lost the focus (another program took it, or it was minimised)
// while the pointer was held over the playfield: the game pauses, as a right
// click pauses it, so that the pointer never stays fenced in.
struct FocusLost {
    bool operator==(const FocusLost&) const = default;
};

// The web-site button of the side panel. It opens the maker's site and
// changes nothing in the game, so a recording leaves it out.
struct WebSiteClicked {
    bool operator==(const WebSiteClicked&) const = default;
};

// Every input the game takes from the player, as one value.
using Input = std::variant<PointerMoved, PlayfieldPressed, ModeClicked, SpinnerClicked, FocusLost, WebSiteClicked>;

}  // namespace vo::game
