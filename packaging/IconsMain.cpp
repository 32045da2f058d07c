// velmora-icons: writes the window icon into an icon theme folder at every size
// the desktop asks for: DIR/<N>x<N>/apps/<NAME>.png.
#include <filesystem>
#include <iostream>
#include <string>

#include "assets/StoredPictures.h"
#include "display/ImageFiles.h"
#include "packaging/IconScale.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmora-icons THEME-DIR ICON-NAME\n";
        return 2;
    }
    const std::filesystem::path theme = argv[1];
    const std::string name = argv[2];
    try {
        for (const int size : vo::packaging::kIconSizes) {
            const auto dir = theme / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            std::filesystem::create_directories(dir);
            vo::display::savePngRgba((dir / (name + ".png")).string(),
                                     vo::packaging::scaleIcon(vo::assets::windowIcon(), size));
        }
    } catch (const std::exception& e) {
        std::cerr << "velmora-icons: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
