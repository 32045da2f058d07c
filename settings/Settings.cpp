/*
 * Keeps the game's settings as 'key = value' lines under one section of a text file.
 * loadSettings() reads the file whole and passes it to readSettings(), which throws SettingsError
 * at the first bad line; loadSettings() catches that, keeps the defaults, copies the text aside
 * and explains in `trouble`. saveSettings() writes only what settingsText() builds, so comments,
 * unknown keys and other sections of the old file are not carried over.
 */
#include "settings/Settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/AtomicFile.h"
#include "common/Errors.h"
#include "common/FileReader.h"
#include "common/TextBlanks.h"

namespace vo::settings {

namespace {

constexpr const char* kSection = "velmora";

std::string trimmed(std::string_view s) { return std::string(trimBlanks(s)); }

// Quotes at most 60 bytes of the line, each byte outside printable ASCII as '?', so a two-byte
// UTF-8 letter shows as two.
[[noreturn]] void failAt(std::size_t n, const std::string& why, const std::string& line) {
    std::string shown;
    for (const char c : line.substr(0, 60)) {
        const auto b = static_cast<unsigned char>(c);
        shown += (b >= 32 && b < 127) ? c : '?';
    }
    throw SettingsError("line " + std::to_string(n) + ": " + why + " ('" + shown + "')");
}

// The match is exact: 'On' or an empty value returns false and leaves `out` as it was.
bool onOff(const std::string& value, bool& out) {
    if (value == "on") {
        out = true;
        return true;
    }
    if (value == "off") {
        out = false;
        return true;
    }
    return false;
}

}  // namespace

Settings readSettings(std::string_view text, std::string* levelSet) {
    if (text.size() > kLargestSettingsFile) throw SettingsError("the file is too large to be a settings file");
    // Keys that are absent keep these defaults; a key given twice ends with its last value.
    Settings s;
    std::string section;
    const std::vector<std::string> lines = splitLines(std::string(text), kLargestSettingsFile);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t n = i + 1;
        const std::string line = trimmed(lines[i]);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) failAt(n, "a section is '[name]'", line);
            section = trimmed(std::string_view(line).substr(1, line.size() - 2));
            continue;
        }
        // The first '=' splits the line, so a value may hold more of them: 'levels = a=b.lev'
        // gives 'a=b.lev'.
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) failAt(n, "not 'key = value'", line);
        const std::string key = trimmed(std::string_view(line).substr(0, eq));
        const std::string value = trimmed(std::string_view(line).substr(eq + 1));
        if (key.empty()) failAt(n, "not 'key = value'", line);
        // Tested after the syntax, so a line without '=' fails in any section. Keys before the
        // first section header are skipped here as well.
        if (section != kSection) continue;  // another program's or a later version's section
        if (key == "sound") {
            if (!onOff(value, s.sound)) failAt(n, "sound is 'on' or 'off'", line);
        } else if (key == "volume") {
            // The length and digit tests run first, so stoi gets one to three digits and cannot
            // throw: '007' gives 7, while '1000' is refused by its length.
            if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(value) > kFullVolume) {
                failAt(n, "volume is a whole number from 0 to 100", line);
            }
            s.volume = std::stoi(value);
        } else if (key == "fullscreen") {
            if (!onOff(value, s.fullScreen)) failAt(n, "fullscreen is 'on' or 'off'", line);
        } else if (key == "zoom") {
            if (value.size() != 1 || value[0] < '0' + kSmallestZoom || value[0] > '0' + kLargestZoom) {
                failAt(n, "zoom is a whole number from 1 to 3", line);
            }
            s.zoom = value[0] - '0';
        } else if (key == "levels") {
            // Taken without a check of its own; an unknown key passes the whole chain silently.
            if (levelSet != nullptr) *levelSet = value;
        }
    }
    return s;
}

std::string settingsText(const Settings& s, const std::string& levelSet) {
    std::string out = "# Velmora Ostrany settings\n[";
    out += kSection;
    out += "]\n";
    out += std::string("sound = ") + (s.sound ? "on" : "off") + "\n";
    out += "volume = " + std::to_string(s.volume) + "\n";
    out += "zoom = " + std::to_string(s.zoom) + "\n";
    out += std::string("fullscreen = ") + (s.fullScreen ? "on" : "off") + "\n";
    // A line break would split the value over two lines, and outer blanks would be trimmed on
    // reading; such a name would not read back the same, so it is left out.
    const bool keepable = levelSet.find_first_of("\r\n") == std::string::npos && trimmed(levelSet) == levelSet;
    if (!levelSet.empty() && keepable) out += "levels = " + levelSet + "\n";
    return out;
}

LoadedSettings loadSettings(const std::string& path) {
    LoadedSettings loaded;
    struct stat st {};
    // Only a file that does not exist counts as a plain start with defaults. After any other stat
    // failure `st` stays zeroed, so S_ISDIR is false below and the open decides.
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return loaded;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file passes: inserting nothing sets the fail bit of `text`, not of `in`, and the
    // defaults result.
    if (!in || in.bad() || S_ISDIR(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        loaded.mayWrite = false;
        loaded.trouble = "The settings file " + path + " cannot be read (" + std::strerror(err) +
                         "). The game starts with its usual settings and leaves the file as it is.";
        return loaded;
    }
    try {
        loaded.settings = readSettings(text.str(), &loaded.levelSet);
        return loaded;
    } catch (const SettingsError& e) {
        const std::string aside = path + ".bak";
        try {
            // The copy is made from the text already in memory, so it holds exactly what was
            // parsed.
            replaceFileAtomically(aside, text.str());
            loaded.trouble = "The settings file " + path + " is damaged (" + e.what() + "). It was kept as " + aside +
                             " and the game starts with its usual settings.";
        } catch (const std::exception& keep) {
            // Without a copy the damaged file is the only one left, so permission to write over it
            // is withdrawn.
            loaded.mayWrite = false;
            loaded.trouble = "The settings file " + path + " is damaged (" + e.what() + ") and cannot be kept aside (" +
                             keep.what() + "). The game starts with its usual settings and leaves the file as it is.";
        }
    }
    return loaded;
}

void saveSettings(const std::string& path, const Settings& s, const std::string& levelSet) {
    replaceFileAtomically(path, settingsText(s, levelSet));
}

}  // namespace vo::settings
