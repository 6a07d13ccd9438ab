#pragma once
// The start menu's own texts, by language.

namespace frontend {

struct Start_menu_texts {
    const char* game_name;
    const char* button_continue;
    const char* button_newgame;
    const char* button_othergames;
    const char* choose_character;
    const char* error_name;
    const char* header_choose_name;
    const char* button_name_select;
    const char* random_name;
    // Before the address, when no browser could open the other-games page.
    const char* page_failed;
};

inline constexpr Start_menu_texts start_menu_russian{
    "Vorlanta", "Продолжить", "Новая игра", "Другие игры", "Выбери персонажа",
    "Введите имя", "Выбери имя", "Выбрать", "Случайное имя",
    "Не удалось открыть страницу. Её адрес:\n"};
inline constexpr Start_menu_texts start_menu_english{
    "Vorlanta", "Continue", "New game", "Other games", "Choose a character",
    "Enter your name", "Choose a name", "Select", "Random name",
    "The page could not be opened. Its address:\n"};

}  // namespace frontend
