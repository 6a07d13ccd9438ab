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
    const float px = 16.0f * s, pad = 6.0f * s, gap = 6.0f * s, line_height = px + 2 * pad + gap;
    ImFont* font = fonts.pick(px);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    float y = 100.0f * s;
    for (const StripLine& line : lines) {
        float x = 20.0f * s;
        const ImVec2 title = font->CalcTextSizeA(px, FLT_MAX, 0, line.title.c_str());
        draw->AddRectFilled(ImVec2(x - pad, y), ImVec2(x + title.x + pad, y + px + 2 * pad), IM_COL32(0, 0, 0, 150),
                            4.0f * s);
        draw->AddText(font, px, ImVec2(x, y + pad), IM_COL32(220, 220, 220, 255), line.title.c_str());
        x += title.x + 3 * gap;
        for (const StripKey& key : line.keys) {
            const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, 0, key.label.c_str());
            if (x + size.x + 2 * pad > width) break;
            const ImU32 fill = key.down ? IM_COL32(245, 245, 245, 235) : IM_COL32(120, 120, 120, 150);
            const ImU32 ink = key.down ? IM_COL32(20, 20, 20, 255) : IM_COL32(235, 235, 235, 200);
            draw->AddRectFilled(ImVec2(x, y), ImVec2(x + size.x + 2 * pad, y + px + 2 * pad), fill, 5.0f * s);
            draw->AddText(font, px, ImVec2(x + pad, y + pad), ink, key.label.c_str());
            x += size.x + 2 * pad + gap;
        }
        y += line_height;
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
