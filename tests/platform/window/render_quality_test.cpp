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
            EXPECT_LE(higher.shadow_caster_min_radius, lower.shadow_caster_min_radius);
            EXPECT_GE(higher.low_detail_distance, lower.low_detail_distance);
            EXPECT_GE(higher.layer_distance_scale, lower.layer_distance_scale);
            EXPECT_GE(higher.detail_distance, lower.detail_distance);
            EXPECT_GE(higher.shadow_taps, lower.shadow_taps);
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

// What the lit shapes' programs are built for stays the same between the
// software levels the adaptive quality steps through, so a step builds none.
TEST(RenderQuality, SoftwareLevelsUpToTheDefaultShareTheirPrograms) {
    const auto top = render_quality(3, true);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        EXPECT_EQ(render_quality(level, true).shadow_taps, top.shadow_taps);
        EXPECT_EQ(render_quality(level, true).detail_distance, top.detail_distance);
    }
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

// Which shapes go into the shadow map on the software renderer's middle
// level: small ones only near the eye, any shape only while big enough on
// screen.
TEST(RenderQuality, ShadowCastersBySizeAndDistance) {
    const auto quality = render_quality(3, true);
    ASSERT_GT(quality.shadow_caster_min_radius, 0.0f);
    const float small = quality.shadow_caster_min_radius * 0.5f;
    const float pixels_per_metre = 2000.0f;  // a narrow view: the size rule alone drops litter
    struct Case {
        const char* what;
        float radius, distance;
        bool casts;
    };
    const Case cases[] = {
        {"a limb of the player's figure beside the camera", small, 4.0f, true},
        {"a can of litter down the street", small, 30.0f, false},
        {"the car ahead", 2.5f, 8.0f, true},
        {"a house far off", 8.0f, 150.0f, true},
        {"a bench too small on screen far off", 0.8f, 400.0f, false},
        {"a shape round the camera", 0.5f, 0.2f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::gfx::casts_shadow(quality, c.radius, c.distance, pixels_per_metre), c.casts) << c.what;
}
