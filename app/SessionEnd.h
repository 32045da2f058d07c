#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace vo::app {

// A session that ends under a window program: a logout or a shutdown
// (SIGTERM), a terminal that goes (SIGHUP), Ctrl+C (SIGINT). Each closes the
// program's window as the player's click on its close button does, so that
// whatever a close keeps (a game's recording, an editor's work) is kept, and
// the program ends with status 0.
//
// The signal handler only writes the signal's number into a pipe; the event
// loop reads it (a QSocketNotifier), so everything else runs on the window's
// thread, between events. A dialog open at that moment (the game's name
// question, a message box) is closed first as its Cancel or close button
// closes it, so that the code waiting on it goes on and ends; the window is
// closed once the event loop is back at its top. A second signal ends the
// program at once, as it did before. A signal the program was started to
// ignore (under nohup) stays ignored.
//
// One at a time in a program; the level editor takes it as the game does.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    // Watches the three signals from now on; `close` is what a window close is.
    explicit SessionEnd(std::function<void()> close, QObject* parent = nullptr);
    // The signals' own handling comes back.
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // The signal that came; 0 while none did.
    [[nodiscard]] int signalNumber() const noexcept { return signal_; }

signals:
    // A signal came; the window is about to be closed.
    void asked(int signal);

private:
    void readSignal();
    void goOn();

    std::function<void()> close_;
    int signal_ = 0;
    bool closed_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// From now on a display connection that is lost (the X server or the
// compositor gone: Qt says so, then ends the program on the spot) ends the
// program here instead: `lastWrite` runs first (it writes out what must not
// be lost, and gives the file it went to, "" for none), one line says it on
// standard error, and the program ends with status 1. A fatal error of Qt's
// of any other kind runs `lastWrite` too before Qt ends the program its way.
// Call it once the application exists; `program` begins the line.
void endWhenDisplayLost(const char* program, std::function<std::string()> lastWrite);

// Whether a message of Qt's says that the display connection is lost.
[[nodiscard]] bool saysDisplayLost(const QString& message);

}  // namespace vo::app
