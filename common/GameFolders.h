#pragma once

#include <optional>
#include <string>

namespace vo {

// Where the game's files live. Two layouts, told apart by where the level file is:
//  - beside: the executable's folder holds VO.lev (the build tree, an unpacked
//    folder). Everything, the score file included, lives in that folder, even
//    when it is read-only.
//  - installed: VO.lev is in share/velmora/ beside the executable's bin/ (or
//    games/) folder. The data is read there; the score file lives in the
//    player's data folder, $XDG_DATA_HOME/velmora/ (else ~/.local/share/velmora/),
//    and the settings in the player's configuration folder,
//    $XDG_CONFIG_HOME/velmora/ (else ~/.config/velmora/).
// The layout decides, never the permissions of a folder.
enum class GameLayout { Beside, Installed };

struct GameFolders {
    GameLayout layout = GameLayout::Beside;
    std::string dataDir;      // VO.lev, Welcome.jpg, PixBack/; with its trailing '/'
    std::string scoreDir;     // score.vo2; with its trailing '/'
    std::string settingsDir;  // settings.ini; with its trailing '/'
};

// The values of the player's environment that name the player's data folder.
struct PlayerEnvironment {
    std::optional<std::string> xdgDataHome;    // $XDG_DATA_HOME
    std::optional<std::string> home;           // $HOME, else the account's home folder
    std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME

    [[nodiscard]] static PlayerEnvironment current();
};

// The player's data folder: $XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share; none without a home folder.
[[nodiscard]] std::optional<std::string> playerDataFolder(const PlayerEnvironment& environment);

// The file whose place tells the layout.
inline constexpr const char* kLayoutMarkerFile = "VO.lev";

// The folders of a game whose executable lives in `executableDir` (with or
// without its trailing '/'). When neither layout's level file exists, the
// folders are the executable's own, so that the game reports the missing level
// file there as it always did. An $XDG_DATA_HOME that is empty or not an
// absolute path is ignored; with no home folder either, the score file stays
// with the data.
[[nodiscard]] GameFolders findGameFolders(const std::string& executableDir, const PlayerEnvironment& environment);

// Creates the score folder of an installed game with every missing parent
// (each folder made with mode 0700); nothing happens for the beside layout.
// Returns false when a folder could not be made: the game then reports the
// score file it cannot write, as it does for any folder it cannot write.
bool createScoreFolder(const GameFolders& folders);
// The same for the settings folder.
bool createSettingsFolder(const GameFolders& folders);

// The folder of the running executable, with its trailing '/' ("./" when the
// system will not tell).
[[nodiscard]] std::string executableFolder();

// The folders of the running program, its score folder created when installed.
[[nodiscard]] GameFolders gameFoldersOfThisProgram();

}  // namespace vo
