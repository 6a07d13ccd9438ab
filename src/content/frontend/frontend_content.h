#pragma once
// The front end's scenes: the splash (0), the start menu (1), and what the
// front end adds to the city (2).

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class Start_game;

namespace content::frontend {

void build_splash(engine::Scene& scene);
void build_menu(engine::Scene& scene);
// The prompt window and its triggers, the screen-shape fitting, the opening
// fade and the rating kiosk. After the garage and the world are built.
void build_city_frontend(engine::Scene& scene);

// Parts of the menu, in the order build_menu calls them.
void build_menu_set(engine::Scene& scene, Start_game& menu);
void build_menu_ui(engine::Scene& scene, Start_game& menu);

// A full-screen dark cover that fades out as the scene opens.
void build_blackout(engine::Scene& scene, const char* name);

}  // namespace content::frontend
