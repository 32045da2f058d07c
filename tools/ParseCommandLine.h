#pragma once

// The tools' command lines are read by CLI11. This runs its parse and turns
// every way it can end the program at once into an exit status and the text
// printed then, so that reading a command line never throws and never prints.
#include <CLI/CLI.hpp>

#include <exception>
#include <optional>
#include <sstream>
#include <string>

namespace vo::tools {

struct EarlyEnd {
    int status;        // 0 after --help or --version, 2 for a command line that cannot be used
    std::string text;  // to standard output for 0, to standard error for 2
};

inline std::optional<EarlyEnd> parseCommandLine(CLI::App& app, int argc, const char* const* argv,
                                                const std::string& program) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out, err;
        const int status = app.exit(e, out, err);
        return status == 0 ? EarlyEnd{0, out.str()} : EarlyEnd{2, err.str()};
    } catch (const std::exception& e) {
        // Anything else CLI11 may throw on odd input is still a bad command line.
        return EarlyEnd{2, program + ": " + e.what() + "\n"};
    }
    return std::nullopt;
}

}  // namespace vo::tools
