/*
 * Draws round gauge faces and the hub at their centre with ImGui shapes, choosing the scale by the
 * sprite's full name. Marks, numbers and the red band take their angles from dial_degrees(), so
 * they agree with a needle turned by the same scale. Sizes are fractions of the radius, some with
 * a floor in pixels that keeps small dials legible.
 */
#include "platform/window/ui/dial_face.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <imgui.h>

namespace engine::ui {

namespace {

constexpr float pi = 3.14159265f;

ImU32 rgba(float r, float g, float b, float a) { return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, a)); }

// A point at `radius` from the centre, `degrees` clockwise from straight up.
ImVec2 on_face(ImVec2 centre, float radius, float degrees) {
    // Screen y grows downwards, so the cosine is subtracted: 0 degrees lands above the centre and
    // 90 degrees to its right.
    const float a = degrees * pi / 180.0f;
    return {centre.x + std::sin(a) * radius, centre.y - std::cos(a) * radius};
}

void face(ImDrawList* draw, const DialScale& scale, ImVec2 centre, float r, float alpha) {
    draw->AddCircleFilled(centre, r, rgba(0.55f, 0.58f, 0.62f, alpha), 48);  // bezel
    draw->AddCircleFilled(centre, r * 0.93f, rgba(0.05f, 0.06f, 0.08f, 0.92f * alpha), 48);
    draw->AddCircle(centre, r * 0.93f, rgba(0, 0, 0, alpha), 48, std::max(1.0f, r * 0.03f));

    // A red_from beyond the end means no band: the speedometer has 181 against a maximum of 180.
    if (scale.red_from <= scale.max_value) {
        const float from = dial_degrees(scale, scale.red_from), to = dial_degrees(scale, scale.max_value);
        // ImGui measures arcs clockwise from the right, the dial from straight up, so 90 is taken
        // off. The rev counter's 150 to 175 degrees become 60 to 85.
        draw->PathArcTo(centre, r * 0.83f, (from - 90.0f) * pi / 180.0f, (to - 90.0f) * pi / 180.0f, 16);
        draw->PathStroke(rgba(0.85f, 0.12f, 0.1f, alpha), 0, r * 0.09f);
    }

    const ImU32 white = rgba(0.95f, 0.95f, 0.92f, alpha);
    // Rounded, because a float quotient just under a whole number would lose the last mark. The
    // speedometer has 180 / 10 = 18 steps, so 19 marks counting zero.
    const int steps = static_cast<int>(std::round(scale.max_value / scale.minor_step));
    // At least 1, since it divides in the modulo below. At 20 / 10 = 2 each second mark is a long
    // one.
    const int per_major = std::max(1, static_cast<int>(std::round(scale.major_step / scale.minor_step)));
    ImFont* font = ImGui::GetFont();
    const float font_px = std::max(8.0f, r * 0.2f);
    for (int i = 0; i <= steps; ++i) {
        const float value = static_cast<float>(i) * scale.minor_step;
        const float deg = dial_degrees(scale, value);
        const bool major = i % per_major == 0;
        const ImU32 mark = value >= scale.red_from ? rgba(1.0f, 0.35f, 0.3f, alpha) : white;
        draw->AddLine(on_face(centre, r * (major ? 0.72f : 0.8f), deg), on_face(centre, r * 0.88f, deg), mark,
                      std::max(1.0f, r * (major ? 0.035f : 0.02f)));
        const int per_number = std::max(1, static_cast<int>(std::round(scale.number_step / scale.minor_step)));
        if (i % per_number != 0) continue;
        char number[16];
        // The divisor shortens what is printed: 6000 on the rev counter shows as 6.
        std::snprintf(number, sizeof number, "%d", static_cast<int>(std::round(value / scale.number_divisor)));
        const ImVec2 size = font->CalcTextSizeA(font_px, 1e9f, 0.0f, number);
        const ImVec2 at = on_face(centre, r * 0.56f, deg);
        // AddText takes the top left corner, so half the text's size is taken off to centre it on
        // its point.
        draw->AddText(font, font_px, ImVec2(at.x - size.x * 0.5f, at.y - size.y * 0.5f), mark, number);
    }
}

void hub(ImDrawList* draw, ImVec2 centre, float r, float alpha) {
    draw->AddCircleFilled(centre, r, rgba(0.2f, 0.2f, 0.22f, alpha), 20);
    draw->AddCircleFilled(centre, r * 0.6f, rgba(0.75f, 0.75f, 0.78f, alpha), 16);
}

}  // namespace

bool draw_dial_face(ImDrawList* draw, const std::string& sprite, const Vec2& min, const Vec2& max, const Color& c) {
    const ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float r = std::min(max.x - min.x, max.y - min.y) * 0.5f;
    if (sprite == speed_dial.sprite) face(draw, speed_dial, centre, r, c.a);
    else if (sprite == revs_dial.sprite) face(draw, revs_dial, centre, r, c.a);
    else if (sprite == "dial_hub") hub(draw, centre, r, c.a);
    else return false;
    return true;
}

}  // namespace engine::ui
