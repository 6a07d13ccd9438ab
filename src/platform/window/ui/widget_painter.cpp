/*
 * Paints widgets as shapes and text into an ImGui draw list. paint_widgets goes through them in
 * the order given, places each in pixels, skips those wholly outside the window and hands the rest
 * to the painter for their type, so later widgets cover earlier ones. Fading then reworks the
 * vertices a widget has just added, and the focus ring comes last, over everything else painted
 * here. measure_text shares its wrapping and line spacing with the drawing, so its sizes match a
 * text drawn at the same font size and width.
 */
#include "platform/window/ui/widget_painter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include <imgui.h>

#include "platform/core/transform.h"
#include "platform/media/widgets.h"
#include "platform/window/input/controls_fade.h"
#include "platform/window/ui/fonts.h"
#include "platform/window/ui/pointer_router.h"
#include "platform/window/ui/sprite_icons.h"
#include "platform/window/ui/ui_layout.h"

namespace engine::ui {

namespace {

// alpha_scale lets a shadow or outline fade with its owner: a shadow of 0.55 under a text of alpha
// 0.5 gets 0.275.
ImU32 rgba(const Color& c, float alpha_scale = 1.0f) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha_scale, 0.0f, 1.0f)));
}

// A factor under 1 darkens and one over 1 brightens, each channel stopping at 1; alpha is kept.
Color shade(const Color& c, float f) {
    return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f), c.a};
}

ImVec2 min_of(const ScreenRect& r) { return {r.x, r.y}; }
ImVec2 max_of(const ScreenRect& r) { return {r.x + r.width, r.y + r.height}; }

using Lines = std::vector<std::pair<const char*, const char*>>;

// The text's lines wrapped to the width, at spaces and line breaks.
Lines wrap_lines(ImFont* font, const std::string& text, float pixels, float width) {
    // The pairs point into the text itself, so the string must outlive the lines and stay
    // unchanged while they are used.
    Lines lines;
    const char* s = text.c_str();
    const char* end = s + text.size();
    // At least one font size wide, so a very narrow or negative width still gives usable lines.
    const float wrap = std::max(width, pixels);
    while (s < end) {
        const char* newline = std::find(s, end, '\n');
        const char* line_end = font->CalcWordWrapPositionA(pixels / font->FontSize, s, newline, wrap);
        // No progress means either that s is on a line break, which gives an empty line, or that
        // nothing fits; then the line is forced forward so that the loop ends.
        if (line_end == s) line_end = std::min(newline, s + 1);
        lines.emplace_back(s, line_end);
        s = line_end;
        while (s < end && *s == ' ') ++s;
        // Only the break that ended this line is consumed, so an empty line between two breaks
        // survives: "a", two breaks and "b" give three lines. A break at the very end adds none.
        if (s < end && *s == '\n' && s == newline) ++s;
    }
    return lines;
}

constexpr float line_spacing = 1.15f;

// Lines of the text wrapped to the width, each drawn with the alignment,
// the block centred on the rectangle's height; a soft shadow under it.
void draw_text(const PaintContext& ctx, const ScreenRect& r, const std::string& text, float pixels, const Color& colour,
               TextAlign align) {
    if (text.empty() || pixels <= 0.5f) return;
    ImFont* font = ctx.fonts->pick(pixels);
    const Lines lines = wrap_lines(font, text, pixels, r.width);
    const float line_height = pixels * line_spacing;
    // Three lines at 20 pixels take 69, so in a height of 100 they start 15.5 below the top. A
    // block taller than the rectangle sticks out equally above and below.
    float y = r.y + (r.height - line_height * static_cast<float>(lines.size())) * 0.5f;
    const ImU32 fg = rgba(colour);
    const ImU32 shadow = rgba({0, 0, 0, 0.55f}, colour.a);
    for (const auto& [a, b] : lines) {
        const float w = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, a, b).x;
        float x = r.x;
        if (align == TextAlign::center) x = r.x + (r.width - w) * 0.5f;
        else if (align == TextAlign::right) x = r.x + r.width - w;
        // Half of the extra line spacing goes above the letters: 1.5 of the 23 pixels at size 20.
        const float dy = (line_height - pixels) * 0.5f;
        // The shadow's offset grows with the text but is at least a pixel; size 48 gives 2.
        const float o = std::max(1.0f, pixels / 24.0f);
        ctx.draw->AddText(font, pixels, ImVec2(x + o, y + dy + o), shadow, a, b);
        ctx.draw->AddText(font, pixels, ImVec2(x, y + dy), fg, a, b);
        y += line_height;
    }
}

