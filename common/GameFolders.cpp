/*
 * Decides which folders hold the game's data, score and settings by looking for the marker file,
 * first beside the executable and then in ../share/velmora. findGameFolders takes the executable's
 * folder and the environment as arguments and changes nothing on disk, so its answer depends on
 * those two and on where the marker lies. gameFoldersOfThisProgram feeds it the real values and
 * then makes the score folder; the settings folder is left to a separate createSettingsFolder
 * call. Both create functions do nothing and return true for the beside layout.
 */
#include "common/GameFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vo {

namespace fs = std::filesystem;

namespace {

std::string withSeparator(std::string dir) {
    // An empty name means the current folder; adding a bare '/' to it would name the root instead.
    if (dir.empty()) return "./";
    if (dir.back() != '/') dir += '/';
    return dir;
}

bool holdsMarker(const fs::path& dir) {
    std::error_code ec;
    // With an error code passed, a lookup that fails, for example in a folder that may not be
    // searched, counts as no marker instead of throwing.
    return fs::exists(dir / kLayoutMarkerFile, ec);
}

std::optional<std::string> nonEmpty(const char* value) {
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// The player's configuration folder: $XDG_CONFIG_HOME when it is an absolute
// path, else ~/.config; none without a home folder.
std::optional<fs::path> playerConfigFolder(const PlayerEnvironment& environment) {
    // An empty value needs no test of its own here: an empty path is not absolute.
    if (environment.xdgConfigHome && fs::path(*environment.xdgConfigHome).is_absolute())
        return fs::path(*environment.xdgConfigHome);
    if (environment.home && !environment.home->empty() && fs::path(*environment.home).is_absolute())
        return fs::path(*environment.home) / ".config";
    return std::nullopt;
}

// Makes `folder` with every missing parent, each with mode 0700.
bool makeFolders(const std::string& folder) {
    fs::path made;
    for (const fs::path& part : fs::path(folder).lexically_normal()) {
        // A trailing '/' shows up as an empty last part: "/home/a/" comes apart as "/", "home",
        // "a" and "".
        if (part.empty()) continue;
        made /= part;
        // A folder already there is accepted and keeps the mode it has; 0700 goes to new ones.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    std::error_code ec;
    // EEXIST is also what a plain file of that name gives, so the last part still has to prove to
    // be a folder.
    return fs::is_directory(made, ec);
}

}  // namespace

std::optional<std::string> playerDataFolder(const PlayerEnvironment& environment) {
    if (environment.xdgDataHome && !environment.xdgDataHome->empty() &&
        fs::path(*environment.xdgDataHome).is_absolute())
        return *environment.xdgDataHome;
    if (environment.home && !environment.home->empty() && fs::path(*environment.home).is_absolute())
        return (fs::path(*environment.home) / ".local" / "share").string();
    return std::nullopt;
}

PlayerEnvironment PlayerEnvironment::current() {
    PlayerEnvironment environment;
    environment.xdgDataHome = nonEmpty(std::getenv("XDG_DATA_HOME"));
    environment.xdgConfigHome = nonEmpty(std::getenv("XDG_CONFIG_HOME"));
    environment.home = nonEmpty(std::getenv("HOME"));
    // nonEmpty turns an empty HOME into none, so unset and empty both lead to the account
    // database.
    if (!environment.home) {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        // The call can return 0 and still find no entry, hence the test of `found`. The entry's
        // strings lie in `buffer`, so the home folder is copied out before the buffer goes.
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
            environment.home = nonEmpty(found->pw_dir);
    }
    return environment;
}

GameFolders findGameFolders(const std::string& executableDir, const PlayerEnvironment& environment) {
    GameFolders folders;
    // The beside layout is filled in first; both early returns below hand it back as it stands.
    folders.dataDir = withSeparator(executableDir);
    folders.scoreDir = folders.dataDir;
    folders.settingsDir = folders.dataDir;
    const fs::path exe(folders.dataDir);
    if (holdsMarker(exe)) return folders;

    // Worked out on the text of the path alone: "/usr/bin/" gives "/usr/share/velmora".
    const fs::path shared = (exe / ".." / "share" / "velmora").lexically_normal();
    if (!holdsMarker(shared)) return folders;

    folders.layout = GameLayout::Installed;
    folders.dataDir = withSeparator(shared.string());
    if (const auto playerData = playerDataFolder(environment))
        folders.scoreDir = withSeparator((fs::path(*playerData) / "velmora").lexically_normal().string());
    else
        folders.scoreDir = folders.dataDir;
    if (const auto playerConfig = playerConfigFolder(environment))
        folders.settingsDir = withSeparator((*playerConfig / "velmora").lexically_normal().string());
    else
        folders.settingsDir = folders.scoreDir;
    return folders;
}

bool createScoreFolder(const GameFolders& folders) {
    // Each missing folder from the top down, the way mkdir -p does, but with
    // mode 0700: the player's data is the player's alone.
    return folders.layout != GameLayout::Installed || makeFolders(folders.scoreDir);
}

bool createSettingsFolder(const GameFolders& folders) {
    return folders.layout != GameLayout::Installed || makeFolders(folders.settingsDir);
}

std::string executableFolder() {
    std::error_code ec;
    // The link names the executable's full path, so the result does not depend on the current
    // folder or on how the program was started.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !self.has_parent_path()) return "./";
    return withSeparator(self.parent_path().string());
}

GameFolders gameFoldersOfThisProgram() {
    GameFolders folders = findGameFolders(executableFolder(), PlayerEnvironment::current());
    createScoreFolder(folders);
    return folders;
}

}  // namespace vo
