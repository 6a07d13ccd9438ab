// The worker builds each batch it is asked for, the same mesh as on the
// game's thread, and hands them back in the order they were asked for.

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <thread>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/window/view/batch_builder.h"

namespace {

engine::Renderable box_at(float x, engine::Vec3 size) {
    engine::Renderable r;
    r.shape = engine::Shape::box;
    // Scaling applies first and the move second, so the offset is not scaled: a box of size 4 at x
    // = 5 stays centred on 5.
    r.instance.model = glm::scale(glm::translate(engine::Mat4(1.0f), engine::Vec3(x, 0, 0)), size);
    r.centre = {x, 0, 0};
    // Half the diagonal, the sphere round a box with these sides: size {4, 4, 4} gives about 3.46.
    // It must change together with the matrix above.
    r.radius = 0.5f * glm::length(size);
    return r;
}

}  // namespace

TEST(BatchBuilder, BuildsEachBatchAskedForInOrder) {
    const std::vector<engine::Renderable> shapes[] = {
        {box_at(0, {1, 1, 1})},
        {box_at(0, {1, 1, 1}), box_at(5, {4, 4, 4})},
        {},
    };
    engine::BatchBuilder builder;
    // Versions run 10, 11, 12 beside batches 0, 1, 2, so swapped fields or results would show. The
    // empty third list must come back as a result too.
    for (std::size_t b = 0; b < std::size(shapes); ++b) builder.submit({b, 10 + b, 3, shapes[b]});
    std::vector<engine::BatchBuilder::Built> built;
    // The deadline turns a batch that never arrives into a failure instead of a hang; the size
    // check after the loop then stops the test before built is indexed.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (built.size() < std::size(shapes) && std::chrono::steady_clock::now() < give_up) {
        for (auto& b : builder.take_finished()) built.push_back(std::move(b));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(built.size(), std::size(shapes));
    for (std::size_t b = 0; b < built.size(); ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(built[b].batch, b);
        EXPECT_EQ(built[b].version, 10 + b);
        EXPECT_EQ(built[b].generation, 3u);
        // The reference mesh is built on this thread from the same shapes; indices are compared in
        // full, vertices only by count.
        const engine::BatchMesh here = engine::build_batch_mesh(shapes[b]);
        EXPECT_EQ(built[b].mesh.indices, here.indices);
        EXPECT_EQ(built[b].mesh.vertices.size(), here.vertices.size());
        EXPECT_EQ(built[b].mesh.far_first, here.far_first);
    }
    EXPECT_TRUE(builder.take_finished().empty());
}
