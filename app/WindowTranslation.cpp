#include "app/WindowTranslation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>

#include "common/GameFolders.h"

namespace vo::app {
namespace {

// Far beyond any translation of the game's: a bigger file is no translation.
constexpr qint64 kMostTranslationBytes = 16 * 1024 * 1024;

enum class Read { Missing, Failed, Done };

// Reads a translation file whole; `why` says what went wrong on Failed.
Read readFile(const QString& path, QByteArray& into, QString& why) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return Read::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return Read::Failed;
    }
    if (file.size() > kMostTranslationBytes) {
        why = QStringLiteral("too large");
        return Read::Failed;
    }
    into = file.read(kMostTranslationBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        why = file.errorString();
        return Read::Failed;
    }
    return Read::Done;
}

bool loadInto(QTranslator& translator, const QByteArray& data) {
    return translator.load(reinterpret_cast<const uchar*>(data.constData()), static_cast<int>(data.size()));
}

}  // namespace

WindowTranslation::WindowTranslation(const std::vector<std::string>& languages, const QString& folder,
                                     const QString& program) {
    for (const std::string& language : languages) {
        const QString name = QString::fromStdString(language);
        if (!loadGame(folder + program + QLatin1Char('_') + name + QStringLiteral(".qm"))) continue;
        language_ = name;
        // Qt's texts first, the game's after: the translation installed last
        // is asked first, so that the game's own words for Qt's texts count.
        loadQt(name);
        gameInstalled_ = QCoreApplication::installTranslator(&game_);
        return;
    }
}

WindowTranslation::~WindowTranslation() {
    if (gameInstalled_) QCoreApplication::removeTranslator(&game_);
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
}

bool WindowTranslation::loadGame(const QString& file) {
    QString why;
    switch (readFile(file, gameData_, why)) {
        case Read::Missing:
            return false;
        case Read::Failed:
            problems_ << QStringLiteral("%1 cannot be read (%2); passed over").arg(file, why);
            return false;
        case Read::Done:
            break;
    }
    // Qt takes a file that holds its header alone: a translation of nothing is no translation.
    if (loadInto(game_, gameData_) && !game_.isEmpty()) return true;
    problems_ << QStringLiteral("%1 is damaged or translates nothing; passed over").arg(file);
    gameData_.clear();
    return false;
}

// Qt's own translation of the language, or of its base language ("pt" for
// "pt_BR"), where the system keeps Qt's translations; none is no trouble.
void WindowTranslation::loadQt(const QString& language) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/');
    QStringList names{language};
    if (language.contains(QLatin1Char('_'))) names << language.section(QLatin1Char('_'), 0, 0);
    for (const QString& name : names) {
        QString why;
        if (readFile(folder + QStringLiteral("qtbase_") + name + QStringLiteral(".qm"), qtData_, why) != Read::Done)
            continue;
        if (loadInto(qt_, qtData_)) {
            qtInstalled_ = QCoreApplication::installTranslator(&qt_);
            return;
        }
        qtData_.clear();
    }
}

QString WindowTranslation::folderOfThisProgram() {
    const GameFolders folders = findGameFolders(executableFolder(), PlayerEnvironment::current());
    return QFile::decodeName(QByteArray::fromStdString(folders.dataDir)) + QLatin1String(kTranslationFolder);
}

}  // namespace vo::app
