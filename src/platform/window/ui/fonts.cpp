/*
 * Finds a font file in the system's data folders and loads it into ImGui's atlas at several sizes.
 * load() fills fonts_ in the order of sizes, and pick() searches by the same index, so load() has
 * to come first.
 */
#include "platform/window/ui/fonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <imgui.h>

#include "platform/core/engine.h"

namespace engine::ui {

std::string Fonts::find_file() {
    // The system's data folders, as the desktop names them, then Debian's.
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dirs && dirs[0] ? dirs : "/usr/local/share:/usr/share";
    list += ":/usr/share";
    std::error_code ec;
    // Names are the outer loop: a bold face in the last folder still wins over a regular one in
    // the first.
    for (const char* name : {bold_name, regular_name}) {
        std::size_t at = 0;
        while (at <= list.size()) {
            // With no colon left, the end is the list's length and the next `at` passes it, which
            // stops the loop: "/a:/b" gives 0-2, then 3-5, then at = 6.
            const std::size_t end = std::min(list.find(':', at), list.size());
            const std::filesystem::path folder = list.substr(at, end - at);
            at = end + 1;
            // An empty entry counts as relative too, so "::" is skipped.
            if (folder.is_relative()) continue;
            const std::filesystem::path file = folder / "fonts/truetype/dejavu" / name;
            if (std::filesystem::is_regular_file(file, ec)) return file.string();
        }
    }
    return "";
}

bool Fonts::load() {
    ImGuiIO& io = ImGui::GetIO();
    const std::string found = find_file();
    const char* file = found.c_str();
    if (found.empty()) {
        log(std::string("window: font not found: fonts/truetype/dejavu/") + regular_name);
        ImFont* fallback = io.Fonts->AddFontDefault();
        fonts_.fill(fallback);
        return false;
    }
    // Pairs of first and last character, ended by 0. ImGui keeps the pointer rather than a copy,
    // so the array is static.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0400, 0x052F, 0x2010, 0x205E, 0x20AC, 0x20BD, 0x2190, 0x21FF, 0};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        ImFontConfig config;
        // Sub-pixel steps matter for small text; large text is sharp
        // without, at half the atlas space.
        config.OversampleH = sizes[i] < 40.0f ? 2 : 1;
        config.OversampleV = 1;
        fonts_[i] = io.Fonts->AddFontFromFileTTF(file, sizes[i], &config, ranges);
    }
    io.FontDefault = fonts_[1];
    return true;
}

void Fonts::release_pixels() { ImGui::GetIO().Fonts->ClearTexData(); }

ImFont* Fonts::pick(float pixels) const {
    // Relies on sizes ascending: 20 pixels gets the 26 font, and 100 gets the 72 one, enlarged.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i] >= pixels) return fonts_[i];
    return fonts_.back();
}

}  // namespace engine::ui
