#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vo::sound::testing {

// A PulseAudio server of the test's own, with a null sink and a socket in a
// temporary folder: a sound server that can be stopped and started again.
// Its output goes to a log file beside the socket, never to the test's own.
class PulseServer {
public:
    PulseServer()
        : dir_(std::filesystem::temp_directory_path() / ("vo-pulse-" + std::to_string(::getpid()))),
          socket_(dir_ / "native") {
        std::filesystem::create_directories(dir_);
    }
    ~PulseServer() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Where clients reach it, as PULSE_SERVER takes it.
    [[nodiscard]] std::string address() const { return "unix:" + socket_.string(); }

    // Starts it; false when pulseaudio is missing or its socket never came.
    bool start() {
        const std::string exe = "/usr/bin/pulseaudio";
        if (::access(exe.c_str(), X_OK) != 0) return false;
        const std::string home = (dir_ / "home").string();
        std::filesystem::create_directories(home);
        std::vector<std::string> args{exe,
                                      "-n",
                                      "--daemonize=no",
                                      "--exit-idle-time=-1",
                                      "--use-pid-file=no",
                                      "--load=module-null-sink sink_name=vo_test",
                                      "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket_.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env{"HOME=" + home, "XDG_RUNTIME_DIR=" + home, "XDG_CONFIG_HOME=" + home,
                                     "PATH=/usr/bin:/bin"};
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        const std::string log = (dir_ / "pulseaudio.log").string();
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        const int failed = posix_spawn(&pid_, exe.c_str(), &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        if (failed != 0) {
            pid_ = 0;
            return false;
        }
        for (int i = 0; i < 100 && !std::filesystem::exists(socket_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::filesystem::exists(socket_);
    }

    void stop() {
        if (pid_ == 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        std::error_code ignored;
        std::filesystem::remove(socket_, ignored);
    }

private:
    std::filesystem::path dir_;
    std::filesystem::path socket_;
    pid_t pid_ = 0;
};

}  // namespace vo::sound::testing
