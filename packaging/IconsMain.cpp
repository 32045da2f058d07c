// velmora-icons: writes the window icon (or, with "editor", the level editor's)
// into an icon theme folder at every size the desktop asks for:
// DIR/<N>x<N>/apps/<NAME>.png.
#include <filesystem>
#include <iostream>
#include <string>

#include "assets/StoredPictures.h"
#include "display/ImageFiles.h"
#include "packaging/IconScale.h"

int main(int argc, char** argv) {
    const bool editor = argc == 4 && std::string(argv[3]) == "editor";
    if (argc != 3 && !editor) {
        std::cerr << "usage: velmora-icons THEME-DIR ICON-NAME [editor]\n";
        return 2;
    }
    const vo::display::Picture& icon = editor ? vo::assets::editorIcon() : vo::assets::windowIcon();
    const std::filesystem::path theme = argv[1];
    const std::string name = argv[2];
    try {
        for (const int size : vo::packaging::kIconSizes) {
            const auto dir = theme / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            std::filesystem::create_directories(dir);
            vo::display::savePngRgba((dir / (name + ".png")).string(), vo::packaging::scaleIcon(icon, size));
        }
    } catch (const std::exception& e) {
        std::cerr << "velmora-icons: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
