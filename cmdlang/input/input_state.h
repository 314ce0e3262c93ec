// The interpreter's input state: the 51 frames of the input levels (frame 0
// is the keyboard root, levels 1..50 are usable) and the single flags of
// reading, prompting and interruption. One instance, InputState, owned by
// the input-level routines (input_levels.h); other files of the command
// language read it through input_state() where an exported routine would be
// clumsier (closing command-file levels, stepping).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// MacroLevelKind: what a level holds.
enum MacroLevelKind {
    kLevelKeyboard = 0,
    kLevelCommandFile = 1,
    kLevelGenerated = 2,   // menu, option and choice files, event hooks
    kLevelSingleLine = 3,  // prs_eparser_batline, the start-up file
    kLevelReserved = 4,    // opened by no caller; the permission check knows it
    kLevelAnswer = 5,      // answers to prompted input
};

constexpr int kMaxLevels = 50;
// Push-back slots of a level; index 0 is never used.
constexpr int kPushBackSlots = 32720;
constexpr int kPromptMax = 119;

// The push-back slots of one level, taken from the heap only as deep as
// they are used: most levels never hold more than a few characters, and 51
// levels of full stacks would cost megabytes at every start. A slot never
// written reads as 0, as in a zeroed stack.
class PushBackSlots {
public:
    int &operator[](int i) {
        const size_t at = size_t(i);
        if (at >= slots_.size()) grow(at);
        return slots_[at];
    }
    // The slots from index 0, at least up to index top: the scanner's
    // caches copy a fixed run of slots at once.
    int *through(int top) {
        const size_t at = size_t(top);
        if (at >= slots_.size()) grow(at);
        return slots_.data();
    }

private:
    void grow(size_t at) {
        size_t size = slots_.size() * 2 + 64;
        if (size <= at) size = at + 1;
        if (size > size_t(kPushBackSlots) && at < size_t(kPushBackSlots)) size = size_t(kPushBackSlots);
        slots_.resize(size, 0);
    }
    std::vector<int> slots_;
};

// One input level.
struct MacroFrame {
    int kind = kLevelKeyboard;
    int state = 0;          // 1 text pending; 2 end-of-text hook offered; 0 used up
    int protected_text = 0; // text of a protected command file: no messages, no echo
    int push_count = 0;     // characters on the push-back stack (top at index push_count)
    PushBackSlots push_back;
    std::vector<char> text;    // the level's own copy of its text
    char *read = nullptr;      // next character to read in text
    char *origin = nullptr;    // start of text: lines and offsets count from here
    uint64_t text_generation = 0;  // new for every text copied in (the scanner's cache tells texts apart)
    char command_word[32] = {};  // last command word recognised on this level
    char typed_word[32] = {};    // the word typed for it
};

// Kept lines' plain runs in a row between two looks at the break key.
constexpr int kKeptPollEvery = 16;

struct InputState {
    MacroFrame frames[kMaxLevels + 1];
    int level = 1;
    MacroFrame *frame = &frames[0];
    int last_char = ' ';
    int loop_running = 0;
    int loop_depth = 0;         // runs of cmd_parse_loop on the stack (nested inside statements)
    // The statement just run was a kept line's plain run (kept_lines.h):
    // bounded, nothing run inside it, no stop. The break key is looked at
    // after every kKeptPollEvery-th such statement in a row only.
    int kept_plain = 0;
    int kept_unpolled = 0;
    int base_level = 0;         // a nested batline run does not pop below this (0 none)
    int batch_depth = 0;        // nesting of base-level owners (PATCH5587)
    int blank_skip = 0;         // > 0: blanks and tabs are dropped; the sign flips at "'"
    int caret = 0;              // "^" seen: the next blank is kept
    int alias_flag = 0;         // reading text pushed back by an alias expansion
    int request_pending = 0;    // waiting for an answer, a PAUSE or a STEP reply
    int waiting_reply = 0;      // a PAUSE or STEP prompt is shown (the shell clears it)
    int pause_pending = 0;
    int step_prompt = 0;        // a STEP prompt is shown
    int check_flag = 0;         // statements are checked before they run (stepping, PAUSE)
    int interrupt_mode = 0;
    int interrupted_level = 0;
    int dialogue_at_pause = 1;
    int dialogue_at_step = 1;
    int dialogue_at_break = 1;
    int text_request = 0;
    int value_request = 0;
    char request_prompt[kPromptMax + 1] = {};
    char *resume_point = nullptr;
    char *statement_start = nullptr;
    int queued_token = 0;
    int prompt_token = 0;
    int pending_prompt_token = 0;
    char stored_prompt[kPromptMax + 1] = {};
    int prompt_shown = 0;
    int prompt_resting = 0;       // the prompt last shown is the default one
    int prompt_token_seen = 0;
    int statement_mark = 0;
    int interrupt_text_set = 0;  // an ONINTR text is set
    int deferred_action = 0;
    int saved_loop_flag = 0;
    char prompt[133] = {};        // prompt last shown, without its suffix
    short one_shot_silence = 0;   // the next message line is swallowed
    char previous_line[133] = {}; // for AGAIN and "="
    int started = 0;              // cmd_input_start has run
};

// The one instance, made at first use. Inline: the character reader asks
// for it on every character.
inline InputState &input_state() {
    static InputState state;
    return state;
}

// Empties a frame: a keyboard level with no text, words or positions.
void cmd_frame_forget(MacroFrame &f);

// The frame whose positions cmd_get_position and friends use: the level
// below the current one while a request is pending. Inline: NEXT asks for
// it on every turn of a loop.
[[gnu::always_inline]] inline MacroFrame &cmd_position_frame() {
    InputState &s = input_state();
    if (s.request_pending && s.level > 0) return s.frames[s.level - 1];
    return *s.frame;
}

// The frame of a level number (0..50).
inline MacroFrame &frame_of(int level) { return input_state().frames[level]; }
