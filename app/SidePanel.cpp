#include "app/SidePanel.h"

#include <QContextMenuEvent>

#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "app/GradientPanel.h"
#include "app/WindowLook.h"
#include "assets/StoredPictures.h"

namespace vo::app {

void SidePanel::contextMenuEvent(QContextMenuEvent* event) {
    emit menuAsked(event->globalPos());
    event->accept();
}
namespace {

const QColor kAqua(0, 255, 255);
const QColor kNavy(0, 0, 128);
const QColor kWhite(255, 255, 255);
const QColor kPaleLow(36, 36, 255);

// A display of the game's: its range comes from the game, its lit segments
// are aqua.
SevenSegmentDisplay::Settings settingsFor(const game::DisplayRange& range, SegmentStyle style, QColor low,
                                          bool transparent) {
    return {style, range.digits, range.min, range.max, range.initial, low, kAqua, transparent};
}

template <typename W>
W* place(W* widget, const char* name, QRect geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, QRect geometry, const QString& text, int pixelSize, QColor color,
              Qt::Alignment align) {
    auto* l = place(new QLabel(text, parent), name, geometry);
    l->setFont(gameFont(pixelSize));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    l->setAlignment(align | Qt::AlignTop);
    l->setAutoFillBackground(false);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

// A fixed caption (not a name) laid out for Arial's widths that comes out a
// pixel or two wider in our typeface has its letters drawn a little closer, just
// enough to show whole. (Spacing keeps the typeface as it is: no new font.)
void fitCaption(QLabel* l) {
    const QString text = l->text();
    const int excess = l->fontMetrics().horizontalAdvance(text) - l->width();
    if (excess <= 0 || text.size() < 2) return;
    QFont f = l->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, -(excess + 0.5) / static_cast<double>(text.size()));
    l->setFont(f);
}

// The lights of the mode buttons stand in one column, and their words start
// in one column beside them: each caption is one space, its words and the
// trailing spaces that make the light and words as wide as Championship's, so
// that the button, which centres the two, puts the light where the game always
// had it. A translated caption gets the spaces that bring its light nearest to
// there; one too wide for that goes without (its light and words centred).
QString modeCaption(const QString& laidOut, const QString& translated, const QFontMetrics& metrics, int buttonWidth) {
    const auto lightLeft = [&](const QString& caption) {
        return PowerButton::lightLeft(buttonWidth, metrics.horizontalAdvance(caption));
    };
    const int target = lightLeft(laidOut);
    QString caption = translated;
    const auto nearer = [&](const QString& wider) {
        return std::abs(lightLeft(wider) - target) < std::abs(lightLeft(caption) - target);
    };
    if (lightLeft(caption) > target && nearer(QLatin1Char(' ') + caption)) caption.prepend(QLatin1Char(' '));
    while (lightLeft(caption) > target && nearer(caption + QLatin1Char(' '))) caption.append(QLatin1Char(' '));
    return caption;
}

// The mark of a muted game: a small loudspeaker with a cross beside it, in
// the panel's aqua, on the panel's own background.
class MutedMark final : public QWidget {
public:
    explicit MutedMark(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kAqua);
        // The loudspeaker: its box and its cone.
        p.drawRect(QRectF(1, 6, 4, 6));
        p.drawPolygon(QPolygonF({QPointF(5, 6), QPointF(10, 2), QPointF(10, 16), QPointF(5, 12)}));
        // The cross: no sound comes out.
        p.setPen(QPen(kAqua, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.5, 6), QPointF(17.5, 12));
        p.drawLine(QPointF(17.5, 6), QPointF(12.5, 12));
    }
};

}  // namespace

SidePanel::SidePanel(QWidget* parent) : BevelPanel(Edge::Raised, QColor(0, 79, 117), parent) {
    setObjectName("sidePanel");
    // The gradient lies behind all the other controls.
    place(new GradientPanel(QColor(0, 36, 130), QColor(102, 145, 255), this), "sidePanelGradient", {1, 1, 156, 528});
    addDisplays();
    addLabels();
    addButtons();
    addHighScoreRows();
    // Left of the lives' caption, where the panel has room.
    mutedMark_ = place(new MutedMark(this), "mutedMark", {10, 266, 19, 18});
    //: The tooltip of the small mark in the side panel while the sound is off.
    mutedMark_->setToolTip(tr("Sound off: press M to turn it on"));
    mutedMark_->hide();
}

