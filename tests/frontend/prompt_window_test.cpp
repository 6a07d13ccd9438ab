// The prompt window: the one-second show, the ten-second close, the queue
// and interrupt rules, the extra close timer; and the two trigger kinds.

#include <gtest/gtest.h>

#include "common/garage_link.h"
#include "common/raises.h"
#include "content/settings/frontend_settings.h"
#include "game_fixture.h"
#include "frontend/Prompts_trigger_controller.h"
#include "frontend/UIGame_promt.h"
#include "platform/media/audio.h"
#include "platform/physics/collider.h"

namespace {

// Stands in for the garage behind Garage_link. A test sets language before it raises a prompt; the
// other two calls are inert, because the window tests need nothing else from a garage.
struct Fake_garage : engine::Component, common::Garage_link {
    float language = 0.0f;
    float language_number() const override { return language; }
    void GiveDropToMe(int) override {}
    void set_house_income(int, bool) override {}
};

class PromptWindowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto& garage_object = scene().create("Garage_controller");
        garage = &garage_object.add<Fake_garage>();
        window = &scene().create("prompt_window");
        auto& owner = scene().create("UIGame_promt");
        source = &owner.add<engine::AudioSource>();
        prompts = &owner.add<UIGame_promt>();
        // Both delays come from the game's settings, and the timings in the tests below are
        // written for 1 s and 10 s. A change to either setting has to be followed there.
        prompts->show_delay = content::settings::frontend::prompt_show_seconds;
        prompts->close_delay = content::settings::frontend::prompt_close_seconds;
        prompts->garage_controller = garage_object;
        prompts->prompt_window = *window;
        prompts->prompt_name_text = scene().create("prompt_name_text").add<engine::Text>();
        prompts->prompt_content_text = scene().create("prompt_content_text").add<engine::Text>();
        prompts->promptNotification = chime;
        // Each text is a distinct word, so the title alone tells which number was shown: 0 gives
        // "start", 4 gives "house" and 7 gives "pack".
        prompts->prompt_startgame_en_name = "start";
        prompts->prompt_startgame_ru_name = "старт";
        prompts->prompt_startgame_en_content = "start body";
        prompts->prompt_first_nearcar_en_name = "car";
        prompts->prompt_secretpack_en_name = "pack";
        prompts->prompt_secretpack_ru_name = "пакет";
        prompts->prompt_secretpack_en_content = "pack body";
        prompts->prompt_purchasedhouse_en_name = "house";
        // Number 4 takes its title from purchasedhouse and its body from purchasedhouse2, which is
        // why the two are filled under different names.
        prompts->prompt_purchasedhouse2_en_content = "house 2 body";
        frames(1);
    }
    bool open() const { return window->active_self(); }
    std::string title() const { return prompts->prompt_name_text->text; }
    // Writes the shared request directly and leaves prompt_stopactive alone, so the request waits
    // its turn. common::raise_prompt is the interrupting way in.
    static void queued(int number) {
        common::Prompt_requests::prompt_nomber = number;
        common::Prompt_requests::prompt_active = true;
    }

    std::shared_ptr<engine::AudioClip> chime = std::make_shared<engine::AudioClip>(engine::AudioClip{"chime", 22050, std::vector<float>{0.1f}});
    Fake_garage* garage = nullptr;
    engine::SceneObject* window = nullptr;
    engine::AudioSource* source = nullptr;
    UIGame_promt* prompts = nullptr;
};

// The close is counted from the opening, not from the raise: shut at 0.95 s, open at 1.05 s, still
// open at 10.95 s and shut at 11.1 s.
TEST_F(PromptWindowTest, OpensASecondAfterTheRaiseWithTheChimeAndClosesTenSecondsLater) {
    EXPECT_FALSE(open());
    common::raise_prompt(7);
    seconds(0.95f);
    EXPECT_FALSE(open());
    // The flag is already up during the wait, so it means that a prompt is under way and not that
    // the window is on screen.
    EXPECT_TRUE(prompts->prompt_visible) << "pending";
    seconds(0.1f);
    EXPECT_TRUE(open());
    EXPECT_EQ(title(), "pack");
    EXPECT_EQ(prompts->prompt_content_text->text, "pack body");
    ASSERT_TRUE(source->last_played());
    EXPECT_EQ(source->last_played()->name, "chime");
    seconds(9.9f);
    EXPECT_TRUE(open());
    seconds(0.15f);
    EXPECT_FALSE(open());
}

