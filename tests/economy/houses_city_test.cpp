/*
 * Plays the house trade in the real city through script commands, from the dealer's greeting to
 * the income of a bought house. The dealer comes first: acknowledging him reveals three sellers,
 * and a saved mark makes them stand ready on later entries. A seller then offers a house, takes
 * the price or refuses, and leaves once the player has walked away. Name, character, language and
 * balance are saved before the city is entered, because the texts and totals are already expected
 * right after entry. Tests that run several cases begin each with a fresh saved game.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy_city_fixture.h"
#include "garage/Garage_controller.h"
#include "platform/media/widgets.h"

namespace {

class HouseCityTest : public EconomyCityTest {
protected:
    // The saved character and language, before entering the city.
    void character(int sex, const std::string& name, bool russian) {
        // Zero stands for no choice made: the key is left out, so the city has to fall back on its
        // own player.
        if (sex != 0) ok("setpref sexual_character int " + std::to_string(sex));
        ok("setpref playername_save string " + name);
        // The language is saved as a float, 1 for Russian and 0 for English; saving it as an int
        // would not match the type used here.
        ok(std::string("setpref language float ") + (russian ? "1" : "0"));
    }
    // Saves the same mark that acknowledging the dealer leaves, so a test can go straight to the
    // sellers.
    void acknowledged() { ok("setpref sentence_buy_house_save int 1"); }
    // The zero is fixed, so this works for single digits only: 2 gives house_sale_02.
    std::string seller(int n) { return "house_sale_0" + std::to_string(n); }
};

// One saved character and language with the exact speech and button label expected; in Russian the
// label changes with the character too.
struct Greeting {
    int sex;
    bool russian;
    const char* text;
    const char* button;
};

TEST_F(HouseCityTest, TheDealerGreetsTheManAndTheWomanByNameInBothLanguages) {
    const Greeting cases[] = {
        {1, false,
         "Hello handsome Anton! I haven't seen you here before, have you recently moved here? Several houses are "
         "for sale in our city.",
         "understand"},
        {2, false,
         "Hello beauty Anton! I haven't seen you here before, have you recently moved here? Several houses are for "
         "sale in our city.",
         "understand"},
        {1, true,
         "Привет красавчик Anton! Я тебя раньше тут не видел, ты недавно переехал? В нашем городе как раз "
         "продается несколько домов.",
         "понял"},
        {2, true,
         "Привет красавица Anton! Я тебя раньше тут не видел, ты недавно переехала? В нашем городе как раз "
         "продается несколько домов.",
         "поняла"},
        // No character saved: the city's own player, the man, is greeted.
        {0, false,
         "Hello handsome Anton! I haven't seen you here before, have you recently moved here? Several houses are "
         "for sale in our city.",
         "understand"},
        {0, true,
         "Привет красавчик Anton! Я тебя раньше тут не видел, ты недавно переехал? В нашем городе как раз "
         "продается несколько домов.",
         "понял"},
    };
    for (const Greeting& c : cases) {
        SCOPED_TRACE(std::to_string(c.sex) + (c.russian ? " ru" : " en"));
        start_fresh();
        character(c.sex, "Anton", c.russian);
        enter_city();
        // The speech is read before anyone touches the dealer, so it has to be filled in on entry
        // and not on contact.
        EXPECT_EQ(run("text text_dialog_house_dealer"), c.text);
        EXPECT_EQ(run("shown UI_game_buttonBuyHouse_house_dealer"), "false");
        ok("touch house_dealer");
        EXPECT_EQ(run("shown UI_game_buttonBuyHouse_house_dealer"), "true");
        EXPECT_EQ(run("text UI_game_buttonBuyHouse_text_house_dealer"), c.button);
        // Ends the contact made above. The button must follow it both ways, or it would stay on
        // screen after the player has gone.
        ok("leave house_dealer");
        EXPECT_EQ(run("shown UI_game_buttonBuyHouse_house_dealer"), "false");
        // Only the player on foot is offered the button.
        ok("touch house_dealer car");
        EXPECT_EQ(run("shown UI_game_buttonBuyHouse_house_dealer"), "false");
        TearDown();
    }
}

TEST_F(HouseCityTest, TheSpeechWindowShowsWhileThePlayerIsNearTheDealer) {
    character(1, "Anton", false);
    enter_city();
    // This spot counts as near the dealer. The second one lies 33 further along z and has to be
    // out of range.
    walk_to(812, 1042);
    // The window need not react in the very frame of the move; 0.6 s is the time it is given to
    // appear or go.
    ok("step 0.6");
    EXPECT_EQ(run("shown UI_dealer_dialog_house_dealer"), "true");
    walk_to(812, 1075);
    ok("step 0.6");
    EXPECT_EQ(run("shown UI_dealer_dialog_house_dealer"), "false");
}

TEST_F(HouseCityTest, AcknowledgingTheDealerShowsTheThreeSellersAndRaisesPromptTwo) {
    character(2, "Vera", false);
    enter_city();
    // The sellers start hidden, which makes their appearance below the effect of the click and not
    // of the entry.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(run("shown " + seller(n)), "false") << n;
    walk_to(812, 1042);
    ok("touch house_dealer");
    ok("click UI_game_buttonBuyHouse_house_dealer");

    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(run("shown " + seller(n)), "true") << n;
        EXPECT_EQ(run("shown mission_round_" + seller(n)), "true") << n;
    }
    // The number and both flags are checked together, since a number alone does not show that a
    // prompt is raised.
    EXPECT_EQ(run("static UIGame_promt.prompt_nomber"), "2");
    EXPECT_EQ(run("static UIGame_promt.prompt_active"), "true");
    EXPECT_EQ(run("static UIGame_promt.prompt_stopactive"), "true");
    EXPECT_EQ(run("pref sentence_buy_house_save"), "int 1");
    EXPECT_EQ(run("shown UI_game_buttonBuyHouse_house_dealer"), "false");
    EXPECT_EQ(run("text text_dialog_house_dealer"),
              "Wait, now I mark them on your map ... That's it, done. I hope you find yourself a decent variant. "
              "See you again Vera!");
    ok("frames 2");
    EXPECT_EQ(run("shown UI_game_buttonBuyHouse_house_dealer"), "false") << "not offered again while standing there";

    // Nearby he waits; once the player is well away he goes, window and all.
    walk_to(812, 1072);
    // The player is 30 away from where they talked. Six seconds is well over the 2.6 s that
    // suffice below, so a dealer who only waited for time to pass would be gone by now.
    ok("step 6");
    EXPECT_EQ(run("exists house_dealer"), "true");
    // About 120 from the first spot: 112 along x and 42 along z.
    walk_to(700, 1000);
    ok("step 2.6");
    EXPECT_EQ(run("exists house_dealer"), "false");
    EXPECT_EQ(run("exists UI_dealer_dialog_house_dealer"), "false");
    EXPECT_EQ(run("exists UI_game_buttonBuyHouse_house_dealer"), "false");

    // The next entry: no dealer, the sellers of the unsold houses stand ready.
    restart_in_city();
    // Nothing is saved again in between, so the single mark written by the click has to keep the
    // dealer away and bring the sellers out.
    EXPECT_EQ(run("exists house_dealer"), "false");
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(run("shown " + seller(n)), "true") << n;
}

// One house with its price, its payment rhythm and the texts expected before and after the
// purchase.
struct Sale {
    int house;
    int price;
    float wait;  // seconds between payments
    int paid;    // per payment
    bool russian;
    const char* offer;
    const char* keys_text;
};

TEST_F(HouseCityTest, AHouseBoughtWithExactlyItsPriceLeavesZeroAndPaysFromThenOnAndAfterARestart) {
    // The rhythms come to a rate per minute: 3 every 1.8 s is 100, 1 every second is 60, and 1
    // every 1.5 s is 40.
    const Sale cases[] = {
        {1, 10000, 1.8f, 3, false, "Buy for 10,000", "Great deal, here are your keys. Good by Anton!"},
        {2, 7000, 1.0f, 1, true, "Купить за 7,000", "Отличная сделка, вот ваши ключи. До встречи Anton!"},
        {3, 4000, 1.5f, 1, false, "Buy for 4,000", "Great deal, here are your keys. Good by Anton!"},
    };
    for (const Sale& c : cases) {
        SCOPED_TRACE("house " + std::to_string(c.house));
        start_fresh();
        character(1, "Anton", c.russian);
        acknowledged();
        // Exactly the price is the lowest balance that may buy, so a comparison that demanded more
        // than the price would fail here.
        ok("setpref moneys_save int " + std::to_string(c.price));
        enter_city();
        const std::string s = seller(c.house);
        const std::string n = std::to_string(c.house);
        ASSERT_EQ(run("static Garage_controller.moneys"), std::to_string(c.price));
        EXPECT_EQ(run("shown purchased_house" + n), "false");

        ok("touch " + s);
        EXPECT_EQ(run("shown UI_game_buttonBuyHouse_" + s), "true");
        EXPECT_EQ(run("text UI_game_buttonBuyHouse_text_" + s), c.offer);
        ok("click UI_game_buttonBuyHouse_" + s);

        // The total and its saved copy are both checked before any time is stepped, so the
        // purchase has to save at once and not leave it to a periodic save.
        EXPECT_EQ(run("static Garage_controller.moneys"), "0");
        EXPECT_EQ(run("pref moneys_save"), "int 0");
        EXPECT_EQ(run("pref purchased_house" + n + "_save"), "int 1");
        EXPECT_EQ(run("shown purchased_house" + n), "true");
        EXPECT_EQ(run("shown mission_round_" + s), "false");
        EXPECT_EQ(run("text text_dialog_" + s), c.keys_text);
        // The houses raise prompts 3, 4 and 5, following on from the dealer's prompt 2.
        EXPECT_EQ(run("static UIGame_promt.prompt_nomber"), std::to_string(2 + c.house));
        EXPECT_EQ(run("static UIGame_promt.prompt_active"), "true");
        // Only the start of the answer is compared, so whatever follows the clip name does not
        // matter; the full answer is printed on failure.
        EXPECT_EQ(run("sound " + s).rfind("purchase", 0), 0u) << run("sound " + s);
        ok("frames 3");
        EXPECT_EQ(run("shown UI_game_buttonBuyHouse_" + s), "false") << "no second offer while standing there";

        // Ten payments after the purchase.
        const auto seconds_for_ten = std::to_string(10 * c.wait + 0.1f);
        ok("step " + seconds_for_ten);
        // The balance was zero after the purchase, so it now equals the income alone: 30 for house
        // 1 and 10 for the others.
        EXPECT_EQ(run("static Garage_controller.moneys"), std::to_string(10 * c.paid));
        walk_to(812, 1000);
        ok("step 2.6");
        EXPECT_EQ(run("exists " + s), "false");

        restart_in_city();
        EXPECT_EQ(run("shown purchased_house" + n), "true");
        EXPECT_EQ(run("exists " + s), "false");
        EXPECT_EQ(run("exists house_dealer"), "false");
        // Buying one house must not remove the sellers of the other two.
        for (int other = 1; other <= 3; ++other)
            if (other != c.house) {
                EXPECT_EQ(run("shown " + seller(other)), "true") << other;
            }
        // The balance now holds earlier income, so the payments after the restart are measured as
        // a difference.
        const int before = Garage_controller::moneys;
        ok("step " + seconds_for_ten);
        EXPECT_EQ(Garage_controller::moneys - before, 10 * c.paid);
        TearDown();
    }
}

TEST_F(HouseCityTest, OneLessThanThePriceIsRefusedAndChangesNothing) {
    const int prices[] = {10000, 7000, 4000};
    for (int house = 1; house <= 3; ++house) {
        SCOPED_TRACE(house);
        start_fresh();
        character(2, "Vera", false);
        acknowledged();
        // One short of the price: 9999, 6999 and 3999.
        const int money = prices[house - 1] - 1;
        ok("setpref moneys_save int " + std::to_string(money));
        enter_city();
        const std::string s = seller(house);
        ok("touch " + s);
        EXPECT_EQ(run("text UI_game_buttonBuyHouse_text_" + s), "Not enough money");
        ok("click UI_game_buttonBuyHouse_" + s);
        EXPECT_EQ(run("static Garage_controller.moneys"), std::to_string(money));
        // The key must be missing altogether, not saved as zero.
        EXPECT_EQ(run("pref purchased_house" + std::to_string(house) + "_save"), "none");
        // A refused purchase also sets this flag, along with the error sound.
        EXPECT_EQ(run("static rotator_reclam.reclam_on_easy"), "true");
        EXPECT_EQ(run("sound " + s).rfind("error", 0), 0u) << run("sound " + s);
        // The offer stays open after a refusal, unlike after a purchase, so the player can try
        // again without leaving.
        EXPECT_EQ(run("shown UI_game_buttonBuyHouse_" + s), "true");
        EXPECT_EQ(run("shown mission_round_" + s), "true");
        // The label follows the balance while the player stands there.
        ok("setstatic Garage_controller.moneys " + std::to_string(money + 1));
        ok("frames 2");
        EXPECT_NE(run("text UI_game_buttonBuyHouse_text_" + s), "Not enough money");
        TearDown();
    }
}

TEST_F(HouseCityTest, TheSellersSpeakTheirOfferInTheChosenLanguage) {
    character(1, "Anton", true);
    acknowledged();
    enter_city();
    // The income quoted, 40 a minute, is what the purchase test sees paid for this house: 1 every
    // 1.5 s.
    EXPECT_EQ(run("text text_dialog_house_sale_03"),
              "Рад тебя видеть Anton! Хм, вариант для не слишком богатых людей мягко говоря, комната в общежитии за "
              "4,000. Каждую минуту пока ты в игре она будет приносить тебе 40 денег.");
    ok("touch house_sale_01");
    EXPECT_EQ(run("text UI_game_buttonBuyHouse_text_house_sale_01"), "Не хватает денег");
}

TEST_F(HouseCityTest, TheOwnerPlatesCarryTheNameInBothLanguages) {
    // One language with the texts of the three plates, in the order of the houses.
    struct Plate {
        bool russian;
        const char* plates[3];
    };
    const Plate cases[] = {
        {false, {"House owner: Vera", "Apartment No.15 Owner: Vera", "Room No.4 Owner Vera"}},
        {true, {"Владелец дома: Vera", "Квартира №15 Владелец: Vera", "Комната №4 Проживает: Vera"}},
    };
    for (const Plate& c : cases) {
        SCOPED_TRACE(c.russian ? "Russian" : "English");
        start_fresh();
        character(2, "Vera", c.russian);
        enter_city();
        // Plates are numbered from 1 and the array from 0. No house has been bought in this test,
        // so the name has to be on the plates before any purchase.
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(object("table_purchased_house_" + std::to_string(n)).get<engine::Text>()->text,
                      c.plates[n - 1]);
        TearDown();
    }
}

}  // namespace
