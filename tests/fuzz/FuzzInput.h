#pragma once

// Helpers shared by the fuzz entries: the bytes of one input as a real file in
// a folder of the fuzzing process, and a check that stops the process (the
// fuzzer keeps the input that made it stop).
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace vo::fuzz {

// One folder per process, reused by every input, removed by nobody: it holds
// a few small files at a time. In memory (/dev/shm) where there is one, since
// the score file's rewrite flushes to the disk on every input.
inline const std::string& inputFolder() {
    static const std::string folder = [] {
        char shm[] = "/dev/shm/vo-fuzz-XXXXXX";
        if (::mkdtemp(shm) != nullptr) return std::string(shm);
        char tmp[] = "/tmp/vo-fuzz-XXXXXX";
        if (::mkdtemp(tmp) == nullptr) std::abort();
        return std::string(tmp);
    }();
    return folder;
}

// Writes the input's bytes to `name` in the input folder; returns the path.
inline std::string writeInputFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = inputFolder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    if (std::fclose(file) != 0) std::abort();
    return path;
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A rule the code under test promises; breaking it is a finding like a crash.
inline void check(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", rule);
        std::abort();
    }
}

}  // namespace vo::fuzz
