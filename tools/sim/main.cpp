// velmora-sim: the game without a window, one step at a time.
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "common/Errors.h"
#include "common/GameFolders.h"
#include "levels/LevelFile.h"
#include "replay/InputScript.h"
#include "replay/Recording.h"
#include "replay/RecordingFile.h"
#include "replay/ReplayRunner.h"
#include "scores/HighScores.h"
#include "scores/LevelSetScores.h"
#include "scores/ScoreLock.h"
#include "tools/sim/CommandLine.h"
#include "tools/sim/Simulation.h"

namespace {

constexpr int kUnusable = 2;
constexpr int kScoreFileInUse = 3;

// The score file `name` of the game folder `dir` ("" is the working folder).
std::string scoreFileIn(const std::string& dir, const std::string& name) {
    std::string path = dir.empty() ? std::string("./") : dir;
    if (path.back() != '/') path += '/';
    path += name;
    return path;
}

// The signal that asked the run to stop (SIGTERM, SIGHUP, SIGINT); 0 while none has.
volatile std::sig_atomic_t stopAsked = 0;

void askToStop(int signal) { stopAsked = signal; }

// A session that ends (a logout, a terminal closed, Ctrl+C) stops the run
// after the step under way: what it has is written as after its last step. A
// second signal ends the program at once, as it did before.
void stopOnSignals() {
    struct sigaction action {};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // A signal the run was started to ignore (nohup, a background job) stays ignored.
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

std::string signalName(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        case SIGINT:
            return "SIGINT";
        default:
            return "signal " + std::to_string(signal);
    }
}

std::string endText(const vo::replay::EndState& e) {
    std::string line = vo::replay::endLine(e);
    return line.substr(6, line.size() - 7);  // the object alone, without "# end " and the line end
}

// Sets the run up from a recording: its seed, name answer, events and checks,
// steps up to its end; lays the recorded score file. Returns the exit status
// when the run cannot go on.
std::optional<int> prepareReplay(const std::string& file, vo::sim::SimOptions& options, vo::replay::Recording& r) {
    try {
        std::string dir = options.dir.empty() ? "./" : options.dir;
        if (dir.back() != '/') dir += '/';
        r = vo::replay::openRecording(file,
                                      options.levelFile.empty() ? dir + vo::levels::kLevelFileName : options.levelFile);
        vo::replay::layRecordedScoreFile(
            scoreFileIn(options.scoreDir.empty() ? dir : options.scoreDir, options.scoreFileName), r.scoreLines);
    } catch (const vo::replay::ReplayRefused& e) {
        std::cerr << "--replay: " << e.what() << '\n';
        return kUnusable;
    } catch (const std::exception& e) {
        std::cerr << "--replay: " << file << ": " << e.what() << '\n';
        return kUnusable;
    }
    if (r.cutShort()) {
        std::cerr << "velmora-sim: --replay: " << file << " is cut short at line " << r.cutShortAtLine
                  << ": it is replayed up to its last whole line, step " << r.end.step << '\n';
    }
    options.seed = r.seed;
    options.name = r.name;
    options.events = r.events;
    options.checks = r.checks;
    options.steps = r.end.step;
    return std::nullopt;
}

// Opens FILE for writing ('-' is standard output); nullptr when it cannot be.
std::ostream* openOutput(const std::string& file, std::ofstream& out) {
    if (file == "-") return &std::cout;
    out.open(file, std::ios::binary | std::ios::trunc);
    return out ? &out : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Without --dir, the game's own folders: beside the executable, or those of
    // an installed game (data in share/velmora/, scores in the player's folder).
    const vo::GameFolders folders = vo::findGameFolders(vo::executableFolder(), vo::PlayerEnvironment::current());
    const vo::sim::SimCommandLine cmd = vo::sim::readSimCommandLine(argc, argv, folders.dataDir);
    if (cmd.exitStatus) {
        (*cmd.exitStatus == 0 ? std::cout : std::cerr) << cmd.text;
        return *cmd.exitStatus;
    }
    const std::string& dir = cmd.dir;
    const std::string& inputFile = cmd.inputFile;
    const std::string& traceFile = cmd.traceFile;
    const std::string& replayFile = cmd.replayFile;

    vo::sim::SimOptions options;
    options.dir = dir;
    if (!cmd.dirGiven && folders.layout == vo::GameLayout::Installed) {
        vo::createScoreFolder(folders);
        options.scoreDir = folders.scoreDir;
    }
    // Another level set keeps a score file of its own beside score.vo2.
    options.levelFile = cmd.levelFile;
    options.scoreFileName = cmd.levelFile.empty() ? std::string(vo::scores::kScoreFileName)
                                                  : vo::scores::levelSetScoreFileNameOf(cmd.levelFile);
    // One running game for each score file: while another game plays on this
    // one, nothing runs and no file is touched.
    const std::string scoreFile = scoreFileIn(options.scoreDir.empty() ? dir : options.scoreDir, options.scoreFileName);
    const vo::scores::ScoreLock lock = vo::scores::ScoreLock::take(scoreFile, "velmora-sim");
    if (lock.state() == vo::scores::ScoreLock::State::HeldByOther) {
        std::cerr << "velmora-sim: the score file " << scoreFile << " is in use by "
                  << vo::scores::describeHolder(lock.holder()) << "; nothing was run\n";
        return kScoreFileInUse;
    }
    if (!cmd.levelFile.empty()) {
        // The set's score file of an older game, kept under the set's name alone.
        const std::string older = scoreFileIn(options.scoreDir.empty() ? dir : options.scoreDir,
                                              vo::scores::levelSetScoreFileName(cmd.levelFile));
        const vo::scores::CarryOver done = vo::scores::carryOverOlderScoreFile(older, scoreFile, "velmora-sim");
        if (done.outcome == vo::scores::CarryOver::Outcome::InUse) {
            std::cerr << "velmora-sim: the score file " << older << " is in use by "
                      << vo::scores::describeHolder(done.holder) << "; nothing was run\n";
            return kScoreFileInUse;
        }
        if (done.outcome == vo::scores::CarryOver::Outcome::Failed) {
            std::cerr << "velmora-sim: " << older << ": " << done.problem << '\n';
        }
    }
    options.seed = cmd.seed;
    options.name = cmd.name;
    options.steps = cmd.steps;
    options.picturesDir = cmd.picturesDir;
    options.frames = cmd.frames;

    if (!inputFile.empty()) {
        std::ifstream in(inputFile, std::ios::binary);
        if (!in) {
            std::cerr << "--input: cannot read '" << inputFile << "'\n";
            return kUnusable;
        }
        std::stringstream text;
        text << in.rdbuf();
        try {
            options.events = vo::replay::parseInputScript(text.str());
        } catch (const vo::replay::ScriptError& e) {
            std::cerr << e.what() << '\n';
            return kUnusable;
        }
    }

    vo::replay::Recording recording;
    if (!replayFile.empty()) {
        if (const std::optional<int> status = prepareReplay(replayFile, options, recording)) return *status;
    }

    std::ofstream traceOut;
    if (!traceFile.empty() && !(options.trace = openOutput(traceFile, traceOut))) {
        std::cerr << "--trace: cannot write '" << traceFile << "'\n";
        return kUnusable;
    }
    std::ofstream cuesOut;
    if (!cmd.cuesFile.empty() && !(options.cues = openOutput(cmd.cuesFile, cuesOut))) {
        std::cerr << "--cues: cannot write '" << cmd.cuesFile << "'\n";
        return kUnusable;
    }

    stopOnSignals();
    options.stop = &stopAsked;
    try {
        const vo::sim::SimResult result = vo::sim::runSimulation(options);
        if (stopAsked != 0) {
            std::cerr << "velmora-sim: stopped by " << signalName(stopAsked) << " after step " << result.stepsRun
                      << " of " << options.steps << '\n';
        } else if (!replayFile.empty() && !recording.cutShort() && result.end != recording.end) {
            // The run has ended all the same; the difference is the news.
            std::cerr << "velmora-sim: the replay ends otherwise than the recording: recorded "
                      << endText(recording.end) << ", replayed " << endText(result.end) << '\n';
        }
        if (result.drift) {
            std::cerr << "velmora-sim: " << vo::replay::StepRunner::driftText(*result.drift) << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "velmora-sim: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
