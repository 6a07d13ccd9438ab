/*
 * Draws two overlays straight into ImGui's draw lists: rows of key caps on the foreground list,
 * above ImGui's windows, and a progress bar with a caption on the background list, behind them.
 * Both take their sizes from ui_scale and keep nothing between calls, so they have to be called
 * again for every frame, between ImGui's NewFrame and Render.
 */
#include "platform/window/ui/replay_strip.h"

#include <algorithm>
#include <cfloat>

#include <imgui.h>

#include "platform/window/ui/fonts.h"
#include "platform/window/ui/ui_layout.h"

namespace engine::ui {

void draw_replay_strip(const Fonts& fonts, float width, float height, const std::vector<StripLine>& lines) {
    if (lines.empty()) return;
    const float s = ui_scale(width, height);
    // At s = 1 a cap is 16 + 2 * 5 = 26 pixels high.
    const float px = 16.0f * s, pad = 5.0f * s, gap = 6.0f * s, cap_height = px + 2 * pad;
    ImFont* font = fonts.pick(px);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const auto text_width = [&](const std::string& t) { return font->CalcTextSizeA(px, FLT_MAX, 0, t.c_str()).x; };
    // Under the replay's line at the top, a line of caps each, centred on a dark band.
    float y = 96.0f * s;
    for (const StripLine& line : lines) {
        float total = text_width(line.title) + 2 * gap;
        for (const StripKey& key : line.keys) total += text_width(key.label) + 2 * pad + gap;
        // The last gap is taken off, and a long row is cut to leave 10 units at each side; its
        // band, 2 * pad wider, then just reaches the window's edges.
        total = std::min(total - gap, width - 20.0f * s);
        float x = std::max((width - total) * 0.5f, 10.0f * s);
        const float right = x + total;
        draw->AddRectFilled(ImVec2(x - 2 * pad, y - pad), ImVec2(right + 2 * pad, y + cap_height + pad),
                            IM_COL32(0, 0, 0, 160), 8.0f * s);
        draw->AddText(font, px, ImVec2(x, y + pad), IM_COL32(230, 230, 230, 255), line.title.c_str());
        x += text_width(line.title) + 2 * gap;
        for (const StripKey& key : line.keys) {
            const float w = text_width(key.label) + 2 * pad;
            // The pixel of slack keeps float rounding from dropping the last cap of a row that
            // fits; in a cut row the remaining keys are left out.
            if (x + w > right + 1.0f) break;
            const ImU32 fill = key.down ? IM_COL32(250, 250, 250, 240) : IM_COL32(95, 98, 110, 230);
            const ImU32 ink = key.down ? IM_COL32(15, 15, 20, 255) : IM_COL32(240, 240, 240, 255);
            draw->AddRectFilled(ImVec2(x, y), ImVec2(x + w, y + cap_height), fill, 5.0f * s);
            draw->AddText(font, px, ImVec2(x + pad, y + pad), ink, key.label.c_str());
            x += w + gap;
        }
        // Bands reach one pad above and below their caps, so a step of 26 + 15 leaves one pad
        // clear between them.
        y += cap_height + 3 * pad;
    }
}

void draw_progress(const Fonts& fonts, float width, float height, float done, const std::string& words) {
    const float s = ui_scale(width, height);
    const float px = 26.0f * s;
    ImFont* font = fonts.pick(px);
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, 0, words.c_str());
    const float cy = height * 0.5f;
    draw->AddText(font, px, ImVec2((width - size.x) * 0.5f, cy - size.y - 16 * s), IM_COL32(255, 255, 255, 255),
                  words.c_str());
    const float bar = std::min(width * 0.6f, 600.0f * s), left = (width - bar) * 0.5f;
    draw->AddRectFilled(ImVec2(left, cy), ImVec2(left + bar, cy + 14 * s), IM_COL32(60, 60, 70, 255), 7 * s);
    draw->AddRectFilled(ImVec2(left, cy), ImVec2(left + bar * std::clamp(done, 0.0f, 1.0f), cy + 14 * s),
                        IM_COL32(90, 170, 255, 255), 7 * s);
}

}  // namespace engine::ui
