#pragma once
// A keyboard on the screen for typing with a pad: rows of letters in the
// Latin or the Cyrillic alphabet (it opens in the game's language, and a key
// switches), a space, a backspace and Done. The D-pad or the stick moves
// over the keys, A types the one chosen, X rubs out, Y switches the alphabet,
// B or START ends the typing. It types into the text being edited.

#include <optional>
#include <string>
#include <vector>

#include "platform/window/input/focus_step.h"

namespace engine {

class TextEditing;

class OnscreenKeyboard {
public:
    enum class Special { none, space, backspace, alphabet, done };
    struct Key {
        std::string text;  // typed, or the key's caption for a special key
        Special special = Special::none;
    };

    void open(bool cyrillic);
    void close() { open_ = false; }
    bool is_open() const { return open_; }
    bool cyrillic() const { return cyrillic_; }

    // The keys of the alphabet shown, row by row.
    const std::vector<std::vector<Key>>& rows() const;
    int row() const { return row_; }
    int column() const { return column_; }
    const Key& chosen() const;

    void move(FocusDirection way);
    // A on the chosen key. Done ends the typing (the keyboard closes and the
    // edit is handed to the field).
    void press(TextEditing& editing);
    void backspace(TextEditing& editing);
    void switch_alphabet() { cyrillic_ = !cyrillic_; }
    void done(TextEditing& editing);

private:
    bool open_ = false;
    bool cyrillic_ = false;
    int row_ = 0, column_ = 0;
};

}  // namespace engine
