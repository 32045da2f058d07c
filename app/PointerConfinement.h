#pragma once

#include <QPoint>
#include <QRect>
#include <array>

namespace vo::app {

// Where the pointer is kept while the player plays: 621 x 492 screen pixels over
// the playfield, from one pixel left of it to ten short of its right edge and
// from 25 below its top to 11 above its bottom, so it can reach neither the
// side panel nor the title bar. `playfieldOnScreen` is the playfield's top-left
// pixel in screen coordinates, taken anew at every confinement.
[[nodiscard]] QRect confinementRect(QPoint playfieldOnScreen);

// Keeps the pointer inside a screen rectangle. On X11 four XFixes pointer
// barriers fence the rectangle in (the pointer is first moved inside if it is
// out); on other window systems it does nothing.
class PointerConfinement {
public:
    PointerConfinement() = default;
    ~PointerConfinement();
    PointerConfinement(const PointerConfinement&) = delete;
    PointerConfinement& operator=(const PointerConfinement&) = delete;

    // Replaces any earlier confinement.
    void confine(QRect screenRect);
    void release();
    [[nodiscard]] bool isConfined() const noexcept { return confined_; }
    [[nodiscard]] QRect rect() const noexcept { return rect_; }

private:
    void releaseBarriers();

    bool confined_ = false;
    QRect rect_;
    std::array<unsigned long, 4> barriers_{};
};

}  // namespace vo::app
