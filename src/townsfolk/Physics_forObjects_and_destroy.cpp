#include "townsfolk/Physics_forObjects_and_destroy.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "townsfolk/prop_hitters.h"

bool Physics_forObjects_and_destroy::broken() const { return object().get<engine::Rigidbody>() != nullptr; }

void Physics_forObjects_and_destroy::on_collision_enter(const engine::Collision& hit) {
    if (!broken() && sets_off_prop(hit, vehicle_s, humans_s)) break_prop(hit);
}

void Physics_forObjects_and_destroy::break_prop(const engine::Collision& hit) {
    engine::SceneObject& self = object();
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

    knock_away(hit, body);
    leave_template();
    // Last: with no delay the prop goes at once, and takes its sound object
    // with it only if that is already its child.
    scene().destroy(self, std::max(destroytime, 0.0f));
}

// The prop stood still when it was hit, so the contact stopped the hitter as
// a wall would. Give it back its speed, less what a free prop of this mass
// takes in a knock, and send the prop flying ahead of it, toppling away.
void Physics_forObjects_and_destroy::knock_away(const engine::Collision& hit, engine::Rigidbody& body) {
    engine::Rigidbody* hitter = hit.rigidbody;
    if (!hitter || hitter->is_kinematic) return;
    const float keep = hitter->mass / (hitter->mass + std::max(mass_object, 0.0f));
    const engine::Vec3 shared = hit.velocity * keep;
    hitter->set_velocity(shared);
    const engine::Vec3 flat{shared.x, 0, shared.z};
    body.set_velocity(flat * 1.4f + engine::Vec3(0, 1.5f, 0));
    if (glm::length(flat) > 0.1f) body.set_angular_velocity(glm::cross(engine::Vec3(0, 1, 0), glm::normalize(flat)) * 4.0f);
}

void Physics_forObjects_and_destroy::leave_template() {
    if (!template_spawn) return;
    if (template_) scene().clone(template_, object().transform.position(), object().transform.rotation());
    template_spawn = false;
}
