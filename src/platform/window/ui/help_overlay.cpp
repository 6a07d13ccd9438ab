/*
 * Gathers the controls into a sheet in one of two languages and draws it as a centred panel, or
 * draws a one-line hint near the bottom edge that fades away. The sheet joins fixed lines with the
 * key table, and the panel is measured from that text, so a new binding makes it grow or shrinks
 * its letters. Both drawing functions use ImGui's foreground list, so they must run inside an
 * ImGui frame and appear above its windows.
 */
#include "platform/window/ui/help_overlay.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "platform/window/input/key_map.h"
#include "platform/window/ui/fonts.h"
#include "platform/window/ui/ui_layout.h"

namespace engine::ui {

namespace {

const std::string& in(const Words& words, bool russian) { return russian ? words.russian : words.english; }

// The key (a key cap stays as printed on it) and what it does.
struct Line {
    Words key;
    Words what;
};

const Words title{"Controls", "Управление"};
const Words hint{"F1: controls", "F1: управление"};
const Line lines_before[] = {
    {{"W A S D / arrows", "W A S D / стрелки"}, {"drive / walk", "ехать / идти"}},
    {{"Space", "Пробел"}, {"handbrake / jump", "ручной тормоз / прыжок"}},
    {{"Shift (hold)", "Shift (удерживать)"},
     {"boost: more power while held", "ускорение: больше мощности, пока нажат"}},
    {{"mouse drag", "перетаскивание мышью"},
     {"turn the camera (garage: turn the car)", "повернуть камеру (в гараже: машину)"}},
    {{"mouse click / touch", "щелчок / касание"}, {"press on-screen buttons", "нажать кнопки на экране"}},
};
const Line lines_after[] = {
    {{"F11", "F11"}, {"full screen", "во весь экран"}},
    {{"F1", "F1"}, {"this help", "эта справка"}},
    {{"gamepad", "геймпад"},
     {"sticks and triggers; A brake, Y get in, B back", "стики и курки; A тормоз, Y сесть, B назад"}},
};

}  // namespace

HelpSheet help_sheet(bool russian) {
    HelpSheet sheet{in(title, russian), {}};
    for (const Line& l : lines_before) sheet.lines.push_back({in(l.key, russian), in(l.what, russian)});
    // A binding without English help text stays off the sheet in both languages. Its key name is
    // shown untranslated.
    for (const KeyBinding& b : key_bindings())
        if (!b.help.english.empty()) sheet.lines.push_back({b.key_name, in(b.help, russian)});
    for (const Line& l : lines_after) sheet.lines.push_back({in(l.key, russian), in(l.what, russian)});
    return sheet;
}

std::string help_hint(bool russian) { return in(hint, russian); }

void draw_help_overlay(const Fonts& fonts, float width, float height, bool russian) {
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const float s = ui_scale(width, height);
    const HelpSheet sheet = help_sheet(russian);
    const auto& lines = sheet.lines;
    // The panel fits its longest line and its last one, shrinking the
    // letters on a small window rather than running past its border.
    const float margin = 28.0f * s, key_column = 262.0f * s;
    float px = 22.0f * s;
    ImFont* font = fonts.pick(px);
    // Takes the font by reference, so the call made after the shrink measures with the font picked
    // for the smaller size.
    const auto widest = [&](float size) {
        float w = 0;
        for (const auto& [key, what] : lines)
            w = std::max(w, key_column + font->CalcTextSizeA(size, FLT_MAX, 0.0f, what.c_str()).x);
        return w;
    };
    // The title's block takes 1.6 rows above the first line, and the other 0.6 is the space under
    // the last one.
    const float rows = static_cast<float>(lines.size()) + 2.2f;
    // The tightest of three limits, never above 1, so letters shrink but do not grow. If the rows
    // need 550 pixels in a window 500 high, the factor is 470 / 550, about 0.85.
    const float fit = std::min({1.0f, (width * 0.94f - 2 * margin) / std::max(widest(px), 1.0f),
                                height * 0.94f / (px * 1.45f * rows)});
    px *= fit;
    font = fonts.pick(px);
    const float line = px * 1.45f;
    // The first value is a least width, so short texts still get a broad panel.
    const float panel_w = std::max(760.0f * s * fit, widest(px) + 2 * margin), panel_h = line * rows;
    const ImVec2 a{(width - panel_w) * 0.5f, (height - panel_h) * 0.5f};
    const ImVec2 b{a.x + panel_w, a.y + panel_h};
    // Dims the whole window. Shapes cover those added before them, so this comes first, then the
    // panel, then its text.
    draw->AddRectFilled(ImVec2(0, 0), ImVec2(width, height), IM_COL32(0, 0, 0, 90));
    draw->AddRectFilled(a, b, IM_COL32(16, 22, 34, 235), 14.0f * s);
    draw->AddRect(a, b, IM_COL32(120, 170, 255, 200), 14.0f * s, 0, 2.0f * s);
    // This local font hides the title words declared above; the text drawn comes from the sheet.
    ImFont* title = fonts.pick(px * 1.3f);
    draw->AddText(title, px * 1.3f, ImVec2(a.x + margin, a.y + line * 0.4f), IM_COL32(255, 214, 90, 255), sheet.title.c_str());
    float y = a.y + line * 1.6f;
    for (const auto& [key, what] : lines) {
        draw->AddText(font, px, ImVec2(a.x + margin, y), IM_COL32(150, 200, 255, 255), key.c_str());
        draw->AddText(font, px, ImVec2(a.x + margin + key_column * fit, y), IM_COL32(235, 238, 245, 255),
                      what.c_str());
        y += line;
    }
}

void draw_help_hint(const Fonts& fonts, float width, float height, double t, bool russian) {
    // Full strength for 8 seconds, then a straight fade until 10. At t = 9 alpha is 0.5, which
    // makes a8 127 and the backing's alpha 127 * 140 / 255 = 69, so text and backing fade
    // together.
    constexpr double shown = 8.0, fade = 2.0;
    if (t > shown + fade) return;
    const float alpha = t < shown ? 1.0f : static_cast<float>(1.0 - (t - shown) / fade);
    const float s = ui_scale(width, height);
    const float px = 18.0f * s;
    const std::string words = help_hint(russian);
    const char* text = words.c_str();
    ImFont* font = fonts.pick(px);
    const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, 0.0f, text);
    // Centred across the window, with the text's lower edge 10 scaled pixels above the bottom.
    const ImVec2 p{(width - size.x) * 0.5f, height - size.y - 10.0f * s};
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const auto a8 = static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    draw->AddRectFilled(ImVec2(p.x - 10 * s, p.y - 4 * s), ImVec2(p.x + size.x + 10 * s, p.y + size.y + 4 * s),
                        IM_COL32(0, 0, 0, a8 * 140 / 255), 8.0f * s);
    draw->AddText(font, px, p, IM_COL32(255, 255, 255, a8), text);
}

}  // namespace engine::ui
