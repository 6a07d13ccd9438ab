// The F1 help and its hint in each language: English has no Cyrillic, and
// every Russian line is translated (key caps and pad buttons keep their letters).

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
