// The full-screen map (M, or the Map button under the mini-map): the whole
// town on the mini-map layer with the car, the player, the garage, the
// dealer, the houses for sale and the ones owned, each named.

#include <algorithm>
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
};

const MarkLook car_look{"Car", "Машина", {0.15f, 0.45f, 1.0f, 1}};
const MarkLook player_look{"You", "Вы", {1.0f, 0.25f, 0.2f, 1}};
const MarkLook garage_look{"Garage", "Гараж", {0.95f, 0.6f, 0.1f, 1}};
const MarkLook dealer_look{"House dealer", "Продавец домов", {0.7f, 0.35f, 0.9f, 1}};
const MarkLook for_sale_look{"House for sale", "Дом продаётся", {0.2f, 0.85f, 0.4f, 1}};
const MarkLook owned_look{"Your house", "Ваш дом", {1.0f, 0.85f, 0.3f, 1}};

// Every caller here adds the Text to the object first and leaves its words to this component.
void localized(SceneObject& o, const char* english, const char* russian) {
    o.add<content::Localized_text>().words = {english, russian};
}

std::size_t letters(const char* utf8) {
    std::size_t n = 0;
    for (const char* c = utf8; *c; ++c) n += (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
    return n;
}

// A name's backdrop: as wide as the longer of its two words at 18 units.
Vec2 name_size(const MarkLook& look) {
    const float longest = static_cast<float>(std::max(letters(look.english), letters(look.russian)));
    return {std::max(60.0f, longest * 11.0f + 24.0f), 28};
}

// A dot on the place, ringed in dark so that it shows on any block, and its
// name, which the map puts beside it.
struct MarkObjects {
    SceneObject& label;
    SceneObject& name;
};
MarkObjects mark_label(Scene& scene, SceneObject& panel, const std::string& name, const MarkLook& look) {
    SceneObject& label = scene.create(name, &panel);
    auto& dot = label.add<Image>();
    dot.rect = {{0.5f, 0.5f}, {0, 0}, {16, 16}};
    dot.color = look.colour;
    dot.order = 31;
    SceneObject& ring = scene.create(name + "_ring", &label);
    auto& ring_image = ring.add<Image>();
    ring_image.rect = {{0.5f, 0.5f}, {0, 0}, {22, 22}};
    ring_image.color = {0.05f, 0.07f, 0.1f, 0.9f};
    ring_image.order = 30;
    SceneObject& words = scene.create(name + "_text", &label);
    auto& backdrop = words.add<Image>();
    backdrop.rect = {{0.5f, 0.5f}, {0, 0}, name_size(look)};
    backdrop.color = {0.05f, 0.07f, 0.1f, 0.75f};
    backdrop.order = 31;
    SceneObject& text_object = scene.create(name + "_words", &words);
    auto& text = text_object.add<Text>();
    text.rect = backdrop.rect;
    text.font_size = 18;
    text.color = look.colour;
    text.order = 32;
    localized(text_object, look.english, look.russian);
    return {label, words};
}

// A disc on the mini-map layer over a place, so that the small map shows it too.
void map_disc(Scene& scene, SceneObject& over, const std::string& name, const Color& colour, float size) {
    const float lift = content::minimap_mark_height - over.transform.position().y;
    SceneObject& disc = content::make_shape(scene, name, Shape::cylinder, {0, lift, 0}, {size, 0.4f, size},
                                            content::make_shared_material(name, colour, true), false, &over);
    disc.layer = content::minimap_layer;
    disc.get<MeshRenderer>()->cast_shadows = false;
}

// Orders 33 and 34 put the button and its words above the marks, which use 31 and 32, so a name
// that drifts under Close does not cover it.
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
    close.on_click = [ref] {
        if (ref) ref->Close();
    };
    // The compass, left of the title: north is up, or left on a turned map.
    const UiRect compass_place{content::hud::map_title.anchor,
                               {content::hud::map_title.offset.x - content::hud::map_title.size.x / 2 - 60,
                                content::hud::map_title.offset.y},
                               {100, 40}};
    const auto compass = [&](const std::string& name, const char* english, const char* russian) -> Image& {
        SceneObject& o = scene.create(name, &panel);
        auto& back = o.add<Image>();
        back.rect = compass_place;
        back.color = title_back.color;
        back.order = 33;
        SceneObject& words = scene.create(name + "_text", &o);
        auto& t = words.add<Text>();
        t.rect = compass_place;
        t.font_size = 22;
        t.order = 34;
        localized(words, english, russian);
        return back;
    };
    Image& north_up = compass("full_map_north_up", "↑ N", "↑ С");
    Image& north_left = compass("full_map_north_left", "← N", "← С");
    map.north_up = north_up.object();
    map.north_left = north_left.object();
    // The pause button stays over the map: names keep off its place too.
    auto& pause_space = scene.create("full_map_pause_space", &panel).add<Image>();
    pause_space.rect = content::hud::pause_button;
    pause_space.color = {0, 0, 0, 0};
    map.keep_clear = {Ref<Widget>(title_back), Ref<Widget>(close), Ref<Widget>(north_up), Ref<Widget>(north_left),
                      Ref<Widget>(pause_space)};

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
        const MarkObjects mark = mark_label(scene, panel, name, look);
        map.marks.push_back({*at, mark.label, mark.name});
    };
    // The player's dot keeps its place; the car's, by the player, goes beside it.
    add(scene.find("Player_man"), "map_label_player_man", player_look);
    add(scene.find("Player_woman"), "map_label_player_woman", player_look);
    add(scene.find("Police_car"), "map_label_car", car_look);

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
