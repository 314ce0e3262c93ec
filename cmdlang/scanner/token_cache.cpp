// The cache of classified tokens (token_cache.h): recorded tokens filed by
// their place in the text, allocated when the first token is recorded.
#include "cmdlang/scanner/token_cache.h"

#include <cstring>

#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/place_sets.h"

namespace {

// Longest token text a recorded token holds.
constexpr int kTextMax = 64;
// Most tokens are short: their texts are copied in a block of this size,
// the rest in one of kTextMax. The bytes after a text's end are no part
// of it (a scanned token leaves whatever stood there before).
constexpr size_t kShortText = 16;

struct Recorded {
    TokenCacheKey key;
    int token = 0;
    bool used = false;
    bool short_text = false;   // the text and its end fit kShortText bytes
    char text[kTextMax] = {};  // copied in a block of fixed size on replay: such a copy stays inline
    // The state the token left behind.
    ScanPlace after;
    int alias_flag = 0;
    uint32_t lex_id = 0;
    LexState lex;
    uint64_t command_ticks = 0;
};

// 1024 records: a loop's body of a few hundred characters stays whole.
PlaceSets<Recorded, 256, 4> g_recorded;
uint64_t g_replays = 0;

// Whether the recorded key is the state the input and the lexer are in
// now. The line-start flag of the scan key follows from the lexer state's
// last matched character, which the lexer state's number covers.
bool matches_now(const TokenCacheKey &k, const InputState &s, const MacroFrame &f, const int *slots, uint32_t lex_id,
                 uint64_t tables) {
    if (k.scan.read != f.read || k.lex_id != lex_id || k.scan.frame != &f ||
        k.scan.generation != f.text_generation || k.scan.blank_skip != s.blank_skip || k.scan.caret != s.caret ||
        k.scan.pushed != f.push_count || k.alias_flag != s.alias_flag || k.tables != tables)
        return false;
    if (k.scan.pushed == 0) return true;
    for (int i = 0; i < k.scan.pushed; ++i)
        if (k.scan.push_back[i] != slots[i]) return false;
    return true;
}

// Whether two keys name the same place and state.
bool same_key(const TokenCacheKey &a, const TokenCacheKey &b) {
    if (a.scan.read != b.scan.read || a.lex_id != b.lex_id || a.scan.frame != b.scan.frame ||
        a.scan.generation != b.scan.generation || a.scan.blank_skip != b.scan.blank_skip ||
        a.scan.caret != b.scan.caret || a.scan.pushed != b.scan.pushed || a.alias_flag != b.alias_flag ||
        a.tables != b.tables)
        return false;
    for (int i = 0; i < a.scan.pushed; ++i)
        if (a.scan.push_back[i] != b.scan.push_back[i]) return false;
    return true;
}

}  // namespace

bool token_cache_key(TokenCacheKey *key) {
    // Registered option words are used up as they match: their statement's
    // words are classified afresh.
    if (primer_count() != 0) return false;
    if (!scan_cache_key(lex_state_view().last_match_char == '\n', &key->scan)) return false;
    key->lex_id = lex_state_id();  // first: numbering afresh moves the tables' generation
    key->alias_flag = input_state().alias_flag;
    key->tables = classify_generation();
    return true;
}

namespace {
// A command word's tick, run again for each tick its scan ran. Out of
// line: few tokens are command words, and the calls here would make every
// replay save and restore registers it otherwise does not need.
[[gnu::noinline]] void replay_command_ticks(uint64_t ticks) {
    for (uint64_t i = 0; i < ticks; ++i) {
        hook_command_tick();
        classify_command_ticked();
    }
}
}  // namespace

bool token_cache_replay(int *token, SemanticValue *also) {
    InputState &s = input_state();
    MacroFrame &f = *s.frame;
    if (!f.read || f.push_count > kScanCachePushed) return false;
    if (primer_count_now() != 0) return false;
    const uint32_t lex_id = lex_state_id();  // first: numbering afresh moves the tables' generation
    const uint64_t tables = classify_generation_now();
    // The slots at once, for the comparison and the restore: indexing them
    // one by one would test the slots' size on every one.
    int *slots = f.push_back.through(kScanCachePushed) + 1;
    const Recorded *found =
        g_recorded.find(f.read, [&](const Recorded &r) { return matches_now(r.key, s, f, slots, lex_id, tables); });
    if (!found) return false;
    const Recorded &r = *found;
    scan_place_restore(s, slots, r.after);
    s.alias_flag = r.alias_flag;
    lex_state_restore(r.lex, r.lex_id);
    SemanticValue &value = lex_value();
    static_assert(sizeof value.text >= sizeof r.text, "a recorded text fits the value");
    const bool short_text = r.short_text;
    if (short_text) std::memcpy(value.text, r.text, kShortText);
    else std::memcpy(value.text, r.text, sizeof r.text);
    *token = r.token;
    ++g_replays;
    if (r.command_ticks != 0) {
        replay_command_ticks(r.command_ticks);
        // After the ticks, which could write the scanner's value: *also
        // gets what a copy of the scanner's value would give.
        if (also) std::memcpy(also->text, value.text, sizeof r.text);
        return true;
    }
    if (also) {
        if (short_text) std::memcpy(also->text, r.text, kShortText);
        else std::memcpy(also->text, r.text, sizeof r.text);
    }
    return true;
}

uint64_t token_cache_replays(void) { return g_replays; }

TokenCacheMark token_cache_mark(void) {
    TokenCacheMark mark;
    mark.side_effects = classify_side_effects();
    mark.command_ticks = classify_command_ticks();
    return mark;
}

void token_cache_store(const TokenCacheKey &key, const TokenCacheMark &mark, int token) {
    InputState &s = input_state();
    MacroFrame &f = *s.frame;
    if (classify_side_effects() != mark.side_effects || classify_generation() != key.tables ||
        primer_count() != 0 || &f != key.scan.frame || f.text_generation != key.scan.generation || !f.read ||
        *f.read == 0 || f.push_count > kScanCachePushed)
        return;
    const char *text = lex_value().text;
    const size_t size = strnlen(text, kTextMax);
    if (size >= size_t(kTextMax)) return;
    Recorded &r = g_recorded.slot_for(key.scan.read, [&](const Recorded &old) { return same_key(old.key, key); });
    r.key = key;
    r.token = token;
    r.used = true;
    r.short_text = size < kShortText;
    std::memcpy(r.text, text, size + 1);
    scan_place_take(&r.after);
    r.alias_flag = s.alias_flag;
    r.lex = lex_state_view();
    r.lex_id = lex_state_id();
    r.command_ticks = classify_command_ticks() - mark.command_ticks;
}
