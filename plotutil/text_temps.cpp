// The ntstr ring, the CHRTMP temporaries and the fixed-field operations.
#include "plotutil/text_temps.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "plotutil/rt_errors.h"

namespace {

// next is the slot to be filled by the coming call. Once the ring is full, it is also the slot
// with the oldest copy.
struct Ring {
    char *slot[kNtstrSlots] = {};
    int next = 0;
};

Ring &ring() {
    // The ring is made at the first call, so it is ready even for code that runs before main.
    static Ring r;
    return r;
}

// Two arrays give the two empty results different addresses. They take no slot and are not freed
// with the ring.
char empty_for_zero[1] = "";
char empty_for_missing[1] = "";

// The buffer is reallocated when it is too small or more than 50 larger.
void size_for(CHRTMP *t, int total) {
    // An unused temporary has capacity -1, so even a total of 0 allocates. A capacity of 100 is
    // kept for totals from 50 to 100; a total of 49 shrinks it.
    if (t->capacity < total || t->capacity > total + 50) chrtmp_alloc(t, total);
}

}  // namespace

const char *ntstr(const char *field, int n) {
    if (!field) return empty_for_missing;
    if (n <= 0) return empty_for_zero;
    Ring &r = ring();
    char *copy = static_cast<char *>(std::malloc(size_t(n) + 1));
    if (!copy) fcrt_error("ntstr: can't allocate space");
    // Exactly n characters are read whatever they are, so the field must have that many.
    for (int i = 0; i < n; ++i) copy[i] = field[i] ? field[i] : ' ';
    copy[n] = 0;
    // The old copy is freed after the new one is made, so field may point into the very slot that
    // is replaced.
    std::free(r.slot[r.next]);
    r.slot[r.next] = copy;
    r.next = (r.next + 1) % kNtstrSlots;
    return copy;
}

// Every pointer into the ring becomes invalid here, but the ring can be used again from slot 0.
void ntstr_free_all() {
    Ring &r = ring();
    for (char *&s : r.slot) {
        std::free(s);
        s = nullptr;
    }
    r.next = 0;
}

void chrtmp_init(CHRTMP *temporaries, int count) {
    // Nothing is freed, so this is for temporaries that own no buffer yet; chrtmp_free is for the
    // others.
    for (int i = 0; i < count; ++i) temporaries[i] = CHRTMP();
}

void chrtmp_free(CHRTMP *temporaries, int count) {
    for (int i = 0; i < count; ++i) {
        std::free(temporaries[i].buffer);
        temporaries[i] = CHRTMP();
    }
}

void chrtmp_alloc(CHRTMP *t, int capacity) {
    if (capacity > kChrtmpMax) fcrt_error("temp string requires too much space");
    // The old text is dropped, not carried over, and pointers returned for this temporary earlier
    // become invalid.
    std::free(t->buffer);
    t->buffer = static_cast<char *>(std::malloc(size_t(capacity) + 1));
    if (!t->buffer) fcrt_error("unable to allocate space for str temp");
    t->buffer[0] = 0;
    t->capacity = capacity;
}

// The list is walked twice, once to add up the lengths and once to copy. No text may lie in the
// temporary's own buffer, which may be freed or overwritten before that text is copied.
const char *f_concat(CHRTMP *t, ...) {
    if (!t) fcrt_error("NULL CHRTMP pointer in f_concat() or f_subs()");
    va_list args;
    va_start(args, t);
    long total = 0;
    for (const char *s = va_arg(args, const char *); s; s = va_arg(args, const char *)) total += long(std::strlen(s));
    va_end(args);
    if (total > kChrtmpMax) fcrt_error("temp string requires too much space");
    if (total == 0) {
        // An empty result keeps a buffer of whatever size there is, without going through
        // size_for.
        if (!t->buffer) chrtmp_alloc(t, 0);
        t->buffer[0] = 0;
        return t->buffer;
    }
    size_for(t, int(total));
    char *out = t->buffer;
    va_start(args, t);
    for (const char *s = va_arg(args, const char *); s; s = va_arg(args, const char *)) {
        const size_t n = std::strlen(s);
        std::memcpy(out, s, n);
        out += n;
    }
    va_end(args);
    *out = 0;
    return t->buffer;
}

const char *f_subs(CHRTMP *t, const char *text, int first, int last) {
    if (!t) fcrt_error("NULL CHRTMP pointer in f_concat() or f_subs()");
    if (!text) return nullptr;
    // The start is raised to 0 before the count is taken, so -3 to 0 is one character and not
    // four.
    if (first < 0) first = 0;
    const int count = last < first ? 0 : last - first + 1;
    size_for(t, count);
    const int length = int(std::strlen(text));
    for (int i = 0; i < count; ++i) t->buffer[i] = first + i < length ? text[first + i] : ' ';
    t->buffer[count] = 0;
    return t->buffer;
}

char *f_scopy(char *field, const char *text, int n) {
    if (!field || !text || n <= 0) return nullptr;
    int i = 0;
    for (; i < n && text[i]; ++i) field[i] = text[i];
    for (; i < n; ++i) field[i] = ' ';
    // The field needs n + 1 characters of room because of this NUL.
    field[n] = 0;
    return field;
}

std::string padded_field(const std::string &text, int n) {
    if (n <= 0) return std::string();
    // The extra character takes the NUL f_scopy writes; resize then removes it.
    std::string field(size_t(n) + 1, '\0');
    f_scopy(&field[0], text.c_str(), n);
    field.resize(size_t(n));
    return field;
}

char *f_sinsert(char *field, int first, int last, int n, const char *text) {
    if (!field || n <= 0) return field;
    // A negative or too large end means the last place of the field.
    if (last < 0 || last > n - 1) last = n - 1;
    if (first < 0) first = 0;
    const int current = int(strnlen(field, size_t(n)));
    // Places between the present end of the text and first are blanked, since a NUL left there
    // would cut the text short.
    for (int i = current; i < first && i < n; ++i) field[i] = ' ';
    // Once the text has ended, it is not read any further and the rest of the range gets blanks. A
    // missing text blanks the whole range.
    bool ended = !text;
    for (int i = first, j = 0; i <= last; ++i, ++j) {
        if (!ended && !text[j]) ended = true;
        field[i] = ended ? ' ' : text[j];
    }
    field[n] = 0;
    return field;
}

int f_scmp(const char *a, const char *b) {
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    for (;;) {
        // A text that has ended supplies blanks and its pointer stays on the NUL. Characters
        // compare as signed values, so those with the top bit set sort before the blank.
        const signed char ca = *a ? static_cast<signed char>(*a) : ' ';
        const signed char cb = *b ? static_cast<signed char>(*b) : ' ';
        if (!*a && !*b) return 0;
        if (ca != cb) return ca - cb;
        if (*a) ++a;
        if (*b) ++b;
    }
}

int f_index(const char *text, const char *pattern) {
    if (!text || !pattern) return 0;
    // An empty pattern is found at the start and gives 1.
    const char *at = std::strstr(text, pattern);
    return at ? int(at - text) + 1 : 0;
}
