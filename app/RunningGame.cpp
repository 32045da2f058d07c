#include "app/RunningGame.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>

namespace vo::app {
namespace {

constexpr char kAskFront[] = "front\n";
constexpr char kAnswer[] = "ok\n";

// The score file's full path, its folder's links resolved: two starts that name
// the same file by different paths find the same game.
QString fullScorePath(const QString& scoreFile) {
    const QFileInfo file(scoreFile);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + "/" + file.fileName();
}

}  // namespace

QString runningGameSocket(const QString& scoreFile) {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    const QByteArray key =
        QCryptographicHash::hash(fullScorePath(scoreFile).toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
    return runtime + "/velmora-" + QString::fromLatin1(key);
}

RunningGame::RunningGame(const QString& scoreFile, QObject* parent) : QObject(parent) {
    const QString socket = runningGameSocket(scoreFile);
    QLocalServer::removeServer(socket);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(socket);
    connect(&server_, &QLocalServer::newConnection, this, &RunningGame::answer);
}

void RunningGame::answer() {
    while (QLocalSocket* client = server_.nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, [this, client] {
            if (!client->canReadLine()) return;
            if (client->readLine() != kAskFront) return client->disconnectFromServer();
            emit frontAsked();
            client->write(kAnswer);
            client->flush();
        });
    }
}

scores::ScoreLock takeStandInLock(const QString& scoreFile) {
    return scores::ScoreLock::take(runningGameSocket(scoreFile).toStdString(), "velmora");
}

bool askRunningGameToFront(const QString& scoreFile, int timeoutMs) {
    const QString socket = runningGameSocket(scoreFile);
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket client;
        client.connectToServer(socket);
        if (client.waitForConnected(250)) {
            client.write(kAskFront);
            const int left = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 100));
            if (client.waitForBytesWritten(left) && client.waitForReadyRead(left)) {
                return client.readLine() == kAnswer;
            }
            return false;
        }
        QThread::msleep(100);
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
