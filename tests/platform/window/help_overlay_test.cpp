// The F1 help and its hint in each language: English has no Cyrillic, and
// every Russian line is translated (key caps and pad buttons keep their letters).

#include <gtest/gtest.h>

#include <string>

#include <imgui.h>

#include "platform/window/ui/fonts.h"
#include "platform/window/ui/help_overlay.h"

namespace {

bool has_cyrillic(const std::string& s) {
    for (unsigned char c : s)
        if (c == 0xD0 || c == 0xD1) return true;
    return false;
}

TEST(HelpOverlay, EnglishHasNoRussian) {
    const engine::ui::HelpSheet sheet = engine::ui::help_sheet(false);
    EXPECT_EQ(sheet.title, "Controls");
    EXPECT_EQ(engine::ui::help_hint(false), "F1: controls");
    for (const auto& line : sheet.lines) {
        EXPECT_FALSE(has_cyrillic(line.key)) << line.key;
        EXPECT_FALSE(has_cyrillic(line.what)) << line.what;
    }
}

TEST(HelpOverlay, RussianTranslatesEveryLine) {
    const engine::ui::HelpSheet sheet = engine::ui::help_sheet(true);
    EXPECT_EQ(sheet.title, "Управление");
    EXPECT_EQ(engine::ui::help_hint(true), "F1: управление");
    ASSERT_EQ(sheet.lines.size(), engine::ui::help_sheet(false).lines.size());
    for (const auto& line : sheet.lines) EXPECT_TRUE(has_cyrillic(line.what)) << line.key << ": " << line.what;
}

// Measured with the game's own font: in both languages and on every window
// shape, each key ends before its words begin, and each line and the panel
// stay inside the panel and the window.
TEST(HelpOverlay, EveryLineFitsItsColumnsInBothLanguages) {
    ImGui::CreateContext();
    engine::ui::Fonts fonts;
    fonts.load();
    ImGui::GetIO().Fonts->Build();
    const engine::ui::TextWidth width_of = [&](const std::string& text, float px) {
        return fonts.pick(px)->CalcTextSizeA(px, FLT_MAX, 0.0f, text.c_str()).x;
    };
    for (bool russian : {false, true})
        for (const auto& [w, h] : {std::pair{1280.0f, 720.0f}, {1920.0f, 1080.0f}, {2340.0f, 1080.0f},
                                   {2048.0f, 1536.0f}, {800.0f, 600.0f}, {720.0f, 1280.0f}}) {
            SCOPED_TRACE((russian ? "ru " : "en ") + std::to_string(static_cast<int>(w)) + "x" +
                         std::to_string(static_cast<int>(h)));
            const engine::ui::HelpSheet sheet = engine::ui::help_sheet(russian);
            const engine::ui::HelpPanel p = engine::ui::lay_out_help(sheet, width_of, w, h);
            EXPECT_GE(p.x, 0.0f);
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LE(p.x + p.width, w);
            EXPECT_LE(p.y + p.height, h);
            for (const auto& line : sheet.lines) {
                EXPECT_LT(width_of(line.key, p.px) + p.px * 0.5f, p.key_column) << line.key;
                EXPECT_LE(p.margin + p.key_column + width_of(line.what, p.px), p.width) << line.what;
            }
        }
    ImGui::DestroyContext();
}

}  // namespace
