// The tuning panel: five menus (wheels, colour, tint, suspension, spoiler), each
// a row of cards with a select button, a tick corner, and where the item has
// them a lock corner, a price panel and a select label.

#include <string>

#include "content/garage/car_part_models.h"
#include "content/garage/garage_content.h"
#include "content/garage/garage_look.h"
#include "content/garage/refusal_line_ui.h"
#include "content/ui/localized_text.h"
#include "content/ui/widget_kit.h"
#include "content/settings/garage_settings.h"
#include "garage/Garage_controller.h"
#include "garage/Upgrade_tuning.h"
#include "platform/core/scene.h"

namespace content::garage {

using engine::SceneObject;
using content::ui::calls;
using engine::UiRect;
using T = Upgrade_tuning;
using G = Garage_controller;

namespace {

// Offsets are in a space where y grows downwards from the bottom edge, so -120 puts the middle of
// the cards above it. A child of a card is placed from that same screen anchor and not from its
// parent, which is why each on_card call repeats the card's x.
constexpr float card_width = 150, card_height = 170, card_y = -120;
// Centre to centre: cards 150 wide leave a gap of 10.
constexpr float card_spacing = 160;

// Cards sit in a row along the bottom of the screen.
UiRect on_card(float x, float dy, float w, float h) { return {{0.5f, 1.0f}, {x, card_y + dy}, {w, h}}; }

// Free cards get no price at all. With once, the icon and figure sit in a group of their own that
// can be switched apart from the card; with every_change they hang directly on the card and there
// is no such group.
enum class Price { free, once, every_change };

// The defaults fit a colour, tint or suspension card: paid on every change, with a tick, no lock
// and no select label. The builders below use designated initialisers, which must follow the
// declaration order, so moving a field here means reordering those calls too.
struct Card {
    std::string item = "";  // "wheel3", "color1", "tinted50", ...
    float x = 0;
    std::string sprite = "";
    engine::Color picture = content::garage::look::white;
    std::function<void()> select = nullptr;
    Price price = Price::every_change;
    bool lockable = false;
    // Read only when lockable is set, as the button that runs it is built under the lock.
    std::function<void()> explain_locked = nullptr;
    bool has_tick = true;
    bool has_select_label = false;
};

// What build_card hands back for the controller's arrays. A part the card was built without leaves
// its reference empty, such as lock on wheel set 2 or cost_panel on a colour card.
struct CardRefs {
    T::ObjectRef button, tick, lock, cost_panel;
    T::TextRef cost_text, select_label;
};

// Builds one card from the backing image upwards and collects references to the parts that change
// later. Nothing is hidden here: tick, lock, price and select label all come out as built, and
// showing the right ones is left to the holder of the references.
CardRefs build_card(engine::Scene& scene, SceneObject& menu, const Card& c) {
    CardRefs refs;
    SceneObject& card = content::ui::image(scene, "card_" + c.item, &menu, on_card(c.x, 0, card_width, card_height),
                                         content::garage::look::card, "", 1).object();
    content::ui::image(scene, "picture_" + c.item, &card, on_card(c.x, -25, 84, 80), c.picture, c.sprite, 2);
    auto& button = content::ui::button(scene, "Button_select_" + c.item, &card, on_card(c.x, 0, card_width, card_height),
                                     c.select, 3);
    // The button covers the whole card, so its fill is almost clear to keep the picture under it
    // visible.
    button.color = {1, 1, 1, 0.05f};
    refs.button = button.object();
    if (c.has_tick)
        refs.tick = content::ui::image(scene, "Image_ok_corner_" + c.item, &card, on_card(c.x + 57, -66, 30, 30),
                                     content::garage::look::tick, "tick", 4).object();
    if (c.lockable) {
        // The lock takes the same corner as the tick: 57 right of centre with a half width of 15
        // reaches 72, just inside the card's edge at 75.
        SceneObject& lock = content::ui::image(scene, "Image_block_corner_" + c.item, &card,
                                               on_card(c.x + 57, -66, 30, 30), content::garage::look::lock, "lock", 4)
                                .object();
        refs.lock = lock;
        // Shown with the lock, over the card: a tap says where the part is found.
        auto& locked = content::ui::button(scene, "Button_locked_" + c.item, &lock,
                                           on_card(c.x, 0, card_width, card_height), c.explain_locked, 3);
        // Fully clear, so the card still shows through while the lock is up.
        locked.color = {1, 1, 1, 0.0f};
    }
    // For a free card this whole block is skipped, and both cost_panel and cost_text stay empty.
    if (c.price != Price::free) {
        SceneObject* price_parent = &card;
        // Icon and figure become children of the group, so one object stands for the whole price.
        if (c.price == Price::once) {
            SceneObject& panel = content::ui::group(scene, "panel_cost_in_" + c.item, &card);
            refs.cost_panel = panel;
            price_parent = &panel;
        }
        content::ui::image(scene, "icon_cost_" + c.item, price_parent, on_card(c.x - 45, 55, 22, 22),
                         content::garage::look::money, "coin", 4);
        // Starts blank; the figure has to be written through this reference.
        refs.cost_text = content::ui::text(scene, "text_cost_moneys_" + c.item, price_parent,
                                         on_card(c.x + 12, 55, 90, 26), "", 22.0f, 4);
    }
    // The label lies on the same strip as the price, 55 below the card's centre, so the two would
    // overlap if shown together.
    if (c.has_select_label)
        refs.select_label =
            content::ui::text(scene, "text_" + c.item + "_select", &card, on_card(c.x, 55, 140, 26), "", 22.0f, 5);
    return refs;
}

// Centres a row of count cards on x = 0, with index counted from 0. Three cards give -160, 0 and
// 160; four give -240, -80, 80 and 240. The halving is done in float, so even counts land between
// the slots.
float card_x(int index, int count) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * card_spacing;
}

// One tab and the panel it opens. The member pointers let a single loop in build_tuning_ui wire
// all the menus, though titles are stored in the garage controller and the open methods belong to
// the tuning one.
struct Menu {
    const char* panel_group;  // scaled by the screen layout
    const char* panel;        // shown while the menu is open
    const char* title_text;
    G::TextRef G::*title_field;
    const char* title;
    const char* menu_button;
    void (T::*open)();
    const char* icon;
    const char* icon_sprite;
    const char* caption_text;
    common::Words caption;
};

// The order is fixed by build_tuning_ui: a row's position is its index in menu_panels, and the
// card builders pick their panel by that index. Swapping two rows here alone would put the cards
// under the wrong title.
const Menu menus[] = {
    {"garage_tuning_panel_1", "Panel_wheelpanels", "text_changewheels", &G::text_changewheels, "Change wheels",
     "button_select_menu_changewheels", &T::button_select_menu_changewheels, "icon_wheel_select", "wheel",
     "text_change_wheels", {"Wheels", "Колёса"}},
    {"garage_tuning_panel_2", "Panel_colorpanels", "text_changecolors", &G::text_changecolors, "Change color",
     "button_select_menu_changecolors", &T::button_select_menu_changecolors, "icon_color_select", "paint",
     "text_change_color", {"Color", "Цвет"}},
    {"garage_tuning_panel_3", "Panel_tintedpanels", "text_changetinted", &G::text_changetinted, "Tinting the glass",
     "button_select_menu_changetinted", &T::button_select_menu_changetinted, "icon_tinted_select", "glass",
     "text_change_tinted", {"Tint", "Тонировка"}},
    {"garage_tuning_panel_4", "Panel_suspenspanels", "text_changesuspension", &G::text_changesuspension, "Suspension",
     "button_select_menu_changesuspens", &T::button_select_menu_changesuspens, "icon_suspens_select", "suspension",
     "text_change_suspens", {"Height", "Высота"}},
    {"garage_tuning_panel_5", "Panel_spoilerpanels", "text_changespoiler", &G::text_changespoiler, "Spoiler",
     "button_select_menu_changespoiler", &T::button_select_menu_changespoiler, "icon_spoiler_select", "spoiler",
     "text_change_spoiler", {"Spoiler", "Спойлер"}},
};

std::string num(int n) { return std::to_string(n); }

// Sets are numbered from 1 in names and in select_wheel, but from 0 in the controller's arrays.
// Set 1 is free, set 2 has a price but no lock, and sets from 3 up have both.
void build_wheel_cards(engine::Scene& scene, SceneObject& menu, T& t) {
    for (int set = 1; set <= T::wheel_sets; ++set) {
        const std::size_t i = static_cast<std::size_t>(set - 1);
        const CardRefs r = build_card(scene, menu,
                                      {.item = "wheel" + num(set),
                                       .x = card_x(set - 1, T::wheel_sets),
                                       .sprite = "wheel0" + num(set),
                                       .picture = content::garage::models::wheel_colour(set),
                                       .select = calls(t, &T::select_wheel, set),
                                       .price = set == 1 ? Price::free : Price::once,
                                       .lockable = set >= 3,
                                       .explain_locked = calls(t, &T::explain_locked),
                                       .has_select_label = true});
        t.Button_select_wheel[i] = r.button;
        t.Image_ok_corner_wheel[i] = r.tick;
        t.Image_block_corner_wheel[i] = r.lock;
        t.panel_cost_in_wheel[i] = r.cost_panel;
        t.text_cost_moneys_wheel[i] = r.cost_text;
        t.text_wheel_select[i] = r.select_label;
    }
}

// The row is laid out for one card more than there are colours, leaving the last slot for the
// random card. Each card shows its paint straight from car_colors, so that table needs at least
// T::colors entries.
void build_color_cards(engine::Scene& scene, SceneObject& menu, T& t) {
    for (int n = 1; n <= T::colors; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const CardRefs r = build_card(scene, menu,
                                      {.item = "color" + num(n),
                                       .x = card_x(n - 1, T::colors + 1),
                                       .picture = content::settings::garage::car_colors[i],
                                       .select = calls(t, &T::button_select_color, n)});
        t.Button_select_color[i] = r.button;
        t.Image_ok_corner_color[i] = r.tick;
        t.text_cost_moneys_color[i] = r.cost_text;
    }
    // The random choice goes through the same handler as the plain colours, under the number just
    // past the last of them. It has no tick, so only its button and price are kept.
    const CardRefs r = build_card(scene, menu,
                                  {.item = "colorrandom",
                                   .x = card_x(T::colors, T::colors + 1),
                                   .sprite = "random_color",
                                   .select = calls(t, &T::button_select_color, T::colors + 1),
                                   .has_tick = false});
    t.Button_select_colorrandom = r.button;
    t.text_cost_moneys_colorrandom = r.cost_text;
}

// Tint and suspension: three options paid on every change.
void build_three_cards(engine::Scene& scene, SceneObject& menu, const std::array<const char*, 3>& items,
                       const std::array<const char*, 3>& sprites, const std::array<engine::Color, 3>& pictures,
                       void (T::*select)(int), T& t, std::array<T::ObjectRef, 3>& buttons,
                       std::array<T::ObjectRef, 3>& ticks, std::array<T::TextRef, 3>& costs) {
    // The position in the arrays decides the choice: the handler gets 1, 2 or 3 for the first,
    // second or third item. Reordering the items passed in therefore changes which option a card
    // selects.
    for (int n = 1; n <= 3; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const CardRefs r = build_card(scene, menu,
                                      {.item = items[i],
                                       .x = card_x(n - 1, 3),
                                       .sprite = sprites[i],
                                       .picture = pictures[i],
                                       .select = calls(t, select, n)});
        buttons[i] = r.button;
        ticks[i] = r.tick;
        costs[i] = r.cost_text;
    }
}

// Unlike the wheels, options count from 0 and k goes to select_spoiler unshifted, 0 being no
// spoiler. That one is free, option 1 has a price but no lock, and options from 2 up have both.
void build_spoiler_cards(engine::Scene& scene, SceneObject& menu, T& t) {
    for (int k = 0; k < T::spoiler_options; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const std::string item = k == 0 ? "nospoiler" : "spoiler" + num(k);
        const CardRefs r = build_card(scene, menu,
                                      {.item = item,
                                       .x = card_x(k, T::spoiler_options),
                                       .sprite = k == 0 ? "no_spoiler" : "spoiler0" + num(k),
                                       .select = calls(t, &T::select_spoiler, k),
                                       .price = k == 0 ? Price::free : Price::once,
                                       .lockable = k >= 2,
                                       .explain_locked = calls(t, &T::explain_locked),
                                       .has_select_label = true});
        t.Button_select_spoiler[i] = r.button;
        t.Image_ok_corner_spoiler[i] = r.tick;
        t.Image_block_corner_spoiler[i] = r.lock;
        t.panel_cost_in_spoiler[i] = r.cost_panel;
        t.text_cost_moneys_spoiler[i] = r.cost_text;
        t.text_spoiler_select[i] = r.select_label;
    }
}

}  // namespace

