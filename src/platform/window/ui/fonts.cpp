/*
 * Loads one font file at four sizes and picks among them by the height wanted. load() needs a
 * current ImGui context and must run before pick(), which returns null until then.
 */
#include "platform/window/ui/fonts.h"

#include <filesystem>

#include <imgui.h>

#include "platform/core/engine.h"

namespace engine::ui {

bool Fonts::load() {
    ImGuiIO& io = ImGui::GetIO();
    const char* file = std::filesystem::exists(bold_path) ? bold_path : path;
    if (!std::filesystem::exists(file)) {
        log(std::string("window: font not found: ") + path);
        ImFont* fallback = io.Fonts->AddFontDefault();
        fonts_.fill(fallback);
        return false;
    }
    // First and last code points in pairs, ended by 0. Static because ImGui keeps the pointer
    // until the atlas is built.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0400, 0x052F, 0x2010, 0x205E, 0x20AC, 0x20BD, 0x2190, 0x21FF, 0};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        ImFontConfig config;
        config.OversampleH = 2;
        config.OversampleV = 1;
        fonts_[i] = io.Fonts->AddFontFromFileTTF(file, sizes[i], &config, ranges);
    }
    io.FontDefault = fonts_[1];
    return true;
}

ImFont* Fonts::pick(float pixels) const {
    // The sizes ascend, so the first match is the smallest that suffices: 30 pixels gets the 42
    // font. Above 72 the largest is used.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i] >= pixels) return fonts_[i];
    return fonts_.back();
}

}  // namespace engine::ui
