// The player's name in the garage: a stored name longer than one can type is
// shown cut to the typing limit, and the store keeps it whole.

#include <gtest/gtest.h>

#include <string>

#include "city_fixture.h"
#include "common/save_keys.h"
#include "platform/media/widgets.h"

namespace {

class GaragePlayerNameTest : public CityTest {};

TEST_F(GaragePlayerNameTest, AStoredNameIsShownCutAsATypedOneIs) {
    const std::string cyrillic_24 = "АнастасияАнастасияАнаста";  // 24 letters, 48 bytes
    const struct {
        const char* what;
        std::string stored;
        std::string shown;
    } cases[] = {
        {"a short name", "Anna", "Anna"},
        {"exactly the limit", std::string(24, 'x'), std::string(24, 'x')},
        {"10 KB", std::string(10240, 'y'), std::string(24, 'y')},
        {"two-byte letters past the limit", cyrillic_24 + "ия", cyrillic_24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start_fresh();
        prefs().set_string(save_keys::playername_save.name, c.stored);
        load_city();
        EXPECT_EQ(object("text_player_name").get<engine::Text>()->text, c.shown);
        EXPECT_EQ(prefs().get_string(save_keys::playername_save.name), c.stored);
    }
}

}  // namespace
