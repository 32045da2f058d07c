/*
 * Opens SDL at run time and fills a table of function pointers from it, one for each name in
 * VO_SDL_FUNCTIONS. load() runs loadFile() behind a once flag and keeps its result, so callers
 * share one table or one reason for the failure.
 */
#include "sdl/Library.h"

#include <dlfcn.h>

#include <mutex>
#include <optional>
#include <string>

namespace vo::sdl {

namespace {

struct Loaded {
    std::optional<Library> library;
    std::string why;
};

}  // namespace

std::optional<Library> loadFile(const char* fileName, std::string& why) {
    // Never unloaded: SDL keeps threads and handlers that outlive any one
    // player, and the dynamic loader keeps a library once loaded anyway.
    void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        why = error != nullptr ? error : std::string(fileName) + " cannot be loaded";
        return std::nullopt;
    }
    Library library;
    std::string missing;
// Only the first name not found is kept for the message.
#define VO_SDL_LOOK_UP(name)                                                  \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    if (library.name == nullptr && missing.empty()) missing = #name;
    VO_SDL_FUNCTIONS(VO_SDL_LOOK_UP)
#undef VO_SDL_LOOK_UP
    if (!missing.empty()) {
        why = std::string(fileName) + " has no " + missing + " (SDL 2.24 or later is needed)";
        return std::nullopt;
    }
    return library;
}

const Library* load(std::string& why) {
    static std::once_flag once;
    static Loaded loaded;
    // A failed load is kept too: later calls get the stored reason without another try. Threads
    // that arrive meanwhile wait here until `loaded` is filled.
    std::call_once(once, [] { loaded.library = loadFile(kFileName, loaded.why); });
    if (!loaded.library) {
        why = loaded.why;
        return nullptr;
    }
    return &*loaded.library;
}

}  // namespace vo::sdl
