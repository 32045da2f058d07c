#include "app/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <vector>

namespace vo::app {
namespace {

constexpr const char* kContext = "vo::app::CoreTexts";

// Every text the game may show through the window, as the game writes it; %1,
// %2, ... stand for the parts that vary (file names, numbers, the system's
// own words), which are shown as they come, or translated where they are
// texts of the game's themselves ("File access denied").
constexpr std::array kTexts{
    // The messages.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "GAME OVER"),
    //: The message after the last level; the game breaks its lines itself.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "Congratulations from the Brumfeld team!!!\nYou are wonderfull !!! :-)"),
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "The damaged score file was kept as score.vo2.bak."),
    //: The same for the score file of another level set; %1 is the copy's name.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "The damaged score file was kept as %1."),
    // The game's input/output errors, by the game's own codes.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "File not found"),
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "Invalid filename"),
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "Too many open files"),
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "File access denied"),
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "Read beyond end of file"),
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "Disk full"),
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "Invalid numeric input"),
    //: %1 is the error's number.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "I/O error %1"),
    //: A number field of the score file that is no number; %1 is the field as it stands.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "'%1' is not a valid integer value"),
    // Pictures (the welcome picture, the background tiles).
    //: %1 is the file, %2 the system's reason.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "Cannot open picture file %1: %2"),
    //: %1 is the file, %2 the reason given by the JPEG decoder.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "Cannot decode JPEG file %1: %2"),
    //: %1 is the file, %2 x %3 its size, %4 the largest side the game takes.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "JPEG picture %1 is too large: %2 x %3 pixels (at most %4 on each side)"),
    // The settings file.
    //: %1 is the settings file, %2 the system's reason.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts",
                      "The settings file %1 cannot be read (%2). The game starts with its usual "
                      "settings and leaves the file as it is."),
    //: %1 is the settings file, %2 the line that is wrong and why (in English), %3 the copy kept.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts",
                      "The settings file %1 is damaged (%2). It was kept as %3 and the game "
                      "starts with its usual settings."),
    //: %1 is the settings file, %2 the line that is wrong and why (in English), %3 why no copy could be kept.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts",
                      "The settings file %1 is damaged (%2) and cannot be kept aside (%3). The "
                      "game starts with its usual settings and leaves the file as it is."),
    //: %1 is the settings file, %2 the system's reason.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts",
                      "The settings file %1 cannot be written (%2). Your settings hold until the game ends."),
    // Who holds the score file.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "another game"),
    //: %1 is a program's name, %2 its process number.
    QT_TRANSLATE_NOOP("vo::app::CoreTexts", "%1 (process %2)"),
};

// A known text with varying parts, as a pattern that takes them out again.
struct Pattern {
    const char* english;
    QRegularExpression match;
};

QRegularExpression patternOf(const QString& english) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QString pattern = QStringLiteral("^");
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(english); it.hasNext();) {
        const auto m = it.next();
        pattern += QRegularExpression::escape(english.mid(from, m.capturedStart() - from));
        pattern += QStringLiteral("(.*?)");
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(english.mid(from)) + QStringLiteral("$");
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

const std::vector<Pattern>& patterns() {
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> list;
        for (const char* text : kTexts) {
            const QString english = QString::fromUtf8(text);
            if (english.contains(QLatin1Char('%'))) list.push_back({text, patternOf(english)});
        }
        return list;
    }();
    return all;
}

QString translate(const char* english) { return QCoreApplication::translate(kContext, english); }

// The translation of a known text; a null string for a text that is not
// known or not translated.
QString translatedKnown(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    for (const char* english : kTexts) {
        if (utf8 != english) continue;
        const QString translated = translate(english);
        return translated == QLatin1String(english) ? QString() : translated;
    }
    for (const Pattern& p : patterns()) {
        const QRegularExpressionMatch m = p.match.match(text);
        if (!m.hasMatch()) continue;
        const QString translated = translate(p.english);
        if (translated == QLatin1String(p.english)) return {};
        // One pass over every part, so that a '%' inside a file name stays a '%'.
        QStringList parts = m.capturedTexts().mid(1);
        for (QString& part : parts) part = translatedCoreText(part);
        switch (parts.size()) {
            case 1:
                return translated.arg(parts[0]);
            case 2:
                return translated.arg(parts[0], parts[1]);
            case 3:
                return translated.arg(parts[0], parts[1], parts[2]);
            default:  // the most parts a known text has
                return translated.arg(parts[0], parts[1], parts[2], parts[3]);
        }
    }
    return {};
}

}  // namespace

QString translatedCoreText(const QString& english) {
    // The game breaks its lines with a carriage return; the known texts with a new line.
    QString text = english;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString translated = translatedKnown(text);
    if (translated.isNull() && text.endsWith(QLatin1Char('.'))) {
        translated = translatedKnown(text.chopped(1));
        if (!translated.isNull()) translated += QLatin1Char('.');
    }
    return translated.isNull() ? english : translated;
}

}  // namespace vo::app
