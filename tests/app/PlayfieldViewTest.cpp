// The playfield view: the game's frame shown 1:1 from its own memory, repaints
// limited to what changed, crisp enlargement on dense screens, mouse positions
// in playfield pixels.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <vector>

#include "app/PlayfieldView.h"
#include "common/Geometry.h"
#include "tests/app/AppTestSupport.h"

namespace vo::app {
namespace {

// A frame whose every pixel tells its place.
std::vector<quint32> patternFrame() {
    // Rows lie one after another without padding, so pixel (x, y) is at y * width + x.
    std::vector<quint32> frame(kPlayfieldWidth * kPlayfieldHeight);
    for (int y = 0; y < kPlayfieldHeight; ++y) {
        for (int x = 0; x < kPlayfieldWidth; ++x) {
            // Opaque, with the low bytes of x, y and x ^ y as red, green and blue: (315, 264)
            // gives 0xFF3B0833.
            frame[static_cast<std::size_t>(y * kPlayfieldWidth + x)] =
                0xFF000000u | static_cast<quint32>(((x & 0xFF) << 16) | ((y & 0xFF) << 8) | ((x ^ y) & 0xFF));
        }
    }
    return frame;
}

TEST(PlayfieldViewTest, ShowsTheFrameOneToOneWithoutCopyingIt) {
    // Declared before the view, so it is destroyed after it: the view shows this memory and keeps
    // no copy.
    auto frame = patternFrame();
    PlayfieldView view;
    view.resize(kPlayfieldWidth, kPlayfieldHeight);
    view.setFrame(reinterpret_cast<const uchar*>(frame.data()));
    // Equal addresses prove that nothing was copied; constBits is used because bits could detach
    // the image and change the address.
    EXPECT_EQ(view.image().constBits(), reinterpret_cast<const uchar*>(frame.data()));
    const QImage shot = view.grab().toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(629, 527), QPoint(315, 264), QPoint(17, 500)}) {
        EXPECT_EQ(shot.pixel(p), frame[static_cast<std::size_t>(p.y() * kPlayfieldWidth + p.x())]) << p.x();
    }
}

TEST(PlayfieldViewTest, DenseScreensGetWholePixelBlocks) {
    auto frame = patternFrame();
    PlayfieldView view;
    view.resize(kPlayfieldWidth, kPlayfieldHeight);
    view.setFrame(reinterpret_cast<const uchar*>(frame.data()));
    // At a ratio of 2 these are 630 x 528 logical pixels, the whole view. The ratio must be set
    // before rendering, as the painter scales by it.
    QImage big(1260, 1056, QImage::Format_ARGB32);
    big.setDevicePixelRatio(2);
    // The pattern has no white pixel, since red and green both at 255 give blue 0, so a spot left
    // unpainted fails.
    big.fill(Qt::white);
    view.render(&big);
    for (QPoint p : {QPoint(0, 0), QPoint(629, 527), QPoint(101, 203), QPoint(400, 17)}) {
        const quint32 want = frame[static_cast<std::size_t>(p.y() * kPlayfieldWidth + p.x())];
        // Each playfield pixel fills a 2 x 2 block: (101, 203) covers (202, 406) to (203, 407).
        // Smoothing would blend neighbours and break the equality.
        for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
            EXPECT_EQ(big.pixel(p * 2 + d), want) << p.x() << "," << p.y();
        }
    }
}

TEST(PlayfieldViewTest, RepaintsOnlyTheChangedRectangles) {
    auto frame = patternFrame();
    PlayfieldView view;
    view.resize(kPlayfieldWidth, kPlayfieldHeight);
    view.setFrame(reinterpret_cast<const uchar*>(frame.data()));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The paints that come with showing the window must be over before the recorder is installed,
    // or they would count as repaints.
    testing::waitUntilPaintsSettle(&view);
    testing::PaintRecorder recorder;
    view.installEventFilter(&recorder);
    QTest::qWait(50);
    EXPECT_TRUE(recorder.regions.empty()) << "nothing changed, nothing painted";
    view.showChanges({QRect(310, 492, 11, 11), QRect(291, 504, 48, 20)});
    QTest::qWait(100);
    ASSERT_EQ(recorder.regions.size(), 1u);
    // The two rectangles are apart, with row 503 between them. Repainting their 48 x 32 bounding
    // box would fail, as would one paint event for each.
    const QRegion want = QRegion(310, 492, 11, 11) + QRegion(291, 504, 48, 20);
    EXPECT_EQ(recorder.regions.front(), want);
}

TEST(PlayfieldViewTest, MouseArrivesInPlayfieldPixels) {
    PlayfieldView view;
    view.resize(kPlayfieldWidth, kPlayfieldHeight);
    std::vector<std::pair<Qt::MouseButton, QPoint>> presses;
    std::vector<QPoint> moves;
    QObject::connect(&view, &PlayfieldView::mousePressed,
                     [&](Qt::MouseButton b, QPoint at) { presses.emplace_back(b, at); });
    QObject::connect(&view, &PlayfieldView::mouseMoved, [&](QPoint at) { moves.push_back(at); });
    testing::press(&view, {12, 34}, Qt::RightButton);
    // A move to the last pixel of the playfield, with no button held.
    testing::sendMouse(&view, QEvent::MouseMove, Qt::NoButton, {629, 527}, Qt::NoButton);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].first, Qt::RightButton);
    EXPECT_EQ(presses[0].second, QPoint(12, 34));
    EXPECT_EQ(moves, std::vector<QPoint>{QPoint(629, 527)});
    EXPECT_TRUE(view.hasMouseTracking()) << "moves count without a button held";
}

}  // namespace
}  // namespace vo::app
