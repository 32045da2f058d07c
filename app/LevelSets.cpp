/*
 * Finds the player's level files, gives them the names shown to the player, and tests whether a
 * set can be read. Every path starts from the player's game folder; without one the list stays
 * empty. The functions keep no state, so each call looks at the disk afresh.
 */
#include "app/LevelSets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "app/CoreTexts.h"
#include "common/Errors.h"
#include "levels/LevelData.h"
#include "levels/LevelFile.h"

namespace vo::app {

namespace {

// The editor keeps the player's own set there (velmora-editor's model says the same).
QString editorSetFile(const PlayerEnvironment& environment) {
    const QString folder = playerGameFolder(environment);
    return folder.isEmpty() ? QString() : folder + "levels/" + levels::kLevelFileName;
}

}  // namespace

QString playerGameFolder(const PlayerEnvironment& environment) {
    const std::optional<std::string> data = playerDataFolder(environment);
    if (!data) return {};
    // cleanPath drops doubled and trailing slashes, so exactly one is put back: "/data/" gives
    // "/data/velmora/". Callers append names directly.
    return QDir::cleanPath(QFile::decodeName(data->c_str()) + "/velmora") + "/";
}

std::vector<LevelSetEntry> playerLevelSets(const PlayerEnvironment& environment) {
    std::vector<LevelSetEntry> sets;
    const QString folder = playerGameFolder(environment);
    if (folder.isEmpty()) return sets;
    // This file lies in a subfolder, which the listing below does not enter, so it is not listed
    // twice.
    if (const QString editors = editorSetFile(environment); QFileInfo(editors).isFile()) {
        sets.push_back({editors, levelSetName(editors, environment)});
    }
    const QFileInfoList found =
        QDir(folder).entryInfoList({"*.lev"}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : found)
        sets.push_back({f.absoluteFilePath(), levelSetName(f.absoluteFilePath(), environment)});
    return sets;
}

QString levelSetName(const QString& file, const PlayerEnvironment& environment) {
    // Without a home folder the editor's path is empty too, and an empty file would match it.
    // Paths are compared as text, so the file need not exist.
    if (!file.isEmpty() &&
        QFileInfo(file).absoluteFilePath() == QFileInfo(editorSetFile(environment)).absoluteFilePath()) {
        //: The name of the level set the player makes with the level editor, in the menu and the title.
        return QCoreApplication::translate("vo::app::LevelSets", "My levels");
    }
    const QString name = QFileInfo(file).fileName();
    // "Cave.LEV" has 8 characters; the left 4 give "Cave".
    return name.endsWith(".lev", Qt::CaseInsensitive) ? name.left(name.size() - 4) : name;
}

std::optional<QString> whyLevelSetUnplayable(const QString& file) {
    const std::string path = QFile::encodeName(file).toStdString();
    // Checked first, so that a folder is named as such and not reported as an unreadable level 1.
    if (QFileInfo(file).isDir()) {
        //: %1 is the level set's file.
        return QCoreApplication::translate("vo::app::LevelSets", "%1 is a folder, not a level set.").arg(file);
    }
    levels::LevelData level;
    // One record is reused, as only the success of reading counts. The first level that fails ends
    // the search; exceptions other than InOutError reach the caller.
    for (int l = 1; l <= levels::kLevelCount; ++l) {
        try {
            levels::readLevelRecord(path, l, level);
        } catch (const InOutError& e) {
            //: %1 is the level set's file, %2 the level, %3 why it cannot be read.
            return QCoreApplication::translate("vo::app::LevelSets",
                                               "The level set %1 cannot be played: level %2 cannot be read (%3).")
                .arg(file)
                .arg(l)
                .arg(translatedCoreText(QString::fromLocal8Bit(e.what())));
        }
    }
    return std::nullopt;
}

QString programBesideThisOne(const QString& name) { return QCoreApplication::applicationDirPath() + "/" + name; }

}  // namespace vo::app
