/*
 * Exercises how a second start of the game finds the one already running and asks it to come to
 * the front, over a Unix socket whose path follows from the score file's path. The fixture points
 * XDG_RUNTIME_DIR at a temporary folder, so a test meets no real game's socket. The running game
 * answers from this thread's event loop, so a question to it has to go out on another thread,
 * through whileAnswering. Well-formed questions use askRunningGameToFront; sendRaw writes exact
 * bytes, to see which lines get an answer and emit frontAsked.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "app/RunningGame.h"

namespace vo::app {
namespace {

// A runtime folder of the test's own, where the running games' sockets go.
class RunningGameTest : public ::testing::Test {
protected:
    // The variable has to be set before a test builds a RunningGame or asks for a socket path,
    // because that path lies under XDG_RUNTIME_DIR.
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        old_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        scoreFile_ = runtime_.filePath("game/score.vo2");
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", old_); }

    // Runs `ask` on another thread while this one runs the event loop (the
    // running game answers from it), until it is done.
    template <typename Ask>
    static bool whileAnswering(Ask ask) {
        // The async policy forces a real thread. A deferred call would never become ready in
        // wait_for, and the loop below would not end.
        std::future<bool> asked = std::async(std::launch::async, ask);
        while (asked.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
            QCoreApplication::processEvents();
        }
        return asked.get();
    }

    // Sends `text` to the socket as a start would; what came back before the
    // game closed it.
    static std::string sendRaw(const QString& socketPath, const std::string& text) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socketPath);
        // The address was zeroed, so the copied path is already terminated. The path must be
        // shorter than sun_path, which a short temporary folder name keeps true.
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd);
            // Text rather than an empty string: a test that expects silence from the game then
            // fails if nobody was listening, instead of passing by accident.
            return "no connection";
        }
        (void)::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);  // all said: a line left open ends here
        std::string got;
        char buffer[64];
        // Reads until the game closes its end (0) or an error (-1), since a stream socket may
        // deliver the answer in pieces.
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof(buffer), 0)) > 0;)
            got.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
        return got;
    }

    QTemporaryDir runtime_;
    QByteArray old_;
    // Nothing creates this file; the tests need only its path, from which the socket's path is
    // made.
    QString scoreFile_;
};

TEST_F(RunningGameTest, ASecondStartAsksTheRunningGameToTheFront) {
    RunningGame game(scoreFile_);
    ASSERT_TRUE(game.listening());
    int asked = 0;
    QObject::connect(&game, &RunningGame::frontAsked, [&asked] { ++asked; });

    const QString socket = runningGameSocket(scoreFile_);
    EXPECT_TRUE(socket.startsWith(runtime_.path() + "/velmora-")) << socket.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(socket).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // The mask drops the file type bits that st_mode also carries, leaving only the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the player's alone";

    // Asked twice, to show that the game goes on listening after it has answered once.
    EXPECT_TRUE(whileAnswering([this] { return askRunningGameToFront(scoreFile_, 2000); }));
    EXPECT_TRUE(whileAnswering([this] { return askRunningGameToFront(scoreFile_, 2000); }));
    EXPECT_EQ(asked, 2);
}

TEST_F(RunningGameTest, AnythingButTheQuestionIsDroppedAndTheGameAnswersOn) {
    RunningGame game(scoreFile_);
    int asked = 0;
    QObject::connect(&game, &RunningGame::frontAsked, [&asked] { ++asked; });
    const QString socket = runningGameSocket(scoreFile_);
    // In turn: a wrong word, the right word without its line end, a long line without an end, and
    // "ront" followed by a correct second line. The last shows that a bad first line drops the
    // connection with all that follows it.
    for (const std::string& text : {std::string("back\n"), std::string("front"), std::string(200, 'x'),
                                    std::string("front\nfront\n").substr(1)}) {
        const bool answered = whileAnswering([&] { return !sendRaw(socket, text).empty(); });
        EXPECT_FALSE(answered) << text;
    }
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(whileAnswering([&] { return sendRaw(socket, "front\n") == "ok\n"; }));
    EXPECT_EQ(asked, 1);
}

// The token the desktop gave a second start reaches the running game as it
// was given: an xdg-activation token on Wayland, a startup id on X11, either,
// both or none; a line that is no question gets no answer.
TEST_F(RunningGameTest, TheSecondStartsActivationTokenReachesTheRunningGame) {
    RunningGame game(scoreFile_);
    std::vector<Activation> asked;
    QObject::connect(&game, &RunningGame::frontAsked, [&asked](const Activation& a) { asked.push_back(a); });
    // The first entry is empty: a start with no token must still bring the game forward. The last
    // puts 600 bytes of token in one line, which must fit within the length the game accepts.
    const Activation given[] = {
        {},
        {"gnome-shell/velmora/2731-5-runner_TIME123", ""},
        {"", "kde-launcher-42 velmora_TIME98765"},  // a startup id may hold a space
        {"token with spaces%and:colons", "id\"quoted\\"},
        {QByteArray(300, 'k'), QByteArray(300, 's')},
    };
    for (const Activation& a : given) {
        EXPECT_TRUE(whileAnswering([&] { return askRunningGameToFront(scoreFile_, 2000, a); }));
    }
    ASSERT_EQ(asked.size(), std::size(given));
    for (std::size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i], given[i]) << i;
    }

    const QString socket = runningGameSocket(scoreFile_);
    asked.clear();
    // In turn: a kind with no token, the same kind twice, an unknown kind, an escaped line break
    // inside a token, two spaces between the parts, and a line of over 2000 bytes.
    for (const std::string& text :
         {std::string("front wayland:\n"), std::string("front x11:a x11:b\n"), std::string("front other:a\n"),
          std::string("front wayland:a%0Ab\n"), std::string("front  wayland:a\n"),
          std::string("front wayland:") + std::string(2000, 'a') + "\n"}) {
        EXPECT_FALSE(whileAnswering([&] { return !sendRaw(socket, text).empty(); })) << text;
    }
    EXPECT_TRUE(asked.empty());
    // Reading takes the line without its end, while writing adds the end and leaves out an empty
    // token. The space becomes %20 because a plain space separates the two tokens.
    EXPECT_EQ(readFrontRequest("front wayland:abc"), (Activation{"abc", ""}));
    EXPECT_EQ(frontRequest({"a b", ""}), QByteArray("front wayland:a%20b\n"));
}

// A second start takes what its desktop gave it from its environment.
TEST(ActivationTest, TakenFromTheEnvironment) {
    const QByteArray oldToken = qgetenv("XDG_ACTIVATION_TOKEN");
    const QByteArray oldId = qgetenv("DESKTOP_STARTUP_ID");
    qputenv("XDG_ACTIVATION_TOKEN", "tok");
    qunsetenv("DESKTOP_STARTUP_ID");
    EXPECT_EQ(activationFromEnvironment(), (Activation{"tok", ""}));
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qputenv("DESKTOP_STARTUP_ID", "id_TIME5");
    EXPECT_EQ(activationFromEnvironment(), (Activation{"", "id_TIME5"}));
    qputenv("XDG_ACTIVATION_TOKEN", oldToken);
    qputenv("DESKTOP_STARTUP_ID", oldId);
    // qgetenv returns an empty array for an unset variable, and qputenv would leave it set but
    // empty, so it is unset again for the tests that follow.
    if (oldToken.isEmpty()) qunsetenv("XDG_ACTIVATION_TOKEN");
    if (oldId.isEmpty()) qunsetenv("DESKTOP_STARTUP_ID");
}

TEST_F(RunningGameTest, NoGameRunningMeansNoAnswerWithinTheTime) {
    QElapsedTimer timer;
    timer.start();
    // Called directly, as no game here needs the event loop. The lower bound below shows that the
    // question keeps trying for its time instead of giving up at the missing socket.
    EXPECT_FALSE(askRunningGameToFront(scoreFile_, 300));
    EXPECT_GE(timer.elapsed(), 250);
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST_F(RunningGameTest, ASocketLeftByAGameThatDiedIsTakenOverAndAGameLeavingTakesItsAway) {
    const QString socket = runningGameSocket(scoreFile_);
    {
        // The leftover is a plain file that nobody listens on. Its scope closes it before the game
        // takes the path.
        QFile left(socket);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    {
        // The inner scope destroys the game before the check that its socket is gone.
        RunningGame game(scoreFile_);
        ASSERT_TRUE(game.listening());
        EXPECT_TRUE(whileAnswering([this] { return askRunningGameToFront(scoreFile_, 2000); }));
    }
    EXPECT_FALSE(QFile::exists(socket));
}

TEST_F(RunningGameTest, TheSameScoreFileByAnotherPathFindsTheSameGame) {
    ASSERT_TRUE(QDir(runtime_.path()).mkpath("game/sub"));
    const QString other = runtime_.filePath("game/sub/../score.vo2");
    // The score file does not exist, so the match cannot depend on opening it.
    EXPECT_EQ(runningGameSocket(other), runningGameSocket(scoreFile_));
    EXPECT_NE(runningGameSocket(runtime_.filePath("other/score.vo2")), runningGameSocket(scoreFile_));
}

}  // namespace
}  // namespace vo::app
