/*
 * Collects money pickups and secret packs in the real city through script commands, then compares
 * the running totals with the saved values. The first test takes forty pickups in one visit, on
 * foot and by car. The second prepares a saved game with some packs already found, enters the
 * city, takes one more and checks the prompt, bonus and nitro. It then restarts to see that the
 * result lasts. Saved values have to be written before entering, since the city takes its state
 * from them on entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy_city_fixture.h"
#include "common/save_keys.h"

namespace {

class CollectCityTest : public EconomyCityTest {
protected:
    int moneys() { return std::stoi(run("static Garage_controller.moneys")); }
    int gold_parts() { return std::stoi(run("static Garage_controller.gold_parts")); }
    std::string store(const char* key) {
        const std::string answer = run(std::string("pref ") + key);
        // An answer such as "int 74" becomes "74", ready to compare with a total. Other answers,
        // such as "none", pass through unchanged and so fail the comparison visibly.
        return answer.rfind("int ", 0) == 0 ? answer.substr(4) : answer;
    }
};

TEST_F(CollectCityTest, PickupsCreditThirtyToSeventyFourOrOneGoldPartAndTheStoreFollows) {
    enter_city();
    int taken = 0;
    for (int n = 1; taken < 40; ++n) {
        const std::string pickup = "moneta_" + std::to_string(n);
        // Skipped numbers do not count as taken, so without this limit a city with too few pickups
        // would loop forever.
        ASSERT_LT(n, 400) << "too few pickups";
        if (run("exists " + pickup) != "true") continue;  // an empty roll
        const int money = moneys(), gold = gold_parts();
        // Odd numbers are taken on foot and even ones by car, so both collectors are covered in
        // one run.
        ok("touch " + pickup + (n % 2 ? " player" : " car"));
        EXPECT_EQ(run("exists " + pickup), "false");
        // Balances are compared before and after, because money and parts pile up over the forty
        // pickups.
        const int paid = moneys() - money, found = gold_parts() - gold;
        EXPECT_TRUE((paid >= 30 && paid <= 74 && found == 0) || (paid == 0 && found == 1)) << paid << " " << found;
        EXPECT_EQ(store("moneys_save"), std::to_string(moneys()));
        if (found) {
            EXPECT_EQ(store("goldparts_save"), std::to_string(gold_parts()));
        }
        ++taken;
    }
}

// One saved state and the pack taken from it; bonus and nitro are what that single pack must
// bring.
struct PackCase {
    int found_before;
    int pack;
    const char* prompt;  // "none" when no prompt is raised
    int bonus;
    bool nitro;
};

TEST_F(CollectCityTest, TheFirstTenthAndLastPacksRaisePromptsSevenEightNineAndTheLastTwoPay) {
    // Pack 24 taken as the sixth raises nothing, which shows that the count of packs found
    // decides, not the number on the pack.
    const PackCase cases[] = {
        {0, 5, "7", 0, false},
        {5, 24, "none", 0, false},
        {9, 10, "8", 3000, false},
        {19, 20, "9", 3000, true},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.pack) + " after " + std::to_string(c.found_before));
        start_fresh();
        for (int n = 1; n <= c.found_before; ++n) ok("setpref " + save_keys::secretpack_key(n) + " int 1");
        // The total is saved apart from the per-pack marks, so both have to be written and agree:
        // with 9 marks the total is 9, and the next pack makes it 10.
        ok("setpref secretpack_save int " + std::to_string(c.found_before));
        ok("setpref moneys_save int 100");
        enter_city();
        for (int n = 1; n <= c.found_before; ++n)
            EXPECT_EQ(run("exists secretpack_" + std::to_string(n)), "false") << n;
        EXPECT_EQ(run("shown nitro_button"), "false");

        const std::string pack = "secretpack_" + std::to_string(c.pack);
        ok("touch " + pack);
        EXPECT_EQ(run("exists " + pack), "false");
        EXPECT_EQ(run("static Garage_controller.secretpack"), std::to_string(c.found_before + 1));
        EXPECT_EQ(store("secretpack_save"), std::to_string(c.found_before + 1));
        const bool raised = run("static UIGame_promt.prompt_active") == "true";
        // The prompt number is read only while a prompt is active, since a number left there
        // without one would mean nothing.
        EXPECT_EQ(raised ? run("static UIGame_promt.prompt_nomber") : "none", c.prompt);
        EXPECT_EQ(moneys(), 100 + c.bonus);
        EXPECT_EQ(run("static Nitro.nitro_unlocked"), c.nitro ? "true" : "false");
        EXPECT_EQ(run("pref nitro_unlocked"), c.nitro ? "int 1" : "none");
        ok("frames 2");
        // On foot the driving controls, and the nitro button with them, are hidden.
        EXPECT_EQ(run("shown nitro_button"), "false");
        // active_self ignores hidden parents, so it tells whether nitro is switched on even while
        // the player is on foot and the button cannot be seen.
        EXPECT_EQ(scene().find("nitro_button")->active_self(), c.nitro) << "nitro without a restart";
        ok("step 2.1");
        EXPECT_EQ(store("moneys_save"), std::to_string(100 + c.bonus)) << "the periodic save stores the bonus";

        restart_in_city();
        EXPECT_EQ(run("exists " + pack), "false") << "a found pack never returns";
        EXPECT_EQ(run("static Garage_controller.secretpack"), std::to_string(c.found_before + 1));
        TearDown();
    }
}

}  // namespace
