// Text temporaries of the run-time: NUL-terminated copies of blank-padded
// fields (the ntstr ring), growable character temporaries (CHRTMP) for
// joined texts and substrings, and the blank-padded copy, substring
// assignment, compare and search of fixed-length fields.
#pragma once
#include <string>

// A growable character temporary owned by the calling routine.
struct CHRTMP {
    int capacity = -1;      // -1 while unused
    char *buffer = nullptr;  // capacity + 1 characters, or none
};

constexpr int kNtstrSlots = 255;
constexpr int kChrtmpMax = 65534;

// A NUL-terminated copy of the first n characters of field (NUL characters
// among them become blanks) in the next of 255 ring slots; it stays valid
// for the next 254 calls. n <= 0 gives "", a missing field another "".
const char *ntstr(const char *field, int n);
// Frees every slot of the ring (the end of the run; tests).
void ntstr_free_all();

void chrtmp_init(CHRTMP *temporaries, int count);
void chrtmp_free(CHRTMP *temporaries, int count);
// Makes the temporary hold capacity characters (fatal above 65534).
void chrtmp_alloc(CHRTMP *t, int capacity);

// The texts joined into the temporary; the list ends with a null pointer.
const char *f_concat(CHRTMP *t, ...);
// Characters first..last (0-based, inclusive) of text, blanks beyond its
// end; a negative first counts as 0, last < first gives "". A missing text
// gives null.
const char *f_subs(CHRTMP *t, const char *text, int first, int last);

// Copies text into the field of n characters, blank-padded, NUL after the
// n characters; null for a missing argument or n <= 0.
char *f_scopy(char *field, const char *text, int n);
// The text as a field of n characters through f_scopy (cut or
// blank-padded), for the listings' columns and the names they compare; ""
// for n <= 0.
std::string padded_field(const std::string &text, int n);
// Substring assignment of text into characters first..last of a field of n.
char *f_sinsert(char *field, int first, int last, int n, const char *text);
// Compares two texts, the shorter continued with blanks.
int f_scmp(const char *a, const char *b);
// 1-based position of pattern in text, 0 when absent.
int f_index(const char *text, const char *pattern);
