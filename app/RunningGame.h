#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <optional>

#include "scores/ScoreLock.h"

class QSocketNotifier;
class QWidget;

namespace vo::app {

// What the desktop gave a start to let the window it starts come to the
// front: an xdg-activation token on Wayland (XDG_ACTIVATION_TOKEN), a startup
// notification id on X11 (DESKTOP_STARTUP_ID). A second start hands its own
// to the running game, which comes to the front with it.
struct Activation {
    QByteArray waylandToken;
    QByteArray startupId;
    bool operator==(const Activation&) const = default;
};

// The activation this start was given, from its environment.
[[nodiscard]] Activation activationFromEnvironment();
// The one line a second start sends: "front", then each token it has
// (" wayland:" or " x11:" and the token, percent-encoded), then a new line.
[[nodiscard]] QByteArray frontRequest(const Activation& activation);
// Reads such a line, without its new line; nothing when it is none.
[[nodiscard]] std::optional<Activation> readFrontRequest(const QByteArray& line);

// The running game of a score file answers the later starts on that file. It
// listens on a local (Unix domain) socket named after the score file's path,
// open to the player alone; a second start, refused by the score file's lock,
// asks it through that socket to come to the front, and ends. The socket is
// the system's own, watched by the window's event loop: the game needs no
// network library for it.
class RunningGame : public QObject {
    Q_OBJECT
public:
    // Listens for the score file `scoreFile`. Only the holder of the score
    // file's lock may: a socket left by a game that died is taken over.
    explicit RunningGame(const QString& scoreFile, QObject* parent = nullptr);
    ~RunningGame() override;
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    [[nodiscard]] bool listening() const { return listener_ >= 0; }

signals:
    // A second start on the same score file asked the game to come to the
    // front, with what its desktop gave it for that.
    void frontAsked(const vo::app::Activation& activation);

private:
    struct Client;
    void accept();
    void read(int fd);
    void drop(int fd);

    QString path_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> listening_;
    std::map<int, std::unique_ptr<Client>> clients_;  // by socket
};

// The socket of the running game of a score file: in the player's runtime
// folder, named after the score file's full path.
[[nodiscard]] QString runningGameSocket(const QString& scoreFile);

// The lock of a score file whose folder takes no lock file (a full or
// read-only folder), taken in its stead beside the running game's socket, in
// the player's runtime folder: two starts on that score file still find each
// other there.
[[nodiscard]] scores::ScoreLock takeStandInLock(const QString& scoreFile);

// Asks the running game of `scoreFile` to come to the front, trying for up to
// `timeoutMs` (the running game may still be starting). True once it answered.
// `activation` goes with the question.
[[nodiscard]] bool askRunningGameToFront(const QString& scoreFile, int timeoutMs, const Activation& activation = {});

// Shows the window over the others with the focus, unminimised, and a dialog
// the game has open over it; with the token a second start was given, so
// that the desktop lets it come to the front (xdg-activation on Wayland, the
// startup notification's time on X11).
void bringToFront(QWidget& window, const Activation& activation = {});

}  // namespace vo::app
