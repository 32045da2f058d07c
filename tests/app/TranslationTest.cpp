// The window in the player's language: the translations as the build made them,
// loaded in turn; every caption of the side panel translated and whole in its
// fixed place; the game's own texts translated on their way to the player; a
// missing, unreadable or damaged translation passed over; and in the C and
// English locales nothing changed at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/CoreTexts.h"
#include "app/NameDialog.h"
#include "app/PlayerLanguages.h"
#include "app/PowerButton.h"
#include "app/WindowLook.h"
#include "app/WindowTranslation.h"
#include "common/Errors.h"
#include "scores/ScoreLock.h"
#include "settings/Settings.h"
#include "tests/app/AppTestSupport.h"
#include "tests/common/WithoutRootRights.h"

namespace vo::app {
namespace {

const QString kBuiltTranslations = QStringLiteral(VELMORA_TEST_TRANSLATIONS_DIR);

std::vector<std::string> builtLanguages() {
    std::vector<std::string> languages;
    for (const QString& l : QStringLiteral(VELMORA_TEST_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts))
        languages.push_back(l.toStdString());
    return languages;
}

QString translated(const char* context, const char* english) { return QCoreApplication::translate(context, english); }

// The side panel's captions: their object names and their English words.
struct Caption {
    const char* objectName;
    const char* english;
};
constexpr Caption kLabelCaptions[] = {
    {"levelLabel", "LEVEL"},
    {"livesLabel", "LIFES"},
    {"bestScoresLabel", "Highest score"},
    {"leftButtonHint", "Left mouse button = start"},
    {"rightButtonHint", "Right = pause, F1 = help"},
};
constexpr Caption kModeCaptions[] = {
    {"championshipButton", "Championship"},
    {"freeLevelButton", "Free Level"},
    {"demoButton", "Demo mode"},
};

// Where a label's caption puts ink, in the label's own coordinates: drawn in
// the game's type at its natural spacing (never drawn closer), at the label's
// alignment, from its top.
QRect inkOf(const QLabel& label) {
    const QFontMetrics metrics(gameFont(label.font().pixelSize()));
    const QString text = label.text();
    const int advance = metrics.horizontalAdvance(text);
    int left = 0;
    if (label.alignment() & Qt::AlignRight) left = label.width() - advance;
    if (label.alignment() & Qt::AlignHCenter) left = (label.width() - advance) / 2;
    return metrics.tightBoundingRect(text).translated(left, metrics.ascent());
}

// Where a mode button's light and caption put ink, in the button's coordinates.
QRect inkOf(const PowerButton& button) {
    const QRect light = button.lightRect();
    const int textLeft = light.right() + 1 + PowerButton::kLightGap;
    const QRect caption = button.fontMetrics().tightBoundingRect(button.caption()).translated(textLeft, 0);
    return QRect(light.left(), light.top(), caption.right() - light.left() + 1, light.height());
}

// Every text the window's widgets show: object name and text, in one list.
QStringList textsOf(const MainWindow& window) {
    QStringList texts{window.windowTitle()};
    for (const QLabel* l : window.findChildren<QLabel*>()) texts << l->objectName() + ": " + l->text();
    for (const PowerButton* b : window.findChildren<PowerButton*>()) texts << b->objectName() + ": " + b->caption();
    return texts;
}

// ------------------------------------------------------------- the window

class TranslatedWindowTest : public ::testing::TestWithParam<std::string> {
protected:
    // Installed before the window is built, removed after it is gone.
    WindowTranslation translation{{GetParam()}, kBuiltTranslations};
    testing::WindowFixture f;
    QWidget* find(const char* name) const { return f.window->findChild<QWidget*>(name); }
};

TEST_P(TranslatedWindowTest, TheBuiltTranslationIsTheOneInstalled) {
    EXPECT_EQ(translation.language().toStdString(), GetParam());
    EXPECT_TRUE(translation.problems().isEmpty()) << translation.problems().join('\n').toStdString();
}

TEST_P(TranslatedWindowTest, EveryCaptionOfTheSidePanelIsTranslated) {
    for (const Caption& c : kLabelCaptions) {
        SCOPED_TRACE(c.objectName);
        const auto* label = qobject_cast<QLabel*>(find(c.objectName));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), translated("vo::app::SidePanel", c.english));
        EXPECT_NE(label->text(), QString::fromUtf8(c.english)) << "left in English";
    }
    for (const Caption& c : kModeCaptions) {
        SCOPED_TRACE(c.objectName);
        const auto* button = qobject_cast<PowerButton*>(find(c.objectName));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->caption().trimmed(), translated("vo::app::SidePanel", c.english));
        EXPECT_NE(button->caption().trimmed(), QString::fromUtf8(c.english)) << "left in English";
    }
    const QString levels = translated("vo::app::WindowLook", "(%1 levels)").arg(100);
    EXPECT_EQ(f.window->windowTitle(), " Velmora Ostrany 1.02 " + levels + " - " + webSite());
}

