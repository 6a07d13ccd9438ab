/*
 * Keeps a chosen position in one of two fixed key tables and turns presses into edits of the text.
 * move() changes row_ and column_, chosen() looks the key up, and press() acts on it through the
 * TextEditing passed in; the keyboard holds no text of its own.
 */
#include "platform/window/ui/onscreen_keyboard.h"

#include <algorithm>

#include "platform/window/ui/text_editing.h"

namespace engine {

namespace {

using Key = OnscreenKeyboard::Key;
using Special = OnscreenKeyboard::Special;
using Rows = std::vector<std::vector<Key>>;

std::vector<Key> letters(const std::vector<const char*>& row) {
    std::vector<Key> keys;
    for (const char* l : row) keys.push_back({l});
    return keys;
}

// For these special keys the text is a caption; press() goes by the Special value instead.
std::vector<Key> last_row(const char* other_alphabet, const char* space) {
    return {{"-"}, {other_alphabet, Special::alphabet}, {space, Special::space}, {"<-", Special::backspace},
            {"OK", Special::done}};
}

// Capitals and small letters are rows of one table, so there is no shift state to keep.
const Rows latin_rows = {
    letters({"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"}),
    letters({"A", "S", "D", "F", "G", "H", "J", "K", "L"}),
    letters({"Z", "X", "C", "V", "B", "N", "M"}),
    letters({"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"}),
    letters({"a", "s", "d", "f", "g", "h", "j", "k", "l"}),
    letters({"z", "x", "c", "v", "b", "n", "m"}),
    last_row("АБВ", "Space"),
};

const Rows cyrillic_rows = {
    letters({"Й", "Ц", "У", "К", "Е", "Н", "Г", "Ш", "Щ", "З", "Х"}),
    letters({"Ф", "Ы", "В", "А", "П", "Р", "О", "Л", "Д", "Ж", "Э"}),
    letters({"Я", "Ч", "С", "М", "И", "Т", "Ь", "Б", "Ю", "Ё", "Ъ"}),
    letters({"й", "ц", "у", "к", "е", "н", "г", "ш", "щ", "з", "х"}),
    letters({"ф", "ы", "в", "а", "п", "р", "о", "л", "д", "ж", "э"}),
    letters({"я", "ч", "с", "м", "и", "т", "ь", "б", "ю", "ё", "ъ"}),
    last_row("ABC", "Пробел"),
};

}  // namespace

// Starts at the top left key, whatever was chosen last time.
void OnscreenKeyboard::open(bool in_cyrillic) {
    open_ = true;
    cyrillic_ = in_cyrillic;
    row_ = column_ = 0;
}

const Rows& OnscreenKeyboard::rows() const { return cyrillic_ ? cyrillic_rows : latin_rows; }

// Clamps because switch_alphabet() leaves the position alone while the row lengths differ: column
// 10 of the third Cyrillic row, "Ъ", becomes column 6, "M", in the Latin one. The reference points
// into a constant table, so it outlasts a switch.
const Key& OnscreenKeyboard::chosen() const {
    const Rows& r = rows();
    const int row = std::clamp(row_, 0, static_cast<int>(r.size()) - 1);
    const int column = std::clamp(column_, 0, static_cast<int>(r[row].size()) - 1);
    return r[row][column];
}

// Across a row it wraps round; up and down keep the place along the row as
// near as the next row's length allows.
void OnscreenKeyboard::move(FocusDirection way) {
    const Rows& r = rows();
    const int rows_count = static_cast<int>(r.size());
    row_ = std::clamp(row_, 0, rows_count - 1);
    const int width = static_cast<int>(r[row_].size());
    switch (way) {
        // Adds width - 1 instead of subtracting 1, so the remainder is never negative: from column
        // 0 of 10, 9 % 10 gives 9.
        case FocusDirection::left: column_ = (std::min(column_, width - 1) + width - 1) % width; return;
        case FocusDirection::right: column_ = (std::min(column_, width - 1) + 1) % width; return;
        case FocusDirection::up: row_ = (row_ + rows_count - 1) % rows_count; break;
        case FocusDirection::down: row_ = (row_ + 1) % rows_count; break;
    }
    // The shortened column is stored: down from "P" (9) lands on "L" (8), and up again gives "O",
    // not "P".
    column_ = std::min(column_, static_cast<int>(r[row_].size()) - 1);
}

void OnscreenKeyboard::press(TextEditing& editing) {
    const Key& key = chosen();
    switch (key.special) {
        case Special::none: editing.insert(key.text); break;
        case Special::space: editing.insert(" "); break;
        case Special::backspace: editing.backspace(); break;
        case Special::alphabet: switch_alphabet(); break;
        case Special::done: done(editing); break;
    }
}

void OnscreenKeyboard::backspace(TextEditing& editing) { editing.backspace(); }

// Unlike close(), which only hides the keyboard, this commits the edit too.
void OnscreenKeyboard::done(TextEditing& editing) {
    editing.commit();
    open_ = false;
}

}  // namespace engine
