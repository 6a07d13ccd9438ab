/*
 * Builds the houses of the city, what is added to each once it is owned, and the people who sell
 * them. build_houses first puts up the three buildings, then lays a second set of objects over
 * them at the same places, with lit windows, ornaments and an owner plate. It then makes three
 * sellers and one dealer, each with a trigger volume, a figure, a dialogue window and a button on
 * the game screen. The dealer comes last because it is handed the sellers, the owned objects and
 * the plates made before it. House numbers run from 1 to 3, while the arrays behind them start at
 * 0.
 */
#include <array>
#include <string>

#include "content/audio/sounds.h"
#include "content/plan/city_layout.h"
#include "content/economy/Shown_near_camera.h"
#include "content/economy/economy_content.h"
#include "content/economy/economy_models.h"
#include "content/ui/hud_places.h"
#include "content/ui/widget_kit.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/economy_settings.h"
#include "economy/house_sale.h"
#include "economy/houses_sentence_buy.h"
#include "garage/Garage_controller.h"
#include "platform/media/audio.h"
#include "platform/physics/collider.h"

namespace content::economy {

using content::add_shape;
using content::make_shared_material;
using engine::Color;
using engine::Scene;
using engine::SceneObject;
using engine::Shape;
using engine::Vec3;

namespace {

// The level that the buildings, sellers and dealer stand on, 0.15 above the ground. Heights inside
// their models count from here, so y = 0 is the pavement.
constexpr float kerb_top = content::city::ground_height + 0.15f;
using content::minimap_mark_height;

// The height of the given point is ignored and replaced by kerb_top; only x and z are used. The
// position is set in world terms, but the yaw is relative to the parent, so a turned parent would
// turn the object as well.
SceneObject& root_at(Scene& scene, const std::string& name, const Vec3& ground, float yaw, SceneObject* parent = nullptr) {
    SceneObject& o = scene.create(name, parent);
    o.transform.set_position({ground.x, kerb_top, ground.z});
    o.transform.set_local_euler_angles({0, yaw, 0});
    return o;
}

// Unlike root_at, the point here is relative to the parent, height included.
SceneObject& part(Scene& scene, const std::string& name, SceneObject& parent, const Vec3& at, float yaw = 0) {
    SceneObject& o = scene.create(name, &parent);
    o.transform.set_local_position(at);
    o.transform.set_local_euler_angles({0, yaw, 0});
    return o;
}

// The box is raised by half its height because the object's origin is at its foot: a height of
// 10.5 puts the centre at 5.25 and the underside at 0.
void solid(SceneObject& o, const Vec3& size) {
    auto& box = o.add<engine::BoxCollider>();
    box.size = size;
    box.center = {0, size.y / 2, 0};
}

// Each floor gets one slab running right through the building. It is 0.1 wider and deeper than the
// walls, so a strip of glass stands out 0.05 on each of the four sides. The value first is the
// middle height of the lowest band, and a count of 0 adds none.
void window_bands(SceneObject& o, const Vec3& size, float first, float every, int floors) {
    const auto glass = make_shared_material("house_glass", {0.3f, 0.42f, 0.55f});
    for (int f = 0; f < floors; ++f)
        add_shape(o, Shape::box, {0, first + every * static_cast<float>(f), 0}, {size.x + 0.1f, 1.2f, size.z + 0.1f}, glass);
}

// --- The three houses -----------------------------------------------------

void country_house(Scene& scene, SceneObject& parent) {
    SceneObject& house = root_at(scene, "country_house", content::city::places::country_house, 0, &parent);
    // The two storeys meet at 3.4: the lower box spans 0 to 3.4 and the upper one 3.4 to 6.6. The
    // trim strip covers the joint.
    add_shape(house, Shape::box, {0, 1.7f, 0}, {16, 3.4f, 12}, make_shared_material("country_house_wall", {0.95f, 0.9f, 0.78f}));
    add_shape(house, Shape::box, {0, 5.0f, 0}, {16, 3.2f, 12}, make_shared_material("country_house_upper", {0.78f, 0.6f, 0.42f}));
    add_shape(house, Shape::box, {0, 3.4f, 0}, {16.3f, 0.25f, 12.3f}, make_shared_material("country_house_trim", {0.98f, 0.98f, 0.96f}));
    const auto roof = make_shared_material("country_house_roof", {0.62f, 0.22f, 0.18f});
    // Two ramps make the gable, the second turned by 180 degrees so that the high edges meet. Each
    // is 6.3 deep and centred 3.15 from the middle, so they touch at z = 0 and reach 0.3 past the
    // 12 deep walls.
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& half = part(scene, "country_house_roof", house, {0, 7.8f, side * 3.15f}, side < 0 ? 0.0f : 180.0f);
        add_shape(half, Shape::ramp, {0, 0, 0}, {16.8f, 2.4f, 6.3f}, roof);
    }
    add_shape(house, Shape::box, {5, 9.0f, 2}, {1.0f, 2.2f, 1.0f}, make_shared_material("chimney", {0.5f, 0.3f, 0.25f}));
    const auto wood = make_shared_material("house_door", {0.38f, 0.24f, 0.14f});
    // The wall's face is at x = -8, so the door and the windows sit just outside it, on the west
    // side. The pieces of purchased_house1 are laid over these, so a change of wall or window has
    // to be carried over to owned_houses.
    add_shape(house, Shape::box, {-8.05f, 1.1f, 0}, {0.12f, 2.2f, 1.3f}, wood);
    const auto glass = make_shared_material("house_glass", {0.3f, 0.42f, 0.55f});
    for (float z : {-4.0f, 4.0f}) {
        add_shape(house, Shape::box, {-8.04f, 1.8f, z}, {0.08f, 1.1f, 1.5f}, glass);
        add_shape(house, Shape::box, {-8.04f, 5.0f, z}, {0.08f, 1.1f, 1.5f}, glass);
    }
    add_shape(house, Shape::box, {-8.04f, 5.0f, 0}, {0.08f, 1.1f, 1.5f}, glass);
    // A porch step and a garden fence towards the street.
    add_shape(house, Shape::box, {-8.8f, 0.1f, 0}, {1.6f, 0.2f, 2.4f}, make_shared_material("porch", {0.7f, 0.68f, 0.64f}));
    // The collision box ends at the top of the upper storey, 6.6, where the roof begins.
    solid(house, {16, 6.6f, 12});
}

void apartment_block(Scene& scene, SceneObject& parent) {
    SceneObject& block = root_at(scene, "apartment_block", content::city::places::apartment_block, 0, &parent);
    const Vec3 size{24, 30, 18};
    add_shape(block, Shape::box, {0, size.y / 2, 0}, size, make_shared_material("apartment_wall", {0.66f, 0.7f, 0.78f}));
    // Eight bands with centres from 5 to 26 (5 + 3 * 7), which leaves the entrance below them free
    // and keeps the top band under the roof at 30.
    window_bands(block, size, 5.0f, 3.0f, 8);
    add_shape(block, Shape::box, {0, 30.2f, 0}, {24.4f, 0.4f, 18.4f}, make_shared_material("roof", {0.35f, 0.33f, 0.33f}));
    // Entrance with a canopy, facing south onto the street.
    add_shape(block, Shape::box, {0, 3.2f, -10.2f}, {6, 0.3f, 2.6f}, make_shared_material("canopy", {0.2f, 0.3f, 0.45f}));
    add_shape(block, Shape::box, {0, 1.3f, -9.05f}, {3, 2.6f, 0.12f}, make_shared_material("entrance_glass", {0.55f, 0.7f, 0.8f}));
    solid(block, size);
}

void dorm(Scene& scene, SceneObject& parent) {
    SceneObject& dorm = root_at(scene, "dorm", content::city::places::dorm, 0, &parent);
    const Vec3 size{28, 10.5f, 12};
    add_shape(dorm, Shape::box, {0, size.y / 2, 0}, size, make_shared_material("dorm_wall", {0.7f, 0.36f, 0.28f}));
    // Three bands, centred at 1.8, 5.2 and 8.6; the top one ends at 9.2, below the wall's edge at
    // 10.5.
    window_bands(dorm, size, 1.8f, 3.4f, 3);
    add_shape(dorm, Shape::box, {0, 10.7f, 0}, {28.4f, 0.4f, 12.4f}, make_shared_material("roof", {0.35f, 0.33f, 0.33f}));
    // Door and a sign board, facing north.
    add_shape(dorm, Shape::box, {0, 1.2f, 6.05f}, {2, 2.4f, 0.12f}, make_shared_material("house_door", {0.38f, 0.24f, 0.14f}));
    add_shape(dorm, Shape::box, {0, 3.0f, 6.1f}, {5, 0.8f, 0.1f}, make_shared_material("dorm_sign", {0.95f, 0.9f, 0.6f}, true));
    solid(dorm, size);
}

// The game screen's panels of the houses (the dealer's words and buttons,
// the owners' plates), under one holder that a full-screen map puts away.
SceneObject& interface_root(Scene& scene) {
    // Later calls return the holder made by the first one, so plates, dialogues and buttons end up
    // under the same object. The first call comes from owner_plate.
    if (SceneObject* panels = scene.find("UI_game_panels")) return *panels;
    SceneObject* ui = nullptr;
    // The screen is taken from the garage controller if it has one, else by name, else it is
    // created, so the holder gets a parent in each case.
    if (SceneObject* gc_object = scene.find("Garage_controller"))
        if (auto* gc = gc_object->get<Garage_controller>(); gc && gc->ui_game) ui = gc->ui_game.get();
    if (!ui) ui = scene.find("UI_game");
    if (!ui) ui = &scene.create("UI_game");
    return scene.create("UI_game_panels", ui);
}

// --- Owned houses -----------------------------------------------------------

struct Owned {
    // What build_houses passes on to the sellers and the dealer for one house: the object with the
    // added pieces, and the words of its plate. The struct only points at them; the scene holds
    // the objects.
    SceneObject* root;
    engine::Text* plate;
};

// A brass plate by the door; its words show on the game screen while the
// camera is near (the screen's widgets hang from the interface, not the house).
engine::Text& owner_plate(Scene& scene, SceneObject& root, int n, const Vec3& at, float yaw) {
    // The board is part of the house and stays by the door, while the words are a separate widget
    // on the screen. The board's thin side runs along z, so a wall that faces along x needs a yaw
    // of 90.
    SceneObject& board = part(scene, "owner_plate_board_" + std::to_string(n), root, at, yaw);
    add_shape(board, Shape::box, {0, 0, 0}, {0.9f, 0.5f, 0.05f}, make_shared_material("owner_plate", {0.85f, 0.68f, 0.3f}, true));
    engine::Text& text = content::ui::text(scene, "table_purchased_house_" + std::to_string(n), &interface_root(scene),
                                           content::hud::house_owner, "", 24.0f, 4);
    text.color = {1.0f, 0.86f, 0.4f, 1};
    // The watcher sits on the house's root and not on the text it switches, so hiding the text
    // does not switch off the watcher with it.
    auto& near = root.add<content::Shown_near_camera>();
    near.target = text.object();
    near.distance = content::settings::economy::owner_plate_distance;
    // Hidden until the house is bought and the camera comes near.
    text.object().set_active(false);
    return text;
}

// The pane has to lie further out than the glass it covers, or the dark glass would hide it.
// Callers choose its depth to suit the wall.
void lit_window(SceneObject& o, const Vec3& at, const Vec3& size) {
    add_shape(o, Shape::box, at, size, make_shared_material("owned_window", {1.0f, 0.85f, 0.5f}, true));
}

// Each root stands at the same place and yaw as its building, so the numbers below are in the
// building's own coordinates. The index is the house number less one: out[0] belongs to
// purchased_house1. The sellers and the dealer rely on that order.
std::array<Owned, 3> owned_houses(Scene& scene, SceneObject& parent) {
    std::array<Owned, 3> out{};
    {
        SceneObject& o = root_at(scene, "purchased_house1", content::city::places::country_house, 0, &parent);
        // The glass of country_house reaches out to x = -8.08 and these panes to -8.13, so they
        // show in front of it. They are 0.1 smaller each way, which leaves a dark rim. The upper
        // middle window stays unlit.
        for (float z : {-4.0f, 4.0f}) {
            lit_window(o, {-8.1f, 1.8f, z}, {0.06f, 1.0f, 1.4f});
            lit_window(o, {-8.1f, 5.0f, z}, {0.06f, 1.0f, 1.4f});
        }
        add_shape(o, Shape::cylinder, {-11, 3, -5}, {0.15f, 6, 0.15f}, make_shared_material("flag_pole", {0.85f, 0.85f, 0.85f}));
        add_shape(o, Shape::box, {-11, 5.5f, -4.2f}, {0.05f, 0.9f, 1.5f}, make_shared_material("owned_flag", {0.2f, 0.7f, 0.3f}));
        add_shape(o, Shape::box, {-10.5f, 0.55f, 3}, {0.4f, 1.1f, 0.4f}, make_shared_material("mailbox", {0.2f, 0.35f, 0.7f}));
        // The door is 1.3 wide, so it ends at z = 0.65; the plate is 0.9 wide around 1.3 and
        // starts at 0.85, clear of it. The yaw of 90 turns it flat to the west wall.
        out[0] = {&o, &owner_plate(scene, o, 1, {-8.1f, 1.6f, 1.3f}, 90)};
    }
    {
        SceneObject& o = root_at(scene, "purchased_house2", content::city::places::apartment_block, 0, &parent);
        // Height 17 is the fifth window band of the block (5 + 3 * 4), and the panes start at the
        // band's face, z = -9.05. Change the band spacing and these have to follow.
        for (float x : {-6.0f, -2.5f}) lit_window(o, {x, 17.0f, -9.08f}, {2.6f, 1.0f, 0.06f});
        add_shape(o, Shape::box, {-4.2f, 16.1f, -9.7f}, {6, 0.2f, 1.3f}, make_shared_material("balcony", {0.8f, 0.8f, 0.82f}));
        add_shape(o, Shape::box, {-4.2f, 16.4f, -10.2f}, {5.6f, 0.4f, 0.3f}, make_shared_material("flowers", {0.9f, 0.3f, 0.5f}));
        out[1] = {&o, &owner_plate(scene, o, 2, {2.6f, 1.6f, -9.1f}, 0)};
    }
    {
        SceneObject& o = root_at(scene, "purchased_house3", content::city::places::dorm, 0, &parent);
        // This pane lies on the lowest band of the dorm, centred at 1.8, with its back at the
        // band's face, z = 6.05.
        lit_window(o, {-8, 1.8f, 6.08f}, {1.6f, 1.0f, 0.06f});
        // A bicycle by the door.
        const auto frame = make_shared_material("bicycle", {0.9f, 0.2f, 0.15f});
        add_shape(o, Shape::wheel, {4.0f, 0.35f, 6.9f}, {0.05f, 0.7f, 0.7f}, make_shared_material("drop_tyre", {0.08f, 0.08f, 0.09f}));
        add_shape(o, Shape::wheel, {5.1f, 0.35f, 6.9f}, {0.05f, 0.7f, 0.7f}, make_shared_material("drop_tyre", {0.08f, 0.08f, 0.09f}));
        add_shape(o, Shape::box, {4.55f, 0.6f, 6.9f}, {1.1f, 0.08f, 0.06f}, frame);
        out[2] = {&o, &owner_plate(scene, o, 3, {1.7f, 1.6f, 6.1f}, 0)};
    }
    return out;
}

// --- Dialogue widgets ------------------------------------------------------

struct Dialogue {
    // One speaker's window and the text inside it. Both are needed: the window is what gets shown
    // or hidden, the text is what gets written.
    SceneObject* window;
    engine::Text* text;
};

// The owner's name is added to both widget names, which keeps the speakers' widgets apart. The
// windows share one rectangle, so two open at once would lie on top of each other.
Dialogue dialogue(Scene& scene, SceneObject& ui, const std::string& owner) {
    engine::Image& window = content::ui::image(scene, "UI_dealer_dialog_" + owner, &ui, {{0.5f, 1.0f}, {0, -120}, {720, 140}},
                                      {0.05f, 0.07f, 0.12f, 0.85f}, "", 5);
    // The text uses the window's anchor and offset and is 40 narrower and 16 lower, which leaves
    // margins of 20 at the sides and 8 above and below.
    engine::Text& text = content::ui::text(scene, "text_dialog_" + owner, &window.object(),
                                  {{0.5f, 1.0f}, {0, -120}, {680, 124}}, "", 21.0f, 6);
    window.object().set_active(false);
    return {&window.object(), &text};
}

struct ActionButton {
    // One speaker's button and its caption, kept apart because the button is shown or hidden while
    // the label's words can change.
    SceneObject* button;
    engine::Text* label;
};

// The click handler is taken by value and moved on into the widget, so the caller need not keep
// it. Like the dialogue windows, the buttons share one place on the screen and start hidden.
ActionButton action_button(Scene& scene, SceneObject& ui, const std::string& owner, std::function<void()> on_click,
                           const std::string& caption) {
    const content::ui::LabelledButton b = content::ui::labelled_button(scene, "UI_game_buttonBuyHouse_" + owner,
                                                     "UI_game_buttonBuyHouse_text_" + owner, &ui,
                                                     {{0.5f, 1.0f}, {0, -235}, {320, 60}}, std::move(on_click),
                                                     caption, 7, 24.0f);
    b.button.color = {0.16f, 0.55f, 0.3f, 0.95f};
    b.button.object().set_active(false);
    return {&b.button.object(), &b.text};
}


// --- Sellers and the dealer --------------------------------------------------

struct SellerSite {
    // The ground point of a seller; its height has no effect, because root_at puts kerb_top in its
    // place.
    Vec3 at;
    float yaw;
    Color jacket;
};

// The sale marker: a ring at the seller's feet, a beacon, and a mark on the
// mini-map layer.
SceneObject& sale_marker(Scene& scene, SceneObject& seller, const std::string& owner) {
    // The marker is a child of the seller and holds the ring, the beacon and the map mark, so
    // switching this one object covers the three.
    SceneObject& marker = scene.create("mission_round_" + owner, &seller);
    const auto green = make_shared_material("sale_marker", {0.2f, 0.95f, 0.4f, 0.9f}, true);
    // The ring is 0.04 thick around 0.03, so its underside is 0.01 above the pavement and the two
    // surfaces do not flicker through each other.
    add_shape(marker, Shape::cylinder, {0, 0.03f, 0}, {3.4f, 0.04f, 3.4f}, green).cast_shadows = false;
    add_shape(marker, Shape::cylinder, {0, 7, 0}, {0.5f, 12, 0.5f}, make_shared_material("sale_beacon", {0.2f, 0.95f, 0.4f, 0.35f}, true))
        .cast_shadows = false;
    // The seller already stands at kerb_top, so that height is taken off again to bring the mark
    // to minimap_mark_height in the world. With a mark height of 50 and a kerb of 0.15, the local
    // height is 49.85.
    SceneObject& map_mark = part(scene, "minimap_sale_mark_" + owner, marker, {0, minimap_mark_height - kerb_top, 0});
    map_mark.layer = content::minimap_layer;
    add_shape(map_mark, Shape::cylinder, {0, 0, 0}, {22, 0.4f, 22}, green).cast_shadows = false;
    return marker;
}

}  // namespace