// An image turned about z by its object's rotation (a needle) turns about the
// middle of its bottom edge; a turn of 180 about y mirrors it, so the sense
// of the turn reverses, as the engine shows it.
float screen_turn_degrees(const Image& image) {
    const Vec3 e = image.transform().local_euler_angles();
    // A degree of tolerance, so that a rounded angle still counts as a half turn.
    const bool mirrored = std::abs(std::abs(e.y) - 180.0f) < 1.0f;
    return mirrored ? e.z : -e.z;
}

// Positive degrees turn clockwise on the window: at 90 the middle of the top edge, (0, -height)
// from the pivot, lands at (height, 0), to its right. The image's fill is not applied here.
void paint_turned_image(const PaintContext& ctx, const Image& image, const ScreenRect& r, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    const ImVec2 pivot(r.x + r.width * 0.5f, r.y + r.height);
    auto turned = [&](float x, float y) {  // relative to the pivot; screen y points down
        return ImVec2(pivot.x + x * c - y * s, pivot.y + x * s + y * c);
    };
    const float hw = r.width * 0.5f;
    ctx.draw->AddQuadFilled(turned(-hw, -r.height), turned(hw, -r.height), turned(hw, 0), turned(-hw, 0),
                            rgba(image.color));
}

void paint_image(const PaintContext& ctx, const Image& image, const ScreenRect& r, float scale) {
    if (image.color.a <= 0.0f || image.fill <= 0.0f) return;
    // Only an image without a sprite is turned; one with a sprite is drawn upright whatever its
    // rotation.
    if (const float turn = screen_turn_degrees(image); std::abs(turn) > 0.01f && image.sprite.empty()) {
        paint_turned_image(ctx, image, r, turn);
        return;
    }
    // The icon call takes no fill, so a partly filled sprite is drawn as a plate, as is one that
    // has no icon.
    if (!image.sprite.empty() && image.fill >= 1.0f &&
        draw_sprite_icon(ctx.draw, image.sprite, {r.x, r.y}, {r.x + r.width, r.y + r.height}, image.color))
        return;
    ScreenRect shown = r;
    // The fill grows from the left edge: a width of 200 at 0.25 shows the first 50 pixels.
    shown.width = r.width * std::clamp(image.fill, 0.0f, 1.0f);
    const float rounding = image.sprite.empty() ? 0.0f : std::min(8.0f * scale, shown.height * 0.5f);
    ctx.draw->AddRectFilled(min_of(shown), max_of(shown), rgba(image.color), rounding);
}

void paint_button(const PaintContext& ctx, const Button& button, const ScreenRect& r, float scale) {
    Color c = button.color;
    // The first state that applies wins: disabled over held or lit, and those over hovered.
    if (!button.interactable) c = shade(c, 0.6f);
    else if (button.held() || (ctx.lit && std::find(ctx.lit->begin(), ctx.lit->end(), &button) != ctx.lit->end()))
        c = shade(c, 0.75f);
    else if (ctx.hovered == &button) c = shade(c, 1.25f);
    const float rounding = std::min(10.0f * scale, r.height * 0.5f);
    // The shadow is drawn first and 3 units lower, so the face leaves only its bottom edge
    // showing.
    ctx.draw->AddRectFilled(ImVec2(r.x, r.y + 3 * scale), ImVec2(r.x + r.width, r.y + r.height + 3 * scale),
                            rgba({0, 0, 0, 0.3f}, c.a), rounding);
    ctx.draw->AddRectFilled(min_of(r), max_of(r), rgba(c), rounding);
    ctx.draw->AddRect(min_of(r), max_of(r), rgba({1, 1, 1, 0.25f}, c.a), rounding, 0, std::max(1.0f, 1.5f * scale));
}

