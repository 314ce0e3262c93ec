// The prompt list of the command families: pointer targets filled from a
// typed answer, each item run through its answer statement and read back
// from the answer slot of the "?" statement.
#include "cmdlang/families/ask_list.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/command_files/macro_threads.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/statements/prompt_statement.h"
#include "cmdlang/text/string_services.h"
#include "kernel/state/flags.h"

namespace {

constexpr int kMaxTargets = 17;
constexpr size_t kTextMax = 132;

struct AskTarget {
    int kind = 0;
    void *place = nullptr;
    int answered = 0;
};

struct AskList {
    std::vector<AskTarget> targets;
    int entries = 0;  // negative in yes/no mode
    int answers = 0;
};

AskList g_ask;

void store_text(void *place, const std::string &text) {
    if (!place) return;
    const std::string cut = text.substr(0, kTextMax);
    std::memcpy(place, cut.c_str(), cut.size() + 1);
}

void taken(AskTarget &t) {
    t.answered = 1;
    ++g_ask.answers;
}

// The text an answer statement delivered: 1 stored, -1 empty, 0 failed.
int text_answer(AskTarget &t, const char *word, const std::string &text) {
    prompt_run_answer(word, text);
    char value[kTextMax + 1];
    const int got = answer_get_text(value);
    if (got == 1) {
        store_text(t.place, value);
        taken(t);
    }
    return got;
}

// One target from the front of rest; false when its answer failed.
bool fill_target(AskTarget &t, std::string &rest) {
    switch (t.kind) {
        case kAskNumber:
        case kAskSignedNumber: {
            std::string item = prompt_take_item(rest);
            bool negate = false;
            if (t.kind == kAskSignedNumber) {
                std::vector<char> buffer(item.begin(), item.end());
                buffer.push_back(0);
                negate = text_strip_a_suffix(buffer.data()) != 0;
                item = buffer.data();
            }
            prompt_run_answer("Numerics", item);
            double value = 0;
            const int got = answer_get_number(&value);
            if (got == 0) return false;
            if (got == 1) {
                if (t.place) *static_cast<double *>(t.place) = negate ? -value : value;
                t.answered = 1;
            }
            ++g_ask.answers;  // an empty number still counts
            return true;
        }
        case kAskPoint: {
            prompt_run_answer("Points", prompt_take_item(rest));
            double point[3];
            const int got = answer_get_point(point);
            if (got == 1) {
                if (t.place) std::memcpy(t.place, point, sizeof point);
                taken(t);
            }
            return got != 0;
        }
        case kAskItem:
            store_text(t.place, prompt_take_item(rest));
            taken(t);
            return true;
        case kAskLine:
            store_text(t.place, rest);
            rest.clear();
            taken(t);
            return true;
        case kAskChar:
            store_text(t.place, prompt_take_item(rest).substr(0, 1));
            taken(t);
            return true;
        case kAskTextLine:
        case kAskTell: {
            // A text line beginning with "$" is taken as it stands; any
            // other answer is an output list.
            const size_t first = rest.find_first_not_of(" \t");
            if (t.kind == kAskTextLine && first != std::string::npos && rest[first] == '$') {
                store_text(t.place, rest.substr(first));
                rest.clear();
                taken(t);
                return true;
            }
            const std::string line = rest;
            rest.clear();
            return text_answer(t, "Tell", line) != 0;
        }
        case kAskBspline:
            return text_answer(t, "Bspline", prompt_take_item(rest)) != 0;
        case kAskDimension: {
            const std::string line = rest;
            rest.clear();
            prompt_run_answer("Dimension", line);  // the statement counts its answers itself
            return g_ask.answers != 0;
        }
        default:
            return false;
    }
}

bool known_kind(int kind) {
    return (kind >= kAskNumber && kind <= kAskBspline) || kind == kAskSignedNumber || kind == kAskDimension;
}

// A yes/no answer as "y" or "n": the letter or the whole word, in either
// case; anything else comes back as it was.
std::string yes_no_word(const std::string &item) {
    std::string lower;
    for (char c : item) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "y" || lower == "yes") return "y";
    if (lower == "n" || lower == "no") return "n";
    return item;
}

}  // namespace

extern "C" {

void ask_reset(void) { g_ask = AskList(); }

int ask_add_target(int kind, void *place) {
    if (static_cast<int>(g_ask.targets.size()) >= kMaxTargets || !known_kind(kind)) return 0;
    g_ask.targets.push_back({kind, place, 0});
    g_ask.entries = static_cast<int>(g_ask.targets.size());
    return 1;
}

void ask_set_yes_no(int mode) { g_ask.entries = mode < 0 ? mode : -1; }

int ask_prompt(const char *text) {
    std::string question = text ? text : "";
    if (g_ask.entries < 0) question += "(Y or N)";
    question += " ?";
    cmd_request_value_answer(question.c_str());
    return 1;
}

int ask_collect_answers(const char *line) {
    g_ask.answers = 0;
    std::string rest = line ? line : "";
    if (!rest.empty() && rest.back() == '\n') rest.pop_back();
    if (g_ask.entries < 0) {
        // An empty line answers neither: the caller keeps what it had.
        if (text_is_blank(rest.c_str())) return 1;
        const std::string item = yes_no_word(prompt_take_item(rest));
        if (rest.empty() && item == "y") {
            g_ask.answers = 1;
            cmd_set_ifyes_yes();
            return 1;
        }
        if (rest.empty() && item == "n") {
            g_ask.answers = 2;
            cmd_set_ifyes_no();
            return 1;
        }
        prompt_come_again();
        return 0;
    }
    for (AskTarget &t : g_ask.targets) {
        if (text_is_blank(rest.c_str())) break;
        if (!fill_target(t, rest)) {
            prompt_come_again();
            return 0;
        }
    }
    return 1;
}

int ask_get_count(void) { return g_ask.answers; }

void ask_set_count(int count) { g_ask.answers = count; }

int ask_target_answered(int i) {
    if (i < 0 || i >= g_ask.answers || i >= static_cast<int>(g_ask.targets.size())) return 0;
    return g_ask.targets[size_t(i)].answered;
}

void ask_abandon(void) { g_ask.answers = -1; }

}  // extern "C"
