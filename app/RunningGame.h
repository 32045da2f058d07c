#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>

#include "scores/ScoreLock.h"

class QSocketNotifier;
class QWidget;

namespace vo::app {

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
    // A second start on the same score file asked the game to come to the front.
    void frontAsked();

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
[[nodiscard]] bool askRunningGameToFront(const QString& scoreFile, int timeoutMs);

// Shows the window over the others with the focus, unminimised, and a dialog
// the game has open over it.
void bringToFront(QWidget& window);

}  // namespace vo::app
