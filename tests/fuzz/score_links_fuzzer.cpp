// Fuzz entry for the links file beside a score file (which recording made
// which high-score row): any bytes as its text.
//
// Besides "no crash, no sanitizer report", it checks that the links read are
// whole (a recording's file name with no folder in it) and that written out
// again they read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "replay/ScoreLinks.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace replay = vo::replay;
    using vo::fuzz::check;
    const auto links = replay::readScoreLinks(vo::fuzz::asText(data, size));
    for (const replay::ScoreLink& link : links) {
        check(!link.recording.empty() && link.recording.find('/') == std::string::npos,
              "a link names a file in the recordings folder");
    }
    check(replay::readScoreLinks(replay::scoreLinksText(links)) == links, "links written out read back the same");
    return 0;
}
