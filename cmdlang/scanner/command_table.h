// The command table: the 436 command words of the language with their
// tokens, the blank-skipping mode each keeps for the rest of its statement
// and the permission bits that refuse it at some kinds of input level.
#pragma once

#include "cmdlang/scanner/command_tokens.h"

struct CommandTableEntry {
    const char *name;  // full command name, upper case
    int token;
    int flags;         // bits 0..7 blank-skipping mode; bits 8..15 CommandPermissionBits
};

// CommandPermissionBits: the command is refused ...
enum CommandPermissionBits {
    kRefuseKeyboard = 0x02,   // ... at keyboard level (CAPABILITY letter k)
    kRefuseInterrupt = 0x04,  // ... at keyboard level in interrupt mode (i)
    kRefuseFiles = 0x08,      // ... at levels of kind 1, 2 and 3 (c)
    kRefuseKind4 = 0x10,      // ... at a level of kind 4 (m)
};

// Looks an upper-case word up as a prefix: the first entry in table order
// whose name begins with the word wins (the prefix need not be unique).
// Returns 1 with the outputs set, or 0 with *index = -1. Any output pointer
// may be null; full_name receives at most 31 characters.
int cmd_table_lookup(const char *word, char *full_name, int *token, int *blank_mode, int *permissions, int *index);

// CAPABILITY: changes the permission bits of the command that word
// abbreviates. values[4] stand for the letters m, i, c, k (bits 0x10, 0x04,
// 0x08, 0x02): -1 sets the bit (refuse), 1 clears it (allow), anything else
// leaves it. The change lasts until the program ends. 0 when the word is no
// command, else 1.
int cmd_set_permissions(const char *word, const int values[4]);
