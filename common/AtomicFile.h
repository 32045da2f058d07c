#pragma once

#include <string>
#include <string_view>

namespace vo {

// Replaces the file at `path` with `content` so that the file is, at every
// moment and after a crash, either the old one whole or the new one whole:
// the content goes into a temporary file in the same folder, is flushed to the
// disk, and the temporary file is renamed over `path`.
//
// On any failure (folder not writable, disk full, a failed flush, close or
// rename) the temporary file is removed, the old file is left byte for byte as
// it was, and vo::InOutError is thrown with the game's code for the fault.
// The new file keeps the permissions of the one it replaces (a new one gets
// the usual 0666 less the umask).
void replaceFileAtomically(const std::string& path, std::string_view content);

// Keeps `content` (a damaged file's bytes) beside the file at `path` under a
// name of its own: path + ".bak" when that name is free, else path + ".2.bak",
// ".3.bak" and on: a copy kept earlier is never written over. The copy appears
// whole or not at all, as above. Returns its path. A name taken by something
// that is not a file (a folder) is not stepped over: vo::InOutError, as for
// any other failure, and nothing is left behind.
std::string keepCopyAside(const std::string& path, std::string_view content);

}  // namespace vo
