// The scanner's cache of matches: a line that runs again (a loop's body,
// the lines after a GOTO) is matched once, and every later match at the
// same place in the same level text, with the same characters handed back
// and the same reading state, replays the recorded outcome instead of
// reading and matching the characters again.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "cmdlang/input/input_state.h"

// Characters handed back to the input that a key or an outcome can hold.
constexpr int kScanCachePushed = 8;
// Longest token text an outcome holds.
constexpr int kScanCacheText = 48;

// Everything that decides what the scanner's next match reads and finds:
// the level text and its place in it, the characters handed back on top of
// it, the blank-skipping state and whether the match starts a line.
struct ScanCacheKey {
    MacroFrame *frame = nullptr;
    uint64_t generation = 0;
    const char *read = nullptr;
    int blank_skip = 0;
    int caret = 0;
    int line_start = 0;
    int pushed = 0;
    int push_back[kScanCachePushed] = {};
};

// The input's reading place after a match: the read position, the
// characters handed back on top of it, the blank-skipping and caret state
// and the last character read. Both caches record it and put it back.
struct ScanPlace {
    const char *read = nullptr;
    int pushed = 0;
    int push_back[kScanCachePushed] = {};
    int blank_skip = 0;
    int caret = 0;
    int last_char = 0;
};

// Takes the current input's place; the caller has checked that no more
// characters are handed back than a place holds.
void scan_place_take(ScanPlace *place);

// Puts the current input back at the place. Inline: every replayed token
// comes through here.
// slots: the level's push-back slots from index 1, through at least
// kScanCachePushed.
inline void scan_place_restore(InputState &s, int *slots, const ScanPlace &place) {
    MacroFrame &f = *s.frame;
    f.read = const_cast<char *>(place.read);
    f.push_count = place.pushed;
    // Slots above the top are never read, so the whole run is put back.
    std::memcpy(slots, place.push_back, sizeof place.push_back);
    s.blank_skip = place.blank_skip;
    s.caret = place.caret;
    s.last_char = place.last_char;
}
inline void scan_place_restore(const ScanPlace &place) {
    InputState &s = input_state();
    scan_place_restore(s, s.frame->push_back.through(kScanCachePushed) + 1, place);
}

// Fills the key of the match about to start; false when the input cannot
// be cached (no level text, the read position outside it, too many
// characters handed back).
bool scan_cache_key(bool line_start, ScanCacheKey *key);

// The recorded outcome of the key, replayed onto the input (read position,
// handed-back characters, blank-skipping state, last character), with its
// rule and token text; 0 when none is recorded.
int scan_cache_replay(const ScanCacheKey &key, std::string *text);

// Records the outcome of the match just made from the key: the rule, its
// token text and the input's state now. Nothing is recorded when the match
// reached the end of the text (reading there can run hooks and open
// levels) or its outcome does not fit. True when the outcome was recorded.
bool scan_cache_store(const ScanCacheKey &key, int rule, const std::string &text);

// A fresh mark for a level text just copied into a frame: matches recorded
// on an earlier text of the frame never apply to it.
uint64_t scan_cache_new_text(void);
