#include <gtest/gtest.h>

#include <string>

#include "sdl/Library.h"

namespace vo::sdl {
namespace {

TEST(SdlLibrary, LoadsEveryFunctionTheGameCallsOnceForAll) {
    std::string why;
    const Library* first = load(why);
    ASSERT_NE(first, nullptr) << why;
#define VO_SDL_CHECK(name) EXPECT_NE(first->name, nullptr) << #name;
    VO_SDL_FUNCTIONS(VO_SDL_CHECK)
#undef VO_SDL_CHECK
    EXPECT_EQ(load(why), first);
    // The very library the header describes, not a look-alike.
    SDL_version linked{};
    SDL_GetVersion(&linked);
    EXPECT_EQ(linked.major, SDL_MAJOR_VERSION);
    EXPECT_STREQ(first->SDL_GetCurrentAudioDriver(), SDL_GetCurrentAudioDriver());
}

// What the player and the gamepads are told when SDL is not there, or is too
// old to have a function the game calls.
TEST(SdlLibrary, ALibraryMissingOrLackingAFunctionSaysWhich) {
    struct Case {
        const char* file;
        std::string said;
    };
    for (const Case& c : {Case{"libvelmora-no-such-sdl.so.0", "libvelmora-no-such-sdl.so.0"},
                          Case{"libm.so.6", "libm.so.6 has no SDL_SetHint (SDL 2.24 or later is needed)"}}) {
        std::string why;
        EXPECT_FALSE(loadFile(c.file, why).has_value()) << c.file;
        EXPECT_NE(why.find(c.said), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace vo::sdl
