#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vo::scores {

// Reads text lines from the start of a file: at most `maxLines` of them, fewer
// when the file ends first. A line ends at a line feed; a carriage return just
// before it (or before the end of the file) belongs to the line end, so CR LF
// and LF files read alike. Every other byte, 0..255, is kept as a character of
// the line. The file is read before anything is handed back, so a failed read
// throws vo::InOutError and gives no lines at all.
[[nodiscard]] std::vector<std::string> readFileLines(const std::string& path, std::size_t maxLines);

// The same lines cut from text already read: at most `maxLines`, with line
// ends taken as readFileLines takes them.
[[nodiscard]] std::vector<std::string> splitLines(const std::string& text, std::size_t maxLines);

// Every byte of a file. Throws vo::InOutError.
[[nodiscard]] std::string readFileBytes(const std::string& path);

}  // namespace vo::scores
