/*
 * Draws small vector icons chosen by sprite name and tinted with the given colour. A name goes
 * first to the dial faces, then through an ordered table of prefixes, then to the numbered wheels
 * and spoilers; false means nothing was drawn. The icon functions share a Box, which maps
 * coordinates from about -1 to 1 onto a square centred in the target rectangle, with y pointing
 * down. Later shapes cover earlier ones, so the order of the draw calls matters.
 */
#include "platform/window/ui/sprite_icons.h"

#include "platform/window/ui/dial_face.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <vector>

#include <imgui.h>

namespace engine::ui {

namespace {

constexpr float pi = 3.14159265f;

// What an icon needs to draw itself at any size. With the centre at (50, 50) and r = 20, at(-0.7,
// 0.5) is the point (36, 60). Lengths such as radii and line widths do not pass through at() and
// have to be multiplied by r by hand.
struct Box {
    ImDrawList* draw;
    ImVec2 centre;
    float r;  // half the shorter side
    ImU32 colour, dark, light;
    ImVec2 at(float x, float y) const { return {centre.x + x * r, centre.y + y * r}; }
};

ImU32 rgba(float r, float g, float b, float a) { return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, a)); }

void gear(const Box& b, int teeth) {
    std::vector<ImVec2> outline;
    for (int i = 0; i < teeth * 4; ++i) {
        const float a = 2.0f * pi * static_cast<float>(i) / static_cast<float>(teeth * 4);
        // Four points make one tooth, two on the outer radius and two on the inner, so 8 teeth
        // give an outline of 32 points.
        const float radius = (i % 4 < 2) ? 0.95f : 0.72f;
        outline.push_back(b.at(std::cos(a) * radius, std::sin(a) * radius));
    }
    b.draw->AddConvexPolyFilled(outline.data(), static_cast<int>(outline.size()), b.colour);
    b.draw->AddCircleFilled(b.centre, b.r * 0.62f, b.colour, 24);
    // The hole is a dark disc painted on top, not a gap that shows the background.
    b.draw->AddCircleFilled(b.centre, b.r * 0.28f, b.dark, 16);
}

void coin(const Box& b) {
    b.draw->AddCircleFilled(b.centre, b.r * 0.95f, b.dark, 28);
    b.draw->AddCircleFilled(b.centre, b.r * 0.82f, b.colour, 28);
    b.draw->AddCircle(b.centre, b.r * 0.6f, b.dark, 24, std::max(1.0f, b.r * 0.1f));
    b.draw->AddCircleFilled(b.at(-0.32f, -0.32f), b.r * 0.14f, b.light, 12);
}

void lock(const Box& b) {
    b.draw->AddRectFilled(b.at(-0.7f, -0.1f), b.at(0.7f, 0.9f), b.colour, b.r * 0.15f);
    // With y pointing down, the angles from pi to 2 pi run over the top, which gives the upper
    // half circle of the shackle.
    b.draw->PathArcTo(b.at(0, -0.15f), b.r * 0.45f, pi, 2 * pi, 16);
    b.draw->PathStroke(b.colour, 0, b.r * 0.22f);
    b.draw->AddCircleFilled(b.at(0, 0.35f), b.r * 0.15f, b.dark, 12);
}

void tick(const Box& b) {
    // Left end, low corner, right end: the larger y of the middle point puts it lowest on screen.
    const ImVec2 points[] = {b.at(-0.7f, 0.05f), b.at(-0.2f, 0.6f), b.at(0.75f, -0.55f)};
    b.draw->AddPolyline(points, 3, b.colour, 0, b.r * 0.3f);
}

void plus(const Box& b) {
    b.draw->AddRectFilled(b.at(-0.8f, -0.16f), b.at(0.8f, 0.16f), b.colour, b.r * 0.1f);
    b.draw->AddRectFilled(b.at(-0.16f, -0.8f), b.at(0.16f, 0.8f), b.colour, b.r * 0.1f);
}

void wheel(const Box& b, int spokes) {
    // The tyre has a fixed near-black at full alpha, while the rim and spokes follow the tint.
    b.draw->AddCircleFilled(b.centre, b.r * 0.95f, rgba(0.1f, 0.1f, 0.11f, 1), 32);
    b.draw->AddCircleFilled(b.centre, b.r * 0.62f, b.colour, 28);
    for (int i = 0; i < spokes; ++i) {
        // The quarter turn taken off points the first spoke straight up. Five spokes then stand 72
        // degrees apart.
        const float a = 2.0f * pi * static_cast<float>(i) / static_cast<float>(spokes) - pi / 2;
        b.draw->AddLine(b.centre, b.at(std::cos(a) * 0.58f, std::sin(a) * 0.58f), b.dark, b.r * 0.12f);
    }
    b.draw->AddCircleFilled(b.centre, b.r * 0.16f, b.dark, 12);
}

