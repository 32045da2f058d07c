/*
 * Builds the banner's lettering as a small grid of cell states and turns it into a picture in
 * stages. Letter bitmaps are stamped into the grid, a copy of it gains the outline, and both the
 * coloured letters and their shadow are then read from that copy. The stages have to run in this
 * order, since the outline is found from the faces, and the shadow from faces and outline
 * together.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "assets/Drawings.h"
#include "assets/Paint.h"

namespace vo::assets {

namespace {

constexpr int kWidth = 199;
constexpr int kHeight = 13;
constexpr int kGlyphRows = 9;  // the letter faces, rows 3..11; the outline adds rows 2 and 12
constexpr int kFaceTop = 3;

using Glyph = std::array<std::string_view, kGlyphRows>;

// Bold serif capitals: heavy stems, thin hairlines, bracketed serifs.
constexpr Glyph kE{"###############", " #####      ###", " #####       ##", " #####   ##    ", " ###########   ",
                   " #####   ##    ", " #####       ##", " #####      ###", "###############"};
constexpr Glyph kX{"#######   ######", " #####     ###  ", "  #####   ##    ", "   ##### ##     ", "    ######      ",
                   "    ## #####    ", "   ##   #####   ", " ###     ###### ", "######  ########"};
constexpr Glyph kT{"###############", "##   #####   ##", "#    #####    #", "     #####     ", "     #####     ",
                   "     #####     ", "     #####     ", "     #####     ", "   #########   "};
constexpr Glyph kR{"#############    ", " #####    #####  ", " #####     ##### ",
                   " #####    #####  ", " ###########     ", " #####  #####    ",
                   " #####   #####   ", " #####    #####  ", "#######    ######"};
constexpr Glyph kA{"       ###       ", "      #####      ", "      ######     ",
                   "     ## #####    ", "    ##   #####   ", "    ##########   ",
                   "   ##     #####  ", "  ##       ##### ", "#####    ########"};
constexpr Glyph kL{"#########      ", " #####         ", " #####         ", " #####         ", " #####         ",
                   " #####         ", " #####       ##", " #####      ###", "###############"};
constexpr Glyph kI{"#########", "  #####  ", "  #####  ", "  #####  ", "  #####  ",
                   "  #####  ", "  #####  ", "  #####  ", "#########"};
constexpr Glyph kF{"###############", " #####      ###", " #####       ##", " #####   ##    ", " ###########   ",
                   " #####   ##    ", " #####         ", " #####         ", "#########      "};

// The longest row decides how far the next letter is moved, so a row stored without its trailing
// spaces would not change the spacing.
int glyphWidth(const Glyph& g) noexcept {
    std::size_t w = 0;
    for (std::string_view row : g) w = std::max(w, row.size());
    return static_cast<int>(w);
}

// Faces come from layWord; drawBanner adds the outline state afterwards, in its copy of the grid.
enum Cell : std::uint8_t { kEmpty, kFace, kOutline };

// Lays a word's faces so that its outlined letters span columns first..last,
// the space left over shared out evenly between the letters.
void layWord(std::vector<std::array<Cell, kWidth>>& cells, const std::vector<const Glyph*>& word, int first, int last) {
    int lettersWidth = 0;
    // Two extra columns per letter hold its outline, one on each side. The letters of EXTRA are
    // 15, 16, 15, 17 and 17 wide, so the word needs 80 + 10 = 90 columns.
    for (const Glyph* g : word) lettersWidth += glyphWidth(*g) + 2;
    const int gaps = static_cast<int>(word.size()) - 1;
    // Columns 5 to 108 are 104 columns, which leaves EXTRA 14 to share out. The span has to be at
    // least as wide as the letters, since a negative value would push them into each other.
    const int spare = (last - first + 1) - lettersWidth;
    int x = first + 1;  // the outline takes the first column
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Glyph& g = *word[i];
        for (int r = 0; r < kGlyphRows; ++r) {
            for (std::size_t c = 0; c < g[static_cast<std::size_t>(r)].size(); ++c) {
                if (g[static_cast<std::size_t>(r)][c] == '#') {
                    cells[static_cast<std::size_t>(kFaceTop + r)][static_cast<std::size_t>(x) + c] = kFace;
                }
            }
        }
        const int gi = static_cast<int>(i);
        // The difference of two rounded-down running totals hands out the spare columns without
        // losing a remainder: 14 over 4 gaps gives 3, 4, 3 and 4, so the last outline ends on
        // column 108. The last letter gets no gap, which also keeps a one-letter word from
        // dividing by zero.
        const int gap = gi < gaps ? spare * (gi + 1) / gaps - spare * gi / gaps : 0;
        x += glyphWidth(g) + 2 + gap;
    }
}

}  // namespace

// EXTRA LIFE: red-orange faces shading to orange downwards, a yellow outline,
// and a soft dark olive shadow cast down and to the right.
display::Picture drawBanner() {
    std::vector<std::array<Cell, kWidth>> cells(kHeight);
    for (auto& row : cells) row.fill(kEmpty);
    layWord(cells, {&kE, &kX, &kT, &kR, &kA}, 5, 108);
    layWord(cells, {&kL, &kI, &kF, &kE}, 120, 193);

    // Positions outside the grid read as empty, so the neighbour test below needs no special case
    // at the edges.
    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kWidth && y < kHeight
                   ? cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]
                   : kEmpty;
    };
    // The outline: every empty pixel next to a face, diagonals included.
    std::vector<std::array<Cell, kWidth>> outlined = cells;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (at(x, y) != kEmpty) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy) {
                // Outline cells do not count here, only faces, so the outline stays one pixel
                // thick.
                for (int dx = -1; dx <= 1; ++dx) touches = touches || at(x + dx, y + dy) == kFace;
            }
            if (touches) outlined[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = kOutline;
        }
    }

    display::Picture banner(kWidth, kHeight, display::kTransparent, display::DrawMode::Blend);
    const Rgb faceTop{255, 66, 57};
    const Rgb faceBottom{255, 150, 38};
    const Rgb outline{247, 239, 66};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Cell c = outlined[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (c == kFace) {
                // Runs from 0 on row 3 to 1 on row 11; row 7 gives 0.5, halfway between the two
                // face colours.
                const double t = static_cast<double>(y - kFaceTop) / (kGlyphRows - 1);
                banner.setPixel(x, y, toColor(mix(faceTop, faceBottom, t)));
            } else if (c == kOutline) {
                banner.setPixel(x, y, toColor(outline));
            }
        }
    }
    // The shadow: the lettering moved 2 right and 1 down, blurred, kept faint.
    const auto lettered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kWidth && y < kHeight &&
               outlined[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != kEmpty;
    };
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Shadow is laid only beside the lettering, so the opaque letter pixels keep their
            // colours.
            if (lettered(x, y)) continue;
            double weight = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // The blur weights are 4/16 in the middle, 2/16 at the sides and 1/16 at the
                    // corners, 1 in total.
                    const double w = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1) / 16.0;
                    // Looking 2 left and 1 up from the pixel is what moves the shadow right and
                    // down.
                    if (lettered(x - 2 + dx, y - 1 + dy)) weight += w;
                }
            }
            // One corner sample already weighs 0.0625, so this drops just the pixels with no
            // lettering in reach; they stay transparent.
            if (weight < 0.05) continue;
            // A single corner sample gives 7 + 62 * 0.0625, rounded to alpha 11; full weight would
            // give 69.
            const auto alpha = static_cast<std::uint8_t>(std::lround(7 + 62 * std::min(weight, 1.0)));
            banner.setPixel(x, y, toColor(scale({41, 41, 8}, 1.0 - 0.6 * weight), alpha));
        }
    }
    return banner;
}

}  // namespace vo::assets