// Expects to run once per scene, since it creates its root anew each time. If the garage's screen
// is to be used, it has to exist before this call.
void build_houses(Scene& scene) {
    SceneObject& root = scene.create("houses");
    country_house(scene, root);
    apartment_block(scene, root);
    dorm(scene, root);
    const std::array<Owned, 3> owned = owned_houses(scene, root);
    SceneObject& ui = interface_root(scene);

    // The order of these rows decides the house number: row 0 becomes house_sale_01 with
    // count_this_house 1 and takes the first price and the first income. A new row needs an entry
    // in those tables too, and the arrays of three have to grow.
    const std::array<SellerSite, 3> sites{{
        {{645.0f, 0, 1130.0f}, -90.0f, {0.2f, 0.45f, 0.25f}},
        {{1110.0f, 0, 864.5f}, 180.0f, {0.25f, 0.3f, 0.6f}},
        {{1390.0f, 0, 652.5f}, 0.0f, {0.55f, 0.35f, 0.2f}},
    }};
    std::array<SceneObject*, 3> sellers{};
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const std::string owner = "house_sale_0" + std::to_string(i + 1);
        SceneObject& seller = root_at(scene, owner, sites[i].at, sites[i].yaw, &root);
        auto& volume = seller.add<engine::BoxCollider>();
        // The volume is a trigger that can be walked into; what blocks the way is the capsule that
        // figure puts on the child. Its centre at 1.5 makes the 3 high box start at the pavement.
        volume.is_trigger = true;
        volume.size = {5, 3, 5};
        volume.center = {0, 1.5f, 0};
        seller.add<engine::AudioSource>();
        figure(scene, owner + "_figure", seller, {sites[i].jacket, {0.2f, 0.2f, 0.25f}, false, true});

        auto& sale = seller.add<house_sale>();
        sale.dialog_distance = content::settings::economy::speaker_dialog_distance;
        sale.leave_distance = content::settings::economy::speaker_leave_distance;
        sale.count_this_house = static_cast<int>(i) + 1;
        sale.price = content::settings::economy::house_price[i];
        sale.income_per_minute =
            content::settings::economy::income_per_minute(content::settings::economy::house_income[i]);
        // Each seller gets the three owned objects, not just its own; count_this_house tells it
        // which one is meant.
        sale.purchased_house1 = owned[0].root;
        sale.purchased_house2 = owned[1].root;
        sale.purchased_house3 = owned[2].root;
        sale.click = content::sound("error");
        sale.buy_house = content::sound("purchase");
        sale.mission_round = sale_marker(scene, seller, owner);
        const Dialogue d = dialogue(scene, ui, owner);
        sale.UI_dealer_dialog = d.window;
        sale.text_dialog = d.text;
        // The button is bound to the component of this seller, so four speakers can have buttons
        // without a lookup of who was clicked. The caption starts empty, and the label is handed
        // over below.
        const ActionButton b = action_button(scene, ui, owner, content::ui::calls(sale, &house_sale::ButtonBuyHouse), "");
        sale.UI_game_buttonBuyHouse = b.button;
        sale.UI_game_buttonBuyHouse_text = b.label;
        sellers[i] = &seller;
    }

    // The dealer is not part of the loop: it uses another component, has no price or marker, and
    // its trigger is a sphere instead of a box.
    SceneObject& dealer_object = root_at(scene, "house_dealer", content::city::places::house_dealer, -133.0f, &root);
    auto& volume = dealer_object.add<engine::SphereCollider>();
    volume.is_trigger = true;
    volume.radius = 2.5f;
    volume.center = {0, 1, 0};
    figure(scene, "house_dealer_figure", dealer_object, {{0.15f, 0.15f, 0.18f}, {0.12f, 0.12f, 0.14f}, true, false});
    auto& dealer = dealer_object.add<houses_sentence_buy>();
    dealer.dialog_distance = content::settings::economy::speaker_dialog_distance;
    dealer.leave_distance = content::settings::economy::speaker_leave_distance;
    const Dialogue d = dialogue(scene, ui, "house_dealer");
    dealer.UI_dealer_dialog = d.window;
    dealer.text_dialog = d.text;
    // The dealer's button carries a caption from the start and calls ButtonUnderstand, though it
    // goes into fields with the same names as a seller's.
    const ActionButton b = action_button(scene, ui, "house_dealer",
                                         content::ui::calls(dealer, &houses_sentence_buy::ButtonUnderstand), "understand");
    dealer.UI_game_buttonBuyHouse = b.button;
    dealer.UI_game_buttonBuyHouse_text = b.label;
    // Sellers, owned objects and plates are passed in the same order, so the number in each field
    // name stands for the same house.
    dealer.house_sale_01 = sellers[0];
    dealer.house_sale_02 = sellers[1];
    dealer.house_sale_03 = sellers[2];
    dealer.purchased_house1 = owned[0].root;
    dealer.purchased_house2 = owned[1].root;
    dealer.purchased_house3 = owned[2].root;
    dealer.table_purchased_house_1 = owned[0].plate;
    dealer.table_purchased_house_2 = owned[1].plate;
    dealer.table_purchased_house_3 = owned[2].plate;
}

}  // namespace content::economy
