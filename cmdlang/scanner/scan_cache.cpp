// The scanner's cache of matches (scan_cache.h): recorded outcomes filed by
// their place in the text, allocated when the first match is recorded.
#include "cmdlang/scanner/scan_cache.h"

#include <cstring>

#include "cmdlang/input/input_state.h"
#include "cmdlang/scanner/place_sets.h"

namespace {

struct Outcome {
    ScanCacheKey key;
    int rule = 0;
    int text_size = 0;
    char text[kScanCacheText];
    ScanPlace after;  // the input's place after the match
};

// 2048 outcomes, small enough to stay in the processor's cache.
PlaceSets<Outcome, 512, 4> g_outcomes;

bool same_key(const ScanCacheKey &a, const ScanCacheKey &b) {
    if (a.read != b.read || a.frame != b.frame || a.generation != b.generation || a.blank_skip != b.blank_skip ||
        a.caret != b.caret || a.line_start != b.line_start || a.pushed != b.pushed)
        return false;
    for (int i = 0; i < a.pushed; ++i)
        if (a.push_back[i] != b.push_back[i]) return false;
    return true;
}

}  // namespace

bool scan_cache_key(bool line_start, ScanCacheKey *key) {
    InputState &s = input_state();
    MacroFrame &f = *s.frame;
    if (!f.read || f.text.empty() || f.push_count > kScanCachePushed) return false;
    const char *begin = f.text.data();
    if (f.read < begin || f.read >= begin + f.text.size()) return false;
    key->frame = &f;
    key->generation = f.text_generation;
    key->read = f.read;
    key->blank_skip = s.blank_skip;
    key->caret = s.caret;
    key->line_start = line_start ? 1 : 0;
    key->pushed = f.push_count;
    for (int i = 0; i < f.push_count; ++i) key->push_back[i] = f.push_back[i + 1];
    return true;
}

int scan_cache_replay(const ScanCacheKey &key, std::string *text) {
    const Outcome *found = g_outcomes.find(key.read, [&](const Outcome &o) { return same_key(o.key, key); });
    if (!found) return 0;
    const Outcome &o = *found;
    InputState &s = input_state();
    MacroFrame &f = *s.frame;
    // Reading a character of the text itself ends an alias's pushed text.
    if (o.after.read != f.read) s.alias_flag = 0;
    scan_place_restore(o.after);
    text->assign(o.text, size_t(o.text_size));
    return o.rule;
}

bool scan_cache_store(const ScanCacheKey &key, int rule, const std::string &text) {
    InputState &s = input_state();
    MacroFrame &f = *s.frame;
    // The read position stops at the text's end when a read reaches it.
    if (rule == 0 || &f != key.frame || f.text_generation != key.generation || !f.read || *f.read == 0 ||
        text.size() > size_t(kScanCacheText) || f.push_count > kScanCachePushed)
        return false;
    Outcome &o = g_outcomes.slot_for(key.read, [&](const Outcome &old) { return same_key(old.key, key); });
    o.key = key;
    o.rule = rule;
    o.text_size = int(text.size());
    std::memcpy(o.text, text.data(), text.size());
    scan_place_take(&o.after);
    return true;
}

void scan_place_take(ScanPlace *place) {
    InputState &s = input_state();
    MacroFrame &f = *s.frame;
    place->read = f.read;
    place->pushed = f.push_count;
    // The whole run of slots: copying only the handed-back ones would be a
    // loop of a different length for every token.
    std::memcpy(place->push_back, f.push_back.through(kScanCachePushed) + 1, sizeof place->push_back);
    place->blank_skip = s.blank_skip;
    place->caret = s.caret;
    place->last_char = s.last_char;
}

uint64_t scan_cache_new_text(void) {
    static uint64_t generation = 0;
    return ++generation;
}
