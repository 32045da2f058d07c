// Fuzz entry for the settings file: any bytes as "settings.ini".
//
// Besides "no crash, no sanitizer report", it checks that a text either reads
// as settings within their ranges, which the game writes out again and reads
// back the same; or that it is refused with a SettingsError naming the line
// or the reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/Settings.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace settings = vo::settings;
    using vo::fuzz::check;
    settings::Settings s;
    try {
        s = settings::readSettings(vo::fuzz::asText(data, size));
    } catch (const settings::SettingsError& e) {
        const std::string what = e.what();
        check(what.rfind("line ", 0) == 0 || what.find("too large") != std::string::npos,
              "a settings error names the line or the reason");
        return 0;
    }
    check(s.zoom >= settings::kSmallestZoom && s.zoom <= settings::kLargestZoom, "the zoom is one the window offers");
    check(settings::readSettings(settings::settingsText(s)) == s, "settings written out read back the same");
    return 0;
}