void paint_drop(const Box& b) {
    b.draw->AddTriangleFilled(b.at(0, -0.95f), b.at(-0.55f, 0.15f), b.at(0.55f, 0.15f), b.colour);
    // At the height of the triangle's base the circle reaches about 0.58 to each side, just past
    // the base's 0.55, so the corners do not stick out.
    b.draw->AddCircleFilled(b.at(0, 0.3f), b.r * 0.6f, b.colour, 24);
    b.draw->AddCircleFilled(b.at(-0.2f, 0.25f), b.r * 0.14f, b.light, 10);
}

void random_colour(const Box& b) {
    const ImU32 quarters[] = {rgba(0.9f, 0.2f, 0.2f, 1), rgba(0.2f, 0.6f, 0.95f, 1), rgba(0.25f, 0.8f, 0.3f, 1),
                              rgba(0.98f, 0.8f, 0.15f, 1)};
    for (int q = 0; q < 4; ++q) {
        // The centre followed by an arc makes a wedge. PathFillConvex empties the path, so each
        // quarter starts afresh; the first is the lower right one and the rest follow clockwise.
        b.draw->PathLineTo(b.centre);
        b.draw->PathArcTo(b.centre, b.r * 0.9f, pi * 0.5f * static_cast<float>(q), pi * 0.5f * static_cast<float>(q + 1), 8);
        b.draw->PathFillConvex(quarters[q]);
    }
}

void glass(const Box& b) {
    b.draw->AddRectFilled(b.at(-0.85f, -0.6f), b.at(0.85f, 0.6f), b.colour, b.r * 0.12f);
    b.draw->AddLine(b.at(-0.5f, 0.4f), b.at(0.1f, -0.4f), b.light, b.r * 0.12f);
    b.draw->AddLine(b.at(-0.1f, 0.4f), b.at(0.35f, -0.2f), b.light, b.r * 0.08f);
}

void spring(const Box& b) {
    std::vector<ImVec2> zigzag{b.at(0, -0.95f)};
    // Seven bends from -0.75 to 0.75 in steps of 0.25, the first to the left. The points added
    // before and after them put both ends on the centre line.
    for (int i = 0; i < 7; ++i) zigzag.push_back(b.at(i % 2 ? 0.55f : -0.55f, -0.75f + 0.25f * static_cast<float>(i)));
    zigzag.push_back(b.at(0, 0.95f));
    b.draw->AddPolyline(zigzag.data(), static_cast<int>(zigzag.size()), b.colour, 0, b.r * 0.16f);
}

void spoiler(const Box& b, int style) {
    // A higher style raises the wing while the base stays put, and the posts stretch to meet it.
    // Style 3 lifts by 0.45, so the wing spans -0.8 to -0.55.
    const float lift = 0.15f * static_cast<float>(style);
    b.draw->AddRectFilled(b.at(-0.9f, -0.35f - lift), b.at(0.9f, -0.1f - lift), b.colour, b.r * 0.08f);
    b.draw->AddRectFilled(b.at(-0.55f, -0.1f - lift), b.at(-0.4f, 0.5f), b.colour);
    b.draw->AddRectFilled(b.at(0.4f, -0.1f - lift), b.at(0.55f, 0.5f), b.colour);
    b.draw->AddRectFilled(b.at(-0.95f, 0.5f), b.at(0.95f, 0.7f), b.dark, b.r * 0.05f);
}

void no_spoiler(const Box& b) {
    b.draw->AddRectFilled(b.at(-0.95f, 0.5f), b.at(0.95f, 0.7f), b.dark, b.r * 0.05f);
    b.draw->AddLine(b.at(-0.6f, -0.6f), b.at(0.6f, 0.3f), rgba(0.9f, 0.2f, 0.2f, 1), b.r * 0.15f);
    b.draw->AddLine(b.at(0.6f, -0.6f), b.at(-0.6f, 0.3f), rgba(0.9f, 0.2f, 0.2f, 1), b.r * 0.15f);
}

