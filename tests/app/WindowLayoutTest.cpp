// The window as laid out: every component's name, parent, place and size, the
// captions and fonts, the fixed size and the keyboard focus rules.
#include <gtest/gtest.h>

#include <vector>

#include <QLabel>
#include <QRect>

#include "app/PlayfieldView.h"
#include "app/PowerButton.h"
#include "app/SidePanel.h"
#include "app/WindowLook.h"
#include "tests/app/AppTestSupport.h"

namespace vo::app {
namespace {

// One expected component. The rectangle is in the parent's own coordinates, as QWidget::geometry
// reports it, not in the window's: playfield at 1,1 inside playfieldFrame at 1,1 inside
// windowFrame at 0,0 lands at 2,2 of the window.
struct Placement {
    const char* name;
    const char* parent;
    QRect geometry;
};

// Builds the table in two steps: 21 rows written out by hand, then a label and a number display
// for each of the ten high scores, 41 in all. Neighbours must fit together: playfieldFrame ends at
// 1 + 632 = 633, just where sidePanel starts, and sidePanel ends at 633 + 158 = 791, which leaves
// one pixel of windowFrame on the right.
std::vector<Placement> expectedPlacements() {
    std::vector<Placement> table{
        {"windowFrame", "mainWindow", {0, 0, 792, 532}},        {"playfieldFrame", "windowFrame", {1, 1, 632, 530}},
        {"playfield", "playfieldFrame", {1, 1, 630, 528}},      {"sidePanel", "windowFrame", {633, 1, 158, 530}},
        {"sidePanelGradient", "sidePanel", {1, 1, 156, 528}},   {"levelDisplay", "sidePanel", {68, 12, 53, 33}},
        {"levelLabel", "sidePanel", {12, 18, 51, 18}},          {"scoreDisplay", "sidePanel", {12, 52, 133, 29}},
        {"livesDisplay", "sidePanel", {80, 260, 53, 33}},       {"livesLabel", "sidePanel", {31, 266, 44, 18}},
        {"bestScoresLabel", "sidePanel", {41, 347, 77, 15}},    {"leftButtonHint", "sidePanel", {15, 304, 121, 14}},
        {"rightButtonHint", "sidePanel", {11, 321, 134, 14}},   {"cornerSpacer", "sidePanel", {150, 494, 3, 14}},
        {"hintBevel", "sidePanel", {5, 299, 148, 41}},          {"webSiteButton", "sidePanel", {48, 88, 65, 73}},
        {"hiddenTile", "sidePanel", {16, 132, 128, 128}},       {"levelSpinner", "sidePanel", {125, 8, 18, 40}},
        {"championshipButton", "sidePanel", {8, 168, 141, 28}}, {"freeLevelButton", "sidePanel", {8, 196, 141, 28}},
        {"demoButton", "sidePanel", {8, 224, 141, 28}},
    };
    static const char* const kRowLabels[] = {"highScoreName1", "highScoreName2", "highScoreName3", "highScoreName4",
                                             "highScoreName5", "highScoreName6", "highScoreName7", "highScoreName8",
                                             "highScoreName9", "highScoreName10"};
    static const char* const kRowDisplays[] = {"highScore1", "highScore2", "highScore3", "highScore4", "highScore5",
                                               "highScore6", "highScore7", "highScore8", "highScore9", "highScore10"};
    // Rows are 16 pixels apart. A display starts 2 pixels below its label and is 2 pixels shorter,
    // so both end level: in the first row 363 + 15 and 365 + 13 are both 378.
    const int labelTops[] = {363, 379, 395, 411, 427, 443, 459, 475, 491, 507};
    const int displayTops[] = {365, 381, 397, 413, 429, 445, 461, 477, 493, 509};
    // The same index picks the names and the tops, so the four arrays must stay in step and ten
    // long. A label ends at 4 + 84 = 88, one pixel short of its display at 89.
    for (int row = 0; row < 10; ++row) {
        table.push_back({kRowLabels[row], "sidePanel", {4, labelTops[row], 84, 15}});
        table.push_back({kRowDisplays[row], "sidePanel", {89, displayTops[row], 61, 13}});
    }
    return table;
}

class WindowLayoutTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a window shown or resized in one test does
    // not reach the next.
    testing::WindowFixture f;
    // Looks a widget up by object name at any depth. The window is compared first because
    // findChildren does not include the object it is called on. A missing name fails and gives
    // null; a duplicate fails too, but the first match is still returned so that the test can go
    // on.
    QWidget* find(const char* name) const {
        if (f.window->objectName() == name) return f.window.get();
        auto matches = f.window->findChildren<QWidget*>(name);
        // EXPECT rather than ASSERT, since the ASSERT macros return without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_EQ(matches.size(), 1) << name;
        return matches.isEmpty() ? nullptr : matches.front();
    }
};

TEST_F(WindowLayoutTest, EveryComponentHasItsNameParentPlaceAndSize) {
    for (const Placement& p : expectedPlacements()) {
        // Adds the component's name to the failures below, which would otherwise show bare
        // rectangles.
        SCOPED_TRACE(p.name);
        QWidget* w = find(p.name);
        // These two stop the test, because the checks after them dereference the widget and its
        // parent.
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), p.parent);
        EXPECT_EQ(w->geometry(), p.geometry);
    }
}

