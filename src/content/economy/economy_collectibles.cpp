/*
 * Fills the city with things to collect: loose money, numbered packs and part drops.
 * build_collectibles runs the whole job: it puts up the roof ramps, makes the obstacle finder,
 * then places drops, packs and money places in that order. The order carries the spacing rule,
 * because the points used so far gather in one list and only the money places are checked against
 * it. A money place holds a template from which its pickup is built later, while drops and packs
 * are built at once. The packs share one toast widget, made just before them.
 */
#include <string>

#include "content/audio/sounds.h"
#include "content/economy/economy_content.h"
#include "content/economy/economy_models.h"
#include "content/economy/economy_places.h"
#include "content/economy/obstacles.h"
#include "content/settings/economy_settings.h"
#include "content/ui/hud_places.h"
#include "content/ui/widget_kit.h"
#include "economy/Drop_controller.h"
#include "economy/Drop_object.h"
#include "economy/MoneySpawnPoint.h"
#include "economy/money_ring_destroy.h"
#include "economy/moneta.h"
#include "economy/secretpack.h"
#include "economy/secretpack_toast.h"
#include "garage/Garage_controller.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/media/audio.h"
#include "platform/physics/collider.h"

namespace content::economy {

using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

namespace {

// A trigger reports contact without blocking, so whoever reaches the item passes through it
// instead of bumping into it.
void add_trigger_sphere(SceneObject& o, float radius) {
    auto& trigger = o.add<engine::SphereCollider>();
    trigger.is_trigger = true;
    trigger.radius = radius;
}

// One planned drop. The identifier goes to Drop_object and also picks the model in drop_look, so
// the numbers here and the cases there have to agree. The point is a wish: free_near may move the
// drop away from it.
struct DropSpot {
    const char* name;
    int identifier;
    Vec3 at;
    // Where Drop_controller holds it; the sixth drop is not held.
    engine::Ref<SceneObject> Drop_controller::*slot;
};

}  // namespace

// Builds nothing by itself; the returned function makes a new sound object each time it is called.
// The sound has its own object, so it does not hang from the item that was taken.
engine::Template ring_sound_template() {
    return [](Scene& scene) -> SceneObject& {
        SceneObject& o = scene.create("ring_sound");
        auto& source = o.add<engine::AudioSource>();
        source.spatial_blend = 1.0f;
        source.min_distance = 6.0f;
        auto& ring = o.add<money_ring_destroy>();
        ring.money_ring = content::sound("coin");
        ring.lifetime = content::settings::economy::pickup_sound_seconds;
        return o;
    };
}

// The number is captured by value, so the template stays usable after this call returns. Each
// pickup built from one template gets the same name: place 7 yields moneta_7 again after a refill.
// Both the coin and the gold part are built with their lights, and moneta is handed all four.
engine::Template pickup_template(int n) {
    return [n](Scene& scene) -> SceneObject& {
        SceneObject& root = scene.create("moneta_" + std::to_string(n));
        add_trigger_sphere(root, 1.2f);
        auto& pickup = root.add<moneta>();
        pickup.moneymodel = coin_model(scene, "moneymodel", root);
        pickup.goldpartmodel = gold_part_model(scene, "goldpartmodel", root);
        pickup.moneyLight = glow(scene, "moneyLight", root, {1.0f, 0.85f, 0.3f, 1}, 4.0f);
        pickup.goldpartLight = glow(scene, "goldpartLight", root, {1.0f, 0.55f, 0.1f, 1}, 5.0f);
        pickup.ring_sound_destroy = ring_sound_template();
        pickup.money_min = content::settings::economy::money_min;
        pickup.money_max = content::settings::economy::money_max;
        pickup.roll_max = content::settings::economy::pickup_roll_max;
        pickup.empty_up_to = content::settings::economy::pickup_empty_up_to;
        pickup.spin_speed = content::settings::economy::pickup_spin_speed;
        return root;
    };
}

// The place has no model or trigger of its own; it stores the template and the refill delay for
// MoneySpawnPoint.
SceneObject& make_pickup_place(Scene& scene, int n, const Vec3& at, SceneObject* parent) {
    SceneObject& place = scene.create("money_place_" + std::to_string(n), parent);
    place.transform.set_position(at);
    auto& point = place.add<MoneySpawnPoint>();
    point.money_pref = pickup_template(n);
    point.refill_after = content::settings::economy::pickup_refill_after;
    return place;
}

// The number goes into both the object's name and pack_nomber, so it has to differ from pack to
// pack. The toast is not set here; the caller has to fill it in.
SceneObject& make_pack(Scene& scene, int n, const Vec3& at, SceneObject* parent) {
    SceneObject& pack = scene.create("secretpack_" + std::to_string(n), parent);
    pack.transform.set_position(at);
    add_trigger_sphere(pack, 1.3f);
    pack_model(scene, "secretpack_model", pack);
    glow(scene, "secretpack_light", pack, {0.7f, 0.4f, 1.0f, 1}, 4.0f);
    auto& component = pack.add<secretpack>();
    component.pack_nomber = n;
    component.ring_sound_destroy = ring_sound_template();
    component.bonus_money = content::settings::economy::secretpack_bonus;
    component.spin_speed = content::settings::economy::pickup_spin_speed;
    return pack;
}

SceneObject& make_drop(Scene& scene, const std::string& name, int identifier, const Vec3& at, SceneObject* parent) {
    SceneObject& drop = scene.create(name, parent);
    drop.transform.set_position(at);
    auto& trigger = drop.add<engine::BoxCollider>();
    trigger.is_trigger = true;
    trigger.size = {2.4f, 2.6f, 2.4f};
    drop_model(scene, name + "_model", drop, identifier);
    // The halo is switched off for drops; drop_model lays a coloured disc under the part instead.
    glow(scene, name + "_light", drop, {0.3f, 0.9f, 1.0f, 1}, 5.0f, false);
    auto& component = drop.add<Drop_object>();
    component.idetificator = identifier;
    component.ring_sound_destroy = ring_sound_template();
    return drop;
}

// The count after a find: on the game screen in the slot under the prompt
// window and the get-in hint.
Secretpack_toast& build_pack_toast(Scene& scene) {
    // The toast is built with or without a garage. If the controller or its ui_game is absent, the
    // screen is looked up by name, and without a controller object toast.garage_controller stays
    // unset.
    SceneObject* garage_object = scene.find("Garage_controller");
    Garage_controller* garage = garage_object ? garage_object->get<Garage_controller>() : nullptr;
    SceneObject* ui = garage && garage->ui_game ? garage->ui_game.get() : scene.find("UI_game");
    SceneObject& holder = scene.create("secretpack_toast", ui);
    auto& toast = holder.add<Secretpack_toast>();
    if (garage_object) toast.garage_controller = *garage_object;
    toast.show_seconds = content::settings::economy::secretpack_toast_seconds;
    const engine::UiRect at = content::hud::toast;
    // Children are placed in the panel's own terms: same anchor and same height, moved sideways by
    // x. The icon sits 130 to the left of the panel's offset and the text 15 to the right, so
    // moving content::hud::toast moves the three together.
    const auto in_panel = [&](float x, float w, float h) {
        return engine::UiRect{at.anchor, {at.offset.x + x, at.offset.y}, {w, h}};
    };
    SceneObject& panel =
        content::ui::image(scene, "secretpack_toast_panel", &holder, at, {0.06f, 0.07f, 0.11f, 0.86f}, "", 6).object();
    toast.secretpack_toast_panel = panel;
    content::ui::image(scene, "icon_secretpack_toast", &panel, in_panel(-130, 28, 28), {1.0f, 0.85f, 0.3f, 1},
                       "secretpack", 7);
    auto& text = content::ui::text(scene, "text_secretpack_found", &panel, in_panel(15, 250, 36), "", 19.0f, 7);
    toast.text_secretpack_found = text;
    return toast;
}

void build_collectibles(Scene& scene) {
    SceneObject& root = scene.create("economy");
    const std::vector<Roof> roofs = build_roof_ramps(scene, root);
    const Obstacles obstacles(scene);

    // Drops first, so that pickups keep clear of them.
    const Vec3 roof_drop = roofs.size() > 3 ? roofs[3].centre() : on_ground(850, 760);
    // The roof drop uses the fourth roof, index 3, and goes to a fixed ground point when there are
    // fewer than four. The last row lies 3 units further in than keep_inside asks from the west
    // and north edges.
    const DropSpot drops[] = {
        // The courtyard north of the start square.
        {"Drop_wheel03", 1, on_ground(835, 1140), &Drop_controller::drop_wheel03},
        {"Drop_wheel04", 2, on_ground(1400, 1010), &Drop_controller::drop_wheel04},
        {"Drop_wheel05", 3, roof_drop, &Drop_controller::drop_wheel05},
        {"Drop_spoiler02", 4, on_ground(1470, beach_spot_z), &Drop_controller::drop_spoiler02},
        {"Drop_spoiler03", 5, alley_near(900, 1100), &Drop_controller::drop_spoiler03},
        {"Drop_wheel06", 6, on_ground(city::edges::west_x + city::edges::keep_inside + 3, city::edges::north_z - city::edges::keep_inside - 3),
         nullptr},
    };
    SceneObject& controller_object = scene.create("Drop_controller", &root);
    auto& controller = controller_object.add<Drop_controller>();
    std::vector<Vec3> taken;
    for (const DropSpot& d : drops) {
        // A drop must exist even in a crowded spot, so the planned point is used when no free one
        // is found.
        const Vec3 at = obstacles.free_near(d.at).value_or(d.at);
        SceneObject& drop = make_drop(scene, d.name, d.identifier, at, &root);
        taken.push_back(at);
        // The slot is a pointer to member, so one loop fills five different fields of the
        // controller; the null slot of the sixth row is skipped.
        if (d.slot) controller.*d.slot = drop;
    }

    SceneObject& packs = scene.create("secretpacks", &root);
    Secretpack_toast& toast = build_pack_toast(scene);
    int n = 0;
    for (const NamedSpot& spot : pack_candidates(roofs)) {
        const Vec3 at = obstacles.free_near(spot.at).value_or(spot.at);
        // The lookup finds its component because make_pack has just added it. Numbers start at 1,
        // in the order of the candidates.
        make_pack(scene, ++n, at, &packs).get<secretpack>()->toast = toast;
        taken.push_back(at);
    }

    auto clear_of_taken = [&](const Vec3& p) {
        // Exactly 4.0 apart is still accepted: a point 3.9 from a taken one is refused, one at 4.0
        // is kept.
        for (const Vec3& t : taken)
            if (engine::distance(t, p) < 4.0f) return false;
        return true;
    };
    SceneObject& places = scene.create("money_places", &root);
    n = 0;
    for (const Vec3& candidate : pickup_candidates(roofs)) {
        const auto at = obstacles.free_near(candidate);
        // Unlike drops and packs, a money place may be left out. The counter moves on only after
        // this check, so names have no gaps: if the third candidate is refused, the fourth becomes
        // money_place_3.
        if (!at || !clear_of_taken(*at)) continue;
        make_pickup_place(scene, ++n, *at, &places);
        // Adding the new place to the list keeps later money places clear of it too.
        taken.push_back(*at);
    }
}

}  // namespace content::economy
