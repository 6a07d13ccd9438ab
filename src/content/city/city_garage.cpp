#include "content/city/builders.h"
#include "content/garage/garage_content.h"
#include "garage/Garage_controller.h"
#include "garage/Nitro.h"
#include "garage/Upgrade_tuning.h"
#include "garage/garage_texts.h"
#include "platform/core/scene.h"

namespace city {

void build_garage(engine::Scene& scene) {
    Garage_controller& controller = garage_content::build_controller(scene);
    Upgrade_tuning& tuning = *controller.object().get<Upgrade_tuning>();
    garage_content::build_ingame_ui(scene, controller);
    garage_content::build_garage_ui(scene, controller);
    garage_content::build_tuning_ui(scene, controller, tuning);
    garage_content::build_showroom(scene, controller, tuning);
    if (Nitro* nitro = garage_content::build_car_parts(scene, tuning)) garage_content::build_nitro_ui(scene, *nitro);
    garage_content::build_garage_building(scene);

    // The scene's own wording is English.
    for (const GarageText& row : garage_texts(0, 0))
        if (auto& widget = controller.*(row.field)) widget->text = row.english;
}

}  // namespace city
