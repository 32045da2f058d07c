// velmora-editor: the level editor of Velmora Ostrany.
#include <QApplication>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PictureImage.h"
#include "app/PlayerLanguages.h"
#include "app/WindowTranslation.h"
#include "assets/StoredPictures.h"
#include "common/GameFolders.h"
#include "common/ProgramVersion.h"
#include "editor/EditorWindow.h"
#include "editor/SessionEndSignals.h"
#include "editor/model/LevelSetFiles.h"
#include "levels/LevelData.h"

namespace {

using vo::editor::LevelSet;

// The editor's icon, drawn by our own code as the icon theme's are.
QIcon editorIcon() {
    const vo::display::Picture& icon = vo::assets::editorIcon();
    return QIcon(QPixmap::fromImage(vo::app::toQImage(icon)));
}

QString title() { return QCoreApplication::translate("main", "Velmora Level Editor"); }

// Reads the set, or says why it cannot, naming the file and the line; the
// files are left as they are.
std::optional<LevelSet> open(const std::string& path) {
    try {
        return vo::editor::openLevelSet(path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-editor: %s\n", e.what());
        QMessageBox::critical(nullptr, title(),
                              QCoreApplication::translate("main", "The level set cannot be opened:\n%1")
                                  .arg(QString::fromLocal8Bit(e.what())));
        return std::nullopt;
    }
}

// With no set named: the player's own set, or a new one copied from the
// game's levels, or another set the player picks.
std::optional<LevelSet> openPlayerSet(const vo::GameFolders& folders) {
    const auto folder = vo::editor::playerSetFolder(vo::PlayerEnvironment::current());
    if (folder && std::filesystem::exists(std::filesystem::path(*folder) / "level001.txt")) return open(*folder);
    QMessageBox ask(QMessageBox::Question, title(),
                    QCoreApplication::translate("main",
                                                "You have no level set of your own yet. Start one as a copy of "
                                                "the game's levels?"));
    QPushButton* copy = ask.addButton(QCoreApplication::translate("main", "Start my set"), QMessageBox::AcceptRole);
    QPushButton* other =
        ask.addButton(QCoreApplication::translate("main", "Open another set..."), QMessageBox::ActionRole);
    ask.addButton(QMessageBox::Cancel);
    ask.exec();
    if (ask.clickedButton() == copy && folder) {
        try {
            return vo::editor::startSetFromCopy(*folder, folders.dataDir + vo::levels::kLevelFileName);
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, title(),
                                  QCoreApplication::translate("main", "Your level set could not be started:\n%1")
                                      .arg(QString::fromLocal8Bit(e.what())));
            return std::nullopt;
        }
    }
    if (ask.clickedButton() == other) {
        const QString path = QFileDialog::getOpenFileName(
            nullptr, title(), QString(),
            QCoreApplication::translate("main", "Level files (*.lev);;Level sources (level001.txt)"));
        if (path.isEmpty()) return std::nullopt;
        const std::filesystem::path chosen = path.toStdString();
        return open(chosen.extension() == ".txt" ? chosen.parent_path().string() : chosen.string());
    }
    return std::nullopt;
}

}  // namespace

// --help and --version are answered before the window system is reached, so
// that they work with no display.
constexpr const char* kUsage =
    "Usage: velmora-editor [SET]\n"
    "Makes and changes level sets of Velmora Ostrany.\n"
    "\n"
    "SET is a folder of level sources (level001.txt .. level100.txt) or a level\n"
    "file (.lev). With none, your own set is opened, or started as a copy of the\n"
    "game's levels.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and licence and exit\n";

int main(int argc, char* argv[]) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const std::string& a : arguments) {
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--version" || a == "-v") {
            std::printf("%s\n", vo::versionText("velmora-editor", VELMORA_VERSION).c_str());
            return 0;
        }
    }
    if (arguments.size() > 1 || (!arguments.empty() && arguments.front().starts_with('-'))) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora-editor"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(VELMORA_EDITOR_APP_ID));
    QApplication::setWindowIcon(editorIcon());
    // The player's language, as the game speaks it.
    const vo::app::WindowTranslation translation(vo::app::translationLanguages(vo::app::LocaleEnvironment::current()),
                                                 vo::app::WindowTranslation::folderOfThisProgram(),
                                                 QStringLiteral("velmora-editor"));
    for (const QString& problem : translation.problems())
        std::fprintf(stderr, "velmora-editor: %s\n", qPrintable(problem));

    const vo::GameFolders folders = vo::findGameFolders(vo::executableFolder(), vo::PlayerEnvironment::current());
    const std::optional<LevelSet> set = arguments.empty() ? openPlayerSet(folders) : open(arguments.front());
    if (!set) return 1;

    vo::editor::EditorWindow window(*set, folders.dataDir);
    // A logout, a shutdown or Ctrl+C closes the editor as its window's close
    // does, its unsaved changes kept in the recovery copy.
    const vo::editor::SessionEndSignals sessionEnd([&window](int) { window.endForSession(); });
    window.show();
    window.offerRecovery();
    if (window.ending()) return 0;  // ended while the recovery copy was offered
    return QApplication::exec();
}
