#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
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

// Every byte of a file handed to `take` a block at a time, in order, without
// the whole file held at once. Throws vo::InOutError.
void readFileInBlocks(const std::string& path, const std::function<void(std::string_view)>& take);

}  // namespace vo::scores
