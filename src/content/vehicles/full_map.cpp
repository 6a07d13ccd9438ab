// The full-screen map (M, or the Map button under the mini-map): the whole
// town on the mini-map layer with the car, the player, the garage, the
// dealer, the houses for sale and the ones owned, each named.

#include <string>
#include <vector>

#include "content/plan/city_layout.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/ui/hud_places.h"
#include "content/ui/localized_text.h"
#include "content/vehicles/vehicles_content.h"
#include "platform/core/scene.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "world/full_map.h"

using namespace engine;

namespace content::vehicles {

namespace {

struct MarkLook {
    const char* english;
    const char* russian;
    Color colour;
    Vec2 name_at;  // the name's centre from the dot; the car, the player and
                   // the dealer start close together
};

const MarkLook car_look{"Car", "Машина", {0.15f, 0.45f, 1.0f, 1}, {-105, 0}};
const MarkLook player_look{"You", "Вы", {1.0f, 0.25f, 0.2f, 1}, {0, -24}};
const MarkLook garage_look{"Garage", "Гараж", {0.95f, 0.6f, 0.1f, 1}, {0, 26}};
const MarkLook dealer_look{"House dealer", "Продавец домов", {0.7f, 0.35f, 0.9f, 1}, {105, 0}};
const MarkLook for_sale_look{"House for sale", "Дом продаётся", {0.2f, 0.85f, 0.4f, 1}, {0, -24}};
const MarkLook owned_look{"Your house", "Ваш дом", {1.0f, 0.85f, 0.3f, 1}, {0, -24}};

void localized(SceneObject& o, const char* english, const char* russian) {
    o.add<content::Localized_text>().words = {english, russian};
}

// A dot on the place and its name just above it.
SceneObject& mark_label(Scene& scene, SceneObject& panel, const std::string& name, const MarkLook& look) {
    SceneObject& label = scene.create(name, &panel);
    auto& dot = label.add<Image>();
    dot.rect = {{0.5f, 0.5f}, {0, 0}, {16, 16}};
    dot.color = look.colour;
    dot.order = 31;
    SceneObject& words = scene.create(name + "_text", &label);
    auto& backdrop = words.add<Image>();
    backdrop.rect = {{0.5f, 0.5f}, look.name_at, {190, 28}};
    backdrop.color = {0.05f, 0.07f, 0.1f, 0.75f};
    backdrop.order = 31;
    SceneObject& text_object = scene.create(name + "_words", &words);
    auto& text = text_object.add<Text>();
    text.rect = backdrop.rect;
    text.font_size = 18;
    text.color = look.colour;
    text.order = 32;
    localized(text_object, look.english, look.russian);
    return label;
}

// A disc on the mini-map layer over a place, so that the small map shows it too.
void map_disc(Scene& scene, SceneObject& over, const std::string& name, const Color& colour, float size) {
    const float lift = content::minimap_mark_height - over.transform.position().y;
    SceneObject& disc = content::make_shape(scene, name, Shape::cylinder, {0, lift, 0}, {size, 0.4f, size},
                                            content::make_shared_material(name, colour, true), false, &over);
    disc.layer = content::minimap_layer;
    disc.get<MeshRenderer>()->cast_shadows = false;
}

Button& button(Scene& scene, const std::string& name, SceneObject& parent, const UiRect& rect,
               const char* english, const char* russian) {
    SceneObject& o = scene.create(name, &parent);
    auto& b = o.add<Button>();
    b.rect = rect;
    b.color = {0.15f, 0.17f, 0.2f, 0.85f};
    b.order = 33;
    SceneObject& label = scene.create(name + "_label", &o);
    auto& t = label.add<Text>();
    t.rect = rect;
    t.font_size = 20;
    t.order = 34;
    localized(label, english, russian);
    return b;
}

}  // namespace

void build_full_map(Scene& scene) {
    using namespace city;
    SceneObject& root = scene.create("full_map");
    auto& map = root.add<FullMap>();
    map.centre = {(edges::west_x + edges::east_x) / 2, (edges::south_z + edges::north_z) / 2 - 10};
    map.half_height = 370.0f;
    map.half_width = (edges::east_x - edges::west_x) / 2 + 20;

    SceneObject& cam_object = scene.create("full_map_camera", &root);
    auto& cam = cam_object.add<Camera>();
    cam.orthographic = true;
    cam.orthographic_size = map.half_height;
    cam.culling_mask = 1u << content::minimap_layer;
    cam.depth = 2.0f;
    cam.clear_color = {0.40f, 0.55f, 0.34f, 1};  // the land beyond the fences
    cam.near_plane = 1.0f;
    cam.far_plane = 200.0f;
    map.map_camera = cam_object;

    SceneObject* ui = scene.find("UI_game");
    if (!ui) ui = &scene.create("UI_game");
    SceneObject& panel = scene.create("full_map_panel", ui);
    map.panel = panel;
    SceneObject& title = scene.create("full_map_title", &panel);
    auto& title_back = title.add<Image>();
    title_back.rect = content::hud::map_title;
    title_back.color = {0.05f, 0.07f, 0.1f, 0.75f};
    title_back.order = 33;
    SceneObject& title_words = scene.create("full_map_title_text", &title);
    auto& title_text = title_words.add<Text>();
    title_text.rect = title_back.rect;
    title_text.font_size = 22;
    title_text.order = 34;
    localized(title_words, "Map of the town", "Карта города");
    Button& close = button(scene, "button_map_close", panel, {{1, 0}, {-90, 30}, {150, 44}}, "Close", "Закрыть");
    Ref<FullMap> ref(map);
    map.keep_clear = {Ref<Widget>(title_back), Ref<Widget>(close)};
    close.on_click = [ref] {
        if (ref) ref->Close();
    };

    // The Map button sits under the mini-map, with the on-screen controls.
    SceneObject* controls = scene.find("on_screen_controls");
    SceneObject& open_parent = controls ? *controls : *ui;
    Button& open = button(scene, "button_map_open", open_parent, content::hud::map_button, "Map", "Карта");
    open.on_click = [ref] {
        if (ref) ref->Open();
    };
    map.open_button = open.object();
    if (controls) map.hidden_while_open.push_back(*controls);
    // The whole screen is the map's: the game screen's panels go while it is
    // up (a prompt waits under it, its time running).
    const std::vector<std::string> hidden = {"ingame_wallet", "button_garage_enter", "button_find_teleport_car",
                                             "UI_game_panels", "UI_game_prompt"};
    for (const std::string& name : hidden)
        if (SceneObject* o = scene.find(name)) map.hidden_while_open.push_back(*o);

    auto add = [&](SceneObject* at, const std::string& name, const MarkLook& look) {
        if (!at) return;
        map.marks.push_back({*at, mark_label(scene, panel, name, look)});
    };
    add(scene.find("Police_car"), "map_label_car", car_look);
    add(scene.find("Player_man"), "map_label_player_man", player_look);
    add(scene.find("Player_woman"), "map_label_player_woman", player_look);

    SceneObject& garage = scene.create("map_place_garage", &root);
    garage.transform.set_position(places::garage_centre);
    map_disc(scene, garage, "minimap_garage_mark", garage_look.colour, 26);
    add(&garage, "map_label_garage", garage_look);
    if (SceneObject* dealer = scene.find("house_dealer")) {
        map_disc(scene, *dealer, "minimap_dealer_mark", dealer_look.colour, 18);
        add(dealer, "map_label_dealer", dealer_look);
    }
    for (int n = 1; n <= 3; ++n) {
        const std::string number = std::to_string(n);
        add(scene.find("mission_round_house_sale_0" + number), "map_label_for_sale_" + number, for_sale_look);
        if (SceneObject* owned = scene.find("purchased_house" + number)) {
            map_disc(scene, *owned, "minimap_owned_mark_" + number, owned_look.colour, 22);
            add(owned, "map_label_owned_" + number, owned_look);
        }
    }
    panel.set_active(false);
    cam_object.set_active(false);
}

}  // namespace content::vehicles
