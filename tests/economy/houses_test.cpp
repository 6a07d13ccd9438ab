/*
 * Runs the dealer and the seller against a camera at chosen distances and lets simulated time pass
 * until their timed checks have acted. The speech window must follow a limit of 20, and the dealer
 * must go once the camera is beyond 40, taking his window and button along. A seller whose house
 * is already marked as bought must go within the first frame. Each test first builds its speaker
 * through the fixture, then moves the camera or runs frames.
 */
#include <gtest/gtest.h>

#include "content/settings/economy_settings.h"
#include "economy/house_sale.h"
#include "economy/houses_sentence_buy.h"
#include "game_fixture.h"
#include "common/save_keys.h"

using namespace engine;

namespace {

// A dealer or a seller with its speech window and button, and the camera
// that all distances are measured to.
class HouseDistanceTest : public GameTest {
protected:
    SceneObject* camera = nullptr;
    SceneObject* owner = nullptr;
    SceneObject* window = nullptr;
    SceneObject* button = nullptr;

    template <typename T>
    T& build(const char* name) {
        T* component = nullptr;
        scene().build([&](Scene& s) {
            camera = &s.create("Main Camera");
            owner = &s.create(name);
            window = &s.create(std::string("UI_dealer_dialog_") + name);
            button = &s.create(std::string("UI_game_buttonBuyHouse_") + name);
            component = &owner->add<T>();
            component->dialog_distance = content::settings::economy::speaker_dialog_distance;
            component->leave_distance = content::settings::economy::speaker_leave_distance;
            component->UI_dealer_dialog = window;
            component->UI_game_buttonBuyHouse = button;
        });
        return *component;
    }
    // Nothing here positions the owner, so the tests rely on the camera's z alone being the
    // distance.
    void camera_at(float d) { camera->transform.set_position({0, 0, d}); }
};

TEST_F(HouseDistanceTest, TheSpeechWindowShowsJustUnderTwentyAndHidesFromTwenty) {
    struct Case {
        bool dealer;
        float distance;
        bool shown;
    };
    const Case cases[] = {{true, 19.99f, true}, {true, 20.0f, false}, {false, 19.99f, true}, {false, 20.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.dealer ? "dealer" : "seller") << " at " << c.distance);
        start_fresh();
        if (c.dealer)
            build<houses_sentence_buy>("house_dealer");
        else
            build<house_sale>("house_sale_01").count_this_house = 1;
        camera_at(c.distance);
        // The window starts in the opposite state, so only a real check can make the case pass: at
        // 19.99 it starts hidden, at 20 it starts shown.
        window->set_active(!c.shown);
        frames(1);
        seconds(0.45f);
        EXPECT_EQ(window->active_self(), !c.shown) << "the first check comes 0.5 s after the start";
        // 0.45 s and then 0.1 s more put the two readings on either side of the first check at 0.5
        // s.
        seconds(0.1f);
        EXPECT_EQ(window->active_self(), c.shown) << c.dealer << " " << c.distance;
        TearDown();
    }
}

TEST_F(HouseDistanceTest, TheDealerLeavesOnlyBeyondFortyWithHisWindowAndButton) {
    auto& dealer = build<houses_sentence_buy>("house_dealer");
    frames(1);
    dealer.ButtonUnderstand();
    camera_at(40.0f);
    seconds(10);
    EXPECT_TRUE(owner->alive());
    // The raw pointers dangle once the objects are freed, whereas a Ref then tests false.
    Ref<SceneObject> w(window), b(button), o(owner);
    camera_at(40.01f);
    seconds(2.6f);
    EXPECT_FALSE(o);
    EXPECT_FALSE(w);
    EXPECT_FALSE(b);
}

TEST_F(HouseDistanceTest, ASellerOfAHouseSoldOnAnEarlierVisitGoesAtOnce) {
    // The marker has to be in the store before the seller's first frame, and its house number must
    // match count_this_house.
    save_keys::write_marker(prefs(), save_keys::purchased_house2_save);
    build<house_sale>("house_sale_02").count_this_house = 2;
    Ref<SceneObject> w(window), b(button), o(owner);
    frames(1);
    EXPECT_FALSE(o);
    EXPECT_FALSE(w);
    EXPECT_FALSE(b);
}

}  // namespace