TEST_P(TranslatedWindowTest, EveryCaptionFitsItsPlaceWhole) {
    for (const Caption& c : kLabelCaptions) {
        const auto* label = qobject_cast<QLabel*>(find(c.objectName));
        ASSERT_NE(label, nullptr);
        const QRect ink = inkOf(*label);
        EXPECT_TRUE(label->rect().contains(ink))
            << c.objectName << " '" << label->text().toStdString() << "' draws over " << ink.left() << ".."
            << ink.right() << " x " << ink.top() << ".." << ink.bottom() << " in a place of " << label->width() << " x "
            << label->height();
        // The letters stand at the type's own spacing: nothing is drawn closer.
        EXPECT_EQ(label->font().letterSpacing(), 0.0) << c.objectName;
    }
    for (const Caption& c : kModeCaptions) {
        const auto* button = qobject_cast<PowerButton*>(find(c.objectName));
        ASSERT_NE(button, nullptr);
        // Inside the button's face, within its 3-pixel bevel.
        const QRect face = button->rect().adjusted(3, 3, -3, -3);
        const QRect ink = inkOf(*button);
        EXPECT_TRUE(face.contains(ink)) << c.objectName << " '" << button->caption().toStdString() << "' from "
                                        << ink.left() << " to " << ink.right() << " in a face of " << face.left()
                                        << ".." << face.right();
    }
}

// The lights stand where the English captions put them, as near as whole
// spaces allow; a caption too wide for that is centred.
TEST_P(TranslatedWindowTest, ModeLightsStandWhereTheEnglishOnesDo) {
    const char* const laidOut[] = {" Championship", "         Free Level", "     Demo mode"};
    for (int i = 0; i < 3; ++i) {
        const auto* button = qobject_cast<PowerButton*>(find(kModeCaptions[i].objectName));
        ASSERT_NE(button, nullptr);
        const int english =
            PowerButton::lightLeft(button->width(), button->fontMetrics().horizontalAdvance(laidOut[i]));
        const int left = button->lightRect().left();
        if (button->caption() == button->caption().trimmed() && left < english) continue;  // too wide: centred
        // Half a space's width at most (a space is 3 pixels, and halves round down).
        EXPECT_LE(std::abs(left - english), 2) << kModeCaptions[i].objectName;
    }
}

// The window as the player sees it, kept in the build tree for a look.
TEST_P(TranslatedWindowTest, ScreenshotsAreWrittenForALook) {
    const QString folder = QStringLiteral(VELMORA_TEST_ARTEFACTS_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    f.window->show();
    testing::waitUntilPaintsSettle(f.window.get());
    const QString language = QString::fromStdString(GetParam());
    const QImage shot = f.window->grab().toImage();
    EXPECT_EQ(shot.size(), MainWindow::kClientSize);
    EXPECT_TRUE(shot.save(folder + "window_" + language + ".png")) << folder.toStdString();
    NameDialog dialog("Anso Brumfeld", f.window.get());
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(folder + "name_" + language + ".png"));
}

TEST_P(TranslatedWindowTest, TheNameQuestionAsksInTheLanguage) {
    NameDialog dialog("Anso Brumfeld");
    EXPECT_EQ(dialog.windowTitle(), translated("vo::app::NameDialog", "Name"));
    const auto labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front()->text(), translated("vo::app::NameDialog", "Your name:"));
    EXPECT_NE(labels.front()->text(), "Your name:");
    // Qt's own buttons speak it too, in the game's words.
    const QString cancel = dialog.buttons()->button(QDialogButtonBox::Cancel)->text();
    EXPECT_FALSE(cancel == "Cancel" || cancel == "&Cancel") << cancel.toStdString();
}

