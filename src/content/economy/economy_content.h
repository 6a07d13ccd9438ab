#pragma once
// The parts of the city economy's content, built by content::city::build_economy in
// this order: houses (with the dealer and sellers), roof ramps, pickups,
// drops, packs.

#include "platform/core/scene.h"

namespace content::economy {

// The collection sound left where something was taken.
engine::Template ring_sound_template();
// The pickup cloned at place n, named "moneta_<n>".
engine::Template pickup_template(int n);

// "money_place_<n>" with its MoneySpawnPoint.
engine::SceneObject& make_pickup_place(engine::Scene& scene, int n, const engine::Vec3& at, engine::SceneObject* parent);
// "secretpack_<n>".
engine::SceneObject& make_pack(engine::Scene& scene, int n, const engine::Vec3& at, engine::SceneObject* parent);
// A drop of the given name unlocking the part `identifier`.
engine::SceneObject& make_drop(engine::Scene& scene, const std::string& name, int identifier, const engine::Vec3& at,
                               engine::SceneObject* parent);

// The three houses, their owned-house objects and plates, the sellers and
// the dealer with their dialogue widgets and mini-map marks.
void build_houses(engine::Scene& scene);
// Roof ramps, pickup places, drops and packs.
void build_collectibles(engine::Scene& scene);

}  // namespace content::economy
