#pragma once
// Models of the economy built from primitives: coin, gold part, secret pack,
// the part shown on a drop, and the standing figures of the dealer and the
// sellers. Each adds shapes under a parent object and returns the new child.

#include <string>

#include "platform/core/scene.h"

namespace content::economy {

engine::SceneObject& coin_model(engine::Scene& scene, const std::string& name, engine::SceneObject& parent);
engine::SceneObject& gold_part_model(engine::Scene& scene, const std::string& name, engine::SceneObject& parent);
// A point light, with a faint halo around the model if asked.
engine::SceneObject& glow(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                          engine::Color colour, float range, bool halo = true);
engine::SceneObject& pack_model(engine::Scene& scene, const std::string& name, engine::SceneObject& parent);

// The part a drop unlocks, by its identifier: wheel sets 3..6, spoilers 2, 3.
enum class DropPart { wheel, spoiler };
struct DropLook {
    DropPart part;
    engine::Color colour;
};
DropLook drop_look(int identifier);
engine::SceneObject& drop_model(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                                int identifier);

// A person standing at the parent's origin, facing +z; solid body.
struct FigureLook {
    engine::Color jacket;
    engine::Color trousers;
    bool hat = false;
    bool sign = false;  // a seller holding a "for sale" board
};
engine::SceneObject& figure(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                            const FigureLook& look);

}  // namespace content::economy
