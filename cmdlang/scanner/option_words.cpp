// The option-word table of the statement being parsed and its matchers:
// patterns with abbreviation lengths and wildcard tails, letter sets and
// lists of alternatives, each used up when it matches.
#include "cmdlang/scanner/option_words.h"

#include <cctype>
#include <cstring>
#include <string>

#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/scanner/option_words_state.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/text/text_copy.h"
#include "cmdlang/scanner/word_case.h"
#include "kernel/messages/output.h"

// Constant-initialised, so that its count can be read from outside.
PrimerTable g_primer_table;

namespace {

PrimerTable &table() { return g_primer_table; }

std::string upper(const std::string &s) { return upper_copy(s.c_str()); }

// The stored form of a registered text and its kind.
PrimerEntry make_entry(int token, const char *text, int minimum) {
    PrimerEntry e{};
    std::string t = lower_copy(text);
    e.kind = kPrimerPlain;
    if (!t.empty()) {
        const char last = t.back();
        if (last == '=') e.kind = kPrimerBeforeEquals;
        else if (last == '!') e.kind = kPrimerLetters;
        else if (last == '|') e.kind = kPrimerAlternatives;
        // Just one character goes: "|on|off||" is stored as "|on|off|", which keeps the closing
        // bar that the framed search in primer_match needs.
        if (e.kind != kPrimerPlain) t.pop_back();
    }
    text_copy_cut(e.text, t.c_str(), sizeof e.text);
    e.minimum = minimum;
    e.token = token;
    return e;
}

bool digits_and_points(const char *s) {
    for (; *s; ++s)
        if (!std::isdigit(static_cast<unsigned char>(*s)) && *s != '.') return false;
    return true;
}

bool is_point_kind(int kind) { return kind == 3 || kind == 6; }

}  // namespace


extern "C" {

// The token comes back even when the table is full, so the result does not tell whether the entry
// was added.
int primer_add(int token, const char *text, int minimum) {
    PrimerTable &t = table();
    if (t.count >= kPrimerEntries) {
        vel_printf("(DEBUG) primer counter overflow\n");
        return token;
    }
    t.entries[t.count++] = make_entry(token, text, minimum);
    return token;
}

int primer_add_once(int token, const char *text, int minimum) {
    PrimerTable &t = table();
    // Comparing the stored form makes "SAVE=" and "save=" the same entry. A used-up entry has lost
    // its text, so the same words can be registered again after it.
    const PrimerEntry e = make_entry(token, text, minimum);
    for (int i = 0; i < t.count; ++i) {
        const PrimerEntry &o = t.entries[i];
        if (o.token == token && o.minimum == minimum && o.kind == e.kind && std::strcmp(o.text, e.text) == 0) return 0;
    }
    return primer_add(token, text, minimum);
}

void primer_remove(int token) { primer_disable_token(token, 1); }

void primer_disable_token(int token, int first_only) {
    PrimerTable &t = table();
    for (int i = 0; i < t.count; ++i) {
        if (t.entries[i].token != token) continue;
        // The slot stays and the count does not fall, so the other entries keep their order.
        t.entries[i].text[0] = 0;
        if (first_only) return;
    }
}

void primer_suspend(void) {
    PrimerTable &t = table();
    // Just the count is put aside. The entries stay in their slots, and primer_resume relies on
    // finding them there.
    t.suspended_count = t.count;
    t.count = 0;
}

void primer_resume(void) {
    PrimerTable &t = table();
    // Without a suspended count, -1 would become the table's count.
    if (t.suspended_count < 0) return;
    t.count = t.suspended_count;
    t.suspended_count = -1;
}

void primer_clear(void) { table().count = 0; }

// Unlike primer_suspend this copies the entries, used-up marks included, so the table can be
// refilled in between. Bringing them back replaces whatever was registered since; values other
// than 0 and 1 do nothing.
void primer_save(int save) {
    PrimerTable &t = table();
    if (save == 1) {
        t.saved_count = t.count < kPrimerSaveEntries ? t.count : kPrimerSaveEntries;
        std::memcpy(t.saved, t.entries, sizeof(PrimerEntry) * size_t(t.saved_count));
        t.count = 0;
    } else if (save == 0) {
        std::memcpy(t.entries, t.saved, sizeof(PrimerEntry) * size_t(t.saved_count));
        t.count = t.saved_count;
    }
}

int primer_count(void) { return table().count; }
}  // extern "C"

// Points at the live count, so a suspended or cleared table reads as 0 at once.
extern const int *const primer_count_address = &g_primer_table.count;

