#pragma once
// Typing into an input field: a caret that moves over whole characters, a
// select-all that the next key replaces, the field's limit, and the text
// handed to the field when the edit ends. Keys arrive through edit_with_key.

#include <cstddef>
#include <string>

#include <SDL2/SDL_scancode.h>

#include "platform/core/ref.h"

namespace engine {

class InputField;

class TextEditing {
public:
    void begin(InputField& field);
    // Typed text at the caret, replacing the selection; cut at the limit.
    void insert(const std::string& utf8);
    void backspace();
    void delete_forward();
    // Back over the spaces before the caret, then over the word before them.
    void delete_word_before();
    void select_all();
    void home();
    void end();
    void left();
    void right();
    // Hands the text to the field as typing would; nothing when not editing.
    void commit();

    bool active() const;
    const std::string& text() const { return text_; }
    // The caret as a byte offset into text(), always on a character's start.
    std::size_t caret() const { return caret_; }
    bool all_selected() const { return all_selected_; }
    // The field holds as many characters as its limit allows.
    bool at_limit() const;
    int limit() const;
    InputField* field() const { return field_.get(); }

private:
    bool take_selection();  // clears a selected text; true when there was one

    Ref<InputField> field_;
    std::string text_;
    std::size_t caret_ = 0;
    bool all_selected_ = false;
};

// The editing keys: Backspace (with Ctrl a word), Delete, Home, End, the
// arrows, Ctrl+A, and Enter or Escape to end the edit. False for other keys.
bool edit_with_key(TextEditing& editing, SDL_Scancode key, bool ctrl);

}  // namespace engine
