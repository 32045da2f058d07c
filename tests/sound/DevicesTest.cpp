// Whether SDL is worth loading: the places a sound card, a sound server or a
// game controller shows itself, laid out in a fixture folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "sdl/Devices.h"

namespace vo::sdl {
namespace {

namespace fs = std::filesystem;

// Builds a small tree of folders under the temporary directory and points every path in places_
// into it, with an environment that is just a map. Tests then add files or variables and ask
// soundOutlet or controllerMayBePlugged, so the answers don't depend on the hardware or sound
// server of the computer running them.
class Machine : public ::testing::Test {
protected:
    void SetUp() override {
        // Process number and test name together keep tests that run at the same time out of each
        // other's folders.
        root_ = fs::temp_directory_path() / ("velmora-devices-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        places_.input = at("dev/input");
        places_.udevData = at("run/udev/data");
        places_.sys = at("sys");
        places_.sound = at("dev/snd");
        places_.run = at("run");
        places_.etc = at("etc");
        places_.shm = at("dev/shm");
        places_.tmp = at("tmp");
        // A fixed number, whoever runs the tests: the paths run/user/1000 and jack-1000-0 in the
        // cases below rely on it.
        places_.uid = 1000;
        // Looks in env_ at the time of the call, so a test may change the map after SetUp. An
        // unset name gives null, as getenv does; the pointer belongs to the map's string and lasts
        // only until that entry changes.
        places_.env = [this](const char* name) -> const char* {
            const auto it = env_.find(name);
            return it == env_.end() ? nullptr : it->second.c_str();
        };
    }
    void TearDown() override { fs::remove_all(root_); }

    [[nodiscard]] std::string at(const std::string& relative) const { return (root_ / relative).string(); }
    // A file (and its folders), with `content`.
    void file(const std::string& relative, const std::string& content = "") {
        fs::create_directories((root_ / relative).parent_path());
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the code under test reads it. Empty content still makes the file.
        std::ofstream(root_ / relative) << content;
    }
    // An event device whose number is 13:minor, with udev's note when given.
    void eventDevice(int n, const char* udevNote) {
        file("dev/input/event" + std::to_string(n));
        // The node itself is a plain file without a device number, so the number is given here:
        // event7 gets 13:71, and its note is then c13:71.
        file("sys/class/input/event" + std::to_string(n) + "/dev", "13:" + std::to_string(64 + n) + "\n");
        if (udevNote != nullptr) file("run/udev/data/c13:" + std::to_string(64 + n), udevNote);
    }

    fs::path root_;
    DevicePlaces places_;
    std::map<std::string, std::string> env_;
};

TEST_F(Machine, NoSoundCardNoServerNoConfigurationMeansNoOutlet) {
    EXPECT_EQ(soundOutlet(places_), "");
    fs::create_directories(at("dev/snd"));
    file("dev/snd/controlC0");  // a card's mixer alone plays nothing
    file("dev/snd/pcmC0D0c");   // nor does a capture device
    file("dev/shm/other-shm");
    env_["HOME"] = at("home");  // a home without sound configurations
    env_["XDG_RUNTIME_DIR"] = at("home/runtime");
    // This makes home as well, so both variables name folders that exist but hold nothing of use.
    fs::create_directories(at("home/runtime"));
    EXPECT_EQ(soundOutlet(places_), "");
}

TEST_F(Machine, EachWayToSoundIsFound) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        // Null when the environment alone decides the outlet.
        const char* file;
        const char* outlet;
    };
    // Each case offers a single way to sound, so none depends on which is looked for first. For
    // "@R" the variable becomes root_/R, the same folder in which the file R/pulse/native is made.
    const Case cases[] = {
        {"a playback device", {}, "dev/snd/pcmC1D3p", "a sound card"},
        {"the session's PulseAudio", {{"XDG_RUNTIME_DIR", "@R"}}, "R/pulse/native", "PulseAudio"},
        {"the session's PipeWire", {{"XDG_RUNTIME_DIR", "@R"}}, "R/pipewire-0", "PipeWire"},
        {"the user's runtime folder without XDG_RUNTIME_DIR", {}, "run/user/1000/pulse/native", "PulseAudio"},
        {"a system-wide PulseAudio", {}, "run/pulse/native", "PulseAudio"},
        {"PULSE_RUNTIME_PATH", {{"PULSE_RUNTIME_PATH", "@P"}}, "P/native", "PulseAudio"},
        {"PIPEWIRE_RUNTIME_DIR", {{"PIPEWIRE_RUNTIME_DIR", "@P"}}, "P/pipewire-0", "PipeWire"},
        {"PULSE_SERVER", {{"PULSE_SERVER", "tcp:elsewhere"}}, nullptr, "the sound server named in the environment"},
        {"SDL_AUDIODRIVER", {{"SDL_AUDIODRIVER", "dummy"}}, nullptr, "the player's SDL_AUDIODRIVER"},
        {"/etc/asound.conf", {}, "etc/asound.conf", "an ALSA configuration of the player's"},
        {"~/.asoundrc", {{"HOME", "@H"}}, "H/.asoundrc", "an ALSA configuration of the player's"},
        {"ALSA's XDG configuration",
         {{"XDG_CONFIG_HOME", "@C"}},
         "C/alsa/asoundrc",
         "an ALSA configuration of the player's"},
        {"PulseAudio's client.conf",
         {{"HOME", "@H"}},
         "H/.config/pulse/client.conf",
         "a PulseAudio configuration of the player's"},
        {"a JACK server", {}, "dev/shm/jack-1000-0", "JACK"},
        {"sndio", {}, "tmp/sndio/sock0", "sndio"},
    };
    for (const Case& c : cases) {
        // Without a fresh folder and an empty environment, an earlier case's file or variable
        // could answer for this one.
        fs::remove_all(root_);
        fs::create_directories(root_);
        env_.clear();
        // "@F" names the fixture's folder F.
        for (const auto& [name, value] : c.env) env_[name] = value[0] == '@' ? at(value.substr(1)) : value;
        // Even the servers' sockets are empty plain files here: being there has to be enough, as
        // nothing could connect to them.
        if (c.file != nullptr) file(c.file);
        EXPECT_EQ(soundOutlet(places_), c.outlet) << c.what;
    }
}

TEST_F(Machine, NoInputFolderOrOnlyKeyboardsMeansNoController) {
    EXPECT_FALSE(controllerMayBePlugged(places_)) << "no /dev/input at all";
    // A subfolder, which must not pass for a device.
    fs::create_directories(at("dev/input/by-path"));
    file("dev/input/mice");
    file("dev/input/mouse0");
    eventDevice(0, "E:ID_INPUT=1\nE:ID_INPUT_KEY=1\nE:ID_INPUT_KEYBOARD=1\n");
    eventDevice(1, "E:ID_INPUT=1\nE:ID_INPUT_MOUSE=1\n");
    EXPECT_FALSE(controllerMayBePlugged(places_));
}

TEST_F(Machine, AJoystickOrAnUnknownEventDeviceMayBeAController) {
    fs::create_directories(at("dev/input"));
    // The keyboard stays beside the joystick: one device ruled out must not settle the answer for
    // the whole folder.
    eventDevice(0, "E:ID_INPUT=1\nE:ID_INPUT_KEYBOARD=1\n");
    eventDevice(7, "E:ID_INPUT=1\nE:ID_INPUT_JOYSTICK=1\n");
    EXPECT_TRUE(controllerMayBePlugged(places_)) << "udev calls it a joystick";

    // Event7 and its note have to go, or they would still give the yes that js0 is to give alone.
    fs::remove_all(at("dev/input"));
    fs::remove_all(at("run/udev"));
    file("dev/input/js0");
    EXPECT_TRUE(controllerMayBePlugged(places_)) << "the joystick driver's node";

    fs::remove_all(at("dev/input"));
    // No note from udev, and a file that is no device cannot say what it is:
    // only SDL can tell.
    eventDevice(3, nullptr);
    EXPECT_TRUE(controllerMayBePlugged(places_));
}

TEST(ThisMachine, ReadsThisProcesssEnvironment) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate what getenv returned; afterwards old only tells whether
    // the variable was set.
    const std::string kept = old != nullptr ? old : "";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const DevicePlaces places = DevicePlaces::ofThisMachine();
    EXPECT_EQ(places.uid, ::getuid());
    // Holds whatever sound the computer has, since the variable comes before any card or server.
    // The checks don't end the test on failure, so the environment is still put back below.
    EXPECT_EQ(soundOutlet(places), "the player's SDL_AUDIODRIVER");
    if (old != nullptr) {
        ::setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace vo::sdl
