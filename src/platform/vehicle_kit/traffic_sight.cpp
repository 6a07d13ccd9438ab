/*
 * Rebuilds the list of road users and its cell index on demand: both queries first call refresh,
 * which returns at once if nothing changed within the frame. Otherwise it rescans the scene for
 * tagged objects if the kept references are stale, then reads their positions anew. The index
 * refers to places in users_, so the two are rebuilt together.
 */
#include "platform/vehicle_kit/traffic_sight.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace engine {

namespace {
constexpr float car_reach = 2.4f;  // half a car's length
constexpr float person_reach = 0.4f;

bool is_road_user_tag(const std::string& tag) { return tag == "Vehicle" || tag == "Human" || tag == "Player"; }
}  // namespace

// Floor, not a plain cast, keeps the cells equal in size across zero: -1 m falls in cell -1, where
// a cast would put it in cell 0 together with +1 m.
int TrafficSight::cell_of(float v) { return static_cast<int>(std::floor(v / cell_size)); }

bool TrafficSight::tagged_ones_stale() {
    if (scene_.objects().size() != objects_seen_ || ++frames_since_scan_ >= rescan_frames) return true;
    for (const Ref<SceneObject>& o : tagged_)
        if (!o) return true;
    return false;
}

void TrafficSight::find_tagged_ones() {
    tagged_.clear();
    for (const auto& o : scene_.objects())
        if (o->alive() && is_road_user_tag(o->tag)) tagged_.emplace_back(*o);
    objects_seen_ = scene_.objects().size();
    frames_since_scan_ = 0;
}

void TrafficSight::refresh() {
    // Once a frame, and again when objects came or went within it.
    if (frame_ == time().frame() && scene_.objects().size() == objects_seen_) return;
    frame_ = time().frame();
    // After this no reference in tagged_ is null, so the loop below may use them unchecked.
    if (tagged_ones_stale()) find_tagged_ones();
    users_.clear();
    by_cell_.clear();
    for (const Ref<SceneObject>& ref : tagged_) {
        SceneObject* o = ref.get();
        if (!o->is_live() || !is_road_user_tag(o->tag)) continue;
        const bool vehicle = o->tag == "Vehicle";
        const Vec3 p = o->transform.position();
        by_cell_.push_back({key(cell_of(p.x), cell_of(p.z)), static_cast<std::uint32_t>(users_.size())});
        users_.push_back({o, p, vehicle ? car_reach : person_reach, vehicle});
    }
    std::sort(by_cell_.begin(), by_cell_.end(),
              [](const Slot& a, const Slot& b) { return a.cell != b.cell ? a.cell < b.cell : a.user < b.user; });
}

const std::vector<RoadUser>& TrafficSight::road_users() {
    refresh();
    return users_;
}

// A half-open range of places in by_cell_, with both ends equal for a cell with nobody in it.
// Relies on the sort in refresh.
std::pair<std::size_t, std::size_t> TrafficSight::cell_range(std::int64_t cell) const {
    const auto lo = std::lower_bound(by_cell_.begin(), by_cell_.end(), cell,
                                     [](const Slot& s, std::int64_t c) { return s.cell < c; });
    auto hi = lo;
    while (hi != by_cell_.end() && hi->cell == cell) ++hi;
    return {static_cast<std::size_t>(lo - by_cell_.begin()), static_cast<std::size_t>(hi - by_cell_.begin())};
}

}  // namespace engine
