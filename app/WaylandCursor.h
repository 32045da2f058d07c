#pragma once

#include <memory>

class QWindow;
struct wl_display;
struct wl_pointer;
struct wl_seat;
struct wl_surface;

namespace vo::app {

// Keeps the pointer hidden over the game's window on a native Wayland
// session, whenever and however a pointer comes to it. Qt hides a blank
// cursor only by taking away a cursor picture it has shown: a pointer that
// enters the window while the game hides the cursor, and that Qt never showed
// a picture for (the seat's first pointer, joining after the window), would
// keep the compositor's own arrow. This keeps a pointer of its own on the
// seat, made whenever the seat has one, and answers each of its entries into
// the window with "no cursor" while the game hides it.
class WaylandCursor {
public:
    // Null when the program does not run on Wayland.
    [[nodiscard]] static std::unique_ptr<WaylandCursor> create(QWindow& window);
    ~WaylandCursor();
    WaylandCursor(const WaylandCursor&) = delete;
    WaylandCursor& operator=(const WaylandCursor&) = delete;

    // The game hides the pointer (play) or shows it again.
    void setHidden(bool hidden);

    // The compositor's events (called from its listeners).
    void seatChanged(unsigned capabilities);
    void entered(unsigned serial, wl_surface* surface);
    void left(wl_surface* surface);

private:
    explicit WaylandCursor(QWindow& window) : window_(window) {}
    void hideNow();

    QWindow& window_;
    wl_display* display_ = nullptr;
    wl_seat* seat_ = nullptr;
    unsigned seatVersion_ = 0;
    wl_pointer* pointer_ = nullptr;
    bool hidden_ = false;
    bool inside_ = false;  // the pointer is over the window now
    unsigned enterSerial_ = 0;
};

}  // namespace vo::app
