// Writes the seed inputs of the fuzz targets, made by our own code, into
// OUTDIR/<target>/: a level file and parts of it, score files, small JPEG and
// PNG pictures of odd sizes, level sources written from levels. The fuzz script
// runs it before fuzzing; the text seeds that people wrote live in
// tests/fuzz/corpus/<target>/.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "display/ImageFiles.h"
#include "display/Picture.h"
#include "levels/LevelData.h"
#include "levels/source/LevelSource.h"
#include "replay/Recording.h"
#include "scores/HighScores.h"
#include "tests/sim/FixtureLevels.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR LF pairs and zero bytes exactly as they stand in the string, and trunc
// makes a second run replace a seed instead of adding to it.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Returns the raw bytes, zero bytes included, so callers can cut the string at byte offsets. A
// file that cannot be opened gives an empty string.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Red rises from left to right, green from top to bottom, and blue is x xor y. In a picture 7
// wide, x = 3 gives red 3 * 255 / 6 = 127. A side of 1 divides by 1 instead of 0, which leaves
// that colour at 0.
vo::display::Picture gradient(int width, int height) {
    vo::display::Picture p(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto r = static_cast<vo::display::TColor32>(x * 255 / (width > 1 ? width - 1 : 1));
            const auto g = static_cast<vo::display::TColor32>(y * 255 / (height > 1 ? height - 1 : 1));
            // Alpha is 0x80 in each pixel, so the RGBA files hold partly transparent pixels.
            p.setPixel(x, y, 0x80000000u | r << 16 | g << 8 | ((x ^ y) & 0xFFu));
        }
    }
    return p;
}

void levelRecordSeeds(const fs::path& dir) {
    const fs::path whole = dir / "fixture-100-levels.lev";
    vo::sim::testing::writeFixtureLevels(whole.string());
    const std::string bytes = readAll(whole);
    writeText(dir / "two-levels.lev", bytes.substr(0, 2 * vo::levels::kRecordSize));
    // One whole record and the first 3000 bytes of the next, so a read of level 2 stops inside its
    // record.
    writeText(dir / "cut-mid-record.lev", bytes.substr(0, vo::levels::kRecordSize + 3000));
    writeText(dir / "short-for-level-100.lev", bytes.substr(0, 412000));
}

void scoreSeeds(const fs::path& dir) {
    const std::string plain = vo::scores::HighScores::defaultFileContent();
    writeText(dir / "default.vo2", plain);
    std::string lf;
    // Dropping each CR turns the CR LF line ends into bare LF.
    for (const char c : plain) {
        if (c != '\r') lf += c;
    }
    writeText(dir / "lf-line-ends.vo2", lf);
    std::string played = "Anso Brumfeld   00000042\r\n";
    for (int row = 0; row < 10; ++row) {
        char line[64];
        // A row is 26 bytes: "Player " and the padded number fill 16 columns, then come 8 digits
        // and CR LF. Scores fall from 99999999 in row 0 to 88888896 in row 9, so they stay 8
        // digits wide and in descending order.
        std::snprintf(line, sizeof line, "Player %-9d%08d\r\n", row, 99'999'999 - row * 1'234'567);
        played += line;
    }
    writeText(dir / "played.vo2", played);
    // Cuts 26 bytes, the length of one line, off the end, so the table is a line short but not
    // broken inside a line.
    writeText(dir / "ten-lines.vo2", plain.substr(0, plain.size() - 26));
}

void pictureSeeds(const fs::path& jpegDir, const fs::path& pngDir) {
    // 1 x 1 reaches the guards in gradient; 7 x 3 is smaller than one 8 x 8 JPEG block, and 130 x
    // 129 ends in partly filled blocks.
    const std::array<std::array<int, 2>, 5> sizes{{{1, 1}, {7, 3}, {16, 16}, {130, 129}, {40, 200}}};
    for (const auto& [w, h] : sizes) {
        const std::string name = std::to_string(w) + "x" + std::to_string(h);
        vo::display::saveJpeg((jpegDir / (name + ".jpg")).string(), gradient(w, h), 75);
        vo::display::savePngRgba((pngDir / (name + "-rgba.png")).string(), gradient(w, h));
        vo::display::savePngRgb((pngDir / (name + "-rgb.png")).string(), gradient(w, h));
    }
    vo::display::saveJpeg((jpegDir / "q10.jpg").string(), gradient(64, 64), 10);
}