// The match is exact, with no rounding or threshold: 0.5 and 2 both give English.
TEST_F(PromptWindowTest, TheLanguageIsRussianOnlyForExactlyOne) {
    for (const auto& [language, expected] : {std::pair{1.0f, "пакет"}, {0.0f, "pack"}, {0.5f, "pack"}, {2.0f, "pack"}}) {
        garage->language = language;
        // From the second pass on, this raise interrupts the window left open by the pass before,
        // so 1.05 s is again enough to see the new title.
        common::raise_prompt(7);
        seconds(1.05f);
        EXPECT_EQ(title(), expected) << language;
    }
}

// The start prompt opens at 1 s and would close at 11 s. The raise at about 6 s shuts it and opens
// the pack prompt at about 7 s, so being open at 12 s proves the old timer is gone, and being shut
// past 17 s proves the new one runs its full ten.
TEST_F(PromptWindowTest, AnInterruptingRaiseClosesTheWindowAndOpensASecondLaterWithItsOwnTimer) {
    queued(0);
    seconds(1.05f + 5.0f);  // the start prompt showing for 5 s
    EXPECT_EQ(title(), "start");
    common::raise_prompt(7);
    frames(1);
    EXPECT_FALSE(open()) << "closed at once";
    seconds(1.0f);
    EXPECT_TRUE(open());
    EXPECT_EQ(title(), "pack");
    seconds(5.0f);  // past the start prompt's own timer
    EXPECT_TRUE(open()) << "the old timer was stopped";
    seconds(5.1f);
    EXPECT_FALSE(open());
}

// The request made at 3 s is held until the pack window closes at 11 s and then still gets its own
// one-second wait, so it shows at about 12 s.
TEST_F(PromptWindowTest, AQueuedRaiseWaitsForTheOpenWindowToClose) {
    common::raise_prompt(7);
    seconds(3.0f);
    queued(0);
    seconds(8.1f);  // the pack window closes 11 s after its raise
    EXPECT_FALSE(open());
    seconds(1.1f);
    EXPECT_TRUE(open());
    EXPECT_EQ(title(), "start");
}

// The number is read when the window opens, not when it is raised, so the later 0 replaces the
// pending 7. The queued request itself is still outstanding after that showing and is served again
// a second after the close.
TEST_F(PromptWindowTest, AQueuedRaiseWhilePendingTakesOverTheNumberAndShowsTwice) {
    common::raise_prompt(7);
    frames(6);
    queued(0);
    seconds(1.0f);
    EXPECT_TRUE(open());
    EXPECT_EQ(title(), "start") << "the number was overwritten";
    seconds(10.0f);
    EXPECT_FALSE(open());
    seconds(1.1f);
    EXPECT_TRUE(open());
    EXPECT_EQ(title(), "start");
}

// The exit's timer starts at 0 s and the queued prompt opens at 3 s. It is shut by 10.1 s,
// although its own ten seconds would have lasted until 13 s.
TEST_F(PromptWindowTest, TheGarageExitTimerClosesAQueuedPromptButAnInterruptCancelsIt) {
    common::close_prompt_window();
    seconds(2.0f);
    queued(0);
    seconds(1.1f);
    EXPECT_TRUE(open());
    seconds(7.0f);  // 10 s after the garage exit
    EXPECT_FALSE(open()) << "closed by the garage exit's timer";

    common::close_prompt_window();
    seconds(2.0f);
    // The same timing with an interrupting raise: at 10.6 s the window is still up, because the
    // interrupt dropped the exit's timer along with any other.
    common::raise_prompt(7);
    seconds(1.1f);
    EXPECT_TRUE(open());
    seconds(7.5f);
    EXPECT_TRUE(open()) << "the extra timer went with the interrupt";
}