// The game's messages and errors come in English and reach the player translated.
TEST_P(TranslatedWindowTest, TheGamesMessagesAndErrorsReachThePlayerTranslated) {
    f.window->showMessage("Congratulations from the Brumfeld team!!!\rYou are wonderfull !!! :-)");
    f.window->showError(errorBoxText(ioErrorText(kFileAccessDenied)));
    ASSERT_EQ(f.messages.size(), 1u);
    ASSERT_EQ(f.errors.size(), 1u);
    EXPECT_EQ(f.messages[0], translated("vo::app::CoreTexts",
                                        "Congratulations from the Brumfeld team!!!\nYou are wonderfull !!! :-)"));
    EXPECT_EQ(f.errors[0], translated("vo::app::CoreTexts", "File access denied") + ".");
    EXPECT_FALSE(f.errors[0].startsWith("File access denied"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, ::testing::ValuesIn(builtLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// ------------------------------------------------------------- English

// In the C and English locales nothing is installed, and the window is the
// window of a game that has never heard of translations: the same texts, the
// same pixels.
TEST(EnglishWindowTest, CAndEnglishLocalesChangeNothing) {
    std::unique_ptr<testing::WindowFixture> plain = std::make_unique<testing::WindowFixture>();
    const QStringList englishTexts = textsOf(*plain->window);
    const QImage englishLook = plain->window->grab().toImage();
    plain.reset();
    // LANGUAGE is not read in the C locale; English first in it ends the list.
    const LocaleEnvironment englishOnes[] = {
        {"de:fr", std::nullopt, std::nullopt, "C"},           {"de:fr", std::nullopt, std::nullopt, "POSIX"},
        {"de:fr", "C.UTF-8", std::nullopt, "de_DE.UTF-8"},    {std::nullopt, std::nullopt, std::nullopt, "en_US.UTF-8"},
        {std::nullopt, std::nullopt, "en_GB", "fr_FR.UTF-8"}, {"en:de", std::nullopt, std::nullopt, "de_DE.UTF-8"},
    };
    for (const LocaleEnvironment& environment : englishOnes) {
        SCOPED_TRACE(*environment.lang);
        const WindowTranslation translation(translationLanguages(environment), kBuiltTranslations);
        EXPECT_TRUE(translation.language().isEmpty());
        testing::WindowFixture f;
        EXPECT_EQ(textsOf(*f.window), englishTexts);
        EXPECT_EQ(f.window->grab().toImage(), englishLook);
    }
}

// ------------------------------------------------------------- the game's texts

// A game text as the window receives it, and the English it is known by with
// its varying parts.
struct CoreText {
    std::string shown;
    const char* english;
    QStringList parts;
    bool fullStop;  // the error box added one
};

std::vector<CoreText> gameTexts() {
    std::vector<CoreText> texts{
        {"GAME OVER", "GAME OVER", {}, false},
        {"Congratulations from the Brumfeld team!!!\rYou are wonderfull !!! :-)",
         "Congratulations from the Brumfeld team!!!\nYou are wonderfull !!! :-)",
         {},
         false},
        {"The damaged score file was kept as score.vo2.bak.",
         "The damaged score file was kept as score.vo2.bak.",
         {},
         false},
        {"The damaged score file was kept as score-caves.vo2.bak.",
         "The damaged score file was kept as %1.",
         {"score-caves.vo2.bak"},
         false},
        {errorBoxText(ioErrorText(1005)), "I/O error %1", {"1005"}, true},
        {errorBoxText(ConvertError("12%1x").what()), "'%1' is not a valid integer value", {"12%1x"}, true},
        {errorBoxText("Cannot open picture file /g/PixBack/back0003.jpg: Permission denied"),
         "Cannot open picture file %1: %2",
         {"/g/PixBack/back0003.jpg", "Permission denied"},
         true},
        {errorBoxText("Cannot decode JPEG file /g/Welcome.jpg: Not a JPEG file: starts with 0x00 0x00"),
         "Cannot decode JPEG file %1: %2",
         {"/g/Welcome.jpg", "Not a JPEG file: starts with 0x00 0x00"},
         true},
        {errorBoxText("JPEG picture /g/Welcome.jpg is too large: 9000 x 20 pixels (at most 8192 on each side)"),
         "JPEG picture %1 is too large: %2 x %3 pixels (at most %4 on each side)",
         {"/g/Welcome.jpg", "9000", "20", "8192"},
         false},
        {scores::describeHolder({}), "another game", {}, false},
        {scores::describeHolder({"velmora-sim", 4242}), "%1 (process %2)", {"velmora-sim", "4242"}, false},
    };
    for (const int code : {kFileNotFound, kInvalidFilename, kTooManyOpenFiles, kFileAccessDenied, kReadBeyondEnd,
                           kDiskFull, kInvalidNumericInput}) {
        texts.push_back({errorBoxText(ioErrorText(code)), nullptr, {}, true});
    }
    return texts;
}

// What the player should read for a game text, from the translation itself.
QString expectedFor(const CoreText& t) {
    const std::string english = t.english ? t.english : t.shown.substr(0, t.shown.size() - 1);
    QString text = QCoreApplication::translate("vo::app::CoreTexts", english.c_str());
    switch (t.parts.size()) {
        case 0:
            break;
        case 1:
            text = text.arg(t.parts[0]);
            break;
        case 2:
            text = text.arg(t.parts[0], t.parts[1]);
            break;
        default:
            text = text.arg(t.parts[0], t.parts[1], t.parts[2], t.parts[3]);
            break;
    }
    return t.fullStop ? text + "." : text;
}

class CoreTextsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CoreTextsTest, EveryTextTheGameShowsIsTranslatedWithItsPartsInPlace) {
    const WindowTranslation translation({GetParam()}, kBuiltTranslations);
    ASSERT_FALSE(translation.language().isEmpty());
    int differing = 0;
    for (const CoreText& t : gameTexts()) {
        const QString shown = QString::fromLatin1(t.shown.c_str());
        const QString got = translatedCoreText(shown);
        EXPECT_EQ(got, expectedFor(t)) << t.shown;
        differing += got != shown ? 1 : 0;
    }
    // "GAME OVER" may well read the same; the file errors never do.
    EXPECT_GE(differing, static_cast<int>(gameTexts().size()) - 1);
}

// The settings file's troubles, as the settings reader words them for real
// files: the reason a copy could not be kept ("File access denied") is one of
// the game's texts too, and is translated inside the message.
TEST_P(CoreTextsTest, SettingsTroublesAreTranslatedAroundTheirFileAndReason) {
    QTemporaryDir dir;
    const std::string unreadable = dir.filePath("unreadable.ini").toStdString();
    const std::string damaged = dir.filePath("damaged.ini").toStdString();
    const std::string stuck = dir.filePath("stuck.ini").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(unreadable)));
    for (const std::string& path : {damaged, stuck}) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[velmora]\nzoom = 9\n");
    }
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stuck + ".bak")));  // no copy can take its place
    const std::string troubles[] = {*settings::loadSettings(unreadable).trouble,
                                    *settings::loadSettings(damaged).trouble, *settings::loadSettings(stuck).trouble};
    ASSERT_NE(troubles[2].find(ioErrorText(kFileAccessDenied)), std::string::npos) << troubles[2];

    const WindowTranslation translation({GetParam()}, kBuiltTranslations);
    for (const std::string& trouble : troubles) {
        const QString shown = QString::fromStdString(trouble);
        const QString got = translatedCoreText(shown);
        EXPECT_FALSE(got.startsWith("The settings file")) << trouble;
        EXPECT_TRUE(got.contains(dir.path())) << got.toStdString();
        EXPECT_TRUE(got.contains("zoom = 9") || trouble == troubles[0]) << got.toStdString();
    }
    const QString stuckShown = translatedCoreText(QString::fromStdString(troubles[2]));
    EXPECT_TRUE(stuckShown.contains(translated("vo::app::CoreTexts", "File access denied")));
    EXPECT_FALSE(stuckShown.contains("File access denied"));
}

