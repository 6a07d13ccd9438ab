#pragma once
// The one full-screen ad at a time, as scene objects of the running scene on
// top of every widget: "ad_interstitial" with its close button "ad_close", or
// "ad_video" with "ad_video_skip". While one is up the game is paused. Its
// timers run on the frames it is given, which go on while the game is paused.

#include <functional>
#include <string>
#include <vector>

#include "platform/ad_services/stand_in_settings.h"
#include "platform/core/ref.h"

namespace engine {
class SceneObject;
class Button;
class Image;
class Text;
}  // namespace engine

namespace engine::ads {

class AdScreen {
public:
    enum class Kind { none, interstitial, video };

    // Above every widget of the game.
    static constexpr int overlay_order = 100000;

    explicit AdScreen(const StandInSettings& settings) : settings_(settings) {}

    Kind kind() const { return kind_; }
    bool busy() const { return kind_ != Kind::none; }
    float elapsed() const { return elapsed_; }

    // Builds the overlay in the running scene and pauses the game. False,
    // with the reason, when an ad is already up or there is no scene.
    bool show_interstitial(const Promotion& promotion, std::function<void()> on_click, std::function<void()> on_close,
                           std::string& why);
    // The video shows the advertiser's words, never the service's placement name.
    bool show_video(const Promotion& promotion, std::function<void()> on_close, std::string& why);

    // The timers: the close button, the video's countdown and its end.
    void tick(float dt);
    // Takes the ad off the screen and resumes the game; the ad's close
    // callback runs. Nothing when no ad is up.
    void close();

private:
    bool can_show(std::string& why) const;
    void open(Kind kind, std::function<void()> on_close);

    const StandInSettings& settings_;
    Kind kind_ = Kind::none;
    float elapsed_ = 0.0f;
    Ref<SceneObject> root_;
    Ref<SceneObject> close_button_;
    Ref<Text> timer_text_;
    Ref<Image> progress_;  // the video's
    // Take no tap or key before settings_.input_after.
    std::vector<Ref<Button>> buttons_;
    std::function<void()> on_close_;
};

}  // namespace engine::ads
