#pragma once

#include <QLabel>
#include <array>

#include "app/BevelPanel.h"
#include "app/PictureButton.h"
#include "app/PowerButton.h"
#include "app/SevenSegmentDisplay.h"
#include "app/Spinner.h"

namespace vo::app {

// The side panel (sidePanel) with everything on it: the gradient behind, the level,
// score and lives displays, the web-site button, the spinner, the three mode
// buttons, the mouse help and the ten high-score rows. Every control carries
// its component name as its object name.
class SidePanel : public BevelPanel {
    Q_OBJECT
public:
    static constexpr int kHighScoreRows = 10;

    explicit SidePanel(QWidget* parent = nullptr);

    SevenSegmentDisplay* level() const noexcept { return level_; }
    SevenSegmentDisplay* score() const noexcept { return score_; }
    SevenSegmentDisplay* lifes() const noexcept { return lifes_; }
    PowerButton* modeButton(int i) const noexcept { return modes_[static_cast<std::size_t>(i)]; }
    Spinner* spinner() const noexcept { return spinner_; }
    PictureButton* webButton() const noexcept { return web_; }
    QLabel* nameLabel(int row) const noexcept { return names_[static_cast<std::size_t>(row)]; }
    SevenSegmentDisplay* highScore(int row) const noexcept { return highScores_[static_cast<std::size_t>(row)]; }
    // The small mark shown while the game is muted.
    QWidget* mutedMark() const noexcept { return mutedMark_; }

signals:
    // A right click on the side panel: the window's settings menu at `globalPos`.
    void menuAsked(QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void addDisplays();
    void addLabels();
    void addButtons();
    void addHighScoreRows();

    SevenSegmentDisplay* level_ = nullptr;
    SevenSegmentDisplay* score_ = nullptr;
    SevenSegmentDisplay* lifes_ = nullptr;
    std::array<PowerButton*, 3> modes_{};
    Spinner* spinner_ = nullptr;
    PictureButton* web_ = nullptr;
    std::array<QLabel*, kHighScoreRows> names_{};
    std::array<SevenSegmentDisplay*, kHighScoreRows> highScores_{};
    QWidget* mutedMark_ = nullptr;
};

}  // namespace vo::app