TEST_F(WindowLayoutTest, WindowIsFixedAtTheClientSizeWithItsCaption) {
    MainWindow& w = *f.window;
    EXPECT_EQ(w.size(), QSize(792, 532));
    EXPECT_EQ(w.minimumSize(), QSize(792, 532));
    EXPECT_EQ(w.maximumSize(), QSize(792, 532));
    // Equal minimum and maximum sizes make Qt clamp the request, so asking for 900 x 600 must
    // change nothing.
    w.resize(900, 600);
    EXPECT_EQ(w.size(), QSize(792, 532));
    // The caption is compared whole, with its leading blank.
    EXPECT_EQ(w.windowTitle(), " Velmora Ostrany 1.02 (100 levels) - " + webSite());
    // The home page the build was configured with, as the desktop entry and
    // the AppStream file name it: never an address that cannot exist.
    EXPECT_EQ(webSite(), QStringLiteral(VELMORA_TEST_HOMEPAGE));
    EXPECT_FALSE(webSite().contains(".example"));
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(WindowLayoutTest, LabelsCarryTheirTextsFontsAndColours) {
    // The expected look of one label. Just the horizontal part of the alignment is stated here.
    struct Text {
        const char* name;
        const char* text;
        int pixelSize;
        QColor color;
        Qt::Alignment horizontal;
    };
    const QColor aqua(0, 255, 255);
    const QColor white(255, 255, 255);
    // The first and the last high score row stand for the ten name labels.
    const Text texts[] = {
        {"levelLabel", "LEVEL", 16, aqua, Qt::AlignRight},
        {"livesLabel", "LIFES", 16, aqua, Qt::AlignRight},
        {"bestScoresLabel", "Highest score", 12, aqua, Qt::AlignLeft},
        {"leftButtonHint", "Left mouse button = start", 11, white, Qt::AlignLeft},
        {"rightButtonHint", "Right = pause, F1 = help", 11, white, Qt::AlignLeft},
        {"cornerSpacer", "", 11, white, Qt::AlignLeft},
        {"highScoreName1", "Anso Brumfeld", 12, aqua, Qt::AlignHCenter},
        {"highScoreName10", "Anso Brumfeld", 12, aqua, Qt::AlignHCenter},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        // qobject_cast gives null for a null pointer as well as for a widget of another class, so
        // one check covers a missing label and one of the wrong type.
        auto* label = qobject_cast<QLabel*>(find(t.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), t.text);
        EXPECT_EQ(label->font().pixelSize(), t.pixelSize);
        // QFont::family returns the family asked for, not the one the system found, so this holds
        // even where the font is not installed.
        EXPECT_EQ(label->font().family(), "Liberation Sans");
        EXPECT_EQ(label->palette().color(QPalette::WindowText), t.color);
        // alignment() also carries the vertical flags; without the mask they would make the
        // comparison fail.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, t.horizontal);
    }
}

// The three mode buttons line up alike: their lights in one column where the
// game always had them, and their words starting in one column beside them.
TEST_F(WindowLayoutTest, ModeButtonsLineUpAlikeAndStartOnFreeLevel) {
    // Parallel arrays, one entry per button from top to bottom; freeLevelButton alone starts lit.
    const char* names[] = {"championshipButton", "freeLevelButton", "demoButton"};
    const char* words[] = {"Championship", "Free Level", "Demo mode"};
    const bool lit[] = {false, true, false};
    std::vector<int> lights;
    std::vector<int> wordsLeft;
    for (int i = 0; i < 3; ++i) {
        auto* b = qobject_cast<PowerButton*>(find(names[i]));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->caption().trimmed(), words[i]);
        EXPECT_EQ(b->isActive(), lit[i]);
        lights.push_back(b->lightRect().left());
        // The blanks in front of the words. They are part of the caption and take up room, so
        // their width has to be counted to find where the first letter stands.
        const QString before = b->caption().left(b->caption().indexOf(QString::fromLatin1(words[i])));
        // QRect::right() is the last pixel inside the rectangle, hence the + 1: a light 10 wide at
        // left 20 has right() 29, and the free space starts at 30. Adding the gap and the blanks
        // gives the left edge of the first letter.
        wordsLeft.push_back(b->lightRect().right() + 1 + PowerButton::kLightGap +
                            b->fontMetrics().horizontalAdvance(before));
    }
    // Where the captions laid out with leading blanks put the lights.
    const int light = PowerButton::lightLeft(
        141,
        qobject_cast<PowerButton*>(find(names[0]))->fontMetrics().horizontalAdvance(QStringLiteral(" Championship")));
    // Lights are held to the computed column, for a button 141 wide as in the placement table,
    // while words are held to those of the first button. One pixel either way is allowed.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(lights[static_cast<std::size_t>(i)], light, 1) << names[i];
        EXPECT_NEAR(wordsLeft[static_cast<std::size_t>(i)], wordsLeft[0], 1) << names[i];
    }
}

TEST_F(WindowLayoutTest, InitialValuesAndVisibility) {
    SidePanel* side = f.window->sidePanel();
    EXPECT_EQ(side->level()->value(), 1);
    EXPECT_EQ(side->score()->value(), 0);
    EXPECT_EQ(side->lifes()->value(), 2);
    // isVisible is true only when the widget's parents are shown too, so the window has to be
    // shown first. After that, false for hiddenTile means it was hidden on its own account.
    f.window->show();
    EXPECT_FALSE(find("hiddenTile")->isVisible());
    EXPECT_TRUE(find("levelSpinner")->isVisible());
}

TEST_F(WindowLayoutTest, NoSidePanelControlTakesTheFocusByTab) {
    // Walks the whole tree below the panel, nested and unnamed widgets included. Testing the
    // TabFocus bit also catches StrongFocus and WheelFocus, which contain it, and lets ClickFocus
    // pass.
    for (QWidget* w : f.window->sidePanel()->findChildren<QWidget*>()) {
        EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << w->objectName().toStdString();
    }
    EXPECT_FALSE(f.window->playfield()->focusPolicy() & Qt::TabFocus);
}

}  // namespace
}  // namespace vo::app
