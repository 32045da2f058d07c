// velmora_write_sounds DIR: every cue's sound as DIR/<cue>.wav (mono), and
// ten seconds of 32 balls as the game would sound them, DIR/storm.wav
// (stereo), to listen to and to measure with other tools. Built beside the
// tests; not installed.
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "sound/Render.h"
#include "sound/Synth.h"
#include "tests/sound/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_write_sounds DIR\n");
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
    return 0;
}
