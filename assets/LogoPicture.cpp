#include <cmath>
#include <numbers>

#include "assets/Drawings.h"
#include "assets/Paint.h"
#include "assets/StoredPictures.h"

namespace vo::assets {

namespace {

constexpr int kWidth = 53;
constexpr int kHeight = 59;
constexpr double kCx = 26.5;
constexpr double kCy = 30.0;

Paint flat(Rgb c) {
    return [c](double, double) { return c; };
}

// Fills a shape that lies within rx, ry of (cx, cy), testing only the pixels
// around it: most of the logo's parts are small.
void fillAround(display::Picture& logo, double cx, double cy, double rx, double ry, const Shape& shape,
                const Paint& paint) {
    fillShape(logo, static_cast<int>(std::floor(cx - rx)) - 1, static_cast<int>(std::floor(cy - ry)) - 1,
              static_cast<int>(std::ceil(cx + rx)) + 1, static_cast<int>(std::ceil(cy + ry)) + 1, shape, paint);
}

}  // namespace

// A green cartoon chameleon curled around a round, smiling yellow face, on the
// dark green field whose colour the button leaves out.
display::Picture drawLogo() {
    const display::TColor32 field = kLogoTransparent;
    display::Picture logo(kWidth, kHeight, field, display::DrawMode::Opaque);
    const Rgb outline{12, 52, 6};
    const Rgb skin{92, 196, 62};
    const Rgb belly{170, 226, 96};

    // The body: a thick band curled three quarters round the face, from the
    // tail at the lower left, over the top, down to the head at the lower right.
    constexpr double kInner = 16.0;
    constexpr double kOuter = 24.5;
    const auto onBody = [](double x, double y, double widen) {
        const double dx = x - kCx;
        const double dy = y - kCy;
        const double r = std::sqrt(dx * dx + dy * dy);
        double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;  // 0 right, 90 down
        if (angle < 0) angle += 360.0;
        // Missing between 100 and 150 degrees (the bottom, slightly to the left).
        if (angle > 100 - widen * 4 && angle < 150 + widen * 4) return false;
        // The tail thins towards its end at 150 degrees.
        double outer = kOuter + widen;
        if (angle > 150 && angle < 210) outer -= (210 - angle) / 60.0 * 5.0;
        return r >= kInner - widen && r <= outer;
    };
    fillShape(
        logo, 0, 0, kWidth, kHeight, [&](double x, double y) { return onBody(x, y, 1.2); }, flat(outline));
    fillShape(
        logo, 0, 0, kWidth, kHeight, [&](double x, double y) { return onBody(x, y, 0.0); },
        [&](double x, double y) {
            const double r = std::hypot(x - kCx, y - kCy);
            // Lighter belly on the inside of the curl, a spotted back outside.
            const double t = smoothstep(kInner, kInner + 4.0, r);
            Rgb c = mix(belly, skin, t);
            const double spots = std::sin(x * 1.3) * std::sin(y * 1.3);
            if (spots > 0.7 && r > kInner + 4) c = scale(c, 0.8);
            return c;
        });
    // Little feet gripping the face.
    for (const double a : {20.0, 200.0, 300.0}) {
        const double rad = a * std::numbers::pi / 180.0;
        const double fx = kCx + std::cos(rad) * 15.5;
        const double fy = kCy + std::sin(rad) * 15.5;
        fillAround(logo, fx, fy, 2.4, 2.4, disc(fx, fy, 2.4), flat(outline));
        fillAround(logo, fx, fy, 1.6, 1.6, disc(fx, fy, 1.6), flat(skin));
    }
    // The head at the lower right with a big eye.
    fillAround(logo, 40.0, 48.5, 8.8, 7.3, ellipse(40.0, 48.5, 8.8, 7.3), flat(outline));
    fillAround(logo, 40.0, 48.5, 7.8, 6.3, ellipse(40.0, 48.5, 7.8, 6.3),
               [&](double, double y) { return mix(skin, belly, smoothstep(46, 55, y)); });
    fillAround(logo, 42.5, 46.0, 3.0, 3.0, disc(42.5, 46.0, 3.0), flat({250, 250, 240}));
    fillAround(logo, 43.2, 46.3, 1.4, 1.4, disc(43.2, 46.3, 1.4), flat({10, 10, 10}));
    fillShape(logo, 0, 0, kWidth, kHeight, segment(35.0, 51.5, 46.0, 52.0, 0.45), flat(outline));

    // The round yellow face with its smile.
    fillAround(logo, kCx, kCy, 14.2, 14.2, disc(kCx, kCy, 14.2), flat({120, 80, 8}));
    fillAround(logo, kCx, kCy, 13.2, 13.2, disc(kCx, kCy, 13.2), [](double x, double y) {
        const double d = std::hypot(x - (kCx - 4), y - (kCy - 5));
        return mix({255, 244, 120}, {238, 176, 18}, smoothstep(2, 16, d));
    });
    fillAround(logo, kCx - 4.6, kCy - 3.5, 1.7, 2.6, ellipse(kCx - 4.6, kCy - 3.5, 1.7, 2.6), flat({40, 24, 4}));
    fillAround(logo, kCx + 4.6, kCy - 3.5, 1.7, 2.6, ellipse(kCx + 4.6, kCy - 3.5, 1.7, 2.6), flat({40, 24, 4}));
    fillAround(
        logo, kCx, kCy - 1.0, 8.4, 8.4,
        [](double x, double y) {
            const double r = std::hypot(x - kCx, y - (kCy - 1.0));
            return y > kCy + 1.5 && r > 6.6 && r < 8.4;
        },
        flat({120, 40, 10}));
    fillAround(logo, kCx - 7.5, kCy + 2.5, 1.8, 1.8, disc(kCx - 7.5, kCy + 2.5, 1.8), flat({246, 140, 60}));
    fillAround(logo, kCx + 7.5, kCy + 2.5, 1.8, 1.8, disc(kCx + 7.5, kCy + 2.5, 1.8), flat({246, 140, 60}));

    logo.setPixel(0, kHeight - 1, field);
    return logo;
}

}  // namespace vo::assets
