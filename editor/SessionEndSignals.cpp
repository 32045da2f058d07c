#include "editor/SessionEndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace vo::editor {

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};
// The pipe's two ends, where the handler can reach them: a handler takes no
// argument but the signal's number.
int pipeEnds[2] = {-1, -1};

void onSessionEnd(int number) {
    // Only what is safe in a signal handler: one write, errno kept.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    (void)!::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}  // namespace

SessionEndSignals::SessionEndSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    if (pipeEnds[0] >= 0) throw std::logic_error("the session's signals are already taken");
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe for the session's signals");
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEndSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = onSessionEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals) ::sigaction(number, &action, nullptr);
}

SessionEndSignals::~SessionEndSignals() {
    for (const int number : kSignals) std::signal(number, SIG_DFL);
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void SessionEndSignals::readSignal() {
    unsigned char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1) onSignal_(byte);
}

}  // namespace vo::editor
