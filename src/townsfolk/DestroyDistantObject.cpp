/*
 * start launches a routine that waits, calls check_once and ends after the first call that returns
 * true. renderer_seen answers the visibility half of that check by handing a bounding sphere to
 * the camera query.
 */
#include "townsfolk/DestroyDistantObject.h"

#include "common/scene_refs.h"
#include "platform/core/scene.h"
#include "platform/vehicle_kit/camera_view.h"
#include "platform/vehicle_kit/traffic_manager.h"

using namespace engine;

bool renderer_seen(const MeshRenderer& r) {
    const Transform& t = r.transform();
    const Vec3 scale = t.lossy_scale();
    const Vec3 centre = t.position() + t.rotation() * (r.offset * scale);
    // Half the box's diagonal, so the sphere holds the box at any rotation: a scaled size of 2, 4,
    // 4 has diagonal 6 and gives radius 3.
    const float radius = 0.5f * glm::length(r.size * scale);
    return seen_by_any_camera(r.scene(), centre, radius, r.object().layer);
}

void DestroyDistantObject::start() { start_routine(check_dist()); }

bool DestroyDistantObject::check_once() {
    TrafficManager* manager = traffic_manager(scene());
    if (!common::check_set(*this, myRoot, "myRoot") || !common::check_set(*this, myBody, "myBody")) return false;
    if (!manager || !manager->player) return false;
    const float d = glm::length(transform().position() - manager->player->transform.position());
    if (d <= clearDistance || renderer_seen(*myBody)) return false;
    scene().destroy(*myRoot);
    if (human) manager->lower_live_pedestrians();
    if (vehicle) manager->lower_live_traffic_cars();
    return true;
}

Routine DestroyDistantObject::check_dist() {
    for (;;) {
        co_await wait_seconds(check_seconds);
        if (check_once()) co_return;
    }
}
