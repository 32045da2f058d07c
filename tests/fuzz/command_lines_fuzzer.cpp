// Fuzz entry for the command lines of the three programs: the first byte picks
// velmora-sim, velmora-levels or velmora; the rest, cut at each NUL byte, are
// the arguments after the program's name.
//
// Besides "no crash, no sanitizer report", it checks that a command line is
// either answered in text (0 with the text, or 2 with the problem) or read into
// values the program can use as they stand.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/WindowSystemOptions.h"
#include "tests/fuzz/FuzzInput.h"
#include "tools/levels/CommandLine.h"
#include "tools/sim/CommandLine.h"

namespace {

using vo::fuzz::check;

void simCommandLine(const std::vector<const char*>& argv) {
    const vo::sim::SimCommandLine c = vo::sim::readSimCommandLine(static_cast<int>(argv.size()), argv.data(), "/game/");
    if (c.exitStatus) {
        check(*c.exitStatus == 0 || *c.exitStatus == 2, "velmora-sim ends with 0 or 2 before running");
        check(!c.text.empty(), "velmora-sim says why it ends");
        return;
    }
    check(c.steps >= 0, "the steps are at least 0");
    for (const auto& [step, files] : c.frames) {
        check(step >= 0, "a frame's step is at least 0");
        for (const std::string& f : files) check(!f.empty(), "a frame names its file");
    }
    if (!c.replayFile.empty()) {
        check(!c.seed && !c.name && c.inputFile.empty() && c.steps == 0, "a replay takes its own seed and input");
    }
}

void levelsCommandLine(const std::vector<const char*>& argv) {
    const vo::levels::LevelsCommandLine c =
        vo::levels::readLevelsCommandLine(static_cast<int>(argv.size()), argv.data(), "/game/");
    if (c.exitStatus) {
        check(*c.exitStatus == 0 || *c.exitStatus == 2, "velmora-levels ends with 0 or 2 before running");
        check(!c.text.empty(), "velmora-levels says why it ends");
        return;
    }
    if (c.command == vo::levels::LevelsCommand::Playtest) {
        const vo::levels::PlaytestOptions& o = c.playtest;
        check(o.seeds >= 1 && o.seeds <= 100, "1 to 100 seeds");
        check(o.clearsNeeded >= 0 && o.clearsNeeded <= o.seeds, "no more clears needed than runs");
        check(o.tickLimit >= 1 && o.tickLimit <= vo::levels::kMostTicks, "a tick limit the playtest can play");
        check(c.only >= 0 && c.only <= 100, "a level of the set, or every level");
        check(o.style.missChance >= 0 && o.style.missChance <= 1, "a miss chance is a share");
    }
}

void windowCommandLine(const std::vector<const char*>& argv) {
    QStringList arguments;
    for (const char* a : argv) arguments << QString::fromLocal8Bit(a);
    using Action = vo::app::WindowCommandLine::Action;
    const vo::app::WindowCommandLine c = vo::app::readWindowCommandLine(arguments);
    if (c.action == Action::Screenshot || c.action == Action::Replay) check(!c.file.isEmpty(), "a file is named");
    if (c.action == Action::Unusable) check(!c.error.isEmpty(), "velmora says what cannot be used");
    if (c.tryLevel != 0) {
        check(c.tryLevel >= 1 && c.tryLevel <= 100, "a level of the set is tried");
        check(!c.levelFile.isEmpty(), "a tried level names its set");
        check(c.action == Action::Play || c.action == Action::Screenshot, "a level is tried in the window");
    }
    (void)vo::app::asksForTextOnly(static_cast<int>(argv.size()), argv.data());
    // Qt's own options taken out before the window system opens: the program
    // stays first, nothing is added, and what is left reads as above.
    const QStringList kept = vo::app::withoutWindowSystemOptions(arguments);
    check(!kept.isEmpty() && kept.constFirst() == arguments.constFirst(), "the program's name stays first");
    check(kept.size() <= arguments.size(), "nothing is added");
    const vo::app::WindowCommandLine early = vo::app::readWindowCommandLine(kept);
    if (early.action == Action::Unusable) check(!early.error.isEmpty(), "velmora says what cannot be used");
    (void)vo::app::windowSystemOption(arguments, "platform");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 4096) return 0;
    const int program = data[0] % 3;
    // The arguments, each ended by a NUL byte as the kernel hands them over.
    std::vector<std::string> words{program == 0 ? "velmora-sim" : program == 1 ? "velmora-levels" : "velmora"};
    std::string word;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty()) words.push_back(word);
    if (words.size() > 64) return 0;
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    switch (program) {
        case 0:
            simCommandLine(argv);
            break;
        case 1:
            levelsCommandLine(argv);
            break;
        default:
            windowCommandLine(argv);
            break;
    }
    return 0;
}
