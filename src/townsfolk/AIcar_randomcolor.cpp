/*
 * Checks the renderer and the list first, so an early return leaves the renderer untouched; only
 * then is the material copied, tinted and swapped in.
 */
#include "townsfolk/AIcar_randomcolor.h"

#include <memory>

#include "common/scene_refs.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

using namespace engine;

void AIcar_randomcolor::start() {
    thisRenderer = object().get<MeshRenderer>();
    if (!common::check_set(*this, thisRenderer, "MeshRenderer") ||
        !common::check_set(*this, !car_colors.empty(), "car_colors"))
        return;
    MeshRenderer& r = *thisRenderer;
    // A renderer without a material gets a default-built one to colour.
    auto own = r.material ? std::make_shared<Material>(*r.material) : std::make_shared<Material>();
    own->color = car_colors[static_cast<std::size_t>(engine::random().range_int(0, static_cast<int>(car_colors.size()) - 1))];
    r.material = own;
}
