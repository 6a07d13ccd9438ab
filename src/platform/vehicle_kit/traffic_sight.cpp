/*
 * Gathers the scene's live tagged road users into one list and sorts them by square ground cell,
 * so that a query reads just the runs of cells around a point. Refreshing first checks whether the
 * tracked objects are stale, rescans the scene if so, then reads position and standing time again.
 * The slots hold indices into the user list, so the two are cleared and filled together.
 */
#include "platform/vehicle_kit/traffic_sight.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace engine {

namespace {
constexpr float car_reach = 2.4f;  // half a car's length
constexpr float person_reach = 0.4f;

bool is_road_user_tag(const std::string& tag) { return tag == "Vehicle" || tag == "Human" || tag == "Player"; }
}  // namespace

// Floor, not truncation: at -1 m the cell is -1, where a plain cast would give 0 and merge the
// cells on both sides of the origin.
int TrafficSight::cell_of(float v) { return static_cast<int>(std::floor(v / cell_size)); }

bool TrafficSight::tagged_ones_stale() {
    if (scene_.objects().size() != objects_seen_ || ++frames_since_scan_ >= rescan_frames) return true;
    for (const Tracked& t : tagged_)
        if (!t.object) return true;
    return false;
}

void TrafficSight::find_tagged_ones() {
    std::vector<Tracked> before = std::move(tagged_);
    tagged_.clear();
    std::unordered_map<const SceneObject*, const Tracked*> known;
    for (const Tracked& t : before)
        if (t.object) known.emplace(t.object.get(), &t);
    for (const auto& o : scene_.objects()) {
        if (!o->alive() || !is_road_user_tag(o->tag)) continue;
        const auto was = known.find(o.get());
        // The old entry is copied whole, so a rescan does not restart the standing time.
        if (was != known.end()) tagged_.push_back(*was->second);
        else tagged_.push_back({Ref<SceneObject>(*o), o->transform.position(), 0.0f});
    }
    objects_seen_ = scene_.objects().size();
    frames_since_scan_ = 0;
}

void TrafficSight::refresh() {
    // Once a frame, and again when objects came or went within it.
    if (frame_ == time().frame() && scene_.objects().size() == objects_seen_) return;
    const bool new_frame = frame_ != time().frame();
    frame_ = time().frame();
    // A second refresh within a frame adds no time, or the frame would count twice.
    const float dt = new_frame ? static_cast<float>(std::max(0.0, time().now() - last_refresh_)) : 0.0f;
    last_refresh_ = time().now();
    if (tagged_ones_stale()) find_tagged_ones();
    users_.clear();
    by_cell_.clear();
    for (Tracked& t : tagged_) {
        SceneObject* o = t.object.get();
        if (!o->is_live() || !is_road_user_tag(o->tag)) continue;
        const bool vehicle = o->tag == "Vehicle";
        const Vec3 p = o->transform.position();
        // Measured from where it stopped, not from the last frame: creeping 0.2 m a frame passes
        // 0.3 m on the second and restarts the clock.
        if (!t.seen || glm::length(p - t.stood_at) > still_reach) {
            t.stood_at = p;
            t.still_for = 0.0f;
        } else {
            t.still_for += dt;
        }
        t.seen = true;
        by_cell_.push_back({key(cell_of(p.x), cell_of(p.z)), static_cast<std::uint32_t>(users_.size())});
        users_.push_back({o, p, vehicle ? car_reach : person_reach, vehicle, t.still_for});
    }
    std::sort(by_cell_.begin(), by_cell_.end(),
              [](const Slot& a, const Slot& b) { return a.cell != b.cell ? a.cell < b.cell : a.user < b.user; });
}

const std::vector<RoadUser>& TrafficSight::road_users() {
    refresh();
    return users_;
}

std::pair<std::size_t, std::size_t> TrafficSight::cell_range(std::int64_t cell) const {
    // The sort keeps equal cells together; a cell without users gives two equal ends.
    const auto lo = std::lower_bound(by_cell_.begin(), by_cell_.end(), cell,
                                     [](const Slot& s, std::int64_t c) { return s.cell < c; });
    auto hi = lo;
    while (hi != by_cell_.end() && hi->cell == cell) ++hi;
    return {static_cast<std::size_t>(lo - by_cell_.begin()), static_cast<std::size_t>(hi - by_cell_.begin())};
}

}  // namespace engine