void levelSourceSeeds(const fs::path& dir) {
    const fs::path levelFile = dir / "fixture.lev.tmp";
    vo::sim::testing::writeFixtureLevels(levelFile.string());
    const std::string bytes = readAll(levelFile);
    // The bytes are already in memory; a file left here would stay among the text seeds as a
    // binary one.
    fs::remove(levelFile);
    for (const int level : {1, 4, 57}) {
        std::array<std::uint8_t, vo::levels::kRecordSize> record{};
        const auto offset = static_cast<std::size_t>(vo::levels::recordOffset(level));
        for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(bytes[offset + i]);
        vo::levels::LevelSource source;
        source.data = vo::levels::LevelData::fromRecord(record);
        // Levels 1 and 4 leave the flag false and 57 sets it, so the seeds show both values.
        source.solidInvisible = level == 57;
        writeText(dir / ("fixture-level-" + std::to_string(level) + ".txt"),
                  vo::levels::writeLevelSource(source, "Fixture level " + std::to_string(level)));
    }
}

// Recordings written by the recorder's own functions: the default score file
// in the header, every kind of event, check lines and end lines among the events.
void recordingSeeds(const fs::path& dir) {
    namespace replay = vo::replay;
    const std::string table = vo::scores::HighScores::defaultFileContent();
    std::vector<std::string> lines;
    // Each line, the last too, must end in CR LF: end + 2 then lands on the next line or on the
    // table's size, which ends the loop. The stored lines lack their CR LF.
    for (std::size_t at = 0; at < table.size();) {
        const std::size_t end = table.find("\r\n", at);
        lines.push_back(table.substr(at, end - at));
        at = end + 2;
    }
    std::string text = replay::headerText(20261215, "Mister X", 2980495350u, lines);
    const vo::game::Input inputs[] = {
        vo::game::ModeClicked{vo::game::Mode::Championship},
        vo::game::PointerMoved{315},
        vo::game::PlayfieldPressed{vo::game::MouseButton::Left},
        vo::game::FocusLost{},
        vo::game::PlayfieldPressed{vo::game::MouseButton::Middle},
        vo::game::SpinnerClicked{vo::game::Arrow::Up},
        vo::game::ModeClicked{vo::game::Mode::Demo},
    };
    long long step = 1;
    for (const vo::game::Input& input : inputs) {
        // The result is dereferenced unchecked, so each input listed above must have a line form.
        text += *replay::eventLine(step, input);
        step += 17;
        // True once, when step passes 100: events fall on 1, 18, 35, 52, 69, 86 and 103, so after
        // the one at 86 a check line for step 102 goes in, still in step order. The closing lines
        // use step 120.
        if (step > 100 && step - 17 <= 100) text += replay::checkLine({step - 1, 3141592653u});
    }
    text += replay::checkLine({step, 7});
    text += replay::endLine({step, 1234, 3, 1, 87, 123456789u});
    writeText(dir / "every-event.vorec", text);
    // The smallest recording: an empty name, no score lines, no events, and an end line at step 0.
    writeText(dir / "no-score-file.vorec", replay::headerText(1, "", 0, {}) + replay::endLine({0, 0, 1, 2, 0, 0}));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUTDIR\n");
        return 2;
    }
    const fs::path out = argv[1];
    for (const char* target :
         {"level_record", "score_load", "jpeg_load", "png_load", "level_source", "input_script", "recording"}) {
        // The folders must exist before the seeds are written, since an ofstream does not create
        // them. Folders left by an earlier run are accepted.
        fs::create_directories(out / target);
    }
    levelRecordSeeds(out / "level_record");
    scoreSeeds(out / "score_load");
    pictureSeeds(out / "jpeg_load", out / "png_load");
    levelSourceSeeds(out / "level_source");
    recordingSeeds(out / "recording");
    return 0;
}
