// velmora-editor: the level editor of Velmora Ostrany.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <filesystem>

#include "common/GameFolders.h"
#include "editor/EditorWindow.h"
#include "editor/model/LevelSetFiles.h"
#include "levels/LevelData.h"

namespace {

using vo::editor::LevelSet;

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

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora-editor"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(VELMORA_EDITOR_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Makes and changes level sets of Velmora Ostrany."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("SET"),
        QCoreApplication::translate("main",
                                    "a folder of level sources (level001.txt..level100.txt) or a level "
                                    "file (.lev); none: your own set"));
    parser.process(app);

    const vo::GameFolders folders = vo::findGameFolders(vo::executableFolder(), vo::PlayerEnvironment::current());
    const QStringList arguments = parser.positionalArguments();
    const std::optional<LevelSet> set =
        arguments.isEmpty() ? openPlayerSet(folders) : open(arguments.first().toStdString());
    if (!set) return 1;

    vo::editor::EditorWindow window(*set, folders.dataDir);
    window.show();
    return QApplication::exec();
}