// The stop comes at 0.5 s, before the window has opened. The pending show is dropped for good and
// the flag is cleared with it.
TEST_F(PromptWindowTest, AStopWhilePendingLosesThePrompt) {
    common::raise_prompt(1);
    seconds(0.5f);
    common::stop_prompt();
    seconds(3.0f);
    EXPECT_FALSE(open());
    EXPECT_FALSE(prompts->prompt_visible);
}

// A bad number does not block the window. It opens on time with whatever the last valid prompt
// left in the two texts, here those of number 4.
TEST_F(PromptWindowTest, ANumberOutOfRangeKeepsThePreviousTexts) {
    common::raise_prompt(4);
    seconds(1.05f);
    EXPECT_EQ(title(), "house");
    for (int bad : {10, -1, 99}) {
        common::raise_prompt(bad);
        seconds(1.05f);
        EXPECT_TRUE(open());
        EXPECT_EQ(title(), "house") << bad;
        EXPECT_EQ(prompts->prompt_content_text->text, "house 2 body");
    }
}

// One row for each trigger kind: the saved key it sets, the prompt number it requests and whether
// that request interrupts.
struct TriggerCase {
    const char* name;
    int kind;
    const char* key;  // null: a kind that does nothing
    int prompt;
    bool interrupts;
};
void PrintTo(const TriggerCase& c, std::ostream* out) { *out << c.name; }

class PromptTriggerTest : public GameTest, public ::testing::WithParamInterface<TriggerCase> {
protected:
    // On this component prompt_nomber holds the trigger's kind, not the prompt to show: kind 1
    // requests prompt 0 and kind 2 requests prompt 1.
    Prompts_trigger_controller& trigger() {
        auto& o = scene().create("trigger");
        auto& t = o.add<Prompts_trigger_controller>();
        t.prompt_nomber = GetParam().kind;
        return t;
    }
    // Makes a collider to hand straight to on_trigger_stay, so no physics step or real contact is
    // needed.
    engine::Collider& body(const char* tag, bool sensor = false) {
        auto& o = scene().create(std::string("body_") + tag);
        o.tag = tag;
        auto& c = o.add<engine::BoxCollider>();
        c.is_trigger = sensor;
        return c;
    }
};

// Wrong bodies come first, since a valid touch uses the trigger up. The key is stored with the
// raise, and the trigger is gone a frame later.
TEST_P(PromptTriggerTest, ThePlayerRaisesItsPromptOncePerSavedGame) {
    const TriggerCase& c = GetParam();
    auto& t = trigger();
    frames(1);
    t.on_trigger_stay(body("Vehicle"));
    t.on_trigger_stay(body("Player", true));
    EXPECT_FALSE(common::Prompt_requests::prompt_active) << "only the player's body counts";
    t.on_trigger_stay(body("Player"));
    frames(1);
    if (!c.key) {
        EXPECT_FALSE(common::Prompt_requests::prompt_active);
        EXPECT_NE(scene().find("trigger"), nullptr) << "never destroyed";
        return;
    }
    EXPECT_TRUE(common::Prompt_requests::prompt_active);
    EXPECT_EQ(common::Prompt_requests::prompt_nomber, c.prompt);
    EXPECT_EQ(common::Prompt_requests::prompt_stopactive, c.interrupts);
    EXPECT_EQ(engine::prefs().get_int(c.key), 1);
    EXPECT_EQ(scene().find("trigger"), nullptr);

    // A second volume of the same kind, with the key stored, goes at once.
    common::Prompt_requests::prompt_active = false;
    trigger();
    frames(1);
    EXPECT_EQ(scene().find("trigger"), nullptr);
    EXPECT_FALSE(common::Prompt_requests::prompt_active);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PromptTriggerTest,
                         ::testing::Values(TriggerCase{"start_prompt", 1, "startPrompt_save", 0, false},
                                           TriggerCase{"near_car_prompt", 2, "nearcarPrompt_save", 1, true},
                                           TriggerCase{"kind_0_does_nothing", 0, nullptr, 0, false},
                                           TriggerCase{"kind_3_does_nothing", 3, nullptr, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
