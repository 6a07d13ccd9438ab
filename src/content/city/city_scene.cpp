/*
 * Builds the city by running its builders in a fixed order on one scene, and gives the scene
 * manager a build function for each of the three scenes. Later builders look up earlier objects by
 * name, so the order is part of how they work together.
 */
#include "content/city/city_scene.h"

#include "content/ads/ad_content.h"
#include "content/city/builders.h"
#include "content/ui/localized_text.h"
#include "content/ui/pause_menu.h"
#include "content/ui/put_away_for_screens.h"
#include "content/ui/tall_screen_layout.h"
#include "content/frontend/frontend_content.h"
#include "content/townsfolk/pedestrians.h"
#include "content/vehicles/traffic_cars.h"
#include "content/vehicles/vehicles_content.h"
#include "platform/core/scene_manager.h"

namespace content {

// build_people looks for Game_controller and Police_car, the street life for Main Camera, and the
// props for money places. Moved ahead of the builder that makes them, these would find nothing.
void build_city(engine::Scene& scene) {
    content::city::build_world(scene);
    content::city::build_vehicles(scene);
    content::city::build_garage(scene);
    content::city::build_economy(scene);
    build_ads(scene);
    content::frontend::build_city_frontend(scene);
    // After the panels it puts away while it is open.
    content::vehicles::build_full_map(scene);
    content::city::build_walkways(scene);
    content::city::build_people(scene);
    content::city::build_street_life(scene);
    content::city::build_props(scene);
    content::build_pause_menu(scene);
    content::build_tall_screen_layout(scene);
    content::build_put_away_for_screens(scene);
    content::follow_language();
}

void register_scenes(engine::SceneManager& scenes) {
    // Done here rather than in build_city, so building the city again does not register the
    // figures and cars twice.
    townsfolk::register_pedestrians();
    vehicles::register_traffic_cars();
    scenes.register_scene(splash_scene, [](engine::Scene& s) { content::frontend::build_splash(s); });
    scenes.register_scene(menu_scene, [](engine::Scene& s) { content::frontend::build_menu(s); });
    scenes.register_scene(city_scene, [](engine::Scene& s) { build_city(s); });
}

}  // namespace content
