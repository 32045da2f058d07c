#include "app/SessionEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>

namespace vo::app {

namespace {

constexpr std::array<int, 3> kSessionSignals{SIGTERM, SIGHUP, SIGINT};

// The pipe from the signal handler to the event loop: read end, write end.
int signalPipe[2] = {-1, -1};
std::array<struct sigaction, kSessionSignals.size()> signalsBefore{};

void writeSignalDown(int signal) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to act on: this one adds nothing.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

// How long the window waits between two looks at the dialogs it is closing.
constexpr int kDialogLookMs = 10;

}  // namespace

SessionEnd::SessionEnd(std::function<void()> close, QObject* parent) : QObject(parent), close_(std::move(close)) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("velmora: the signals of a session's end cannot be watched");
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readSignal(); });
    struct sigaction action {};
    action.sa_handler = writeSignalDown;
    sigemptyset(&action.sa_mask);
    // Reset to the system's own handling once caught: a second signal ends
    // the program at once, should the window not close.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < kSessionSignals.size(); ++i) {
        ::sigaction(kSessionSignals[i], nullptr, &signalsBefore[i]);
        // A signal the program was started to ignore (nohup) stays ignored.
        if (signalsBefore[i].sa_handler == SIG_IGN) continue;
        ::sigaction(kSessionSignals[i], &action, nullptr);
    }
}

SessionEnd::~SessionEnd() {
    if (!notifier_) return;
    for (std::size_t i = 0; i < kSessionSignals.size(); ++i) {
        ::sigaction(kSessionSignals[i], &signalsBefore[i], nullptr);
    }
    notifier_.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void SessionEnd::readSignal() {
    unsigned char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1) {
        if (signal_ == 0) signal_ = byte;
    }
    if (signal_ == 0 || closed_) return;
    emit asked(signal_);
    goOn();
}

// Closes the dialogs over the window, then, back at the event loop's top, the
// window. A dialog waited on deep inside a handler ends its loop when closed;
// the handler goes on, and may open another box: it is closed in turn.
void SessionEnd::goOn() {
    if (closed_) return;
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }
    if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        QTimer::singleShot(kDialogLookMs, this, [this] { goOn(); });
        return;
    }
    closed_ = true;
    close_();
}

// ---------------------------------------------------------------- the display lost

bool saysDisplayLost(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

namespace {

QtMessageHandler qtsHandler = nullptr;
const char* programName = "";
// Kept for as long as the program runs: the handler may run while it ends.
std::function<std::string()>* lastWriteToRun = nullptr;
std::atomic<bool> lastWriteDone{false};

// Runs the last write once, on the window's thread: the game's state lives
// there. From another thread (Wayland reads its events on one) it is asked
// of the window's thread, and waited for a moment: what the writes while
// playing put out is on the disk already.
std::string runLastWrite() {
    if (lastWriteDone.exchange(true) || lastWriteToRun == nullptr) return {};
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread()) {
        try {
            return (*lastWriteToRun)();
        } catch (...) {
            return {};
        }
    }
    auto written = std::make_shared<std::promise<std::string>>();
    std::future<std::string> file = written->get_future();
    QMetaObject::invokeMethod(
        app,
        [written] {
            try {
                written->set_value((*lastWriteToRun)());
            } catch (...) {
                written->set_value({});
            }
        },
        Qt::QueuedConnection);
    if (file.wait_for(std::chrono::seconds(1)) != std::future_status::ready) return {};
    return file.get();
}

void endOnLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool lost = saysDisplayLost(message);
    if (!lost && type != QtFatalMsg) {
        if (qtsHandler != nullptr) qtsHandler(type, context, message);
        return;
    }
    const std::string file = runLastWrite();
    if (!lost) {
        // Qt's own end, with the file written first.
        if (qtsHandler != nullptr) qtsHandler(type, context, message);
        return;
    }
    //: Said on standard error when the X server or the compositor went away; %1 is Qt's own words for it.
    QString line = QCoreApplication::translate("vo::app::SessionEnd", "The connection to the display was lost (%1).")
                       .arg(message.trimmed());
    if (!file.empty()) {
        //: Follows the line above when a recording was written; %1 is its file.
        line += ' ' + QCoreApplication::translate("vo::app::SessionEnd", "What was played is kept in %1.")
                          .arg(QString::fromLocal8Bit(file.c_str()));
    }
    std::fprintf(stderr, "%s: %s\n", programName, qPrintable(line));
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

void endWhenDisplayLost(const char* program, std::function<std::string()> lastWrite) {
    programName = program;
    delete lastWriteToRun;
    lastWriteToRun = new std::function<std::string()>(std::move(lastWrite));
    lastWriteDone = false;
    const QtMessageHandler before = qInstallMessageHandler(endOnLostDisplay);
    if (before != endOnLostDisplay) qtsHandler = before;
}

}  // namespace vo::app
