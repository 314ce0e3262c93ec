// The replay of the cache of classified tokens (token_cache.h), inline: the
// main grammar's token reader replays nearly every token of a loop's body,
// and a call per token would save and restore the registers the lookup
// needs on every one.
#pragma once

#include <cstdint>
#include <cstring>

#include "cmdlang/input/input_state.h"
#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/place_sets.h"
#include "cmdlang/scanner/scan_cache.h"
#include "cmdlang/scanner/token_cache.h"

namespace token_cache_detail {

// Longest token text a recorded token holds.
constexpr int kTextMax = 64;
// Most tokens are short: their texts are copied in a block of this size,
// the rest in one of kTextMax. The bytes after a text's end are no part
// of it (a scanned token leaves whatever stood there before).
constexpr size_t kShortText = 16;

struct Recorded {
    TokenCacheKey key;
    int token = 0;
    bool short_text = false;   // the text and its end fit kShortText bytes
    char text[kTextMax] = {};  // copied in a block of fixed size on replay: such a copy stays inline
    // The state the token left behind.
    ScanPlace after;
    int alias_flag = 0;
    uint32_t lex_id = 0;
    LexState lex;
    uint64_t command_ticks = 0;
};

extern PlaceSets<Recorded, 256, 4> g_recorded;
extern uint64_t g_replays;

// A command word's tick, run again for each tick its scan ran. Out of
// line: few tokens are command words.
[[gnu::noinline]] void replay_command_ticks(uint64_t ticks);

// Whether the recorded key is the state the input and the lexer are in
// now. The line-start flag of the scan key follows from the lexer state's
// last matched character, which the lexer state's number covers.
inline bool matches_now(const TokenCacheKey &k, const InputState &s, const MacroFrame &f, const int *slots,
                        uint32_t lex_id, uint64_t tables) {
    if (k.scan.read != f.read || k.lex_id != lex_id || k.scan.frame != &f ||
        k.scan.generation != f.text_generation || k.scan.blank_skip != s.blank_skip || k.scan.caret != s.caret ||
        k.scan.pushed != f.push_count || k.alias_flag != s.alias_flag || k.tables != tables)
        return false;
    if (k.scan.pushed == 0) return true;
    for (int i = 0; i < k.scan.pushed; ++i)
        if (k.scan.push_back[i] != slots[i]) return false;
    return true;
}

}  // namespace token_cache_detail

// token_cache_replay, for the callers that replay on every token.
[[gnu::always_inline]] inline bool token_cache_replay_here(int *token, SemanticValue *also) {
    using namespace token_cache_detail;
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
