#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vo::editor {

// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a closed terminal, Ctrl+C)
// as an event of the window's thread: the signal handler writes one byte into
// a pipe, and the pipe's notifier calls `onSignal` with the signal's number
// from Qt's event loop, where the window may do anything a window close does.
// One at a time in a program; the signals take their default action again
// when it is gone.
class SessionEndSignals : public QObject {
    Q_OBJECT
public:
    explicit SessionEndSignals(std::function<void(int)> onSignal, QObject* parent = nullptr);
    ~SessionEndSignals() override;

    SessionEndSignals(const SessionEndSignals&) = delete;
    SessionEndSignals& operator=(const SessionEndSignals&) = delete;

private:
    void readSignal();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vo::editor
