// The option-word table: the option words of the statement being parsed,
// registered at run time by the grammars with abbreviation lengths and
// wildcard tails, and used up as they are given, so that each option word
// counts once per statement.
#pragma once

// PrimerEntry kinds.
enum PrimerKind {
    kPrimerPlain = 0,
    kPrimerBeforeEquals = 1,  // registered with a trailing "="
    kPrimerLetters = -1,      // registered with a trailing "!"
    kPrimerAlternatives = -2, // registered with one more "|" at the end
};

struct PrimerEntry {
    char text[64];  // lower case, kind suffix removed; first byte NUL: used up
    int minimum;    // characters a word must match (kinds 0 and 1)
    int token;
    int kind;
};

constexpr int kPrimerEntries = 132;
constexpr int kPrimerSaveEntries = 60;

extern "C" {
// Appends an entry; returns token. A full table prints "(DEBUG) primer
// counter overflow" and adds nothing.
int primer_add(int token, const char *text, int minimum);
// As primer_add, but 0 without adding when the same entry exists.
int primer_add_once(int token, const char *text, int minimum);
// Uses up the first entry with that token.
void primer_remove(int token);
// Uses up every entry with that token (or only the first).
void primer_disable_token(int token, int first_only);
// Saves the count and empties the table; restores the saved count.
void primer_suspend(void);
void primer_resume(void);
void primer_clear(void);
// 1: puts the active entries aside (at most 60) and empties the table;
// 0: brings them back.
void primer_save(int save);
// The option-word step of the word classifier: the token of the entry the
// word matches (the entry, or the alternative, is used up), else 0.
int primer_match(int before_equals, const char *word);
// The pattern match over all entries in table order without using any up.
int primer_find(const char *word);
// The wildcard pattern match ("*", "?", "$", "."); on a wildcard match the
// rest of the word is pushed back onto the input.
int primer_match_pattern(int minimum, const char *word, const char *pattern);
// Letter-set match: every letter of word must be among the remaining
// letters, each used once (found letters are used up even on failure).
int primer_match_letters(const char *word, char *letters);
// dst := one "1" or "0" per letter of letters: whether dst (lower-cased)
// contains it. dst holds at least strlen(letters) + 1 bytes.
void text_letter_mask(char *dst, const char *letters);
// 1-based position of the lower-cased word among the alternatives of list
// ("|a|b|c|"); 0 when absent.
int text_list_index(const char *word, const char *list);
// Entries in use (tests and listings).
int primer_count(void);
}

// Where the count of entries in use lives: the cache of classified tokens
// tests it on every replayed token, where a call would cost more than the
// test.
extern const int *const primer_count_address;
inline int primer_count_now() { return *primer_count_address; }

