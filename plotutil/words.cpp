// Word scanning, number reading, keyword lookup and the "~" coding.
#include "plotutil/words.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

// Stops at n characters or the NUL, whichever comes first. Only the letters a to z change, so
// bytes above 127 stay as they are.
void text_upper_n(char *buffer, int n) {
    for (int i = 0; i < n && buffer[i]; ++i)
        if (buffer[i] >= 'a' && buffer[i] <= 'z') buffer[i] = char(buffer[i] - 'a' + 'A');
}

void text_lower_n(char *buffer, int n) {
    for (int i = 0; i < n && buffer[i]; ++i)
        if (buffer[i] >= 'A' && buffer[i] <= 'Z') buffer[i] = char(buffer[i] - 'A' + 'a');
}

namespace {

// Control characters such as tabs count as blanks too. The cast keeps bytes above 127 from turning
// negative where char is signed and passing as blanks.
bool is_space(char c) { return static_cast<unsigned char>(c) <= 32; }

// Appends to the caller's word and keeps it terminated after each character. Characters beyond max
// are dropped without a signal, so word needs max + 1 bytes.
struct WordOut {
    char *word;
    int *length;
    int max;
    void add(char c) {
        if (*length < max) {
            word[*length] = c;
            ++*length;
        }
        word[*length] = 0;
    }
};

}  // namespace

