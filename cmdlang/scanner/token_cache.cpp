// The cache of classified tokens (token_cache.h): recorded tokens filed by
// their place in the text, allocated when the first token is recorded.
#include "cmdlang/scanner/token_cache.h"

#include <cstring>

#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/place_sets.h"
#include "cmdlang/scanner/token_replay.h"

using token_cache_detail::kShortText;
using token_cache_detail::kTextMax;
using token_cache_detail::Recorded;

// 1024 records: a loop's body of a few hundred characters stays whole.
PlaceSets<Recorded, 256, 4> token_cache_detail::g_recorded;
uint64_t token_cache_detail::g_replays = 0;
using token_cache_detail::g_recorded;

namespace {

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

// A command word's tick, run again for each tick its scan ran.
void token_cache_detail::replay_command_ticks(uint64_t ticks) {
    for (uint64_t i = 0; i < ticks; ++i) {
        hook_command_tick();
        classify_command_ticked();
    }
}

bool token_cache_replay(int *token, SemanticValue *also) { return token_cache_replay_here(token, also); }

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
    r.short_text = size < kShortText;
    std::memcpy(r.text, text, size + 1);
    scan_place_take(&r.after);
    r.alias_flag = s.alias_flag;
    r.lex = lex_state_view();
    r.lex_id = lex_state_id();
    r.command_ticks = classify_command_ticks() - mark.command_ticks;
}
