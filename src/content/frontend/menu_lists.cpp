/*
 * Holds the start menu's text tables: advice in two languages and two sets of first names. Each
 * accessor builds its list on the first call and then returns a const reference to that same list,
 * so calls are cheap and their order does not matter. build_menu assigns all four to Start_game.
 */
#include "content/frontend/menu_lists.h"

namespace content::frontend {

// Each line says one thing the city really does.
const std::vector<std::string>& en_advices() {
    // Seventeen lines in the same order as ru_advices, so an index means the same advice in both
    // lists. Add, remove or move a line in both to keep that. Keys such as E, F and N and counts
    // such as six levels or twenty packs are plain text here, so a change to them in the game must
    // be repeated by hand.
    static const std::vector<std::string> lines{
        "Coins and gold parts lie about the streets. Pick them up on foot or by car; they come back after a while.",
        "Walk up to the police car and press E to get in. Press E again to step out.",
        "Lost your car? Press \"Find car\" (F) and it is brought back to a street near you.",
        "In the garage (G) you can raise the engine's power and top speed, six levels each.",
        "Engine upgrades cost money and gold parts. Keep an eye on both counters.",
        "Tune the car in the garage: wheels, body colour, window tint, suspension height and a spoiler.",
        "Some pickups drop car parts. Each one unlocks new wheels or a spoiler in the garage.",
        "Twenty secret packs are hidden in the city. Half of them pays a bonus, all of them unlock nitro.",
        "Once nitro is unlocked, press N while driving for a burst of speed.",
        "The house dealer near the start square sells three houses. Each one pays money every minute you play.",
        "The country house pays the most, the dorm room the least. Save up for the one you want.",
        "Press C to change the camera: behind the car, the driver's seat, the front or a wheel.",
        "Press H to sound the horn. People on the pavement will have something to say about it.",
        "Drive carefully: people cross the streets, and they fall when a car hits them.",
        "Press R by the car to open its doors, bonnet or boot.",
        "The garage settings hold the sound volume, the graphics quality and the language.",
        "Your money, your car and where you left it are saved as you play. Continue brings you back.",
    };
    // The list is static, so the reference stays good after the call and may be kept.
    return lines;
}

const std::vector<std::string>& ru_advices() {
    // Cyrillic letters take two bytes each in UTF-8, so size() on these strings is not the number
    // of letters, and cutting at a byte position can split one. The button names in «» repeat the
    // labels a player sees and have to follow them if they change.
    static const std::vector<std::string> lines{
        "На улицах лежат монеты и золотые детали. Собирай их пешком или на машине: со временем они появляются снова.",
        "Подойди к полицейской машине и нажми E, чтобы сесть. Ещё раз E, чтобы выйти.",
        "Потерял машину? Нажми «Найти машину» (F), и её подгонят на улицу рядом с тобой.",
        "В гараже (G) можно поднять мощность двигателя и максимальную скорость, по шесть уровней.",
        "Улучшения двигателя стоят денег и золотых деталей. Следи за обоими счётчиками.",
        "Настрой машину в гараже: колёса, цвет кузова, тонировка, высота подвески и спойлер.",
        "Иногда выпадают детали машины. Каждая открывает в гараже новые колёса или спойлер.",
        "В городе спрятаны двадцать секретных пакетов. За половину дают награду, за все открывается нитро.",
        "Когда нитро открыто, нажми N за рулём, чтобы резко ускориться.",
        "Продавец домов у стартовой площади продаёт три дома. Каждый приносит деньги каждую минуту игры.",
        "Загородный дом приносит больше всех, комната в общежитии меньше всех. Копи на тот, что нравится.",
        "Нажми C, чтобы сменить камеру: за машиной, с места водителя, спереди или у колеса.",
        "Нажми H, чтобы посигналить. Прохожим на тротуаре будет что сказать.",
        "Езди осторожно: люди переходят улицы и падают, если их сбить.",
        "Нажми R у машины, чтобы открыть двери, капот или багажник.",
        "В настройках гаража есть громкость звука, качество графики и язык.",
        "Деньги, машина и место, где ты её оставил, сохраняются по ходу игры. «Продолжить» вернёт тебя туда.",
    };
    return lines;
}

const std::vector<std::string>& male_names() {
    // Twenty-four names, none repeated, so an even random pick gives each one chance in 24. The
    // longest have six letters; check a longer one against Start_game::name_character_limit, which
    // the name field uses.
    static const std::vector<std::string> names{
        "Alex",  "Max",    "Leon",  "Mark",   "Oscar", "Victor", "Felix", "Daniel", "Roman", "Artur", "Igor",
        "Boris", "Kirill", "Timur", "Gleb",   "Denis", "Oleg",   "Pavel", "Ruslan", "Yuri",  "Anton", "Nikita",
        "Emil",  "Stefan",
    };
    return names;
}

const std::vector<std::string>& female_names() {
    // Also twenty-four, none of them in the male list, so the two lists stay distinct.
    static const std::vector<std::string> names{
        "Anna",  "Maria", "Eva",    "Sofia", "Alina", "Vera",  "Nina",  "Irina",  "Olga",   "Diana", "Lena",
        "Kira",  "Polina", "Daria", "Yana",  "Zoya",  "Mila",  "Lidia", "Tamara", "Emma",   "Alisa", "Ksenia",
        "Rita",  "Sara",
    };
    return names;
}

}  // namespace content::frontend
