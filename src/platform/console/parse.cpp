/*
 * Reads numbers and quoted texts strictly. Numbers are first checked for their shape by
 * plain_whole or plain_decimal, then converted by the C library, then checked for range; any
 * failure gives an empty optional. parse_text instead throws CommandError, so its caller gets the
 * reason.
 */
#include "platform/console/parse.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/console/command.h"

namespace engine {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits from i; false when there is none.
bool digits(const std::string& t, std::size_t& i) {
    const std::size_t from = i;
    while (i < t.size() && is_digit(t[i])) ++i;
    return i > from;
}

bool plain_whole(const std::string& t) {
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    return digits(t, i) && i == t.size();
}

bool plain_decimal(const std::string& t) {
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    const bool whole = digits(t, i);
    bool fraction = false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        fraction = digits(t, i);
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, while "." and "-" do not.
    if (!whole && !fraction) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        // An exponent needs digits of its own, so "1e" and "1e+" are refused.
        if (!digits(t, i)) return false;
    }
    return i == t.size();
}

// What \n and the like stand for; null for an escape that is not one of them.
const char* simple_escape(char e) {
    static constexpr char escapes[][2] = {{'\\', '\\'}, {'"', '"'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}};
    for (const auto& pair : escapes)
        if (pair[0] == e) return &pair[1];
    return nullptr;
}

int hex_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<int> parse_whole_number(const std::string& text) {
    if (!plain_whole(text)) return std::nullopt;
    // strtoll does not clear errno on success, so an old ERANGE would be taken for a new one.
    // ERANGE catches what overflows long long, the comparisons what overflows int, such as
    // 3000000000.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<float> parse_number(const std::string& text) {
    // strtof alone would accept hex, inf, nan and leading spaces, and would stop quietly at
    // trailing letters.
    if (!plain_decimal(text)) return std::nullopt;
    const float v = std::strtof(text.c_str(), nullptr);
    // A well-formed number can still be too large: 1e39 converts to infinity.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string parse_text(const std::string& text) {
    // Only a leading quote starts quoting; in any other text, quotes and backslashes are kept as
    // they are.
    if (text.empty() || text[0] != '"') return text;
    std::string out;
    std::size_t i = 1;
    for (;; ++i) {
        if (i >= text.size()) throw CommandError("the text has no closing quote");
        const char c = text[i];
        if (c == '"') break;
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the escape letter; a text that ends right after a backslash counts as
        // unclosed.
        if (++i >= text.size()) throw CommandError("the text has no closing quote");
        const char e = text[i];
        if (const char* plain = simple_escape(e)) {
            out += *plain;
        } else if (e == 'x') {
            // For \x41, high is 4 and low is 1, giving 65, the letter A. A digit past the end of
            // the text counts as -1 and is refused like any other bad digit.
            const int high = i + 1 < text.size() ? hex_value(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hex_value(text[i + 2]) : -1;
            if (high < 0 || low < 0) throw CommandError("\\x takes two hex digits");
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            throw CommandError(std::string("unknown escape \\") + e + " (\\\\ \\\" \\n \\r \\t \\xHH)");
        }
    }
    // The loop ends with i on the closing quote; blanks after it are allowed.
    if (text.find_first_not_of(" \t", i + 1) != std::string::npos)
        throw CommandError("nothing may follow the closing quote of a text");
    return out;
}

}  // namespace engine
