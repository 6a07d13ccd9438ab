#include "platform/vehicle_kit/traffic_sight.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace engine {

namespace {
constexpr float car_reach = 2.4f;  // half a car's length
constexpr float person_reach = 0.4f;
}  // namespace

const std::vector<RoadUser>& TrafficSight::road_users() {
    if (frame_ == time().frame()) return users_;
    frame_ = time().frame();
    users_.clear();
    for (const auto& o : scene_.objects()) {
        if (!o->is_live()) continue;
        const bool vehicle = o->tag == "Vehicle";
        if (!vehicle && o->tag != "Human" && o->tag != "Player") continue;
        users_.push_back({o.get(), o->transform.position(), vehicle ? car_reach : person_reach, vehicle});
    }
    return users_;
}

}  // namespace engine
