/*
 * Edits a working copy of a field's text and hands it back on commit. begin loads the copy, the
 * editing methods change text_ and caret_ together, and edit_with_key turns key presses into calls
 * to them. The caret is a byte offset, so it moves through the two UTF-8 helpers to stay on a
 * character's start. While all_selected_ is set, the next insertion or deletion clears the whole
 * text through take_selection.
 */
#include "platform/window/ui/text_editing.h"

#include "platform/media/widgets.h"

namespace engine {

namespace {

// Bytes after the first of a UTF-8 character have the form 10xxxxxx.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t previous_start(const std::string& s, std::size_t at) {
    if (at == 0) return 0;
    --at;
    while (at > 0 && continuation(s[at])) --at;
    return at;
}

std::size_t next_start(const std::string& s, std::size_t at) {
    if (at >= s.size()) return s.size();
    ++at;
    while (at < s.size() && continuation(s[at])) ++at;
    return at;
}

}  // namespace

void TextEditing::begin(InputField& field) {
    // Beginning again on the same field keeps the caret and the text typed so far.
    if (field_.get() == &field) return;
    commit();
    field_.reset(&field);
    text_ = field.text;
    caret_ = text_.size();
    all_selected_ = false;
}

bool TextEditing::active() const { return field_.get() != nullptr; }

int TextEditing::limit() const {
    const InputField* f = field_.get();
    return f ? f->character_limit : 0;
}

bool TextEditing::at_limit() const { return limit() > 0 && utf8_length(text_) >= static_cast<std::size_t>(limit()); }

// To the deleting methods true means the key press is spent: clearing the text was its whole
// effect.
bool TextEditing::take_selection() {
    if (!all_selected_) return false;
    all_selected_ = false;
    text_.clear();
    caret_ = 0;
    return true;
}

void TextEditing::insert(const std::string& utf8) {
    if (!active()) return;
    // Done before the room is counted, since the replaced text frees its characters.
    take_selection();
    std::string typed = utf8;
    if (limit() > 0) {
        const std::size_t have = utf8_length(text_);
        // Compared before subtracting: the sizes are unsigned, and a text already over the limit
        // would wrap round to a huge room.
        const std::size_t room = have >= static_cast<std::size_t>(limit()) ? 0 : limit() - have;
        typed = utf8_prefix(typed, room);
    }
    text_.insert(caret_, typed);
    caret_ += typed.size();
}

void TextEditing::backspace() {
    if (!active() || take_selection() || caret_ == 0) return;
    const std::size_t from = previous_start(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
}

void TextEditing::delete_forward() {
    if (!active() || take_selection() || caret_ >= text_.size()) return;
    text_.erase(caret_, next_start(text_, caret_) - caret_);
}

void TextEditing::delete_word_before() {
    if (!active() || take_selection()) return;
    // With the caret at the end of "one two" and two spaces, from goes 9, 7, 4 and "one " is left.
    std::size_t from = caret_;
    while (from > 0 && text_[from - 1] == ' ') --from;
    while (from > 0 && text_[from - 1] != ' ') from = previous_start(text_, from);
    text_.erase(from, caret_ - from);
    caret_ = from;
}

void TextEditing::select_all() {
    if (!active() || text_.empty()) return;
    all_selected_ = true;
    caret_ = text_.size();
}

void TextEditing::home() {
    all_selected_ = false;
    caret_ = 0;
}

void TextEditing::end() {
    all_selected_ = false;
    caret_ = text_.size();
}

void TextEditing::left() {
    if (all_selected_) return home();
    caret_ = previous_start(text_, caret_);
}

void TextEditing::right() {
    if (all_selected_) return end();
    caret_ = next_start(text_, caret_);
}

void TextEditing::commit() {
    InputField* f = field_.get();
    // Let go before type runs, so code called from there finds no edit active. A field that is no
    // longer live gets nothing, and the typed text is dropped.
    field_.reset();
    if (f && f->is_live()) f->type(text_);
    text_.clear();
    caret_ = 0;
    all_selected_ = false;
}

bool edit_with_key(TextEditing& editing, SDL_Scancode key, bool ctrl) {
    switch (key) {
        case SDL_SCANCODE_BACKSPACE:
            ctrl ? editing.delete_word_before() : editing.backspace();
            return true;
        case SDL_SCANCODE_DELETE:
            editing.delete_forward();
            return true;
        case SDL_SCANCODE_HOME:
            editing.home();
            return true;
        case SDL_SCANCODE_END:
            editing.end();
            return true;
        case SDL_SCANCODE_LEFT:
            editing.left();
            return true;
        case SDL_SCANCODE_RIGHT:
            editing.right();
            return true;
        case SDL_SCANCODE_A:
            // A plain A is reported as not handled.
            if (!ctrl) return false;
            editing.select_all();
            return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_ESCAPE:
            editing.commit();
            return true;
        default:
            return false;
    }
}

}  // namespace engine