void paint_slider(const PaintContext& ctx, const Slider& slider, const ScreenRect& r, float scale) {
    const float span = slider.max_value - slider.min_value;
    // In a range of 10 to 20 a value of 15 gives 0.5. An empty range puts the knob at the left end
    // instead of dividing by zero.
    const float t = span != 0.0f ? std::clamp((slider.value - slider.min_value) / span, 0.0f, 1.0f) : 0.0f;
    const float cy = r.y + r.height * 0.5f;
    // The floor keeps the track visible in a low rectangle; at scale 1 a height of 40 gives a
    // track of 7.2 and, below, a knob radius of 16.8.
    const float track = std::max(4.0f * scale, r.height * 0.18f);
    ctx.draw->AddRectFilled(ImVec2(r.x, cy - track * 0.5f), ImVec2(r.x + r.width, cy + track * 0.5f),
                            rgba({0.1f, 0.12f, 0.16f, 0.8f}), track * 0.5f);
    ctx.draw->AddRectFilled(ImVec2(r.x, cy - track * 0.5f), ImVec2(r.x + r.width * t, cy + track * 0.5f),
                            rgba({0.35f, 0.7f, 1.0f, 1.0f}), track * 0.5f);
    const float knob = std::max(8.0f * scale, r.height * 0.42f);
    // The knob's centre travels the full width, so at either end half of it stands outside the
    // rectangle.
    ctx.draw->AddCircleFilled(ImVec2(r.x + r.width * t, cy), knob, rgba({0.95f, 0.96f, 1.0f, 1.0f}), 24);
    ctx.draw->AddCircle(ImVec2(r.x + r.width * t, cy), knob, rgba({0.1f, 0.3f, 0.6f, 1.0f}), 24, 2.0f * scale);
}

