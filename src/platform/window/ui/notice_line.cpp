/*
 * Draws one centred, wrapped message near the top of the window, its opacity worked out from its
 * age alone, so nothing is remembered between frames.
 */
#include "platform/window/ui/notice_line.h"

#include <algorithm>
#include <cfloat>

#include <imgui.h>

#include "platform/window/ui/fonts.h"
#include "platform/window/ui/ui_layout.h"

namespace engine::ui {

void draw_notice(const Fonts& fonts, float width, float height, const std::string& text, double age) {
    constexpr double fade = 1.0;
    if (text.empty() || age > notice_seconds) return;
    const double left = notice_seconds - age;
    // Opaque until the last second, then a straight fade: at age 5.5 half a second is left and
    // alpha is 0.5.
    const float alpha = left > fade ? 1.0f : static_cast<float>(left / fade);
    const float s = ui_scale(width, height);
    const float px = 18.0f * s;
    ImFont* font = fonts.pick(px);
    // Leaves 20 scaled units on either side. AddText below gets the same wrap, or the text would
    // not fit the measured plate.
    const float wrap = width - 40.0f * s;
    const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, wrap, text.c_str());
    const ImVec2 p{std::max((width - size.x) * 0.5f, 20.0f * s), 60.0f * s};
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const auto a8 = static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    draw->AddRectFilled(ImVec2(p.x - 10 * s, p.y - 4 * s), ImVec2(p.x + size.x + 10 * s, p.y + size.y + 4 * s),
                        IM_COL32(0, 0, 0, a8 * 160 / 255), 8.0f * s);
    draw->AddText(font, px, p, IM_COL32(255, 255, 255, a8), text.c_str(), nullptr, wrap);
}

}  // namespace engine::ui
