#include "townsfolk/Physics_forObjects_and_destroy.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "townsfolk/prop_hits.h"

namespace {
// Of the hitter's speed after the knock, the prop's speed ahead, to the side
// and up.
constexpr float ahead_share = 1.3f;
constexpr float side_share = 0.45f;
constexpr float lift_share = 0.3f;
}  // namespace

bool Physics_forObjects_and_destroy::broken() const { return object().get<engine::Rigidbody>() != nullptr; }

void Physics_forObjects_and_destroy::on_collision_enter(const engine::Collision& hit) {
    if (!broken() && sets_off_prop(hit, vehicle_s, humans_s)) break_prop(hit);
}

void Physics_forObjects_and_destroy::break_prop(const engine::Collision& hit) {
    engine::SceneObject& self = object();
    // While the prop still stands in the world: what it did to the hitter.
    const float kept = give_way(hit, self, mass_object);
    auto& body = self.add<engine::Rigidbody>();
    body.mass = mass_object;

    engine::SceneObject& sound = scene().create("DestroySound1", &self);
    sound.transform.set_position(self.transform.position());
    sound.transform.set_rotation(self.transform.rotation());
    DestroyAudio = sound;
    auto& audio = sound.add<engine::AudioSource>();
    audio.min_distance = 5.0f;
    audio.clip = DestroySound;
    audio.loop = false;
    audio.play();

    fly_off(hit, body, kept);
    leave_template();
    // Last: with no delay the prop goes at once, and takes its sound object
    // with it only if that is already its child.
    scene().destroy(self, std::max(destroytime, 0.0f));
}

// The prop flies ahead, up and off to the side it was hit on, toppling away,
// so that it clears the bumper instead of being pushed along in front of it.
void Physics_forObjects_and_destroy::fly_off(const engine::Collision& hit, engine::Rigidbody& body, float kept) {
    engine::Rigidbody* hitter = hit.rigidbody;
    if (!hitter || hitter->is_kinematic) return;
    const engine::Vec3 shared = hit.velocity * kept;
    const engine::Vec3 flat{shared.x, 0, shared.z};
    const float speed = glm::length(flat);
    if (speed < 0.1f) {
        body.set_velocity({0, 1.5f, 0});
        return;
    }
    const engine::Vec3 ahead = flat / speed;
    const engine::Vec3 across = glm::cross(engine::Vec3(0, 1, 0), ahead);
    const engine::Vec3 off_line = transform().position() - hitter->object().transform.position();
    float side = glm::dot(off_line, across);
    if (std::abs(side) < 0.05f) side = engine::random().value() < 0.5f ? -1.0f : 1.0f;
    const engine::Vec3 sideways = across * (side > 0 ? 1.0f : -1.0f) * speed * side_share;
    body.set_velocity(flat * ahead_share + sideways + engine::Vec3(0, 1.5f + speed * lift_share, 0));
    body.set_angular_velocity(glm::cross(engine::Vec3(0, 1, 0), ahead) * 4.0f);
}

void Physics_forObjects_and_destroy::leave_template() {
    if (!template_spawn) return;
    if (template_) scene().clone(template_, object().transform.position(), object().transform.rotation());
    template_spawn = false;
}