// One line, never wrapped: the text scrolls left so that the caret stays in
// the field. A select-all shows as a highlight; the count against the limit
// sits at the right while editing, and in red once the field is full.
void paint_input(const PaintContext& ctx, const InputField& field, const ScreenRect& r, float scale) {
    // An edit going on in another field does not count here; this one then shows its stored text.
    const TextEditing* editing = ctx.editing && ctx.editing->field() == &field ? ctx.editing : nullptr;
    // While editing, the working copy is counted, because the field's own text is not updated
    // until the commit.
    const bool full = editing ? editing->at_limit()
                              : field.character_limit > 0 &&
                                    utf8_length(field.text) >= static_cast<std::size_t>(field.character_limit);
    const float rounding = std::min(6.0f * scale, r.height * 0.5f);
    const Color red{0.85f, 0.2f, 0.2f, 1};
    ctx.draw->AddRectFilled(min_of(r), max_of(r), rgba({0.97f, 0.97f, 0.98f, 0.95f}), rounding);
    const Color border = editing && full ? red : editing ? Color{0.2f, 0.55f, 1.0f, 1} : Color{0.3f, 0.3f, 0.35f, 1};
    ctx.draw->AddRect(min_of(r), max_of(r), rgba(border), rounding, 0, 2.0f * scale);

    const std::string& text = editing ? editing->text() : field.text;
    // The placeholder goes as soon as editing begins, even if nothing has been typed.
    const bool placeholder = text.empty() && !editing;
    const std::string& shown = placeholder ? field.placeholder : text;
    const float pixels = std::min(r.height * 0.55f, 30.0f * scale);
    ImFont* font = ctx.fonts->pick(pixels);

    // The count, while editing a field with a limit and whenever it is full.
    float counter_width = 0.0f;
    if (field.character_limit > 0 && (editing || full)) {
        const std::string count = std::to_string(utf8_length(text)) + "/" + std::to_string(field.character_limit);
        const float small = pixels * 0.6f;
        // The 8 units are the margin right of the count; the whole width is later taken from the
        // text's room, so the two do not overlap.
        counter_width = font->CalcTextSizeA(small, FLT_MAX, 0.0f, count.c_str()).x + 8 * scale;
        ctx.draw->AddText(font, small, ImVec2(r.x + r.width - counter_width, r.y + (r.height - small) * 0.5f),
                          rgba(full ? red : Color{0.45f, 0.45f, 0.5f, 1}), count.c_str());
    }

    const float left = r.x + 10 * scale;
    const float room = std::max(0.0f, r.width - 20 * scale - counter_width);
    const float y = r.y + (r.height - pixels) * 0.5f;
    const char* begin = shown.c_str();
    // The caret is a byte offset into the edited text, which is what shown refers to whenever
    // editing is set.
    const float caret_x = editing ? font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, begin, begin + editing->caret()).x : 0;
    // Worked out afresh each time: with room for 200 pixels and the caret at 260 the text moves
    // left by 60, and with the caret inside the first 200 it does not move.
    const float scroll = std::max(0.0f, caret_x - room);
    const float text_width = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, begin).x;

    // Slightly wider than the room, so that a caret at its right end is not cut off. The matching
    // PopClipRect must be reached, or later widgets would be clipped too.
    ctx.draw->PushClipRect(ImVec2(left, r.y), ImVec2(left + room + 2 * scale, r.y + r.height), true);
    // Drawn before the text so that the letters stay on top of the highlight.
    if (editing && editing->all_selected())
        ctx.draw->AddRectFilled(ImVec2(left - scroll, y), ImVec2(left - scroll + text_width, y + pixels),
                                rgba({0.55f, 0.75f, 1.0f, 0.7f}));
    ctx.draw->AddText(font, pixels, ImVec2(left - scroll, y),
                      rgba(placeholder ? Color{0.45f, 0.45f, 0.5f, 1} : Color{0.08f, 0.08f, 0.1f, 1}), begin);
    // The caret blinks: it shows for the first 0.55 of each whole step of ctx.time.
    if (editing && std::fmod(ctx.time, 1.0) < 0.55) {
        const float x = left - scroll + caret_x;
        ctx.draw->AddLine(ImVec2(x, y), ImVec2(x, y + pixels), rgba({0.08f, 0.08f, 0.1f, 1}), 2.0f * scale);
    }
    ctx.draw->PopClipRect();
}

// The widget just drawn (the vertices from first on) made fainter, with an
// outline where it stands.
void fade_widget(const PaintContext& ctx, int first, const Widget& w, const ScreenRect& r, float scale) {
    ImDrawList& draw = *ctx.draw;
    // Colours are already stored in the vertices, so the fade scales their alpha there, for
    // example 200 * 0.25 = 50. Starting at first leaves the widgets painted earlier untouched.
    for (int i = first; i < draw.VtxBuffer.Size; ++i) {
        ImU32& col = draw.VtxBuffer[i].col;
        const auto a = static_cast<float>((col >> IM_COL32_A_SHIFT) & 0xFF) * ctx.faded_alpha;
        col = (col & ~IM_COL32_A_MASK) | (static_cast<ImU32>(a) << IM_COL32_A_SHIFT);
    }
    if (dynamic_cast<const Text*>(&w)) return;
    // The outline strengthens as the widget fades: 0.3 at a faded alpha of 0.25, nothing at 1. It
    // is added after the loop, so it is not dimmed itself.
    const float outline = 0.4f * (1.0f - ctx.faded_alpha);
    const float rounding = std::min(10.0f * scale, r.height * 0.5f);
    draw.AddRect(min_of(r), max_of(r), rgba({1, 1, 1, outline}), rounding, 0, std::max(1.0f, 1.5f * scale));
}