void SidePanel::addDisplays() {
    level_ =
        place(new SevenSegmentDisplay(settingsFor(game::kLevelRange, SegmentStyle::Cells13x24, kPaleLow, true), this),
              "levelDisplay", {68, 12, 53, 33});
    score_ =
        place(new SevenSegmentDisplay(settingsFor(game::kScoreRange, SegmentStyle::Cells13x24, kNavy, false), this),
              "scoreDisplay", {12, 52, 133, 29});
    lifes_ =
        place(new SevenSegmentDisplay(settingsFor(game::kLifesRange, SegmentStyle::Cells13x24, kPaleLow, true), this),
              "livesDisplay", {80, 260, 53, 33});
}

void SidePanel::addLabels() {
    // Each caption has a place of its own that never grows: the translators'
    // notes give its width in the game's type.
    //: Beside the level display, right-aligned: at most 51 pixels in the 16-pixel type (the width of "LEVEL").
    const QString level = tr("LEVEL");
    //: The lives left, beside their display, right-aligned: at most 44 pixels in the 16-pixel type.
    const QString lives = tr("LIFES");
    //: Heading of the table of the ten best scores: at most 77 pixels in the 12-pixel type.
    const QString bestScores = tr("Highest score");
    //: Mouse help: at most 121 pixels in the 11-pixel type.
    const QString leftButton = tr("Left mouse button = start");
    //: Mouse help under "Left mouse button = start": the right button pauses, F1 shows the keys' help. At most 134
    //: pixels in the 11-pixel type.
    const QString rightButton = tr("Right = pause, F1 = help");
    label(this, "levelLabel", {12, 18, 51, 18}, level, 16, kAqua, Qt::AlignRight);
    label(this, "livesLabel", {31, 266, 44, 18}, lives, 16, kAqua, Qt::AlignRight);
    label(this, "bestScoresLabel", {41, 347, 77, 15}, bestScores, 12, kAqua, Qt::AlignLeft);
    fitCaption(label(this, "leftButtonHint", {15, 304, 121, 14}, leftButton, 11, kWhite, Qt::AlignLeft));
    fitCaption(label(this, "rightButtonHint", {11, 321, 134, 14}, rightButton, 11, kWhite, Qt::AlignLeft));
    label(this, "cornerSpacer", {150, 494, 3, 14}, QString(), 11, kWhite, Qt::AlignLeft);
    place(new BevelPanel(Edge::Lowered, std::nullopt, this), "hintBevel", {5, 299, 148, 41});
}

void SidePanel::addButtons() {
    web_ = place(new PictureButton(this), "webSiteButton", {48, 88, 65, 73});
    web_->setPicture(toQImage(assets::logoPicture()), toQColor(assets::kLogoTransparent));

    auto* tile = place(new QWidget(this), "hiddenTile", {16, 132, 128, 128});
    tile->hide();

    spinner_ = place(new Spinner(this), "levelSpinner", {125, 8, 18, 40});

    const std::array<const char*, 3> names{"championshipButton", "freeLevelButton", "demoButton"};
    // Where the lights have always stood: the captions as first laid out.
    const std::array<QString, 3> laidOut{" Championship", "         Free Level", "     Demo mode"};
    const std::array<QString, 3> translated{
        //: Mode button: the levels in order from level 1. At most 100 pixels in the 12-pixel type.
        tr("Championship"),
        //: Mode button: any level up to the highest reached. At most 100 pixels in the 12-pixel type.
        tr("Free Level"),
        //: Mode button: the computer plays. At most 100 pixels in the 12-pixel type.
        tr("Demo mode")};
    const QRect first(8, 168, 141, 28);
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const QString caption = modeCaption(laidOut[k], translated[k], fontMetrics(), first.width());
        modes_[k] = place(new PowerButton(caption, this), names[k], first.translated(0, 28 * i));
    }
    modes_[1]->setActive(true);
}

void SidePanel::addHighScoreRows() {
    const std::array<const char*, kHighScoreRows> labels{
        "highScoreName1", "highScoreName2", "highScoreName3", "highScoreName4", "highScoreName5",
        "highScoreName6", "highScoreName7", "highScoreName8", "highScoreName9", "highScoreName10"};
    for (int row = 0; row < kHighScoreRows; ++row) {
        const auto k = static_cast<std::size_t>(row);
        const int top = 363 + 16 * row;
        names_[k] = label(this, labels[k], {4, top, 84, 15}, "Anso Brumfeld", 12, kAqua, Qt::AlignHCenter);
        const QByteArray displayName = "highScore" + QByteArray::number(row + 1);
        highScores_[k] = place(
            new SevenSegmentDisplay(settingsFor(game::kHighScoreRange, SegmentStyle::Cells7x13, kNavy, true), this),
            displayName.constData(), {89, top + 2, 61, 13});
    }
}

}  // namespace vo::app
