/*
 * Paints the keyboard afresh from its rows and chosen position, changing nothing in it. The widest
 * row sets the block's width, from which the typed line and the key rows take their places; sizes
 * are in units multiplied by ui_scale(). Painting goes from the back panel to the typed line and
 * then the keys, as later shapes cover earlier ones.
 */
#include "platform/window/ui/onscreen_keyboard_painter.h"

#include <algorithm>
#include <cfloat>

#include <imgui.h>

#include "platform/window/ui/fonts.h"
#include "platform/window/ui/onscreen_keyboard.h"
#include "platform/window/ui/ui_layout.h"
#include "platform/window/ui/widget_painter.h"

namespace engine::ui {

namespace {
// The painter derives its letter sizes from this too, so changing it scales captions and typed
// text along with the keys.
constexpr float key_units = 50.0f;  // a letter key's width and height
constexpr float gap_units = 6.0f;
constexpr ImU32 panel = IM_COL32(12, 16, 26, 235);
constexpr ImU32 key = IM_COL32(48, 58, 82, 255);
constexpr ImU32 lit = IM_COL32(255, 216, 51, 255);
constexpr ImU32 caption = IM_COL32(240, 242, 248, 255);
constexpr ImU32 caption_on_lit = IM_COL32(20, 20, 24, 255);
}  // namespace

void paint_onscreen_keyboard(const PaintContext& ctx, const OnscreenKeyboard& keyboard, const std::string& typed) {
    const float s = ui_scale(ctx.width, ctx.height);
    const float size = key_units * s, gap = gap_units * s;
    const auto& rows = keyboard.rows();
    std::size_t widest = 0;
    for (const auto& row : rows) widest = std::max(widest, row.size());
    // Each key brings a gap, and the one after the last is taken off: ten keys at scale 1 make 10
    // * 56 - 6 = 554.
    const float block_w = static_cast<float>(widest) * (size + gap) - gap;
    const float block_h = static_cast<float>(rows.size()) * (size + gap) - gap;
    // Placed from the bottom up: the keys end 20 units above the window's edge, and the typed line
    // sits two gaps above them. The panel itself runs down to the edge.
    const float x0 = (ctx.width - block_w) * 0.5f, y0 = ctx.height - block_h - 20 * s;
    const float line_h = size * 0.9f, line_y = y0 - line_h - gap * 2;
    ctx.draw->AddRectFilled(ImVec2(x0 - 16 * s, line_y - 16 * s), ImVec2(x0 + block_w + 16 * s, ctx.height), panel,
                            12 * s);
    const float px = size * 0.42f;
    ImFont* font = ctx.fonts->pick(px);
    // What is typed so far, with the caret at its end.
    ctx.draw->AddRectFilled(ImVec2(x0, line_y), ImVec2(x0 + block_w, line_y + line_h), IM_COL32(246, 246, 250, 245),
                            6 * s);
    const float text_px = line_h * 0.6f;
    ImFont* text_font = ctx.fonts->pick(text_px);
    const std::string shown = typed + "|";
    // The field's bounds go along as the clip rectangle, in the order left, top, right, bottom.
    text_font->RenderText(ctx.draw, text_px, ImVec2(x0 + 10 * s, line_y + (line_h - text_px) * 0.5f),
                          IM_COL32(20, 20, 26, 255), ImVec4(x0, line_y, x0 + block_w, line_y + line_h),
                          shown.c_str(), nullptr);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // The last row's keys share the whole width.
        const bool stretched = r + 1 == rows.size();
        // The gaps between the keys come off before the width is shared: five keys in 554 get (554
        // - 24) / 5 = 106 each.
        const float w = stretched ? (block_w - gap * static_cast<float>(row.size() - 1)) / static_cast<float>(row.size())
                                  : size;
        const float row_w = static_cast<float>(row.size()) * (w + gap) - gap;
        // Centres a shorter row: seven letters take 386 of 554, so they start 84 in. For the
        // stretched row this comes to about zero.
        float x = x0 + (block_w - row_w) * 0.5f;
        const float y = y0 + static_cast<float>(r) * (size + gap);
        for (std::size_t c = 0; c < row.size(); ++c, x += w + gap) {
            // Compares with the raw row() and column(), counted from zero as in rows().
            const bool chosen = static_cast<int>(r) == keyboard.row() && static_cast<int>(c) == keyboard.column();
            ctx.draw->AddRectFilled(ImVec2(x, y), ImVec2(x + w, y + size), chosen ? lit : key, 8 * s);
            const char* text = row[c].text.c_str();
            const ImVec2 t = font->CalcTextSizeA(px, FLT_MAX, 0.0f, text);
            ctx.draw->AddText(font, px, ImVec2(x + (w - t.x) * 0.5f, y + (size - t.y) * 0.5f),
                              chosen ? caption_on_lit : caption, text);
        }
    }
}

}  // namespace engine::ui
