// What the front end adds to the city: the prompt window and the two
// volumes that raise the first prompts, the screen-shape fitting of the
// garage panels, the opening fade and the rating kiosk.

#include <string>

#include "content/audio/sounds.h"
#include "content/plan/city_layout.h"
#include "content/frontend/frontend_content.h"
#include "content/frontend/frontend_sounds.h"
#include "content/frontend/prompt_texts.h"
#include "content/ui/widget_kit.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/frontend_settings.h"
#include "content/ui/hud_places.h"
#include "frontend/Prompts_trigger_controller.h"
#include "frontend/Rating_terminal.h"
#include "frontend/Rating_terminal_spawn.h"
#include "frontend/UIGame_promt.h"
#include "frontend/UI_ratio_size.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/media/rendering.h"
#include "platform/physics/collider.h"

using namespace engine;

namespace content::frontend {

namespace {

// Adds the front end's objects to a city scene that already exists. Several builders look objects
// up by name (the garage controller, the police car, the garage panels), so they find nothing
// unless the garage and the world were built first. The prompt window and its trigger volumes are
// built as separate objects, the volumes carrying a prompt number. The rating kiosk is not built
// here: its builder is handed to the spawn component as a function, along with the points where it
// may stand.
void build_prompt_window(Scene& scene) {
    // The holder, moved by screen shape; the window inside is shown and hidden.
    SceneObject& holder = scene.create("UI_game_prompt");
    SceneObject& window = ui::image(scene, "prompt_window", &holder, content::hud::prompt_window,
                                           {0.05f, 0.07f, 0.12f, 0.86f}, "", 40).object();
    // Rows are placed by their centres, downwards from the top: the stripe covers 22 to 28, the
    // title 32 to 72 and the body 78 to 198. The rising order numbers 40, 41 and 42 draw the
    // stripe and texts over the window.
    ui::image(scene, "prompt_window_stripe", &window, {{0.5f, 0}, {0, 25}, {600, 6}}, {0.95f, 0.75f, 0.15f, 1},
                     "", 41);
    Text& title = ui::text(scene, "prompt_name_text", &window, {{0.5f, 0}, {0, 52}, {560, 40}}, "", 28, 42);
    title.color = {1.0f, 0.88f, 0.55f, 1};
    Text& body = ui::text(scene, "prompt_content_text", &window, {{0.5f, 0}, {0, 138}, {560, 120}}, "", 20, 42);
    body.align = TextAlign::left;

    SceneObject& owner = scene.create("UIGame_promt");
    owner.add<AudioSource>();
    auto& prompts = owner.add<UIGame_promt>();
    prompts.show_delay = settings::frontend::prompt_show_seconds;
    prompts.close_delay = settings::frontend::prompt_close_seconds;
    prompts.garage_controller = scene.find("Garage_controller");
    prompts.prompt_window = window;
    prompts.prompt_name_text = title;
    prompts.prompt_content_text = body;
    prompts.promptNotification = prompt_chime();
    fill_prompt_texts(prompts);
}

void build_prompt_triggers(Scene& scene) {
    // Kind 1: a ring of four volumes a few steps around the player's first
    // spawn, met as soon as the player walks off in any direction.
    const Vec3 spawn = city::places::player_start + Vec3(0, 1.0f, 0);
    // The sides overlap at the corners, so there is no gap to slip through: a side centred at 4.5
    // and 1 thick ends at 5, and a length of 2 * 4.5 + 1 = 10 also runs from -5 to 5.
    const float reach = 4.5f, thickness = 1.0f, length = 2 * reach + thickness;
    const struct {
        Vec3 offset, size;
    } sides[] = {{{reach, 0, 0}, {thickness, 3, length}},
                 {{-reach, 0, 0}, {thickness, 3, length}},
                 {{0, 0, reach}, {length, 3, thickness}},
                 {{0, 0, -reach}, {length, 3, thickness}}};
    int n = 0;
    for (const auto& side : sides) {
        SceneObject& start = scene.create("prompt_trigger_startgame_" + std::to_string(++n));
        start.transform.set_position(spawn + side.offset);
        auto& volume = start.add<BoxCollider>();
        // Has to be a trigger; solid boxes here would fence the player in at the start.
        volume.is_trigger = true;
        volume.size = side.size;
        start.add<Prompts_trigger_controller>().prompt_nomber = 1;
    }

    // Kind 2: around the car, wherever it is parked.
    SceneObject* car = scene.find("Police_car");
    // As a child of the car the volume moves with it. When no car is found the parent is null, and
    // the volume is placed at the car's planned start in world space instead.
    SceneObject& near_car = scene.create("prompt_trigger_nearcar", car);
    if (car) near_car.transform.set_local_position({0, 1.0f, 0});
    else near_car.transform.set_position(city::places::car_start);
    auto& car_volume = near_car.add<BoxCollider>();
    car_volume.is_trigger = true;
    car_volume.size = {7, 3, 9};
    near_car.add<Prompts_trigger_controller>().prompt_nomber = 2;
}

void build_screen_fitting(Scene& scene) {
    SceneObject& o = scene.create("UI_ratio_size");
    auto& fit = o.add<UI_ratio_size>();
    // Each row pairs a field of the component with the name of the object that goes into it. A new
    // panel needs a field in UI_ratio_size and a row here, and the name must match the one the
    // garage gives the object.
    const std::pair<UI_ratio_size::ObjectRef UI_ratio_size::*, const char*> panels[] = {
        {&UI_ratio_size::garage_panel_settings, "garage_panel_settings"},
        {&UI_ratio_size::garage_button_to_game, "garage_button_to_game"},
        {&UI_ratio_size::garage_button_upgrade, "garage_button_upgrade"},
        {&UI_ratio_size::garage_button_tuning, "garage_button_tuning"},
        {&UI_ratio_size::garage_button_back_1, "garage_button_back_1"},
        {&UI_ratio_size::garage_button_back_2, "garage_button_back_2"},
        {&UI_ratio_size::garage_right_feature, "garage_right_feature"},
        {&UI_ratio_size::garage_panel_upgrade_1, "garage_panel_upgrade_1"},
        {&UI_ratio_size::garage_panel_upgrade_2, "garage_panel_upgrade_2"},
        {&UI_ratio_size::garage_buttons_tuning_group, "garage_buttons_tuning_group"},
        {&UI_ratio_size::garage_tuning_panel_1, "garage_tuning_panel_1"},
        {&UI_ratio_size::garage_tuning_panel_2, "garage_tuning_panel_2"},
        {&UI_ratio_size::garage_tuning_panel_3, "garage_tuning_panel_3"},
        {&UI_ratio_size::garage_tuning_panel_4, "garage_tuning_panel_4"},
        {&UI_ratio_size::garage_tuning_panel_5, "garage_tuning_panel_5"},
    };
    // A name the scene lacks is skipped, and its field keeps its initial value.
    for (const auto& [field, name] : panels)
        if (SceneObject* panel = scene.find(name)) fit.*field = *panel;
}

// The kiosk: a post with a glowing screen and a star, and the volume that
// offers the rating while the player stands at it.
SceneObject& build_rating_terminal(Scene& scene) {
    using content::add_shape;
    using content::make_shared_material;
    SceneObject& kiosk = scene.create("Rating_terminal");
    auto& volume = kiosk.add<BoxCollider>();
    volume.is_trigger = true;
    volume.size = {4, 3, 4};
    // The kiosk's origin is at its foot: a centre of 1.5 with a height of 3 makes the volume start
    // at the ground.
    volume.center = {0, 1.5f, 0};
    SceneObject& body = content::make_shape(scene, "Rating_terminal_body", Shape::box, {0, 1.0f, 0}, {0.9f, 2.0f, 0.6f},
                                            make_shared_material("kiosk_body", {0.15f, 0.45f, 0.95f}), true, &kiosk);
    // The post is 0.6 deep, so its face is at -0.3; a 0.02 thick screen centred at -0.31 lies flat
    // on it. The kiosk's front is therefore its -z side.
    add_shape(body, Shape::box, {0, 0.35f, -0.31f}, {0.7f, 0.6f, 0.02f}, make_shared_material("kiosk_screen", {0.9f, 0.95f, 1.0f}, true))
        .cast_shadows = false;
    // Measured from the post's centre, 1.0 above the ground: the star's centre is at 2.25 and its
    // lower edge at 2.0, the top of the post.
    add_shape(body, Shape::sphere, {0, 1.25f, 0}, {0.5f, 0.5f, 0.2f}, make_shared_material("kiosk_star", {1.0f, 0.8f, 0.15f}, true))
        .cast_shadows = false;
    kiosk.add<AudioSource>();

    auto& terminal = kiosk.add<Rating_terminal>();
    terminal.store_page_url = settings::frontend::store_page_url;
    terminal.click_sound = content::sound("click");
    // Built without a parent, so hiding or moving the kiosk object does not carry the button
    // along; the terminal reaches it through the reference stored below.
    auto offer = ui::labelled_button(scene, "button_rate_game", "button_rate_game_text", nullptr,
                                            {{0.5f, 1}, {0, -170}, {300, 70}}, {}, "Rate the game", 30);
    offer.button.color = {0.95f, 0.7f, 0.15f, 0.95f};
    offer.text.color = {0.1f, 0.1f, 0.1f, 1};
    offer.text.font_size = 28;
    offer.button.on_click = ui::calls(terminal, &Rating_terminal::button_rate_game_click);
    terminal.button_rate_game = offer.button.object();
    offer.button.object().set_active(false);
    return kiosk;
}

void build_rating_spawn(Scene& scene) {
    SceneObject& o = scene.create("Rating_terminal_spawn");
    auto& spawn = o.add<Rating_terminal_spawn>();
    // Nothing is built until this function is called, and each call makes a new kiosk with its own
    // button. The kiosk gets no position in its builder, so placing it is left to the caller. The
    // function captures nothing and can outlive this one.
    spawn.rate_terminal_template = [](Scene& s) -> SceneObject& { return build_rating_terminal(s); };
    const float ground = city::ground_height + 0.15f;
    // Spots on the start square, clear of the garage and well in from the
    // pavements, so that the people walking there are not pushed off them.
    const Vec3 spots[] = {{866, ground, 1036}, {795, ground, 996}, {876, ground, 1004}, {846, ground, 1038}};
    // Paired with the spots by index, so both lists must stay the same length. A yaw of 180 turns
    // the kiosk's front from -z to +z.
    const float yaws[] = {180, 90, -90, 180};
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        SceneObject& p = scene.create("spawn_terminal_point_" + std::to_string(i + 1), &o);
        p.transform.set_position(spots[i]);
        p.transform.set_local_euler_angles({0, yaws[i], 0});
        spawn.spawn_terminal_points.push_back(p);
    }
}

}  // namespace

void build_city_frontend(Scene& scene) {
    build_prompt_window(scene);
    build_prompt_triggers(scene);
    build_screen_fitting(scene);
    build_rating_spawn(scene);
    // The cover's order of 1000 is far above the prompt window's 40 to 42, so it hides that window
    // too until it fades.
    build_blackout(scene, "blackout_city");
}

}  // namespace content::frontend
