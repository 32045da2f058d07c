#pragma once

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace vo::test {

// A fresh folder of a test's own under the system's temporary folder,
// removed with everything in it when it goes. Its name is made unique by
// mkdtemp, so tests that run at once (ctest -j, two builds) never share one.
// A test that took the write permission away from something inside it
// still gets it all removed.
class TempFolder {
public:
    explicit TempFolder(std::string_view tag = "test") {
        std::string name = (std::filesystem::temp_directory_path() / ("vo-" + std::string(tag) + "-XXXXXX")).string();
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a test folder: " + name);
        path_ = name;
    }
    ~TempFolder() { remove(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
    // The folder's path with its trailing separator, as the game names folders.
    [[nodiscard]] std::string withSeparator() const { return path_.string() + "/"; }

    // Removes the folder and everything in it now (the destructor does too).
    void remove() noexcept {
        if (path_.empty()) return;
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
             it.increment(ignored)) {
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(path_, ignored);
        path_.clear();
    }

private:
    std::filesystem::path path_;
};

}  // namespace vo::test
