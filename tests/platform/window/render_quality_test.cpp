// The quality levels: each higher level draws at least as much as the one
// below, and a software renderer is told apart from a graphics card.

#include <gtest/gtest.h>

#include "platform/window/gl/quality.h"

using engine::gfx::render_quality;

TEST(RenderQuality, HigherLevelsNeverDrawLess) {
    for (bool software : {false, true})
        for (int level = 1; level <= 5; ++level) {
            const auto lower = render_quality(level - 1, software), higher = render_quality(level, software);
            SCOPED_TRACE(testing::Message() << "level " << level << (software ? " software" : " gpu"));
            EXPECT_GE(higher.render_scale, lower.render_scale);
            EXPECT_GE(higher.shadows, lower.shadows);
            EXPECT_GE(higher.shadow_distance, lower.shadow_distance);
            EXPECT_LE(higher.detail_pixels, lower.detail_pixels);
            EXPECT_GE(higher.low_detail_distance, lower.low_detail_distance);
            EXPECT_GE(higher.layer_distance_scale, lower.layer_distance_scale);
        }
}

TEST(RenderQuality, SoftwareDrawsFewerPixelsAndLevelsOutsideTheRangeClamp) {
    EXPECT_LT(render_quality(3, true).render_scale, render_quality(3, false).render_scale);
    EXPECT_FALSE(render_quality(-4, false).shadows);
    EXPECT_EQ(render_quality(9, true).render_scale, render_quality(5, true).render_scale);
    EXPECT_GT(render_quality(0, true).render_scale, 0.0f);
    EXPECT_GT(render_quality(0, true).layer_distance_scale, 0.0f);
    EXPECT_LE(render_quality(5, false).layer_distance_scale, 1.0f) << "never past what the scene asks";
}

TEST(RenderQuality, KnowsSoftwareRenderers) {
    struct Case {
        const char* name;
        bool software;
    };
    const Case cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                          {"softpipe", true},
                          {"Google SwiftShader", true},
                          {"AMD Radeon RX 6600 (radeonsi, navi23)", false},
                          {"Mesa Intel(R) UHD Graphics 620", false},
                          {nullptr, false}};
    for (const Case& c : cases) EXPECT_EQ(engine::gfx::is_software_renderer(c.name), c.software) << (c.name ? c.name : "null");
}
