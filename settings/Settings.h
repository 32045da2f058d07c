#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vo::settings {

// The player's choices that outlive a run: sound on or off, its volume, the
// window's zoom, full screen and the level set played. They live in a small
// text file of the game's own:
//
//   # Velmora Ostrany settings
//   [velmora]
//   sound = on
//   volume = 80
//   zoom = 2
//   fullscreen = off
//   levels = /home/kim/.local/share/velmora/castles.lev
//
// No levels line: the game's own levels.
// Blank lines and lines starting with '#' or ';' are skipped. Keys this game
// does not know (a later version's) are skipped too; a known key with a value
// it cannot take, or a line that is no key = value, makes the file damaged.
inline constexpr const char* kSettingsFileName = "settings.ini";
inline constexpr int kSmallestZoom = 1;
inline constexpr int kLargestZoom = 3;
// The volume, in per cent: the settings menu offers it in steps of
// kVolumeStep; the file takes any whole number from 0 to 100.
inline constexpr int kFullVolume = 100;
inline constexpr int kVolumeStep = 20;
// A settings file is a few lines; a larger one is not one of ours.
inline constexpr std::size_t kLargestSettingsFile = 64 * 1024;

struct Settings {
    bool sound = true;
    int zoom = kSmallestZoom;
    bool fullScreen = false;
    int volume = kFullVolume;
    bool operator==(const Settings&) const = default;
};

// A settings text that cannot be read; the text names the line.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a settings text; the level set chosen goes to `levelSet` when given
// (the level file by its full path, "" for the game's own levels). Throws
// SettingsError.
[[nodiscard]] Settings readSettings(std::string_view text, std::string* levelSet = nullptr);
// The text of the file for `s`. A level set whose path the file cannot keep
// (blanks at its ends, a line break) is left out: the game's own levels.
[[nodiscard]] std::string settingsText(const Settings& s, const std::string& levelSet = {});

// The settings as the file at a start gave them.
struct LoadedSettings {
    Settings settings;
    std::string levelSet;  // the level set chosen; "" for the game's own levels
    // What went wrong, to tell the player once: the file is damaged (kept
    // aside as settings.ini.bak) or cannot be read.
    std::optional<std::string> trouble;
    // False when the file is there but could not be read or kept aside: the
    // game then leaves it as it is and keeps the player's choices in memory.
    bool mayWrite = true;
};

// Loads the settings file at `path`: no file gives the usual settings.
[[nodiscard]] LoadedSettings loadSettings(const std::string& path);
// Writes the settings file at `path` whole or not at all. Throws vo::InOutError.
void saveSettings(const std::string& path, const Settings& s, const std::string& levelSet = {});

}  // namespace vo::settings
