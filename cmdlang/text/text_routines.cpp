// The plain text routines of the command language: case, trimming,
// copying, searching, number tests and splitting. Each works on a copy of
// its source, so a destination may be the source itself.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/text/string_services.h"
#include "cmdlang/variables/variable_store.h"
#include "cmdlang/scanner/word_case.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/text/text_case.h"

namespace {

bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

void put(char *dst, const std::string &text) { std::memcpy(dst, text.c_str(), text.size() + 1); }

// The text with every character for which drop() holds left out.
template <class Drop>
std::string without(const char *src, Drop drop) {
    std::string out;
    for (const char *p = src; *p; ++p)
        if (!drop(*p)) out += *p;
    return out;
}

bool digits_and_points(const char *text) {
    if (!*text) return false;
    for (const char *p = text; *p; ++p)
        if (!is_digit(*p) && *p != '.') return false;
    return true;
}

// The remembered position of text_token.
char *token_position = nullptr;

}  // namespace

extern "C" {

void string_upper(char *dst, const char *src) {
    put(dst, upper_copy(src));
}

void text_trim(int mode, char *dst, const char *src) {
    std::string out(src);
    if (mode == 1 || mode == 2) {
        size_t start = 0;
        while (start < out.size() && is_blank_or_tab(out[start])) ++start;
        out.erase(0, start);
    }
    if (mode == 2 || mode == 3)
        while (!out.empty() && is_blank_or_tab(out.back())) out.pop_back();
    put(dst, out);
}

void text_skip_leading_blanks(char *text) { text_trim(1, text, text); }

void text_strip(char *dst, const char *src) {
    std::string out;
    bool quoted = false;
    for (const char *p = src; *p; ++p) {
        if (*p == '\'') quoted = !quoted;
        if (quoted || *p == '\'') out += *p == '"' ? '\'' : *p;
        else if (!is_blank_or_tab(*p)) out += *p;
    }
    put(dst, out);
}

void text_remove_blanks(char *dst, const char *src) {
    put(dst, without(src, [](char c) { return c == ' ' || c == '\t' || c == '\n'; }));
}

void text_remove_tabs_newlines(char *dst, const char *src) {
    put(dst, without(src, [](char c) { return c == '\t' || c == '\n'; }));
}

void text_dq_to_sq(char *dst, const char *src) {
    std::string out(src);
    for (char &c : out)
        if (c == '"') c = '\'';
    put(dst, out);
}

int text_copy_unquoted(char *dst, const char *src, int flag) {
    std::string out;
    int dropped = 0;
    for (const char *p = src; *p; ++p) {
        if (*p == '\'') dropped = 1;
        else out += flag && *p == '"' ? '\'' : *p;
    }
    put(dst, out);
    return dropped;
}

const char *text_copy(char *dst, const char *src) {
    const size_t n = std::strlen(src);
    std::memmove(dst, src, n + 1);
    return src + n + 1;
}

void text_unquote(char *dst, const char *src) {
    std::string out(src);
    if (!out.empty() && out.front() == '\'') out.erase(0, 1);
    if (!out.empty() && out.back() == '\'') out.pop_back();
    put(dst, out);
}

void text_quote(char *dst, const char *src) { put(dst, "'" + std::string(src) + "'"); }

const char *text_copy_line(char *dst, const char *src) {
    const char *newline = std::strchr(src, '\n');
    const size_t n = newline ? size_t(newline - src) + 1 : std::strlen(src);
    const std::string line(src, n);
    put(dst, line);
    return src + n;
}

void text_dir_part(char *dst, const char *src) {
    std::string out(src);
    const size_t last = out.find_last_of("/\\@");
    out.resize(last == std::string::npos ? 0 : last + 1);
    put(dst, out);
}

void text_normalize_path(char *dst, const char *name) {
    std::vector<char> trimmed(std::strlen(name) + 1);
    text_trim(2, trimmed.data(), name);
    const std::string cased = velko::name_case(trimmed.data());
    to_unix_path(dst, cased.c_str());
}

int text_substring(char *dst, const char *src, int a, int b) {
    const int length = int(std::strlen(src));
    if (a < 1) a = 1;
    if (b > length) b = length;
    if (b < a) return 1;
    const std::string part(src + a - 1, size_t(b - a + 1));
    std::strcat(dst, part.c_str());
    return 0;
}

void text_index(int *position, const char *text, const char *part) {
    *position = 0;
    if (!*text || !*part) return;
    if (const char *hit = std::strstr(text, part)) *position = int(hit - text) + 1;
}

int text_starts_with(const char *text, const char *prefix, int no_case) {
    while (is_blank_or_tab(*text)) ++text;
    for (; *prefix; ++prefix, ++text) {
        char a = *text, b = *prefix;
        if (no_case) {
            a = char(std::tolower(static_cast<unsigned char>(a)));
            b = char(std::tolower(static_cast<unsigned char>(b)));
        }
        if (a != b) return 0;
    }
    return 1;
}

int text_equal_ignoring_blanks(const char *text, const char *word) {
    const char *p = text;
    for (const char *w = word; *w; ++w) {
        while (is_blank_or_tab(*p)) ++p;
        if (!*p || std::toupper(static_cast<unsigned char>(*p)) != static_cast<unsigned char>(*w)) return 0;
        ++p;
    }
    for (; *p; ++p)
        if (!is_blank_or_tab(*p) && *p != '\n') return 0;
    return 1;
}

int text_is_blank(const char *text) {
    for (const char *p = text; *p; ++p)
        if (!is_blank_or_tab(*p) && *p != '\n') return 0;
    return 1;
}

int text_is_number(const char *text) {
    bool sign = false, point = false, digit = false;
    for (const char *p = text; *p; ++p) {
        if (*p == ' ') continue;
        if (is_digit(*p)) digit = true;
        else if ((*p == '+' || *p == '-') && !sign && !digit && !point) sign = true;
        else if (*p == '.' && !point) point = true;
        else return 0;
    }
    return digit ? 1 : 0;
}

int text_digits_length(const char *text) {
    const bool negative = *text == '-';
    const char *rest = negative ? text + 1 : text;
    if (!digits_and_points(rest)) return 0;
    const int length = int(std::strlen(text));
    return negative ? -length : length;
}

void text_to_number(const char *text, int length, double *value, int *status) {
    const std::string cut(text, std::min(std::strlen(text), size_t(length < 0 ? 0 : length)));
    if (text_digits_length(cut.c_str()) == 0) {
        *status = 1;
        return;
    }
    *value = std::strtod(cut.c_str(), nullptr);
    *status = 0;
}

int text_read_unsigned(double *value, const char *text) {
    if (!digits_and_points(text)) return 0;
    *value = std::strtod(text, nullptr);
    return 1;
}

int text_is_value(const char *text) {
    if (digits_and_points(text)) return 1;
    const std::string name = upper_copy(text);
    return var_is_num(name.c_str()) || var_is_num_array(name.c_str());
}

int text_strip_a_suffix(char *text) {
    const size_t n = std::strlen(text);
    if (n < 2 || (text[n - 1] != 'A' && text[n - 1] != 'a')) return 0;
    if (std::isalpha(static_cast<unsigned char>(text[n - 2]))) return 0;
    text[n - 1] = 0;
    return 1;
}

void text_point_ref(char *name, int *index, const char *text) {
    std::string t(text);
    bool all_digits = !t.empty();
    for (char c : t) all_digits = all_digits && is_digit(c);
    if (all_digits) {
        numbered_p_name(name, std::atoi(t.c_str()));
        *index = 0;
        return;
    }
    const size_t bracket = t.find('[');
    *index = bracket == std::string::npos ? 0 : std::atoi(t.c_str() + bracket + 1);
    if (bracket != std::string::npos) t.resize(bracket);
    put(name, t.substr(0, 132));
}

void text_take_item(char *item, char *line) {
    std::string out;
    const char *p = line;
    for (; *p && *p != ','; ++p)
        if (!is_blank_or_tab(*p)) out += *p;
    const std::string rest = *p == ',' ? std::string(p + 1) : std::string();
    put(item, out);
    put(line, rest);
}

char *text_token(char *text, const char *delimiters) {
    char *start = text ? text : token_position;
    if (!start) return nullptr;
    bool quoted = false;
    for (char *p = start; *p; ++p) {
        if (*p == '\'') quoted = !quoted;
        else if (!quoted && std::strchr(delimiters, *p)) {
            *p = 0;
            token_position = p + 1;
            return start;
        }
    }
    token_position = nullptr;
    return start;
}

void text_line_lengths(const char *text, int *count, int *lengths, int capacity) {
    int n = 0, length = 0;
    for (const char *p = text;; ++p) {
        ++length;  // the newline or the zero byte ends the line and counts
        if (*p == '\n' || *p == 0) {
            if (n < capacity) lengths[n] = length;
            ++n;
            length = 0;
            if (*p == 0) break;
        }
    }
    *count = n;
}

void numbered_v_name(char *buffer, int n) { put(buffer, "V" + std::to_string(n)); }
void numbered_p_name(char *buffer, int n) { put(buffer, "P" + std::to_string(n)); }
void numbered_s_name(char *buffer, int n) { put(buffer, "S" + std::to_string(n)); }

}  // extern "C"
