#pragma once

#include <QRect>

class QWindow;

namespace vo::app {

// One desktop's way of keeping the pointer inside a rectangle of a window.
// `rect` is in the window's own coordinates, in the logical pixels the widgets
// use; each desktop turns it into its own units.
class PointerHold {
public:
    virtual ~PointerHold() = default;
    // Holds the pointer in `rect`, replacing an earlier hold. Returns false when
    // the desktop refused: the pointer is then free.
    virtual bool hold(QWindow& window, QRect rect) = 0;
    // Lets the pointer go; nothing happens when it is not held.
    virtual void letGo() = 0;
};

}  // namespace vo::app
