#pragma once
// DejaVu Sans (Latin and Cyrillic) at a few sizes in ImGui's atlas; a text is
// drawn with the nearest size at or above what it needs, scaled down.

#include <array>

struct ImFont;

namespace engine::ui {

class Fonts {
public:
    // Builds the atlas; false (ImGui's own font is used) when the file is
    // missing.
    bool load();
    // The font to draw at `pixels`.
    ImFont* pick(float pixels) const;

    static constexpr const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* bold_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

private:
    static constexpr std::array<float, 4> sizes{16.0f, 26.0f, 42.0f, 72.0f};
    std::array<ImFont*, 4> fonts_{};
};

}  // namespace engine::ui
