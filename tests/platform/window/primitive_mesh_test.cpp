/*
 * Builds each primitive shape and checks the mesh from its vertices and indices alone: unit
 * normals, exact bounds and the winding of its triangles. A table pairs each shape with the bounds
 * it must fill, and the parameterized test runs once per row of it. A second test settles what
 * bounds cannot show, which way the plane faces and which axis the wheel turns about.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/window/gl/primitive_mesh.h"

using engine::Shape;
using engine::Vec3;

namespace {

struct ShapeCase {
    Shape shape;
    const char* name;
    Vec3 min, max;  // the unit shape's bounds
};
// Found by gtest through the type's namespace, so a failing case shows its name, not its raw
// bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

const ShapeCase shape_cases[] = {
    {Shape::box, "box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {Shape::sphere, "sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {Shape::cylinder, "cylinder", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {Shape::capsule, "capsule", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {Shape::ramp, "ramp", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {Shape::plane, "plane", {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
    {Shape::wheel, "wheel", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
};

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

// Every triangle faces the way its normals say, and away from the centre:
// with back faces culled, a wrong winding would make a face vanish.
TEST_P(PrimitiveMeshTest, TrianglesFaceOutwardsAndFillTheUnitShape) {
    const ShapeCase& c = GetParam();
    const engine::gfx::MeshData m = engine::gfx::build_primitive(c.shape);
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    // Starts inside out, so the first vertex replaces both ends.
    Vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // Round shapes are held to the same tolerance, so they need vertices right at the extremes of
    // each axis.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(lo[axis], c.min[axis], 1e-4f) << c.name << " axis " << axis;
        EXPECT_NEAR(hi[axis], c.max[axis], 1e-4f) << c.name << " axis " << axis;
    }
    const Vec3 centre = (c.min + c.max) * 0.5f;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const auto& a = m.vertices[m.indices[i]];
        const auto& b = m.vertices[m.indices[i + 1]];
        const auto& d = m.vertices[m.indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
        // The cross product's length is twice the triangle's area. A flat triangle has no facing,
        // so the test stops before the checks below use one.
        ASSERT_GT(glm::length(face), 1e-7f) << c.name << " degenerate triangle " << i / 3;
        // Left as a sum: just the sign of the dot product counts.
        const Vec3 mean_normal = a.normal + b.normal + d.normal;
        EXPECT_GT(glm::dot(face, mean_normal), 0.0f) << c.name << " triangle " << i / 3;
        const Vec3 mid = (a.position + b.position + d.position) / 3.0f;
        // The plane passes through its own centre, so this product would be zero whichever way it
        // faced.
        if (c.shape != Shape::plane) {
            EXPECT_GE(glm::dot(face, mid - centre), -1e-6f) << c.name << " triangle " << i / 3;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest, ::testing::ValuesIn(shape_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveMesh, PlaneFacesUpAndWheelTurnsAboutX) {
    for (const auto& v : engine::gfx::build_primitive(Shape::plane).vertices) EXPECT_EQ(v.normal, Vec3(0, 1, 0));
    // The wheel's flat sides face along x.
    int side_faces = 0;
    // Counts vertices, not triangles, with normals along either +x or -x.
    for (const auto& v : engine::gfx::build_primitive(Shape::wheel).vertices)
        if (std::abs(std::abs(v.normal.x) - 1.0f) < 1e-5f) ++side_faces;
    EXPECT_GT(side_faces, 20);
}

}  // namespace
