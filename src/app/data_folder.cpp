#include "app/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A data folder holds the navigation meshes made at build time.
bool is_data_folder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "navmesh", ec);
}

}  // namespace

std::string find_data_folder(const std::string& exe_path) {
    if (exe_path.empty()) return "";
    const fs::path bin = fs::path(exe_path).parent_path();
    // Installed (P/games/vorlanta or P/bin/vorlanta), then the build tree.
    for (const fs::path& folder : {bin.parent_path() / "share" / "vorlanta", bin})
        if (is_data_folder(folder)) return folder.lexically_normal().string();
    return "";
}

std::string data_folder() {
    // An absolute folder, or empty for none; a relative one is ignored, as
    // the XDG folders' are.
    if (const char* chosen = std::getenv("VORLANTA_DATA_DIR"); chosen && (!chosen[0] || chosen[0] == '/'))
        return chosen;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? "" : find_data_folder(exe.string());
}
