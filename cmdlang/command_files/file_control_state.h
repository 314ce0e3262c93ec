// The command files' control record (blocks, labels, loops, ONINTR), for
// the control statements and the test support that forgets it
// (cmdlang/testing).
#pragma once

#include <cstdint>
#include <string>

#include "cmdlang/command_files/command_files.h"
#include "cmdlang/command_files/file_control.h"

// No member initialisers: the tables of every file depth live in the one
// FileControl of static storage, zero before it is made, and a depth's
// table is cleared when a file opens there (LabelTable()). Initialisers
// would have its constructor clear all of them at start-up, a fifth of a
// megabyte of pages the program may never use.
struct LabelTable {
    int position[kLabelSlots];
    int nesting[kLabelSlots];
    int extra[kLabelSlots];
    char name[kLabelSlots][17];
};

struct ForRecord {
    char *resume = nullptr;
    char *origin = nullptr;  // start of the text that resume points into
    std::string variable;  // lower case
    int index = 0;
    double value = 0, limit = 0, step = 0;
    int file_depth = 0;
    int quiet = 0;
};

struct FileControl {
    int block_level = 0;
    int else_flag[kMaxBlockLevel + 1] = {};
    char *loop_back[kMaxBlockLevel + 1] = {};
    int saved_block[kMaxFileDepth + 1] = {};
    LabelTable labels[kMaxFileDepth + 1];
    int for_depth = 0;
    ForRecord fors[kMaxForDepth + 1];
    // Moves on every change of the loop stack (a record written, the depth
    // changed): a loop record found under an older number may be another.
    uint64_t for_generation = 1;
    std::string onintr;
};

// Asked several times on every turn of a loop: inline, so a call costs the
// test of the initialisation guard only.
[[gnu::always_inline]] inline FileControl &file_control_record() {
    static FileControl c;
    return c;
}
