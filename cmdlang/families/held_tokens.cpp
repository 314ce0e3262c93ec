// The read-ahead queue shared by the family grammars' token readers.
#include "cmdlang/families/held_tokens.h"

#include "cmdlang/input/input_levels.h"

bool held_tokens_pop(HeldTokens &held, int *token, SemanticValue *value) {
    if (held.empty()) return false;
    *token = held.front().first;
    *value = held.front().second;
    held.pop_front();
    return true;
}

void held_tokens_release(HeldTokens &held) {
    for (const auto &entry : held)
        if (entry.first == ';' || entry.first == '\n') {
            cmd_unget_char(entry.first);
            break;
        }
    held.clear();
}