// The tabs' column sits under the pack counter at the top left.
constexpr float tabs_y = -10;

// Builds the whole panel under g.ui_garage, which therefore has to be filled beforehand, and
// stores the references in both controllers. The loop makes the tabs and empty panels first,
// because the card builders then take their parents from t.menu_panels.
void build_tuning_ui(engine::Scene& scene, G& g, T& t) {
    SceneObject& root = content::ui::group(scene, "ui_tuningpanel", g.ui_garage.get());
    g.ui_tuningpanel = root;

    SceneObject& menu_buttons = content::ui::image(scene, "garage_buttons_tuning_group", &root,
                                                 {{0, 0.5f}, {70, tabs_y}, {120, 430}}, content::garage::look::panel).object();
    for (std::size_t m = 0; m < 5; ++m) {
        const Menu& menu = menus[m];
        // Index 2 is the middle tab, so centres run from -174 to 154 in steps of 82. Buttons 76
        // high leave gaps of 6, and all five span 404 of the column's 430.
        const float y = tabs_y + (static_cast<float>(m) - 2.0f) * 82.0f;
        auto& button = content::ui::button(scene, menu.menu_button, &menu_buttons, {{0, 0.5f}, {70, y}, {104, 76}},
                                         calls(t, menu.open), 1);
        button.color = content::garage::look::card;
        t.menu_icons[m] = content::ui::image(scene, menu.icon, &button.object(), {{0, 0.5f}, {70, y - 10}, {44, 44}},
                                           content::garage::look::white, menu.icon_sprite, 2);
        t.menu_captions[m] = content::ui::text(scene, menu.caption_text, &button.object(), {{0, 0.5f}, {70, y + 24}, {100, 22}},
                                             menu.caption.english, 18.0f, 3);
        // Needs the caption stored above, since it works on the finished text object and gets both
        // languages.
        content::localize(*t.menu_captions[m], menu.caption);

        SceneObject& group = content::ui::group(scene, menu.panel_group, &root);
        // At 1000 wide the panel holds six cards in a row (5 * 160 + 150 = 950); a seventh would
        // need 1110.
        SceneObject& panel = content::ui::image(scene, menu.panel, &group, {{0.5f, 1.0f}, {0, -140}, {1000, 250}},
                                              content::garage::look::panel).object();
        t.menu_panels[m] = panel;
        // Writes the title into whichever garage controller field this row names.
        g.*menu.title_field =
            content::ui::text(scene, menu.title_text, &panel, {{0.5f, 1.0f}, {0, -240}, {500, 32}}, menu.title, 26.0f, 1);
    }

    build_wheel_cards(scene, *t.menu_panels[0], t);
    build_color_cards(scene, *t.menu_panels[1], t);
    // All three share one sprite and differ by picture colour alone, from light to nearly black.
    build_three_cards(scene, *t.menu_panels[2], {"tinted0", "tinted50", "tinted90"}, {"glass", "glass", "glass"},
                      {{{0.75f, 0.85f, 0.95f, 1}, {0.4f, 0.45f, 0.5f, 1}, {0.12f, 0.13f, 0.15f, 1}}},
                      &T::button_select_tinted, t, t.Button_select_tinted, t.Image_ok_corner_tinted,
                      t.text_cost_moneys_tinted);
    // Here the sprites differ and the colour stays white. Neutral comes first, so down is choice 2
    // and up is choice 3.
    build_three_cards(scene, *t.menu_panels[3], {"suspens_neutral", "suspens_down", "suspens_up"},
                      {"suspension_neutral", "suspension_down", "suspension_up"},
                      {content::garage::look::white, content::garage::look::white, content::garage::look::white}, &T::button_select_suspension, t,
                      t.Button_select_suspens, t.Image_ok_corner_suspens, t.text_cost_moneys_suspens);
    build_spoiler_cards(scene, *t.menu_panels[4], t);

    // Just above the cards of the open menu.
    build_refusal_line(scene, root, "tuning", {{0.5f, 1.0f}, {0, -290}, {640, 44}}, g.ui_refusal_tuning,
                       g.text_refusal_tuning);

    // Anchored to the top right corner, apart from the menus, so it stays the same whichever of
    // them is open.
    auto back = content::ui::labelled_button(scene, "garage_button_back_2", "text_button_back_to_menuupgrades", &root,
                                           {{1, 0}, {-120, 100}, {200, 56}},
                                           calls(g, &G::button_tuning_exit_to_upgrademenu));
    back.button.color = content::garage::look::button_back;
    g.text_button_back_to_menuupgrades = back.text;

    // Switched off last, once everything is built and referenced; the panel stays hidden until
    // something activates the root.
    root.set_active(false);
}

}  // namespace content::garage