// A car from the side standing at one of three ride heights (-1 low, 0, 1
// high), with an arrow that says which way it went.
void ride_height(const Box& b, int level) {
    // Subtracted from the body's y, so a positive level moves it up. The wheels and the road do
    // not move, which is what makes the change of height visible.
    const float lift = 0.2f * static_cast<float>(level);
    b.draw->AddRectFilled(b.at(-0.95f, 0.82f), b.at(0.95f, 0.9f), b.dark);  // the road
    for (float x : {-0.52f, 0.52f}) b.draw->AddCircleFilled(b.at(x, 0.58f), b.r * 0.24f, b.dark, 16);
    b.draw->AddRectFilled(b.at(-0.9f, 0.05f - lift), b.at(0.9f, 0.42f - lift), b.colour, b.r * 0.08f);
    b.draw->AddRectFilled(b.at(-0.45f, -0.22f - lift), b.at(0.35f, 0.07f - lift), b.colour, b.r * 0.08f);
    // The neutral height has a level bar in place of the arrow.
    if (level == 0) {
        b.draw->AddLine(b.at(-0.3f, -0.62f), b.at(0.3f, -0.62f), b.light, b.r * 0.12f);
        return;
    }
    // The smaller y is the higher point: going up the tip is at -0.85 and the tail at -0.35, going
    // down they swap.
    const float tip = level > 0 ? -0.85f : -0.35f, tail = level > 0 ? -0.35f : -0.85f;
    b.draw->AddLine(b.at(0.72f, tail), b.at(0.72f, tip), b.light, b.r * 0.12f);
    // Sets the head's two back corners on the tail's side of the tip, at -0.67 for up and -0.53
    // for down.
    const float wing = level > 0 ? 0.18f : -0.18f;
    b.draw->AddTriangleFilled(b.at(0.72f, tip), b.at(0.55f, tip + wing), b.at(0.89f, tip + wing), b.light);
}

void pack(const Box& b) {
    b.draw->AddRectFilled(b.at(-0.8f, -0.5f), b.at(0.8f, 0.85f), b.colour, b.r * 0.1f);
    b.draw->AddRectFilled(b.at(-0.9f, -0.75f), b.at(0.9f, -0.4f), b.dark, b.r * 0.08f);
    b.draw->AddRectFilled(b.at(-0.12f, -0.75f), b.at(0.12f, 0.85f), b.light);
}

// The number at the end of a name ("wheel03" -> 3), or `otherwise`.
int trailing_number(const std::string& s, int otherwise) {
    // Walks back over the digits, so for "wheel03" it stops at 5 and "03" is read as 3. With no
    // digit at the end it stays at the size and the fallback is returned.
    std::size_t i = s.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
    return i < s.size() ? std::stoi(s.substr(i)) : otherwise;
}

// A backward search from position 0 can match only at the start, so the rest of the name is not
// scanned.
bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

bool draw_sprite_icon(ImDrawList* draw, const std::string& sprite, const Vec2& min, const Vec2& max, const Color& c) {
    // Dials are matched by their whole name, the icons below by how the name begins.
    if (draw_dial_face(draw, sprite, min, max, c)) return true;
    Box b;
    b.draw = draw;
    b.centre = {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    b.r = std::min(max.x - min.x, max.y - min.y) * 0.5f;
    b.colour = rgba(c.r, c.g, c.b, c.a);
    // Dark is 0.55 of each channel and light is halfway to white: 0.4 becomes 0.22 and 0.7. Both
    // keep the tint's alpha.
    b.dark = rgba(c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a);
    b.light = rgba(std::min(1.0f, c.r * 0.5f + 0.5f), std::min(1.0f, c.g * 0.5f + 0.5f), std::min(1.0f, c.b * 0.5f + 0.5f), c.a);
    struct Icon {
        const char* prefix;
        std::function<void(const Box&)> draw;
    };
    // Built once, on the first call that gets here. The first matching prefix wins, so the longer
    // suspension names must stand before plain "suspension", or they would all draw the spring.
    static const std::vector<Icon> icons = {
        {"coin", coin},
        {"gold_part", [](const Box& x) { gear(x, 6); }},
        {"gear", [](const Box& x) { gear(x, 8); }},
        {"lock", lock},
        {"tick", tick},
        {"plus", plus},
        {"random_color", random_colour},
        {"paint", paint_drop},
        {"glass", glass},
        {"suspension_down", [](const Box& x) { ride_height(x, -1); }},
        {"suspension_neutral", [](const Box& x) { ride_height(x, 0); }},
        {"suspension_up", [](const Box& x) { ride_height(x, 1); }},
        {"suspension", spring},
        {"no_spoiler", no_spoiler},
        {"secretpack", pack},
    };
    for (const Icon& icon : icons)
        if (starts_with(sprite, icon.prefix)) {
            icon.draw(b);
            return true;
        }
    if (starts_with(sprite, "wheel")) {
        // The number sets the spokes: "wheel03" has 6, and a name without a number has 5.
        wheel(b, 3 + trailing_number(sprite, 2));
        return true;
    }
    if (starts_with(sprite, "spoiler")) {
        // Without a number the spoiler is drawn as style 1.
        spoiler(b, trailing_number(sprite, 1));
        return true;
    }
    return false;
}

}  // namespace engine::ui
