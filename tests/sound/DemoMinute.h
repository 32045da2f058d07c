#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "sound/Render.h"
#include "tests/game/RecordingHost.h"

namespace vo::sound::testing {

// A minute of Demo mode as the game says it, tick by tick (15 ms apart, the
// Demo timer's), on the level file `levels`: the timeline a player hears
// while the computer plays. A game the computer loses is started again.
inline std::vector<TimedCues> demoMinute(const std::string& levels, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(levels, folder / "VO.lev", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(folder / "score.vo2");
    game::testing::RecordingHost host;
    host.nameAnswer = "Demo";
    game::Game g(host, folder.string() + "/", 8u);
    g.start();
    std::vector<game::CueList> ticks;
    constexpr int kDemoIntervalMs = 15;
    for (int tick = 0; tick < 60'000 / kDemoIntervalMs; ++tick) {
        host.cues.clear();
        if (!g.state().timerEnabled) g.handle(game::ModeClicked{game::Mode::Demo});
        g.timerTick();
        ticks.push_back(host.cues);
    }
    return everyTick(ticks, kDemoIntervalMs);
}

}  // namespace vo::sound::testing
