/*
 * Shows a full-screen ad as widgets of the current scene, pauses the game under it and runs its
 * timers. Each show function builds the overlay, keeps references to the parts that change later,
 * then calls open() to start the clock and a zero-length tick() to set the first state. Later
 * ticks release the buttons and update the countdown, and close() undoes it all and runs the
 * caller's callback. The kind alone decides whether an ad counts as up, so it stays set even if
 * the scene has already destroyed the widgets.
 */
#include "platform/ad_services/ad_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/media/interface_language.h"
#include "platform/media/widgets.h"

namespace engine::ads {

namespace {

// The game's language where the scene carries it, else the system's.
bool russian() {
    // With no scene, or a scene without the component, the system language decides.
    if (Scene* scene = scenes().current())
        if (const auto* language = scene->find_component<InterfaceLanguage>()) return language->russian;
    return system().language == SystemLanguage::russian;
}
const std::string& in_language(const std::string& en, const std::string& ru) { return russian() ? ru : en; }

// A rectangle that covers any window shape.
const UiRect whole_screen{{0.5f, 0.5f}, {0, 0}, {6000, 6000}};

// A line's width: as wide as wanted, or the window's width less a margin on
// a narrow window.
float across(float wanted) {
    const float w = static_cast<float>(system().screen_width), h = static_cast<float>(system().screen_height);
    // Without a usable window size there is nothing to scale by, so the wanted width stands.
    if (w <= 0 || h <= 0) return wanted;
    // The window width is turned into interface units first. At scale 1 an 800 wide window leaves
    // 760, so a 900 line shrinks to 760 and a 600 line stays.
    return std::min(wanted, w / interface_scale(w, h) - 40.0f);
}

// The scene object owns the widget, so the returned reference is good only while that object
// lives. Values of above stack the overlay's own layers.
template <typename W>
W& widget(Scene& scene, const std::string& name, SceneObject* parent, const UiRect& rect, int above = 0) {
    SceneObject& o = scene.create(name, parent);
    W& w = o.add<W>();
    w.rect = rect;
    w.order = AdScreen::overlay_order + above;
    return w;
}

Text& label(Scene& scene, const std::string& name, SceneObject* parent, const UiRect& rect, const std::string& text,
            float size, int above) {
    Text& t = widget<Text>(scene, name, parent, rect, above);
    t.text = text;
    t.font_size = size;
    return t;
}

int whole_seconds_left(float total, float elapsed) {
    // Rounds up so the count shows 1 until the time is really over: 5 - 4.2 = 0.8 gives 1. An
    // overshoot is held at 0.
    return static_cast<int>(std::ceil(std::max(0.0f, total - elapsed)));
}

}  // namespace

// Writes the reason only on refusal; on success why keeps its old content.
bool AdScreen::can_show(std::string& why) const {
    if (busy()) {
        why = "An ad is already on screen";
        return false;
    }
    if (!scenes().current()) {
        why = "No screen to show the ad on";
        return false;
    }
    return true;
}

// Called once the widgets exist. Setting the kind is what makes busy() true and lets tick() work.
void AdScreen::open(Kind kind, std::function<void()> on_close) {
    kind_ = kind;
    elapsed_ = 0.0f;
    on_close_ = std::move(on_close);
    scenes().set_paused(true);
}

bool AdScreen::show_interstitial(const Promotion& p, std::function<void()> on_click, std::function<void()> on_close,
                                 std::string& why) {
    // Also guards the dereference below: can_show has checked that a scene is running.
    if (!can_show(why)) return false;
    Scene& scene = *scenes().current();
    // The backdrop takes every tap and does nothing with it: only the
    // call-to-action button opens the address.
    Image& backdrop = widget<Image>(scene, "ad_interstitial", nullptr, whole_screen);
    backdrop.color = p.colour;
    SceneObject* root = &backdrop.object();

    label(scene, "ad_interstitial_mark", root, {{0, 0}, {60, 28}, {90, 30}}, russian() ? "Реклама" : "Ad", 20, 1);
    Image& picture = widget<Image>(scene, "ad_interstitial_picture", root, {{0.5f, 0.5f}, {0, -120}, {220, 220}}, 1);
    picture.sprite = p.sprite;
    picture.color = {1, 0.85f, 0.3f, 1};
    label(scene, "ad_interstitial_title", root, {{0.5f, 0.5f}, {0, 40}, {across(900), 70}},
          in_language(p.title_en, p.title_ru), 56, 1);
    label(scene, "ad_interstitial_text", root, {{0.5f, 0.5f}, {0, 120}, {across(1000), 60}},
          in_language(p.text_en, p.text_ru), 30, 1);
    Button& cta = widget<Button>(scene, "ad_interstitial_cta", root, {{0.5f, 0.5f}, {0, 215}, {600, 64}}, 1);
    cta.color = {1, 1, 1, 0.16f};
    // A tap here runs only the caller's handler; the ad stays up until it is closed.
    cta.on_click = std::move(on_click);
    label(scene, "ad_interstitial_cta_text", &cta.object(), cta.rect,
          russian() ? "Нажмите, чтобы узнать больше" : "Tap to find out more", 24, 2);

    Text& timer = label(scene, "ad_close_timer", root, {{1, 0}, {-70, 50}, {100, 60}}, "", 28, 2);
    timer_text_.reset(&timer);
    Button& close = widget<Button>(scene, "ad_close", root, {{1, 0}, {-70, 50}, {72, 72}}, 2);
    close.color = {0.05f, 0.05f, 0.08f, 0.9f};
    // The explicit this-> is needed because the local button named close hides the method.
    close.on_click = [this] { this->close(); };
    label(scene, "ad_close_text", &close.object(), close.rect, "X", 36, 3);
    close.object().set_active(false);

    root_.reset(root);
    close_button_.reset(&close.object());
    buttons_ = {&cta, &close};
    open(Kind::interstitial, std::move(on_close));
    // Applies the starting state at once, so the first frame already has its countdown and its
    // buttons follow input_after.
    tick(0.0f);
    return true;
}

bool AdScreen::show_video(const Promotion& p, std::function<void()> on_close, std::string& why) {
    if (!can_show(why)) return false;
    Scene& scene = *scenes().current();
    Image& backdrop = widget<Image>(scene, "ad_video", nullptr, whole_screen);
    backdrop.color = {0.03f, 0.03f, 0.05f, 1};
    SceneObject* root = &backdrop.object();
    label(scene, "ad_video_mark", root, {{0, 0}, {90, 28}, {150, 30}}, russian() ? "Видеореклама" : "Video ad", 20, 1);
    label(scene, "ad_video_title", root, {{0.5f, 0.5f}, {0, -40}, {900, 70}}, in_language(p.title_en, p.title_ru), 56,
          1);
    label(scene, "ad_video_text", root, {{0.5f, 0.5f}, {0, 30}, {1000, 50}}, in_language(p.text_en, p.text_ru), 28, 1)
        .color = {1, 1, 1, 0.8f};
    Text& timer = label(scene, "ad_video_countdown", root, {{0.5f, 0.5f}, {0, 110}, {1100, 60}}, "", 40, 1);
    timer_text_.reset(&timer);
    Image& track = widget<Image>(scene, "ad_video_track", root, {{0.5f, 1}, {0, -20}, {1280, 8}}, 1);
    track.full_width = true;
    track.color = {1, 1, 1, 0.15f};
    // Same rectangle as the track but one layer higher, so the bar fills over it.
    Image& progress = widget<Image>(scene, "ad_video_progress", root, track.rect, 2);
    progress.color = {1, 0.8f, 0.2f, 1};
    progress.fill = 0.0f;
    progress.full_width = true;
    progress_.reset(&progress);
    Button& skip = widget<Button>(scene, "ad_video_skip", root, {{1, 1}, {-140, -70}, {220, 70}}, 2);
    skip.color = {0.2f, 0.2f, 0.25f, 0.95f};
    skip.on_click = [this] { close(); };
    label(scene, "ad_video_skip_text", &skip.object(), skip.rect, russian() ? "Пропустить" : "Skip", 28, 3);
    skip.object().set_active(false);

    root_.reset(root);
    // The skip button takes the slot of the interstitial's close button, so tick() and close()
    // treat both kinds alike.
    close_button_.reset(&skip.object());
    buttons_ = {&skip};
    open(Kind::video, std::move(on_close));
    tick(0.0f);
    return true;
}

void AdScreen::tick(float dt) {
    if (!busy()) return;
    // Closing is still needed here: it lifts the pause and runs the callback the caller is waiting
    // for.
    if (!root_) {
        // The scene took the overlay with it.
        close();
        return;
    }
    elapsed_ += dt;
    for (Ref<Button>& b : buttons_)
        if (Button* button = b.get()) button->interactable = elapsed_ >= settings_.input_after;
    // Showing the button and accepting input have separate thresholds; a button that appears
    // before input_after does not respond until then.
    const float button_after = kind_ == Kind::interstitial ? settings_.close_after : settings_.video_skip_after;
    if (close_button_) close_button_->set_active(elapsed_ >= button_after);
    // A video ends by itself, while an interstitial stays until it is closed. Return straight
    // away: close() has dropped the references, and its callback may have opened another ad.
    if (kind_ == Kind::video && elapsed_ >= settings_.video_length) {
        close();
        return;
    }
    if (Text* t = timer_text_.get()) {
        if (kind_ == Kind::interstitial) {
            // The number sits in the same corner as the close button, so it is emptied when the
            // button appears.
            t->text = elapsed_ >= button_after ? "" : std::to_string(whole_seconds_left(button_after, elapsed_));
        } else {
            if (Image* bar = progress_.get()) bar->fill = std::min(1.0f, elapsed_ / settings_.video_length);
            const int left = whole_seconds_left(settings_.video_length, elapsed_);
            t->text = (russian() ? "Реклама закончится через " : "The ad ends in ") + std::to_string(left) +
                      (russian() ? " с" : " s");
        }
    }
}

void AdScreen::close() {
    if (!busy()) return;
    // Destroying the root is skipped when the scene has already removed it.
    if (SceneObject* root = root_.get()) root->scene().destroy(*root);
    root_.reset();
    close_button_.reset();
    timer_text_.reset();
    progress_.reset();
    buttons_.clear();
    // State and pause are reset before the callback runs, so it may show the next ad. Done
    // afterwards, can_show would refuse that ad, or the resume would undo its pause.
    kind_ = Kind::none;
    scenes().set_paused(false);
    // Moved to a local first, because a callback that opens another ad stores a new on_close_
    // while this one is still running.
    auto on_close = std::move(on_close_);
    on_close_ = nullptr;
    if (on_close) on_close();
}

}  // namespace engine::ads
