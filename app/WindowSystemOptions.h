#pragma once

// Qt's own options on velmora's command line (-platform, -display, -style...),
// read from the raw command line before the window system is opened: the
// game's options can then be checked, and the display looked for, before Qt
// is asked to open anything. Needs no application object.
#include <QString>
#include <QStringList>

namespace vo::app {

// The raw command line (program name first) as QApplication leaves it: Qt's
// own options and their values taken out, the rest in its order.
[[nodiscard]] QStringList withoutWindowSystemOptions(const QStringList& raw);

// The value of Qt's option `name` ("platform", "display"), written with one
// dash or two; the last one given counts. Empty when it is not given.
[[nodiscard]] QString windowSystemOption(const QStringList& raw, const QString& name);

// The raw command line as the kernel hands it over.
[[nodiscard]] QStringList rawArguments(int argc, const char* const* argv);

}  // namespace vo::app
