#include "app/WindowSystemOptions.h"

#include <array>

namespace vo::app {
namespace {

// The options that QGuiApplication, QApplication and the X11 and Wayland
// platforms take for themselves, with a value in the next word...
constexpr std::array<const char*, 15> kWithValue = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                                    "display",  "qwindowgeometry",    "geometry",      "qwindowtitle",
                                                    "title",    "qwindowicon",        "icon",          "session",
                                                    "style",    "stylesheet",         "name"};
// ... alone ...
constexpr std::array<const char*, 6> kAlone = {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};
// ... or with the value after '='.
constexpr std::array<const char*, 3> kJoined = {"qmljsdebugger=", "style=", "stylesheet="};

// The option's name without its dashes; empty for a word that is no option
// Qt reads (Qt takes its options with one dash or two).
QString bareName(const QString& word) {
    if (word.startsWith("--")) return word.mid(2);
    if (word.startsWith('-')) return word.mid(1);
    return {};
}

template <std::size_t N>
bool among(const std::array<const char*, N>& names, const QString& name) {
    for (const char* n : names) {
        if (name == QLatin1String(n)) return true;
    }
    return false;
}

bool joined(const QString& name) {
    for (const char* prefix : kJoined) {
        if (name.startsWith(QLatin1String(prefix))) return true;
    }
    return false;
}

}  // namespace

QStringList withoutWindowSystemOptions(const QStringList& raw) {
    QStringList kept;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QString name = i == 0 ? QString() : bareName(raw[i]);
        if (!name.isEmpty() && among(kWithValue, name) && i + 1 < raw.size()) {
            ++i;  // Qt takes the value with it
            continue;
        }
        if (!name.isEmpty() && (among(kAlone, name) || joined(name))) continue;
        kept << raw[i];
    }
    return kept;
}

QString windowSystemOption(const QStringList& raw, const QString& name) {
    QString value;
    for (qsizetype i = 1; i + 1 < raw.size(); ++i) {
        if (bareName(raw[i]) == name) value = raw[++i];
    }
    return value;
}

QStringList rawArguments(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace vo::app
