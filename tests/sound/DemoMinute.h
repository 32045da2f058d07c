#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Host.h"
#include "sound/Render.h"

namespace vo::sound::testing {

// A minute of Demo mode as the game says it, tick by tick (15 ms apart, the
// Demo timer's), on the level file `levels`: the timeline a player hears
// while the computer plays. A game the computer loses is started again.
inline std::vector<TimedCues> demoMinute(const std::string& levels, const std::filesystem::path& folder) {
    class CueHost final : public game::Host {
    public:
        void timerChanged(bool, int) override {}
        void cursorChanged(bool) override {}
        void confinePointer() override {}
        void releasePointer() override {}
        void showMessage(const std::string&) override {}
        void showError(const std::string&) override {}
        std::optional<std::string> askName(const std::string&) override { return std::string("Demo"); }
        void openWebSite() override {}
        void refresh() override {}
        void cuesHappened(const game::CueList& said) override { cues.insert(cues.end(), said.begin(), said.end()); }
        game::CueList cues;
    };
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(levels, folder / "VO.lev", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(folder / "score.vo2");
    CueHost host;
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