INSTANTIATE_TEST_SUITE_P(Languages, CoreTextsTest, ::testing::ValuesIn(builtLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

TEST(CoreTextsEnglishTest, WithoutATranslationEveryTextStaysByteForByte) {
    for (const CoreText& t : gameTexts()) {
        const QString shown = QString::fromLatin1(t.shown.c_str());
        EXPECT_EQ(translatedCoreText(shown), shown) << t.shown;
    }
    for (const char* other : {"", ".", "Something the window does not know.", "I/O error", "GAME OVER!"}) {
        EXPECT_EQ(translatedCoreText(QString::fromLatin1(other)), QString::fromLatin1(other));
    }
}

TEST(CoreTextsUnknownTest, ATextTheWindowDoesNotKnowIsShownAsTheGameWroteIt) {
    const WindowTranslation translation({"de"}, kBuiltTranslations);
    ASSERT_EQ(translation.language(), "de");
    for (const char* other : {"", ".", "the high-score table was loaded only in part (3 of 10 rows)",
                              "File not found, or so", "GAME OVER!", "I/O error"}) {
        EXPECT_EQ(translatedCoreText(QString::fromLatin1(other)), QString::fromLatin1(other)) << other;
    }
}

// ------------------------------------------------------------- loading

// A folder of translation files for one test, made from the built ones.
class TranslationFolder {
public:
    TranslationFolder() { ::chmod(dir_.path().toLocal8Bit().constData(), 0755); }
    QString path() const { return dir_.path() + "/"; }
    void copy(const QString& language) {
        ASSERT_TRUE(QFile::copy(kBuiltTranslations + "velmora_" + language + ".qm", file(language)));
    }
    void write(const QString& language, const QByteArray& bytes) {
        QFile out(file(language));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QString file(const QString& language) const { return path() + "velmora_" + language + ".qm"; }

private:
    QTemporaryDir dir_;
};

QByteArray builtBytes(const QString& language) {
    QFile in(kBuiltTranslations + "velmora_" + language + ".qm");
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

TEST(WindowTranslationTest, TheFirstLanguageWithATranslationWins) {
    TranslationFolder folder;
    folder.copy("fr");
    folder.copy("nl");
    const WindowTranslation translation({"xx_YY", "xx", "fr_CA", "fr", "nl"}, folder.path());
    EXPECT_EQ(translation.language(), "fr");
    EXPECT_TRUE(translation.problems().isEmpty());
    EXPECT_NE(translated("vo::app::SidePanel", "LEVEL"), "LEVEL");
}

TEST(WindowTranslationTest, AGoneTranslationLeavesEnglish) {
    {
        const WindowTranslation translation({"nl"}, kBuiltTranslations);
        ASSERT_EQ(translation.language(), "nl");
        EXPECT_NE(translated("vo::app::SidePanel", "LEVEL"), "LEVEL");
    }
    EXPECT_EQ(translated("vo::app::SidePanel", "LEVEL"), "LEVEL");
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), "Cancel");
}

TEST(WindowTranslationTest, NoTranslationForAnyLanguageIsEnglishQuietly) {
    TranslationFolder folder;
    for (const std::vector<std::string>& languages :
         {std::vector<std::string>{}, std::vector<std::string>{"xx_YY", "xx"}, std::vector<std::string>{"de"}}) {
        const WindowTranslation translation(languages, folder.path());
        EXPECT_TRUE(translation.language().isEmpty());
        EXPECT_TRUE(translation.problems().isEmpty());
        EXPECT_EQ(translated("vo::app::SidePanel", "LEVEL"), "LEVEL");
    }
}

// A German translation that cannot be used: French, the next language, is
// spoken, and the German file is named among the problems.
struct Damage {
    const char* name;
    QByteArray (*bytes)();
};

std::ostream& operator<<(std::ostream& out, const Damage& d) { return out << d.name; }

const Damage kDamages[] = {
    {"empty", [] { return QByteArray(); }},
    {"not_a_translation", [] { return QByteArray("velmora\n", 8).repeated(64); }},
    {"cut_short", [] { return builtBytes("de").left(builtBytes("de").size() / 2); }},
    {"header_alone", [] { return builtBytes("de").left(16); }},
    {"body_overwritten", [] { return builtBytes("de").left(16) + QByteArray(builtBytes("de").size() - 16, '\xff'); }},
};

class DamagedTranslationTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedTranslationTest, IsPassedOverForTheNextLanguage) {
    TranslationFolder folder;
    folder.write("de", GetParam().bytes());
    folder.copy("fr");
    const WindowTranslation translation({"de_DE", "de", "fr"}, folder.path());
    EXPECT_EQ(translation.language(), "fr");
    ASSERT_EQ(translation.problems().size(), 1);
    EXPECT_TRUE(translation.problems().front().contains("velmora_de.qm"));
    EXPECT_NE(translated("vo::app::SidePanel", "LEVEL"), "LEVEL");
}

TEST_P(DamagedTranslationTest, AloneLeavesEnglish) {
    TranslationFolder folder;
    folder.write("de", GetParam().bytes());
    const WindowTranslation translation({"de"}, folder.path());
    EXPECT_TRUE(translation.language().isEmpty());
    EXPECT_EQ(translated("vo::app::SidePanel", "LEVEL"), "LEVEL");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedTranslationTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& p) { return std::string(p.param.name); });

TEST(WindowTranslationTest, AFolderInPlaceOfTheFileIsPassedOver) {
    TranslationFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file("de")));
    folder.copy("es");
    const WindowTranslation translation({"de", "es"}, folder.path());
    EXPECT_EQ(translation.language(), "es");
    EXPECT_EQ(translation.problems().size(), 1);
}

TEST(WindowTranslationTest, AnUnreadableFileIsPassedOver) {
    TranslationFolder folder;
    folder.copy("de");
    folder.copy("nl");
    ASSERT_EQ(::chmod(folder.file("de").toLocal8Bit().constData(), 0), 0);
    test::withoutRootRights(folder.path().toStdString(), [&] {
        const WindowTranslation translation({"de", "nl"}, folder.path());
        EXPECT_EQ(translation.language(), "nl");
        ASSERT_EQ(translation.problems().size(), 1);
        EXPECT_TRUE(translation.problems().front().contains("velmora_de.qm"));
    });
}

}  // namespace
}  // namespace vo::app
