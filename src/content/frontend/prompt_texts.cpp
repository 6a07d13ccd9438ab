/*
 * Stores the wording of the in-game prompt windows in one UIGame_promt object owned by the caller.
 * It is a plain run of assignments with no branches, so a second call writes the same texts again
 * and their order does not matter. Each title and body is set as an English and a Russian field,
 * and nothing here picks the language. Incomes, bonuses, keys and counts are typed into the
 * sentences, so they follow the game's settings only when someone edits them by hand.
 */
#include "content/frontend/prompt_texts.h"

#include "frontend/UIGame_promt.h"

namespace content::frontend {

// Writes into p in place; a field that is not assigned below keeps whatever it held before.
void fill_prompt_texts(UIGame_promt& p) {
    // 0: the first steps.
    p.prompt_startgame_en_name = "Welcome to Vorlanta";
    p.prompt_startgame_ru_name = "Добро пожаловать в Ворланту";
    // The compiler joins neighbouring literals with nothing between them, so the space that ends
    // the first piece must stay: without it the text would read "themin the garage".
    p.prompt_startgame_en_content =
        "Walk with WASD or the stick. Coins and gold parts lie about the streets: pick them up and spend them "
        "in the garage. Your police car is parked just west of here.";
    // Cyrillic in narrow literals: the file has to be saved and compiled as UTF-8 for the letters
    // to survive.
    p.prompt_startgame_ru_content =
        "Ходи клавишами WASD или джойстиком. На улицах лежат монеты и золотые детали: собирай их и трать в "
        "гараже. Твоя полицейская машина стоит чуть западнее.";

    // 1: at the car for the first time.
    p.prompt_first_nearcar_en_name = "Your car";
    p.prompt_first_nearcar_ru_name = "Твоя машина";
    p.prompt_first_nearcar_en_content =
        "Press E (or the door button) to get in. Drive with WASD, Space is the handbrake, C changes the camera "
        "and H sounds the horn. Press E again to step out.";
    p.prompt_first_nearcar_ru_content =
        "Нажми E (или кнопку двери), чтобы сесть. Управление WASD, пробел - ручной тормоз, C меняет камеру, "
        "H - сигнал. Ещё раз E, чтобы выйти.";

    // 2: the dealer's offer accepted.
    p.prompt_sentence_buy_house_en_name = "Houses for sale";
    p.prompt_sentence_buy_house_ru_name = "Дома на продажу";
    // The houses are listed in the order of the numbered purchase texts below: country house 1,
    // apartment 2, dorm room 3.
    p.prompt_sentence_buy_house_en_content =
        "Three houses are for sale: a country house, a city apartment and a dorm room by the harbour. Each one "
        "you buy pays you money every minute you play. Look for the sellers by their doors.";
    p.prompt_sentence_buy_house_ru_content =
        "Продаются три дома: загородный дом, квартира в центре и комната в общежитии у порта. Каждый купленный "
        "дом приносит деньги каждую минуту игры. Продавцы ждут у дверей.";

    // 3 to 5: a house bought (one title for the three).
    p.prompt_purchasedhouse_en_name = "The house is yours";
    p.prompt_purchasedhouse_ru_name = "Дом твой";
    // The 100 is only text. The income itself is an amount paid every so many seconds, which
    // build_controller copies from the economy settings, so compare amount * 60 / every_seconds
    // when either changes: 10 every 6 seconds would make 100.
    p.prompt_purchasedhouse1_en_content =
        "The country house now pays you about 100 money a minute while you play. It adds up, even while you "
        "just drive around.";
    p.prompt_purchasedhouse1_ru_content =
        "Загородный дом теперь приносит около 100 монет в минуту, пока ты играешь. Деньги идут, даже когда ты "
        "просто катаешься.";
    p.prompt_purchasedhouse2_en_content =
        "The apartment now pays you about 60 money a minute while you play. Spend it on engine upgrades in the "
        "garage.";
    p.prompt_purchasedhouse2_ru_content =
        "Квартира теперь приносит около 60 монет в минуту, пока ты играешь. Потрать их на улучшения двигателя в "
        "гараже.";
    p.prompt_purchasedhouse3_en_content =
        "The dorm room now pays you about 40 money a minute while you play. A small start: the bigger houses pay "
        "more.";
    p.prompt_purchasedhouse3_ru_content =
        "Комната в общежитии теперь приносит около 40 монет в минуту, пока ты играешь. Неплохое начало: дома "
        "побольше платят больше.";

    // 6: far from the car.
    p.prompt_lostmycar_en_name = "Lost your car?";
    p.prompt_lostmycar_ru_name = "Потерял машину?";
    // The quotes round the button's label are escaped because a bare one would end the literal;
    // the Russian text uses « » and needs no escape.
    p.prompt_lostmycar_en_content =
        "You are far from your car. Press \"Find car\" (F) and it is brought to a street near you. The button "
        "shows whenever the car is far away.";
    p.prompt_lostmycar_ru_content =
        "Ты далеко от машины. Нажми «Найти машину» (F), и её подгонят на улицу рядом с тобой. Кнопка "
        "появляется всякий раз, когда машина далеко.";

    // 7 to 9: the secret-pack hunt.
    p.prompt_secretpack_en_name = "A secret pack!";
    p.prompt_secretpack_ru_name = "Секретный пакет!";
    // The count of twenty is named only in this window's two bodies, which puts half at ten. The
    // later windows say just half and all, so they stay true if the count changes.
    p.prompt_secretpack_en_content =
        "You found your first secret pack. Twenty of them are hidden in corners, on roofs and under the "
        "overpass. Half of them pays a bonus, all of them unlock nitro.";
    p.prompt_secretpack_ru_content =
        "Ты нашёл первый секретный пакет. Двадцать таких спрятаны в углах, на крышах и под эстакадой. За "
        "половину дают награду, за все открывается нитро.";
    p.prompt_secretpack_half_en_name = "Half way there";
    p.prompt_secretpack_half_ru_name = "Половина пути";
    p.prompt_secretpack_half_en_content =
        "Half of the secret packs are found: a bonus of 3000 money is yours. Find the rest to unlock nitro.";
    p.prompt_secretpack_half_ru_content =
        "Половина секретных пакетов найдена: награда 3000 монет твоя. Найди остальные, чтобы открыть нитро.";
    p.prompt_secretpack_complete_en_name = "Every pack found";
    p.prompt_secretpack_complete_ru_name = "Все пакеты найдены";
    // This 3000 comes on top of the 3000 in the half-way window, 6000 for the whole hunt.
    p.prompt_secretpack_complete_en_content =
        "All the secret packs are yours: another 3000 money, and nitro is unlocked. Press N while driving for "
        "a burst of speed.";
    p.prompt_secretpack_complete_ru_content =
        "Все секретные пакеты найдены: ещё 3000 монет, и нитро открыто. Нажми N за рулём, чтобы резко "
        "ускориться.";
}

}  // namespace content::frontend
