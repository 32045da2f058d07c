// What the side panel draws: the gradient's strips by their integer rule and the
// seven-segment cells at their exact places, over black or over the gradient.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "app/GradientPanel.h"
#include "app/SegmentCells.h"
#include "app/SidePanel.h"
#include "tests/app/AppTestSupport.h"

namespace vo::app {
namespace {

// The expected pixels are worked out from these two colours, so they have to equal the ones the
// side panel gives its gradient.
const QColor kStart(0, 36, 130);
const QColor kEnd(102, 145, 255);
// qRgb sets the alpha byte to 255, which is why comparisons with window pixels mask both sides
// with 0xFFFFFF.
const QRgb kAqua = qRgb(0, 255, 255);
const QRgb kNavy = qRgb(0, 0, 128);

// With 156 strips the half width is 78 and d is the distance to the nearer edge, counted as x on
// the left and 156 - x on the right. In the last case the half width is 3 and d is 1: 200 - 200/3
// = 200 - 66 = 134, where rounding down would give 133.
TEST(GradientPanelTest, StripColoursFollowTheIntegerRule) {
    EXPECT_EQ(GradientPanel::stripColor(kStart, kEnd, 156, 0), kStart);
    // The last strip has d = 156 - 155 = 1, so the right edge is one step away from the start
    // colour, unlike the left edge.
    EXPECT_EQ(GradientPanel::stripColor(kStart, kEnd, 156, 155), QColor(1, 37, 131));
    // Here d = 78 and the whole difference is added: 0 + 102, 36 + 109, 130 + 125.
    EXPECT_EQ(GradientPanel::stripColor(kStart, kEnd, 156, 78), kEnd);
    // x = 1: d = 1, 0 + 102/78 = 1, 36 + 109/78 = 37, 130 + 125/78 = 131.
    EXPECT_EQ(GradientPanel::stripColor(kStart, kEnd, 156, 1), QColor(1, 37, 131));
    // x = 77: d = 77, 0 + 77*102/78 = 100, 36 + 77*109/78 = 143, 130 + 77*125/78 = 253.
    EXPECT_EQ(GradientPanel::stripColor(kStart, kEnd, 156, 77), QColor(100, 143, 253));
    // The right half mirrors the left: x = 79 has d = 77.
    EXPECT_EQ(GradientPanel::stripColor(kStart, kEnd, 156, 79), QColor(100, 143, 253));
    // Falling channels truncate towards zero as well.
    EXPECT_EQ(GradientPanel::stripColor(QColor(200, 0, 0), QColor(0, 0, 0), 6, 1), QColor(134, 0, 0));
}

class SidePanelDrawingTest : public ::testing::Test {
protected:
    testing::WindowFixture f;
    // grab renders the window into a pixmap even when it is not shown, so the pixel tests need no
    // exposed window. The fixed format makes the pixel values comparable.
    QImage shot() { return f.window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The window pixel at a point of a widget.
    static QRgb at(const QImage& img, const QWidget* w, QPoint p, const QWidget* top) {
        // The image must be a shot of `top`, because the point is mapped into that widget's
        // coordinates.
        return img.pixel(w->mapTo(top, p)) & 0xFFFFFFu;
    }
    // What the gradient shows at panel pixel (x, y) of sidePanel.
    static QRgb gradientAt(int panelX) {
        // The gradient begins one pixel inside the panel, so panel x 1 is strip 0.
        return GradientPanel::stripColor(kStart, kEnd, 156, panelX - 1).rgb() & 0xFFFFFFu;
    }
};

TEST_F(SidePanelDrawingTest, GradientEdgesAreStartAndTheMiddleIsEnd) {
    const QImage img = shot();
    QWidget* g = f.window->findChild<QWidget*>("sidePanelGradient");
    // Rows where no control covers the gradient.
    for (int y : {0, 295, 527}) {
        // The same three columns at three heights: a strip must keep its colour from top to
        // bottom.
        EXPECT_EQ(at(img, g, {0, y}, f.window.get()), kStart.rgb() & 0xFFFFFFu) << y;
        EXPECT_EQ(at(img, g, {78, y}, f.window.get()), kEnd.rgb() & 0xFFFFFFu) << y;
        EXPECT_EQ(at(img, g, {155, y}, f.window.get()), qRgb(1, 37, 131) & 0xFFFFFFu) << y;
    }
}

// Checks every pixel of one cell against the strip, over a known background.
void expectCell(const QImage& img, QPoint topLeft, SegmentStyle style, int cell,
                const std::function<QRgb(QPoint)>& background, QColor low, int visibleWidth = 99) {
    // `low` colours the unlit segments and aqua the lit ones.
    const QImage strip = SegmentCells::strip(style, low, QColor(kAqua));
    const QSize size = SegmentCells::cellSize(style);
    for (int y = 0; y < size.height(); ++y) {
        // The default of 99 leaves the cell's own width in force; a smaller value checks only the
        // columns that a control's edge leaves visible.
        for (int x = 0; x < std::min(size.width(), visibleWidth); ++x) {
            const QRgb s = strip.pixel(cell * size.width() + x, y);
            const QPoint p = topLeft + QPoint(x, y);
            // A strip pixel with zero alpha is one the cell does not paint, so the background must
            // show there. The background is asked with window coordinates.
            const QRgb want = qAlpha(s) ? (s & 0xFFFFFFu) : background(p);
            // ASSERT leaves the helper at the first wrong pixel, so one misplaced cell does not
            // report hundreds of failures.
            ASSERT_EQ(img.pixel(p) & 0xFFFFFFu, want) << "cell " << cell << " pixel " << x << "," << y;
        }
    }
}

TEST_F(SidePanelDrawingTest, ScoreZeroIsSevenBlankCellsAndALitZeroOnBlack) {
    SevenSegmentDisplay* score = f.window->sidePanel()->score();
    EXPECT_EQ(score->firstCellOrigin(), QPoint(7, 2));
    const QImage img = shot();
    const QPoint origin = score->mapTo(f.window.get(), score->firstCellOrigin());
    const auto black = [](QPoint) { return 0u; };
    // Cells are 15 pixels apart, so seven blanks take up 7 * 15 = 105 pixels and the zero starts
    // there.
    for (int i = 0; i < 7; ++i) {
        expectCell(img, origin + QPoint(15 * i, 0), SegmentStyle::Cells13x24, SegmentCells::kBlank, black,
                   QColor(kNavy));
    }
    expectCell(img, origin + QPoint(105, 0), SegmentStyle::Cells13x24, 0, black, QColor(kNavy));
    // By hand: the zero's top bar is lit, its middle bar a navy checkerboard.
    EXPECT_EQ(img.pixel(origin + QPoint(105 + 6, 0)) & 0xFFFFFFu, kAqua & 0xFFFFFFu);
    // Unlit segments are painted where x + y within the cell is even: (7, 11) and (6, 0) are navy,
    // while (6, 11) and (7, 0) stay black.
    EXPECT_EQ(img.pixel(origin + QPoint(105 + 6, 11)) & 0xFFFFFFu, 0u);
    EXPECT_EQ(img.pixel(origin + QPoint(105 + 7, 11)) & 0xFFFFFFu, kNavy & 0xFFFFFFu);
    // A blank cell's top bar is unlit: navy and black alternate.
    EXPECT_EQ(img.pixel(origin + QPoint(6, 0)) & 0xFFFFFFu, kNavy & 0xFFFFFFu);
    EXPECT_EQ(img.pixel(origin + QPoint(7, 0)) & 0xFFFFFFu, 0u);
}

TEST_F(SidePanelDrawingTest, NineDigitScoreKeepsAllDigitsTheLastPartlyOutside) {
    SevenSegmentDisplay* score = f.window->sidePanel()->score();
    EXPECT_TRUE(score->setValue(123456789));
    // Zero was shown in eight cells; a ninth is added rather than a digit dropped.
    EXPECT_EQ(score->cells(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const QImage img = shot();
    const QPoint origin = score->mapTo(f.window.get(), score->firstCellOrigin());
    const auto black = [](QPoint) { return 0u; };
    for (int i = 0; i < 8; ++i) {
        expectCell(img, origin + QPoint(15 * i, 0), SegmentStyle::Cells13x24, i + 1, black, QColor(kNavy));
    }
    // The ninth cell starts at x 127 of a 133-pixel control: six columns show.
    expectCell(img, origin + QPoint(120, 0), SegmentStyle::Cells13x24, 9, black, QColor(kNavy), 6);
    // Beyond the control the gradient shows, not the digit.
    const QPoint beyond = score->mapTo(f.window.get(), QPoint(133, 2 + 11));
    // The score begins at panel x 12, so this is panel x 145, strip 144, with d = 12: the colour
    // is (15, 52, 149). Unclipped, column 6 of the ninth cell would be here, on the 9's middle
    // bar.
    EXPECT_EQ(img.pixel(beyond) & 0xFFFFFFu, gradientAt(12 + 133));
}

TEST_F(SidePanelDrawingTest, LevelCellsStartAtFiveFourOverTheGradient) {
    SevenSegmentDisplay* level = f.window->sidePanel()->level();
    EXPECT_EQ(level->firstCellOrigin(), QPoint(5, 4));
    const QImage img = shot();
    const QWidget* panel = f.window->sidePanel();
    // expectCell passes window points, and the gradient depends only on x within the panel, so the
    // point is mapped back first.
    const auto gradient = [&](QPoint p) { return gradientAt(panel->mapFrom(f.window.get(), p).x()); };
    const QPoint origin = level->mapTo(f.window.get(), QPoint(5, 4));
    // The level starts at 1 in three cells, so the first is blank and the 1 stands at 2 * 15 = 30.
    // Its unlit colour is a brighter blue than the score's navy.
    expectCell(img, origin, SegmentStyle::Cells13x24, SegmentCells::kBlank, gradient, QColor(36, 36, 255));
    expectCell(img, origin + QPoint(30, 0), SegmentStyle::Cells13x24, 1, gradient, QColor(36, 36, 255));
}

TEST_F(SidePanelDrawingTest, HighScoreAboveItsRangeShowsTheClampedValue) {
    SevenSegmentDisplay* row1 = f.window->sidePanel()->highScore(0);
    // True because the shown value changed, even though it was cut to 9999999. The comparison
    // below is made after clamping too, so 50000000 counts as no change.
    EXPECT_TRUE(row1->setValue(123456789));
    EXPECT_EQ(row1->value(), 9999999);
    EXPECT_FALSE(row1->setValue(50000000)) << "the same shown value changes nothing";
    EXPECT_EQ(row1->firstCellOrigin(), QPoint(0, 0));
    const QImage img = shot();
    const QWidget* panel = f.window->sidePanel();
    const auto gradient = [&](QPoint p) { return gradientAt(panel->mapFrom(f.window.get(), p).x()); };
    const QPoint origin = row1->mapTo(f.window.get(), QPoint(0, 0));
    // The small cells are 9 pixels apart, and the clamped value fills all seven with nines.
    for (int i = 0; i < 7; ++i) {
        expectCell(img, origin + QPoint(9 * i, 0), SegmentStyle::Cells7x13, 9, gradient, QColor(kNavy));
    }
}

TEST_F(SidePanelDrawingTest, DisplaysRepaintOnlyWhenTheShownValueChanges) {
    f.window->setNameAnswer([](const std::string& prefill) { return prefill; });
    f.window->show();
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    SevenSegmentDisplay* level = f.window->sidePanel()->level();
    // Paints caused by showing the window must be over before the recorder is installed, or they
    // would be counted below.
    testing::waitUntilPaintsSettle(level);
    testing::PaintRecorder recorder;
    level->installEventFilter(&recorder);
    level->setValue(level->value());
    level->setValue(0);  // clamped to 1, which it already shows
    // Widget updates are delivered by the event loop, so an unwanted repaint would show up only
    // after it has run.
    QTest::qWait(100);
    EXPECT_TRUE(recorder.regions.empty());
    level->setValue(7);
    QTest::qWait(100);
    EXPECT_EQ(recorder.regions.size(), 1u);
}

TEST(SevenSegmentDisplayTest, ClampsEverySetAndPadsOnTheLeft) {
    using S = SevenSegmentDisplay::Settings;
    // Three cells, a range of 1 to 100 and a first value of 1.
    SevenSegmentDisplay level(S{SegmentStyle::Cells13x24, 3, 1, 100, 1, Qt::blue, Qt::cyan, true});
    EXPECT_TRUE(level.setValue(101));
    EXPECT_EQ(level.value(), 100);
    EXPECT_FALSE(level.setValue(101));
    EXPECT_TRUE(level.setValue(0));
    EXPECT_EQ(level.value(), 1);
    // Cell 10 is the blank, used for padding in place of leading zeros.
    EXPECT_EQ(level.cells(), (std::vector<int>{10, 10, 1}));
    SevenSegmentDisplay lifes(S{SegmentStyle::Cells13x24, 3, 0, 999, 2, Qt::blue, Qt::cyan, true});
    EXPECT_TRUE(lifes.setValue(-1));
    EXPECT_EQ(lifes.value(), 0);
    // A display whose range goes below zero leads with a sign cell.
    SevenSegmentDisplay signedOne(S{SegmentStyle::Cells7x13, 2, -9, 9, -5, Qt::blue, Qt::cyan, true});
    // Two digit cells and the sign make three: 12 is the minus, 10 the blank and 5 the digit.
    EXPECT_EQ(signedOne.cells(), (std::vector<int>{12, 10, 5}));
}

// The side panel's displays show what the game's displays hold: the same
// first value, digits and bounds.
TEST(SidePanelTest, DisplaysTakeTheGameRanges) {
    SidePanel panel;
    std::vector<std::pair<SevenSegmentDisplay*, game::DisplayRange>> displays{
        {panel.level(), game::kLevelRange}, {panel.score(), game::kScoreRange}, {panel.lifes(), game::kLifesRange}};
    for (int row = 0; row < SidePanel::kHighScoreRows; ++row)
        displays.emplace_back(panel.highScore(row), game::kHighScoreRange);
    for (const auto& [display, range] : displays) {
        SCOPED_TRACE(display->objectName().toStdString());
        EXPECT_EQ(display->value(), range.initial);
        EXPECT_EQ(display->cells().size(), static_cast<std::size_t>(range.digits));
        // One step beyond each bound is enough to show that the display clamps exactly where the
        // game's range ends.
        display->setValue(range.max + 1);
        EXPECT_EQ(display->value(), range.max);
        display->setValue(range.min - 1);
        EXPECT_EQ(display->value(), range.min);
    }
}

TEST(SegmentCellsTest, CellsKeepLitUnlitAndEmptyPixelsApart) {
    for (SegmentStyle style : {SegmentStyle::Cells13x24, SegmentStyle::Cells7x13}) {
        const QImage strip = SegmentCells::strip(style, Qt::blue, Qt::cyan);
        const QSize cell = SegmentCells::cellSize(style);
        // Thirteen cells side by side: ten digits, the blank, the unlit sign and the minus.
        ASSERT_EQ(strip.size(), QSize(cell.width() * 13, cell.height()));
        // Counts exact matches, so transparent pixels count neither as lit nor as unlit.
        const auto count = [&](int c, QRgb colour) {
            int n = 0;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x) n += strip.pixel(c * cell.width() + x, y) == colour;
            return n;
        };
        const QRgb cyan = QColor(Qt::cyan).rgb();
        const QRgb blue = QColor(Qt::blue).rgb();
        // 8 lights every segment, the blank cell none; 1 lights two segments.
        EXPECT_EQ(count(SegmentCells::kBlank, cyan), 0);
        // The 8 has one lit segment more than the 0, the middle bar.
        EXPECT_GT(count(8, cyan), count(0, cyan));
        EXPECT_EQ(count(8, blue), 0);
        EXPECT_GT(count(SegmentCells::kBlank, blue), 0);
        EXPECT_LT(count(1, cyan), count(7, cyan));
        // The minus lights the middle bar that the unlit sign shows unlit, and the
        // 8 lights it too.
        EXPECT_EQ(count(SegmentCells::kUnlitSign, cyan), 0);
        EXPECT_GT(count(SegmentCells::kMinus, cyan), 0);
        // Only one direction is checked at each step, because an unlit bar paints only some of its
        // pixels: a pixel lit in the minus may well be empty in the unlit sign.
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                const auto px = [&](int c) { return strip.pixel(c * cell.width() + x, y); };
                if (px(SegmentCells::kUnlitSign) == blue) {
                    EXPECT_EQ(px(SegmentCells::kMinus), cyan);
                }
                if (px(SegmentCells::kMinus) == cyan) {
                    EXPECT_EQ(px(8), cyan);
                }
            }
        }
    }
}

}  // namespace
}  // namespace vo::app