// A ring just outside the focused widget, over its neighbours.
void paint_focus(const PaintContext& ctx, const ScreenRect& r, float scale) {
    const float gap = 4.0f * scale, thick = std::max(2.0f, 3.5f * scale);
    const ScreenRect ring{r.x - gap, r.y - gap, r.width + 2 * gap, r.height + 2 * gap};
    const float rounding = std::min(12.0f * scale, ring.height * 0.5f);
    // The wider dark ring goes first and shows as a thin edge on both sides of the yellow one,
    // which keeps it visible on bright and dark backgrounds.
    ctx.draw->AddRect(min_of(ring), max_of(ring), rgba({0, 0, 0, 0.5f}), rounding, 0, thick + 2.0f * scale);
    ctx.draw->AddRect(min_of(ring), max_of(ring), rgba({1.0f, 0.85f, 0.2f, 1}), rounding, 0, thick);
}

}  // namespace

TextBlock measure_text(const Fonts& fonts, const std::string& text, float pixels, float wrap) {
    TextBlock block;
    // The same test as in draw_text: a text that would not be drawn measures as an empty block.
    if (text.empty() || pixels <= 0.5f) return block;
    ImFont* font = fonts.pick(pixels);
    const Lines lines = wrap_lines(font, text, pixels, wrap);
    for (const auto& [a, b] : lines) block.width = std::max(block.width, font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, a, b).x);
    block.lines = static_cast<int>(lines.size());
    // The last line counts with its full spacing too: two lines at 20 pixels give 46.
    block.height = pixels * line_spacing * static_cast<float>(lines.size());
    return block;
}

void paint_widgets(const std::vector<Widget*>& ordered, const PaintContext& ctx) {
    const float units = ui_scale(ctx.width, ctx.height);
    for (const Widget* w : ordered) {
        const Placement placed = place(*w, ctx.width, ctx.height);
        const ScreenRect& r = placed.rect;
        // Window scale times transform scale, so font sizes, corners and outlines grow together
        // with the rectangle.
        const float scale = units * placed.scale;
        if (r.x > ctx.width || r.y > ctx.height || r.x + r.width < 0 || r.y + r.height < 0) continue;
        const bool faded = ctx.faded_alpha < 1.0f && is_on_screen_control(*w, ctx.faded_root);
        // Must be read before painting, since it marks where this widget's vertices begin for
        // fade_widget.
        const int first = ctx.draw->VtxBuffer.Size;
        if (const auto* text = dynamic_cast<const Text*>(w)) {
            draw_text(ctx, r, text->text, text->font_size * scale, text->color, text->align);
        } else if (const auto* image = dynamic_cast<const Image*>(w)) {
            paint_image(ctx, *image, r, scale);
        } else if (const auto* button = dynamic_cast<const Button*>(w)) {
            paint_button(ctx, *button, r, scale);
        } else if (const auto* slider = dynamic_cast<const Slider*>(w)) {
            paint_slider(ctx, *slider, r, scale);
        } else if (const auto* field = dynamic_cast<const InputField*>(w)) {
            paint_input(ctx, *field, r, scale);
        }
        if (faded) fade_widget(ctx, first, *w, r, scale);
    }
    // A second pass, so that neighbours later in the order cannot cover the ring. A focused widget
    // that is not in the list gets none.
    if (ctx.focused)
        for (const Widget* w : ordered)
            if (w == ctx.focused) {
                const Placement placed = place(*w, ctx.width, ctx.height);
                paint_focus(ctx, placed.rect, units * placed.scale);
            }
}

}  // namespace engine::ui