void scan_word(const char *text, int *text_length, int *position, char *word, int *word_length,
               const char *separators, char *separator, int max_length) {
    *word_length = 0;
    *separator = 0;
    const int length = int(std::strlen(text));
    *text_length = length;
    if (!separators || !*separators) separators = "=";
    // Unless a character is taken, the caller gets a single blank with length 0, so word needs two
    // bytes even for an empty result. The paths that store text clear this blank first.
    word[0] = ' ';
    word[1] = 0;
    WordOut out{word, word_length, max_length};
    int i = *position - 1;  // 0-based index of the next character
    if (i < 0) i = 0;
    // The test of c is needed because strchr also finds the terminating NUL of separators.
    auto is_separator = [&](char c) { return c && std::strchr(separators, c) != nullptr; };
    while (i < length && is_space(text[i])) ++i;
    // Nothing but blanks is left. The position becomes length + 1, so a further call with it ends
    // here again.
    if (i >= length) {
        *position = i + 1;
        return;
    }
    bool quoted = false;
    if (text[i] == '"') {
        int k = 0;
        while (i + k < length && text[i + k] == '"') ++k;
        // An even run of quotes is a complete quoted word: the outer two delimit it and each inner
        // pair gives one quote. Two quotes give an empty word, four give a single quote character.
        if (k % 2 == 0) {
            word[0] = 0;
            for (int q = 0; q < k / 2 - 1; ++q) out.add('"');
            i += k;
            // A run with an odd count opens a quoted word only if another quote follows later.
            // Otherwise quoted stays false and the quotes are read as ordinary characters. Three
            // quotes at the start give one quote in the word and leave the third as the opener.
            quoted = true;
        } else if (std::strchr(text + i + k, '"')) {
            word[0] = 0;
            for (int q = 0; q < k / 2; ++q) out.add('"');
            i += k;
            while (i < length) {
                if (text[i] == '"') {
                    if (i + 1 < length && text[i + 1] == '"') {
                        out.add('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out.add(text[i++]);
            }
            quoted = true;
        }
    }
    if (!quoted) {
        for (;;) {
            if (i >= length) {
                *position = i + 1;
                return;
            }
            // Tested before blanks, so a separator set that holds a blank ends the word right
            // here. Position skips the separator: in "a=b" it stands at index 1 and the next
            // position is 3, the b.
            if (is_separator(text[i])) {
                *separator = text[i];
                *position = i + 2;
                return;
            }
            if (is_space(text[i])) break;
            if (*word_length == 0) word[0] = 0;
            out.add(text[i++]);
        }
    }
    while (i < length && is_space(text[i])) ++i;
    // Blanks between word and separator have been skipped, so "a  = b" still reports "=". Text
    // directly after a closing quote counts as another word.
    if (i >= length) {
        *separator = 0;
    } else if (is_separator(text[i])) {
        *separator = text[i];
        ++i;
    } else {
        *separator = ' ';
    }
    *position = i + 1;
}

int read_int(const char *text, int *value) {
    int n = int(std::strlen(text));
    if (n > 0 && text[n - 1] == ' ') --n;
    int i = 0;
    int sign = 1;
    if (i < n && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
    long long v = 0;
    for (; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        v = v * 10 + (text[i] - '0');
        v &= 0xffffffffLL;  // no overflow check: the value wraps as a 32-bit word
    }
    // Negating the unsigned word lets -2147483648 through without signed overflow. By the same
    // wrapping, 4294967295 reads as -1.
    const uint32_t magnitude = uint32_t(v);
    *value = int32_t(sign < 0 ? 0u - magnitude : magnitude);
    return 1;
}

int read_real(char *text, float *value) {
    int n = int(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
    int i = 0;
    double sign = 1;
    if (i < n && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
    // Digits before the point build whole, those after it are added by weight: 12.5E-1 gives 12 +
    // 0.5, scaled by a tenth to 1.25.
    double whole = 0, fraction = 0, place = 0.1;
    bool point = false;
    for (; i < n && text[i] != 'E' && text[i] != 'e'; ++i) {
        const char c = text[i];
        if (c == '.') {
            if (point) return 0;
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (point) {
                fraction += (c - '0') * place;
                place /= 10;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else {
            return 0;
        }
    }
    int exponent = 0;
    if (i < n) {
        if (i + 1 >= n) return 0;  // "E" at the end of the text
        // read_int takes the exponent's sign and digits, so a second point or any other character
        // there fails the whole number and leaves value unset.
        if (!read_int(text + i + 1, &exponent)) return 0;
    }
    *value = float((whole + fraction) * sign * std::pow(10.0, exponent));
    return 1;
}

namespace {

// Splits text[0..n) at commas; calls read(element, start position) for each.
template <typename Read>
int read_list(const std::string &text, Read read) {
    int count = 0;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string element = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Checked before reading, so a 65th element is never stored and the rest of the text is
        // ignored without an error.
        if (count >= 64) return count;
        // The position is that of the element's first character: "1,x,3" returns -3. Values read
        // before it have already been stored.
        if (!read(element, count)) return -int(start + 1);
        ++count;
        if (comma == std::string::npos) return count;
        start = comma + 1;
    }
}

}  // namespace

int read_int_list(const char *text, int *values) {
    const int n = int(std::strlen(text));
    if (n <= 1) return -1;
    return read_list(std::string(text, size_t(n - 1)), [&](const std::string &e, int k) {
        // An empty element counts as 0, so two commas in a row still fill a place.
        if (e.empty()) {
            values[k] = 0;
            return true;
        }
        return read_int(e.c_str(), &values[k]) == 1;
    });
}

int read_real_list(const char *text, float *values) {
    if (!*text) return -1;
    return read_list(std::string(text), [&](const std::string &e, int k) {
        if (e.empty()) {
            values[k] = 0;
            return true;
        }
        // read_real writes NULs over trailing blanks, so it gets a copy it may change.
        std::string copy = e;
        return read_real(&copy[0], &values[k]) == 1;
    });
}

int keyword_lookup(const char *table, int count, const char *word) {
    if (!table || count <= 0) return 0;
    // The first entry sets the width for the whole table; a table whose entries differ in length
    // would be read at the wrong offsets.
    const size_t width = std::strlen(table);
    const size_t length = std::strlen(word);
    if (length > width) return 0;
    int found = 0, matches = 0;
    for (int k = 0; k < count; ++k) {
        const char *entry = table + size_t(k) * (width + 1);
        if (std::strncmp(entry, word, length) == 0) {
            found = k + 1;
            ++matches;
        }
    }
    // With entries LINE and LIGHT, "LI" gives -2 and "LIN" gives 1. A full keyword that also
    // begins a longer one is ambiguous unless its padding blank is included. An empty word matches
    // every entry.
    return matches > 1 ? -found : found;
}

namespace {

int capacity_of(const char *buffer) { return int(std::strlen(buffer)); }

}  // namespace

int tilde_decode(const char *text, char *buffer) {
    // Measured before the first write, so the caller must fill the buffer with non-NUL characters
    // beforehand. No NUL is added after the result; the returned length marks its end.
    const int capacity = capacity_of(buffer);
    const int n = int(std::strlen(text)) - 1;  // the last character is ignored
    int written = 0;
    for (int i = 0; i < n; ++i) {
        const int start = i;
        char c = text[i];
        if (c == '~') {
            if (i + 1 >= n) break;  // "~" as the last character considered
            const char next = text[++i];
            // The remainder maps upper and lower case alike: "~M" and "~m" both give 13.
            c = next == '~' ? '~' : next == '_' ? ' ' : char(static_cast<unsigned char>(next) % 32);
        }
        // start is used because i has already moved to the second character of a pair.
        if (written >= capacity - 1) return -(start + 1);
        buffer[written++] = c;
    }
    return written;
}

int tilde_encode(const char *text, char *buffer) {
    const int capacity = capacity_of(buffer);
    const int n = int(std::strlen(text)) - 1;
    int written = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char coded[2];
        int size = 1;
        if (c == '~') {
            coded[0] = '~';
            coded[1] = '~';
            size = 2;
        } else if (c < 32) {
            coded[0] = '~';
            // Adding 64 turns 13 into "M", which tilde_decode maps back to 13. Blanks are copied
            // as they are, not written as "~_".
            coded[1] = char(c + 64);
            size = 2;
        } else {
            coded[0] = char(c);
        }
        // Checked for the whole code, so a pair is never cut in half at the end of the buffer.
        if (written + size > capacity - 1) return -(i + 1);
        for (int k = 0; k < size; ++k) buffer[written++] = coded[k];
    }
    return written;
}
