#include "app/RunningGame.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace vo::app {
namespace {

constexpr char kAskFront[] = "front\n";
constexpr char kAnswer[] = "ok\n";
// A line longer than any question is no question: the client is dropped.
constexpr std::size_t kLongestLine = 64;

// The score file's full path, its folder's links resolved: two starts that name
// the same file by different paths find the same game.
QString fullScorePath(const QString& scoreFile) {
    const QFileInfo file(scoreFile);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + "/" + file.fileName();
}

// The socket's address; false when the path does not fit one.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

// Writes all of `text`, waiting for room up to the deadline.
bool writeAll(int fd, const char* text, std::size_t size, const QDeadlineTimer& deadline) {
    while (size > 0) {
        const ssize_t n = ::send(fd, text, size, MSG_NOSIGNAL);
        if (n > 0) {
            text += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))) <= 0) return false;
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

// One start asking (its socket is its key in clients_); what it sent so far.
struct RunningGame::Client {
    std::unique_ptr<QSocketNotifier> notifier;
    std::string line;
};

QString runningGameSocket(const QString& scoreFile) {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    const QByteArray key =
        QCryptographicHash::hash(fullScorePath(scoreFile).toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
    return runtime + "/velmora-" + QString::fromLatin1(key);
}

RunningGame::RunningGame(const QString& scoreFile, QObject* parent)
    : QObject(parent), path_(runningGameSocket(scoreFile)) {
    sockaddr_un address{};
    if (!addressOf(path_, address)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    // A socket left by a game that died: only the lock's holder gets here.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    listener_ = fd;
    listening_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(listening_.get(), &QSocketNotifier::activated, this, [this] { accept(); });
}

RunningGame::~RunningGame() {
    for (auto& [fd, client] : clients_) ::close(fd);
    clients_.clear();
    if (listener_ < 0) return;
    listening_.reset();
    ::close(listener_);
    sockaddr_un address{};
    if (addressOf(path_, address)) ::unlink(address.sun_path);
}

void RunningGame::accept() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;  // EAGAIN: every waiting start taken
        }
        auto client = std::make_unique<Client>();
        client->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(client->notifier.get(), &QSocketNotifier::activated, this, [this, fd] { read(fd); });
        clients_[fd] = std::move(client);
    }
}

void RunningGame::read(int fd) {
    const auto it = clients_.find(fd);
    if (it == clients_.end()) return;
    Client& client = *it->second;
    char buffer[kLongestLine];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // the rest of the line later
        if (n <= 0) return drop(fd);                                     // gone, or an error
        client.line.append(buffer, static_cast<std::size_t>(n));
        const std::size_t end = client.line.find('\n');
        if (end == std::string::npos) {
            if (client.line.size() > kLongestLine) return drop(fd);
            continue;
        }
        if (client.line.compare(0, end + 1, kAskFront) != 0) return drop(fd);
        emit frontAsked();
        (void)writeAll(fd, kAnswer, sizeof(kAnswer) - 1, QDeadlineTimer(1000));
        return drop(fd);
    }
}

void RunningGame::drop(int fd) {
    const auto it = clients_.find(fd);
    if (it == clients_.end()) return;
    it->second->notifier->setEnabled(false);
    // The notifier goes after its signal has returned.
    it->second->notifier.release()->deleteLater();
    ::close(fd);
    clients_.erase(it);
}

scores::ScoreLock takeStandInLock(const QString& scoreFile) {
    return scores::ScoreLock::take(runningGameSocket(scoreFile).toStdString(), "velmora");
}

bool askRunningGameToFront(const QString& scoreFile, int timeoutMs) {
    sockaddr_un address{};
    if (!addressOf(runningGameSocket(scoreFile), address)) return false;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            // Not listening yet (the running game may still be starting).
            ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        const QDeadlineTimer answer(std::max<qint64>(deadline.remainingTime(), 100));
        std::string line;
        bool ok = writeAll(fd, kAskFront, sizeof(kAskFront) - 1, answer);
        while (ok && line.find('\n') == std::string::npos && line.size() <= kLongestLine) {
            pollfd p{fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(std::max<qint64>(answer.remainingTime(), 0)));
            if (ready < 0 && errno == EINTR) continue;
            char buffer[kLongestLine];
            const ssize_t n = ready > 0 ? ::recv(fd, buffer, sizeof(buffer), 0) : 0;
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                ok = false;
            else
                line.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return ok && line == kAnswer;
    }
    return false;
}

// On X11 the focus is asked for as of now: Qt asks with the time of the last
// event it saw, which the X server ignores when the focus moved since (as it
// does when the player went to another program), and a desktop without a
// window manager has nothing else to pass the request on.
void focusOnX11(QWidget& widget) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* handle = widget.windowHandle();
    if (x11 == nullptr || handle == nullptr || !handle->isExposed()) return;
    XSetInputFocus(x11->display(), static_cast<Window>(widget.winId()), RevertToParent, CurrentTime);
    XFlush(x11->display());
}

void bringToFront(QWidget& window) {
    if (window.isMinimized()) window.showNormal();
    QWidget* front = &window;
    if (QWidget* dialog = QApplication::activeModalWidget()) front = dialog;
    window.raise();
    front->raise();
    front->activateWindow();
    focusOnX11(*front);
}

}  // namespace vo::app
