// velmora_sound_bank_writer FILE: writes the game's sound bank as C++ source,
// every cue's sound made now by the synthesis (sound/Synth.h) and kept as the
// bank keeps it, so that the game links its sounds in and has nothing to make
// when it starts. Run by the build; the file it writes defines
// builtInSoundBank().
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/AtomicFile.h"
#include "common/Errors.h"
#include "sound/Synth.h"

namespace {

// A float as C++ writes it exactly: a hexadecimal literal.
std::string exactly(float value) {
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%af", static_cast<double>(value));
    return text.data();
}

void write(std::FILE* out, const vo::sound::SoundBank& bank) {
    using vo::game::Cue;
    using vo::game::kCueKinds;
    std::size_t total = 0;
    for (int k = 0; k < kCueKinds; ++k) total += bank.sound(static_cast<Cue>(k)).size();
    std::fprintf(out,
                 "// Written by velmora_sound_bank_writer at build time from the game's sound\n"
                 "// synthesis: every cue's sound as the bank keeps it. Not to be edited.\n"
                 "#include <array>\n#include <cstddef>\n#include <cstdint>\n#include <span>\n#include <utility>\n\n"
                 "#include \"sound/Synth.h\"\n\nnamespace vo::sound {\n\nnamespace {\n\n"
                 "constexpr std::array<std::int16_t, %zu> kSamples = {{\n",
                 total);
    for (int k = 0; k < kCueKinds; ++k) {
        const auto cue = static_cast<Cue>(k);
        const std::string_view name = vo::game::cueName(cue);
        std::fprintf(out, "    // %.*s\n", static_cast<int>(name.size()), name.data());
        const std::span<const std::int16_t> samples = bank.sound(cue).samples();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            std::fprintf(out, "%s%d,%s", i % 16 == 0 ? "    " : " ", samples[i],
                         i % 16 == 15 || i + 1 == samples.size() ? "\n" : "");
        }
    }
    std::fprintf(
        out,
        "}};\n\n"
        "struct KeptSound {\n    std::size_t first;\n    std::size_t size;\n    float step;\n    float peak;\n};\n\n"
        "constexpr std::array<KeptSound, game::kCueKinds> kKept = {{\n");
    std::size_t first = 0;
    for (int k = 0; k < kCueKinds; ++k) {
        const vo::sound::StoredSound& sound = bank.sound(static_cast<Cue>(k));
        std::fprintf(out, "    {%zu, %zu, %s, %s},\n", first, sound.size(), exactly(sound.step()).c_str(),
                     exactly(sound.peak()).c_str());
        first += sound.size();
    }
    std::fprintf(out,
                 "}};\n\n}  // namespace\n\n"
                 "SoundBank builtInSoundBank() {\n"
                 "    std::array<StoredSound, game::kCueKinds> sounds;\n"
                 "    for (std::size_t k = 0; k < kKept.size(); ++k) {\n"
                 "        const KeptSound& kept = kKept[k];\n"
                 "        sounds[k] = StoredSound(std::span<const std::int16_t>(kSamples).subspan(kept.first, "
                 "kept.size),\n"
                 "                                kept.step, kept.peak);\n"
                 "    }\n"
                 "    return SoundBank(std::move(sounds));\n"
                 "}\n\n}  // namespace vo::sound\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_sound_bank_writer FILE\n");
        return 2;
    }
    // The source is made in memory and replaces the file whole.
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    if (out == nullptr) {
        std::fprintf(stderr, "velmora_sound_bank_writer: out of memory\n");
        return 1;
    }
    write(out, vo::sound::SoundBank());
    std::fclose(out);
    const std::string source(text, size);
    std::free(text);
    try {
        vo::replaceFileAtomically(argv[1], source);
    } catch (const vo::InOutError& e) {
        std::fprintf(stderr, "velmora_sound_bank_writer: cannot write %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
