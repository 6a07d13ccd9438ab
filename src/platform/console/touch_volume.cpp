/*
 * Makes an actor enter or leave a trigger volume on command. The caller names the volume and the
 * actor; the code finds the volume's trigger and the actor's solid collider, then forces their
 * overlap on or off in the physics world. Each failed lookup throws CommandError before the
 * overlap is touched.
 */
#include "platform/console/physics_commands.h"

#include "platform/console/command.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {
constexpr const char* player_tag = "Player";

// Looks only at the object's own components, not its children's, and returns the first match.
Collider* trigger_volume(SceneObject& o) {
    for (const auto& c : o.components())
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->alive() && col->is_trigger) return col;
    return nullptr;
}

// The actor's solid collider: on the object itself, else in its children.
Collider* body_collider(SceneObject& o) {
    std::vector<Collider*> all;
    o.get_all_in_children(all);
    for (Collider* c : all)
        if (!c->is_trigger) return c;
    return nullptr;
}

SceneObject& actor_object(Scene& scene, TouchActor actor) {
    if (actor == TouchActor::car) {
        SceneObject* car = scene.main_car();
        if (!car || !car->is_live()) throw CommandError("the scene has no live main car");
        return *car;
    }
    // With several tagged objects, the first live one is taken.
    for (SceneObject* o : scene.find_all_with_tag(player_tag))
        if (o->is_live()) return *o;
    throw CommandError("no live object tagged Player");
}

}  // namespace

TouchActor touch_actor_from(const std::string& word) {
    // An empty word counts as the player.
    if (word.empty() || word == "player") return TouchActor::player;
    if (word == "car") return TouchActor::car;
    throw CommandError("expected player or car, not " + word);
}

void touch_volume(Scene& scene, SceneObject& volume, TouchActor actor, bool inside) {
    Collider* trigger = trigger_volume(volume);
    if (!trigger) throw CommandError(volume.name + " has no trigger volume");
    SceneObject& who = actor_object(scene, actor);
    Collider* body = body_collider(who);
    // Leaving needs no body in the world: a seated player has none.
    if (!body || (inside && !body->is_live())) throw CommandError(who.name + " has no collider in the world");
    // Set before the step, so that the step already runs with the new overlap.
    scene.system<PhysicsWorld>().force_overlap(*trigger, *body, inside);
    scene.run_one_fixed_step();
}

}  // namespace engine
