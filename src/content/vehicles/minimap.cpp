// The mini-map: the streets and the sea drawn flat on the mini-map layer,
// under the car icon, and the camera that looks down on them from above the
// player or the car.

#include <string>

#include "content/city/city_layout.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/vehicles/vehicles_content.h"
#include "platform/core/scene.h"
#include "platform/media/rendering.h"
#include "platform/vehicle_kit/minimap_camera.h"

using namespace engine;

namespace content::vehicles {

namespace {
// The map lies just under the car icon (world controller: y 150 - 62.3).
constexpr float map_height = content::minimap_map_height;

SceneObject& map_shape(Scene& scene, SceneObject& root, const std::string& name, Shape shape, const Vec3& at,
                       const Vec3& size, const MaterialRef& m) {
    SceneObject& o = content::make_shape(scene, name, shape, at, size, m, false, &root);
    o.layer = content::minimap_layer;
    return o;
}
}  // namespace

void build_minimap(Scene& scene) {
    using namespace content::city;
    SceneObject& root = scene.create("minimap_map");
    const float cx = (area_min_x + area_max_x) / 2, cz = (area_min_z + area_max_z) / 2;
    map_shape(scene, root, "minimap_land", Shape::box, {cx, map_height - 0.3f, cz},
              {area_max_x - area_min_x + 40, 0.1f, area_max_z - area_min_z + 30},
              content::material("minimap_land", {0.72f, 0.74f, 0.68f}, true));
    map_shape(scene, root, "minimap_sea", Shape::box, {cx, map_height - 0.3f, area_min_z - 210},
              {area_max_x - area_min_x + 120, 0.1f, 400}, content::material("minimap_sea", {0.3f, 0.55f, 0.85f}, true));
    const auto road = content::material("minimap_road", {0.25f, 0.25f, 0.28f}, true);
    int n = 0;
    for (float x : streets_x)
        map_shape(scene, root, "minimap_street_" + std::to_string(++n), Shape::box, {x, map_height - 0.2f, cz},
                  {street_width, 0.1f, area_max_z - area_min_z + 20}, road);
    for (float z : streets_z)
        map_shape(scene, root, "minimap_street_" + std::to_string(++n), Shape::box, {cx, map_height - 0.2f, z},
                  {area_max_x - area_min_x + 30, 0.1f, street_width}, road);

    SceneObject& marker = map_shape(scene, root, "minimap_player_icon", Shape::box, {0, map_height, 0}, {5, 0.5f, 8},
                                    content::material("minimap_player", {1.0f, 0.25f, 0.2f}, true));

    SceneObject& cam_object = scene.create("minimap_camera");
    auto& cam = cam_object.add<Camera>();
    cam.orthographic = true;
    cam.orthographic_size = 70.0f;
    cam.culling_mask = 1u << content::minimap_layer;
    cam.depth = 1.0f;
    cam.viewport = {0.01f, 0.67f, 0.18f, 0.31f};
    cam.clear_color = {0.72f, 0.74f, 0.68f, 1};
    cam.near_plane = 1.0f;
    cam.far_plane = 200.0f;
    auto& map = cam_object.add<MiniMapCamera>();
    map.follow_yaw_of = scene.find("Main Camera");
    map.target_marker = marker;
    map.marker_height = map_height;
}

}  // namespace content::vehicles
