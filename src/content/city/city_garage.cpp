/*
 * Sets up the garage in the scene by creating its controller and handing that, with the tuning
 * component on the same object, to the builders of the screens, showroom and car parts.
 */
#include "content/city/builders.h"
#include "content/garage/garage_content.h"
#include "garage/Garage_controller.h"
#include "garage/Nitro.h"
#include "garage/Upgrade_tuning.h"
#include "garage/garage_texts.h"
#include "platform/core/scene.h"

namespace content::city {

void build_garage(engine::Scene& scene) {
    Garage_controller& controller = content::garage::build_controller(scene);
    // Not tested for null: build_controller has to leave an Upgrade_tuning on its object.
    Upgrade_tuning& tuning = *controller.object().get<Upgrade_tuning>();
    content::garage::build_ingame_ui(scene, controller);
    content::garage::build_garage_ui(scene, controller);
    content::garage::build_tuning_ui(scene, controller, tuning);
    content::garage::build_showroom(scene, controller, tuning);
    // Car parts may come back without a nitro; its UI is then left out.
    if (Nitro* nitro = content::garage::build_car_parts(scene, tuning)) content::garage::build_nitro_ui(scene, *nitro);
    content::garage::build_garage_building(scene);

    // The scene's own wording is English.
    for (const GarageText& row : garage_texts(0, 0))
        if (auto& widget = controller.*(row.field)) widget->text = row.words.english;
}

}  // namespace content::city
