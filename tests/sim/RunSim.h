#pragma once

// velmora-sim run as a program, the way a player or a script runs it: its
// exit status and what it printed, standard output and error together.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vo::sim::test {

struct SimRunResult {
    int status = -1;  // -1 when the program could not be started
    std::string output;
};

// `arguments` as a shell would pass them (file names here hold no spaces).
inline SimRunResult runSimProgram(const std::string& arguments) {
    const std::string cmd = std::string(VELMORA_SIM_PATH) + " " + arguments + " 2>&1";
    SimRunResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    r.status = WEXITSTATUS(::pclose(p));
    return r;
}

}  // namespace vo::sim::test
