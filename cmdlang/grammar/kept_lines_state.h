// The table of kept command-file lines, for kept_lines.cpp and the test
// support that turns kept forms off, forgets them and counts their runs
// (cmdlang/testing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "cmdlang/command_files/file_control.h"
#include "cmdlang/grammar/kept_form.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/scan_cache.h"

// Everything the tokens of a line depend on besides its text.
struct LineKey {
    MacroFrame *frame = nullptr;
    uint64_t text_generation = 0;
    const char *read = nullptr;
    uint32_t lex_id = 0;
    int blank_skip = 0;
    int caret = 0;
    uint64_t tables = 0;
    size_t prompts = 0;
};

// Where the parser left the input and the lexer once it had read the
// statement's line end.
struct LineEnd {
    ScanPlace place;
    int alias_flag = 0;
    LexState lex;
    uint32_t lex_id = 0;
    char text[8] = {};
};

struct KeptLine {
    LineKey key;
    // The lexer state the line's run left is the one it started in: the
    // statement's reset then puts back the state the line found.
    bool lex_returns = false;
    int running = 0;  // runs of this kept form on the stack
    bool covered = false;  // false: the line is parsed (it was tried)
    KeptForm form;
    LineEnd end;
    // NEXT's loop record, found on an earlier turn.
    mutable NextPlace next_place;
};

constexpr size_t kSlots = 1024;
constexpr size_t kMaxTokens = 96;

struct Recording {
    bool active = false;
    int depth = 0;  // the run of the parser that notes
    bool spoiled = false;
    LineKey key;
    int level = 0;
    uint64_t side_effects = 0;
    uint64_t ticks = 0;
    std::vector<KeptToken> tokens;
    bool have_end = false;
    LineEnd end;
};

struct KeptTable {
    bool enabled = true;
    // A statement run from its kept form may run other lines (a variable's
    // trace text): a line running is neither replaced nor freed meanwhile,
    // a forgotten one waits here until no run holds it.
    std::unique_ptr<KeptLine> slots[kSlots];
    std::vector<std::unique_ptr<KeptLine>> retired;
    Recording recording;
    bool skip_recording = false;  // the line of this run was tried already
    int depth = 0;                // runs of the parser on the stack
    uint64_t runs = 0;
};

// At namespace scope: asked several times for every line run, and a
// function's own static would test its guard each time.
extern KeptTable g_kept_table;
