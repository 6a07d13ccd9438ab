#include "content/city/builders.h"
#include "content/garage/garage_content.h"
#include "platform/core/scene.h"

namespace city {

void build_garage(engine::Scene& scene) {
    Garage_controller& controller = garage_content::build_controller(scene);
    garage_content::build_ingame_ui(scene, controller);
}

}  // namespace city
