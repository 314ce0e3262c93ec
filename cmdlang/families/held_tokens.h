// Tokens a family grammar has read ahead of its parser: handed back first on
// the next read, and at the end of a statement a statement end among them is
// given back to the input so that the next statement starts where it should.
#pragma once

#include <deque>
#include <utility>

#include "cmdlang/grammar/semantic_value.h"

using HeldTokens = std::deque<std::pair<int, SemanticValue>>;

// Takes the first held token into *token and *value; false when none is held.
bool held_tokens_pop(HeldTokens &held, int *token, SemanticValue *value);
// Gives the first held ";" or newline back to the input, then forgets every
// held token.
void held_tokens_release(HeldTokens &held);
