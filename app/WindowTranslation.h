#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string>
#include <vector>

namespace vo::app {

// The game's translations, velmora_<language>.qm (and the level editor's,
// velmora-editor_<language>.qm), in this folder of the game's
// data folder (the build's game folder, an installed game's share/velmora/).
inline constexpr const char* kTranslationFolder = "translations/";

// The window's texts in the player's language, installed into the application
// for as long as this object lives: the game's own translation and, where Qt
// keeps one, Qt's translation of its own texts (the menu of the name field).
// With no translation found (English, or the C locale) nothing is installed
// and every text stays exactly as the game writes it.
class WindowTranslation {
public:
    // Installs the first of `languages` (best first, as translationLanguages()
    // gives them) whose file in `folder` (with its trailing '/') loads. A file
    // that is missing is passed over quietly; one that cannot be read or is
    // damaged is passed over too, and said in problems().
    // `program` names the files: <program>_<language>.qm.
    WindowTranslation(const std::vector<std::string>& languages, const QString& folder,
                      const QString& program = QStringLiteral("velmora"));
    ~WindowTranslation();
    WindowTranslation(const WindowTranslation&) = delete;
    WindowTranslation& operator=(const WindowTranslation&) = delete;

    // The language installed ("de", "pt_BR"), or empty for English.
    [[nodiscard]] const QString& language() const noexcept { return language_; }
    // One line for each translation file that was there but could not be used.
    [[nodiscard]] const QStringList& problems() const noexcept { return problems_; }

    // The translation files' folder of the running program's game.
    [[nodiscard]] static QString folderOfThisProgram();

private:
    bool loadGame(const QString& file);
    void loadQt(const QString& language);

    QString language_;
    QStringList problems_;
    // QTranslator reads from these in place: they live as long as it does.
    QByteArray gameData_;
    QByteArray qtData_;
    QTranslator game_;
    QTranslator qt_;
    bool gameInstalled_ = false;
    bool qtInstalled_ = false;
};

}  // namespace vo::app
