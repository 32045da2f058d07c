// velmora: the game's window program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "app/MainWindow.h"

namespace {

// Writes the window's client area as drawn, after the start-up with the name
// question answered OK as prefilled. Returns the exit code.
int takeScreenshot(vo::app::MainWindow& window, const QString& file) {
    window.setNameAnswer([](const std::string& prefill) { return prefill; });
    window.setMessageSink([](const QString& text, bool error) {
        std::fprintf(stderr, "%s: %s\n", error ? "error" : "message", qPrintable(text));
    });
    window.show();
    window.runStartUpOnce();
    QCoreApplication::processEvents();
    if (!window.grab().save(file, "PNG")) {
        std::fprintf(stderr, "velmora: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("velmora");
    QApplication::setApplicationDisplayName("Velmora Ostrany");
    QApplication::setApplicationVersion("1.02");

    QCommandLineParser parser;
    parser.setApplicationDescription("Velmora Ostrany, a brick-breaking game with 100 levels.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(
        "screenshot", "Start up, write the window as drawn to FILE (PNG) and exit.", "FILE");
    parser.addOption(screenshot);
    parser.process(app);

    // Every file of the game lives beside the executable.
    const std::string appDir = QDir(QCoreApplication::applicationDirPath()).absolutePath()
                                   .append(QDir::separator())
                                   .toStdString();
    vo::app::MainWindow window(appDir);
    if (parser.isSet(screenshot)) return takeScreenshot(window, parser.value(screenshot));
    window.show();
    return QApplication::exec();
}
