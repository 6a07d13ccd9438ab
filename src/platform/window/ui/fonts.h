#pragma once
// DejaVu Sans (Latin and Cyrillic) at a few sizes in ImGui's atlas; a text is
// drawn with the nearest size at or above what it needs, scaled down.

#include <array>
#include <string>

struct ImFont;

namespace engine::ui {

class Fonts {
public:
    // Builds the atlas; false (ImGui's own font is used) when the file is
    // missing.
    bool load();
    // Frees the atlas's pixels once the renderer holds them as a texture.
    void release_pixels();
    // The font to draw at `pixels`.
    ImFont* pick(float pixels) const;

    // The bold face, else the regular one, under fonts/truetype/dejavu in a
    // folder of XDG_DATA_DIRS or /usr/share; "" when there is neither.
    static std::string find_file();

    static constexpr const char* regular_name = "DejaVuSans.ttf";
    static constexpr const char* bold_name = "DejaVuSans-Bold.ttf";

private:
    static constexpr std::array<float, 4> sizes{16.0f, 26.0f, 42.0f, 72.0f};
    std::array<ImFont*, 4> fonts_{};
};

}  // namespace engine::ui
