/*
 * Builds the list of controls in one language, fits it to the window and draws it, and also draws
 * the short hint. help_sheet() gathers fixed lines and the key map's own entries into plain
 * strings; lay_out_help() turns these into sizes and positions without drawing;
 * draw_help_overlay() paints from that result. Because the layout measures text through a function
 * passed in, it needs no ImGui itself.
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

// Returns a reference into `words`, which therefore has to outlive the result.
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
const Words gamepad_key{"gamepad", "геймпад"};
const Words gamepad_what{"sticks, triggers; START pause, Back map, D-pad right garage, Y get in",
                         "стики, курки; START пауза, Back карта, крестовина вправо гараж, Y сесть"};
const Words gamepad_menus_key{"gamepad in menus", "геймпад в меню"};
const Words gamepad_menus_what{"D-pad / left stick move, A press, B back",
                               "крестовина / левый стик - выбор, A нажать, B назад"};
const Line lines_after[] = {
    {{"F11", "F11"}, {"full screen", "во весь экран"}},
};

}  // namespace

HelpSheet help_sheet(bool russian) {
    HelpSheet sheet{in(title, russian), {}};
    for (const Line& l : lines_before) sheet.lines.push_back({in(l.key, russian), in(l.what, russian)});
    // The English help decides whether a binding is listed, whichever language is shown: an empty
    // one keeps the key off the sheet.
    for (const KeyBinding& b : key_bindings())
        if (!b.help.english.empty()) sheet.lines.push_back({b.key_name, in(b.help, russian)});
    for (const GlobalKey* k : {&back_key(), &help_key()}) sheet.lines.push_back({k->key_name, in(k->help, russian)});
    for (const Line& l : lines_after) sheet.lines.push_back({in(l.key, russian), in(l.what, russian)});
    sheet.lines.push_back({in(gamepad_key, russian), in(gamepad_what, russian)});
    sheet.lines.push_back({in(gamepad_menus_key, russian), in(gamepad_menus_what, russian)});
    return sheet;
}

std::string help_hint(bool russian) { return in(hint, russian); }

// Lays out at full size first, finds how much that overshoots the window, then shrinks letters,
// gap and margin by the same factor.
HelpPanel lay_out_help(const HelpSheet& sheet, const TextWidth& width_of, float width, float height) {
    const float s = ui_scale(width, height);
    HelpPanel p;
    p.px = 22.0f * s;
    // The key column is as wide as its widest key (a Russian key is a phrase),
    // and the panel as wide as its widest line; a small window shrinks the
    // letters rather than letting a line run past the border.
    const auto columns = [&](float px, float& keys, float& whats) {
        keys = whats = 0;
        for (const auto& [key, what] : sheet.lines) {
            keys = std::max(keys, width_of(key, px));
            whats = std::max(whats, width_of(what, px));
        }
    };
    float keys = 0, whats = 0;
    columns(p.px, keys, whats);
    const float gap = p.px * 1.2f, margin = 28.0f * s;
    // The extra 2.2 rows are the title's space and the padding: the lines start 1.6 rows down,
    // which leaves 0.6 below the last.
    const float rows = static_cast<float>(sheet.lines.size()) + 2.2f;
    // Never above 1, so a large window does not enlarge the letters further. At scale 1 in a
    // window 1000 wide, 940 - 56 = 884 is free; columns and gap of 1105 give 0.8, and the letters
    // go from 22 to 17.6. The inner max keeps an empty sheet from dividing by zero.
    const float fit = std::min({1.0f, (width * 0.94f - 2 * margin) / std::max(keys + gap + whats, 1.0f),
                                height * 0.94f / (p.px * 1.45f * rows)});
    p.px *= fit;
    // Measured again, since width_of may choose another font at the new size and the widths need
    // not shrink in exact proportion.
    columns(p.px, keys, whats);
    p.margin = margin * fit;
    p.line = p.px * 1.45f;
    p.key_column = keys + gap * fit;
    // At least 760 scaled units wide, so short texts do not make a narrow panel, but no wider than
    // the window.
    p.width = std::min(std::max(760.0f * s * fit, p.key_column + whats + 2 * p.margin), width);
    p.height = p.line * rows;
    p.x = (width - p.width) * 0.5f;
    p.y = (height - p.height) * 0.5f;
    return p;
}

// Paints back to front, as later shapes cover earlier ones: the dark veil over the window, the
// panel, its border, then the text.
void draw_help_overlay(const Fonts& fonts, float width, float height, bool russian) {
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const float s = ui_scale(width, height);
    const HelpSheet sheet = help_sheet(russian);
    // Measures with the same pick() and letter size as the drawing below, so the columns match
    // what is painted.
    const HelpPanel p = lay_out_help(
        sheet,
        [&](const std::string& text, float px) { return fonts.pick(px)->CalcTextSizeA(px, FLT_MAX, 0.0f, text.c_str()).x; },
        width, height);
    ImFont* font = fonts.pick(p.px);
    const ImVec2 a{p.x, p.y};
    const ImVec2 b{p.x + p.width, p.y + p.height};
    draw->AddRectFilled(ImVec2(0, 0), ImVec2(width, height), IM_COL32(0, 0, 0, 90));
    draw->AddRectFilled(a, b, IM_COL32(16, 22, 34, 235), 14.0f * s);
    draw->AddRect(a, b, IM_COL32(120, 170, 255, 200), 14.0f * s, 0, 2.0f * s);
    // Inside this function the name hides the table of title words; the text comes from
    // sheet.title.
    ImFont* title = fonts.pick(p.px * 1.3f);
    draw->AddText(title, p.px * 1.3f, ImVec2(a.x + p.margin, a.y + p.line * 0.4f), IM_COL32(255, 214, 90, 255),
                  sheet.title.c_str());
    // The 1.6 belongs with the 2.2 extra rows in lay_out_help(); change them together or the last
    // line loses its bottom padding.
    float y = a.y + p.line * 1.6f;
    for (const auto& [key, what] : sheet.lines) {
        draw->AddText(font, p.px, ImVec2(a.x + p.margin, y), IM_COL32(150, 200, 255, 255), key.c_str());
        draw->AddText(font, p.px, ImVec2(a.x + p.margin + p.key_column, y), IM_COL32(235, 238, 245, 255),
                      what.c_str());
        y += p.line;
    }
}

void draw_help_hint(const Fonts& fonts, float width, float height, double t, bool russian,
                    const std::vector<Widget*>& on_screen) {
    constexpr double shown = 8.0, fade = 2.0;
    if (t > shown + fade) return;
    // Full strength for 8 seconds, then a straight fade over 2: t = 9 gives 0.5.
    const float alpha = t < shown ? 1.0f : static_cast<float>(1.0 - (t - shown) / fade);
    const float s = ui_scale(width, height);
    const float px = 18.0f * s;
    const std::string words = help_hint(russian);
    const char* text = words.c_str();
    ImFont* font = fonts.pick(px);
    const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, 0.0f, text);
    const ImVec2 p{(width - size.x) * 0.5f, height - size.y - 10.0f * s};
    // The same rectangle as the plate filled below, here as corner and size, there as two corners.
    // Both need the same padding for the overlap test to hold.
    const ScreenRect plate{p.x - 10 * s, p.y - 4 * s, size.x + 20 * s, size.y + 8 * s};
    if (anything_shown_over(plate, on_screen, width, height)) return;
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const auto a8 = static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    // The plate's alpha follows the text's at 140/255 of it, so they fade together: 255 gives 140,
    // 127 gives 69.
    draw->AddRectFilled(ImVec2(p.x - 10 * s, p.y - 4 * s), ImVec2(p.x + size.x + 10 * s, p.y + size.y + 4 * s),
                        IM_COL32(0, 0, 0, a8 * 140 / 255), 8.0f * s);
    draw->AddText(font, px, p, IM_COL32(255, 255, 255, a8), text);
}

}  // namespace engine::ui
