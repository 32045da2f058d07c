// velmora_write_sounds DIR [LEVELS]: every cue's sound as DIR/<cue>.wav
// (mono), ten seconds of 32 balls as the game would sound them,
// DIR/storm.wav (stereo), and with a level file a minute of Demo mode on it,
// DIR/demo-minute.wav (stereo), to listen to and to measure with other tools
// (ffmpeg -i demo-minute.wav -af ebur128=peak=sample -f null -). Built beside
// the tests; not installed.
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "sound/Render.h"
#include "sound/Synth.h"
#include "tests/sound/DemoMinute.h"
#include "tests/sound/Loudness.h"
#include "tests/sound/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: velmora_write_sounds DIR [LEVELS]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const vo::sound::SoundBank bank;
    for (int k = 0; k < vo::game::kCueKinds; ++k) {
        const auto cue = static_cast<vo::game::Cue>(k);
        vo::sound::testing::writeWav(dir / (std::string(vo::game::cueName(cue)) + ".wav"), bank.sound(cue).floats(), 1);
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> kind(0, vo::game::kCueKinds - 1);
    std::uniform_real_distribution<float> place(0, 630);
    std::vector<vo::game::CueList> ticks;
    for (int t = 0; t < 500; ++t) {
        vo::game::CueList cues;
        for (int i = 0; i < 32; ++i) cues.push_back({static_cast<vo::game::Cue>(kind(random)), place(random)});
        ticks.push_back(cues);
    }
    const auto storm = vo::sound::render(bank, vo::sound::everyTick(ticks, 20));
    vo::sound::testing::writeWav(dir / "storm.wav", storm.samples, 2);
    if (argc == 3) {
        const auto minute = vo::sound::render(bank, vo::sound::testing::demoMinute(argv[2], dir / "demo-game"));
        std::filesystem::remove_all(dir / "demo-game");
        vo::sound::testing::writeWav(dir / "demo-minute.wav", minute.samples, 2);
        std::printf("demo-minute.wav: %.1f LUFS integrated, peak %.1f dBFS\n",
                    vo::sound::testing::integratedLoudness(minute), vo::sound::testing::peakDbfs(minute));
    }
    return 0;
}