extern "C" {

int primer_match(int before_equals, const char *word) {
    if (lex_state().no_option) return 0;
    PrimerTable &t = table();
    if (t.count == 0) return 0;
    // Entries are used up as they match: a token that consulted them is
    // classified afresh every time.
    classify_side_effect();
    const std::string w = lower_copy(word);
    for (int i = 0; i < t.count; ++i) {
        PrimerEntry &e = t.entries[i];
        // The first fitting entry in table order wins: with "save" and "same", both of minimum 2,
        // "sa" gives the first one's token and a second "sa" the other's. The pattern match stands
        // last in the test because a wildcard match pushes input back, which must not happen for
        // an entry of another kind.
        if (e.text[0] && e.kind == before_equals && primer_match_pattern(e.minimum, w.c_str(), e.text)) {
            e.text[0] = 0;
            return e.token;
        }
    }
    for (int i = 0; i < t.count; ++i) {
        PrimerEntry &e = t.entries[i];
        if (e.text[0] && e.kind == kPrimerLetters && primer_match_letters(w.c_str(), e.text)) {
            e.text[0] = 0;
            return e.token;
        }
    }
    const std::string framed = "|" + w + "|";
    for (int i = 0; i < t.count; ++i) {
        PrimerEntry &e = t.entries[i];
        if (!e.text[0] || e.kind != kPrimerAlternatives) continue;
        char *hit = std::strstr(e.text, framed.c_str());
        if (hit) {
            // After "off", "|on|off|" becomes "|on|#ff|"; the entry stays active and "on" still
            // gives the same token.
            hit[1] = '#';  // this alternative cannot match again in the statement
            return e.token;
        }
    }
    return 0;
}

// Kinds and the no-option flag are not looked at. A wildcard match still pushes the rest of the
// word back, so a call can change the input.
int primer_find(const char *word) {
    PrimerTable &t = table();
    const std::string w = lower_copy(word);
    for (int i = 0; i < t.count; ++i)
        if (t.entries[i].text[0] && primer_match_pattern(t.entries[i].minimum, w.c_str(), t.entries[i].text))
            return t.entries[i].token;
    return 0;
}

int primer_match_pattern(int minimum, const char *word, const char *pattern) {
    int i = 0;
    while (word[i] && pattern[i] && word[i] == pattern[i]) ++i;
    // The word ended first, so it is an abbreviation: "sa" fits "save" with minimum 2 but not 3. A
    // "$", "." or "?" still ahead in the pattern needs more characters and fails; a "*" may stand
    // for nothing.
    if (!word[i]) return i >= minimum && !std::strpbrk(pattern + i, "$.?");
    if (i < minimum) return 0;
    const char *rest = word + i;
    bool ok = false;
    // The word has characters left, so the pattern must stand exactly at a wildcard: "len*" takes
    // "len12" and pushes "12" back, but "le12" stops at the "n" and fails, as does "saved" against
    // "save".
    switch (pattern[i]) {
        case '*':
            ok = true;
            break;
        case '?': {
            const int kind = hook_var_kind(upper(rest).c_str());
            ok = digits_and_points(rest) || kind == 1 || kind == 4;
            break;
        }
        case '$':
            // Here the whole word is looked up, not the rest after the common part.
            ok = hook_var_kind(upper(word).c_str()) == 0;
            break;
        case '.': {
            const std::string r = upper(rest);
            // Both lookups count: with "to.", the word "top0" leaves "P0" and matches, unless
            // "TOP0" as a whole is itself of a point kind.
            ok = !is_point_kind(hook_var_kind(upper(word).c_str())) &&
                 (is_point_kind(hook_var_kind(r.c_str())) || r == "P0" || r == "P");
            break;
        }
        default:
            break;
    }
    if (!ok) return 0;
    cmd_push_back_string(rest);
    return 1;
}

// Against "abc", "ca" matches, while "aa" fails at its second letter because the first has already
// overwritten the "a".
int primer_match_letters(const char *word, char *letters) {
    for (const char *w = word; *w; ++w) {
        char *p = std::strchr(letters, *w);
        if (!p) return 0;
        *p = '\t';  // each letter counts once per statement
    }
    return 1;
}

void text_letter_mask(char *dst, const char *letters) {
    // The copy is taken first because dst is both input and output: "CA" with letters "abc"
    // becomes "101". The letters must be lower case to be found.
    const std::string have = lower_copy(dst);
    size_t n = 0;
    for (; letters[n]; ++n) dst[n] = have.find(letters[n]) != std::string::npos ? '1' : '0';
    dst[n] = 0;
}

int text_list_index(const char *word, const char *list) {
    const std::string framed = "|" + lower_copy(word) + "|";
    const char *hit = std::strstr(list, framed.c_str());
    if (!hit) return 0;
    int bars = 0;
    // Counting the bars up to and including the one that opens the hit gives the position: "b" in
    // "|a|b|c|" is found at the second bar, so 2. The list itself must be in lower case.
    for (const char *p = list; p <= hit; ++p)
        if (*p == '|') ++bars;
    return bars;
}

}  // extern "C"
