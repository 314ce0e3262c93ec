// The cache of classified tokens: a line that runs again (a loop's body,
// the lines after a GOTO, a procedure called again) is scanned and its
// words classified once; a later call of the scanner at the same place of
// the same level text, in the same reading and statement state, with the
// classifier's tables unchanged (classify_state.h) and no option words
// registered, replays the recorded token, its text and the state the
// scanner left behind instead of matching and classifying again.
#pragma once

#include <cstdint>

#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/scan_cache.h"

// Everything a token's classification depends on besides the text itself.
struct TokenCacheKey {
    ScanCacheKey scan;
    uint32_t lex_id = 0;  // the lexer state's number (lex_state_id)
    int alias_flag = 0;
    uint64_t tables = 0;
};

// The counters at the start of a token, to tell afterwards whether it did
// anything a replay would not redo.
struct TokenCacheMark {
    uint64_t side_effects = 0;
    uint64_t command_ticks = 0;
};

// Fills the key of the token about to be scanned; false when it cannot be
// cached (no level text, option words registered, too many characters
// handed back).
bool token_cache_key(TokenCacheKey *key);

// Replays the token recorded for the present input and lexer state onto
// the input, the lexer state and the scanner's value (and *also, when
// given), running the command tick again when the token was a command
// word; false when none is recorded.
bool token_cache_replay(int *token, SemanticValue *also = nullptr);

// The counters now, taken before a token is scanned.
TokenCacheMark token_cache_mark(void);

// Records the token just scanned from the key with the state it left,
// unless a step since the mark cannot be replayed, the input moved to
// another level, or the state does not fit.
void token_cache_store(const TokenCacheKey &key, const TokenCacheMark &mark, int token);
