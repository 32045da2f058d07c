#include "app/RunningGame.h"

#include <qpa/qplatformnativeinterface.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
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

#include "app/WaylandActivation.h"

namespace vo::app {
namespace {

constexpr char kAnswer[] = "ok\n";
// A line longer than any question is no question: the client is dropped.
// (Desktops' activation tokens are a few dozen characters.)
constexpr std::size_t kLongestLine = 1024;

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

Activation activationFromEnvironment() { return {qgetenv("XDG_ACTIVATION_TOKEN"), qgetenv("DESKTOP_STARTUP_ID")}; }

QByteArray frontRequest(const Activation& activation) {
    QByteArray line = "front";
    if (!activation.waylandToken.isEmpty()) line += " wayland:" + activation.waylandToken.toPercentEncoding();
    if (!activation.startupId.isEmpty()) line += " x11:" + activation.startupId.toPercentEncoding();
    return line + "\n";
}

std::optional<Activation> readFrontRequest(const QByteArray& line) {
    const QList<QByteArray> words = line.split(' ');
    if (words.front() != "front") return std::nullopt;
    Activation activation;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QByteArray& word = words[i];
        QByteArray* token = word.startsWith("wayland:") ? &activation.waylandToken
                            : word.startsWith("x11:")   ? &activation.startupId
                                                        : nullptr;
        if (token == nullptr || !token->isEmpty()) return std::nullopt;  // unknown, or twice
        *token = QByteArray::fromPercentEncoding(word.mid(word.indexOf(':') + 1));
        // A token is printable text: anything else is no token.
        if (token->isEmpty() || std::any_of(token->cbegin(), token->cend(),
                                            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
            return std::nullopt;
        }
    }
    return activation;
}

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
        const std::optional<Activation> asked =
            end <= kLongestLine ? readFrontRequest(QByteArray(client.line.data(), static_cast<qsizetype>(end)))
                                : std::nullopt;
        if (!asked) return drop(fd);
        emit frontAsked(*asked);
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

bool askRunningGameToFront(const QString& scoreFile, int timeoutMs, const Activation& activation) {
    const QByteArray question = frontRequest(activation);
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
        bool ok = writeAll(fd, question.constData(), static_cast<std::size_t>(question.size()), answer);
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

namespace {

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

// The startup notification's time (the id's "_TIME<n>"), which the window
// manager weighs a request to come to the front against; 0 when it has none.
unsigned long startupTime(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0) return 0;
    bool ok = false;
    const unsigned long time = startupId.mid(at + 5).toULong(&ok);
    return ok ? time : 0;
}

// The launcher's startup notification ends once the window it waits for is
// up: "remove" for its id, in 20-byte pieces to the root window.
void endStartupOnX11(Display* display, Window window, const QByteArray& startupId) {
    QByteArray quoted = startupId;
    quoted.replace("\\", "\\\\").replace("\"", "\\\"");
    QByteArray message = "remove: ID=\"" + quoted + "\"";
    message.append('\0');
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = window;
    event.xclient.format = 8;
    event.xclient.message_type = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    for (qsizetype at = 0; at < message.size(); at += 20) {
        std::memset(event.xclient.data.b, 0, sizeof(event.xclient.data.b));
        std::memcpy(event.xclient.data.b, message.constData() + at,
                    static_cast<std::size_t>(std::min<qsizetype>(20, message.size() - at)));
        XSendEvent(display, DefaultRootWindow(display), False, PropertyChangeMask, &event);
        event.xclient.message_type = more;
    }
    XFlush(display);
}

// Qt asks the window manager to activate the window with the time it last
// saw; the second start's own time lets a focus-stealing prevention see
// the player's click on the launcher.
void useStartupIdOnX11(QWidget& widget, const QByteArray& startupId) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || startupId.isEmpty()) return;
    if (const unsigned long time = startupTime(startupId); time != 0) {
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        using SetAppTime = void (*)(QScreen*, quint32);
        // Qt hands its functions out untyped; "setapptime" takes the screen and the time.
        using Untyped = void (*)();
        if (const auto found = native->nativeResourceFunctionForIntegration("setapptime")) {
            reinterpret_cast<SetAppTime>(reinterpret_cast<Untyped>(found))(widget.screen(), static_cast<quint32>(time));
        }
    }
    endStartupOnX11(x11->display(), static_cast<Window>(widget.winId()), startupId);
}

}  // namespace

void bringToFront(QWidget& window, const Activation& activation) {
    if (window.isMinimized()) window.showNormal();
    QWidget* front = &window;
    if (QWidget* dialog = QApplication::activeModalWidget()) front = dialog;
    window.raise();
    front->raise();
    useStartupIdOnX11(*front, activation.startupId);
    front->activateWindow();
    // On Wayland only a token lets a window come to the front by itself.
    if (front->windowHandle() != nullptr) activateOnWayland(*front->windowHandle(), activation.waylandToken);
    focusOnX11(*front);
}

}  // namespace vo::app
