// The definition dialogues over the prompt list: each question a table row
// (message, what it asks, where the answer goes).
#include "commands/creation/annotations/definition_dialogues.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/families/ask_list.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/annotations/annotation_construct.h"
#include "commands/creation/annotations/annotation_statements.h"
#include "commands/creation/annotations/annotation_tokens.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/curves/bspline.h"
#include "commands/creation/curves/curve_request.h"
#include "commands/creation/curves/spline_driver.h"
#include "commands/creation/statements/spline_statements.h"
#include "commands/creation/kind_hooks.h"
#include "kernel/text/attribute_codes.h"
#include "kernel/messages/messages.h"

namespace {

// What a question asks and where its answer goes.
enum Ask {
    kPoint,        // a point into point slot `slot`
    kDimensionEnd, // the end of the dimension (a point with its qualifiers)
    kReal,         // a number into value slot `slot`
    kSize,         // a number (a trailing A negates it) into value slot `slot`
    kPair,         // two numbers into value slots `slot` and `slot` + 1
    kJustify,      // a justification word into integer slot `slot`
    kOccurrence,   // an occurrence word into integer slot `slot`
    kYesNo,        // yes/no into integer slot `slot`
    kMore,         // yes/no: no ends the dialogue with the item built
    kTextLine,     // text lines until an empty one builds the item
    kDashFlag,     // yes/no: yes makes the curve dashed
    kWhole,        // a number truncated: `slot` 1 start code, 2 end code, 3 subdivisions
                   // (each 1 when empty), 4 order, 5 output count (unchanged when empty)
    kPointName,    // a point name: `slot` 1 first (P1 when empty), 2 last (asked again
                   // when empty), 3 output (unset when empty; the curve is built)
    kTangent,      // a point: `slot` 1 start tangent, 2 end tangent
};

struct Question {
    int group, number;
    Ask ask;
    int slot;
};

const Question kAnnotation[] = {
    {9, 34, kPoint, 0},      {9, 37, kReal, 0},    {9, 36, kSize, 1},  {9, 39, kReal, 2}, {9, 40, kJustify, 5},
    {9, 38, kYesNo, 2},      {9, 33, kYesNo, 3},   {9, 41, kOccurrence, 6}, {9, 42, kTextLine, 0},
};
const Question kDimension[] = {
    {9, 45, kPoint, 20},     {9, 46, kDimensionEnd, 21},  {7, 13, kPair, 23},  {7, 14, kPair, 25},
    {9, 41, kOccurrence, 26}, {9, 48, kMore, 0},   {9, 49, kPoint, 22}, {9, 50, kReal, 20},
    {9, 36, kSize, 21},      {9, 39, kReal, 22},   {9, 40, kJustify, 25}, {9, 38, kYesNo, 22},
    {9, 33, kYesNo, 23},     {9, 42, kTextLine, 0},
};

const Question kInterpolated[] = {
    {9, 72, kDashFlag, 0}, {7, 2, kWhole, 1},   {7, 3, kWhole, 2},   {7, 4, kPointName, 1}, {7, 5, kPointName, 2},
    {7, 6, kTangent, 1},   {7, 7, kTangent, 2}, {9, 75, kWhole, 3},  {7, 39, kPointName, 3},
};
const Question kBspline[] = {
    {9, 72, kDashFlag, 0}, {7, 4, kPointName, 1}, {7, 5, kPointName, 2},
    {9, 71, kWhole, 4},    {9, 76, kWhole, 5},    {7, 39, kPointName, 3},
};

// Which dialogue runs.
enum DialogueKind { kAnnotationDialogue, kDimensionDialogue, kBezierDialogue, kCsplineDialogue, kBsplineDialogue };

struct DialogueState {
    int step = 0;
    int kind = kAnnotationDialogue;
    bool dimension = false;
    int text_lines = 0;
    double point[3] = {0, 0, 0};
    double reals[2] = {0, 0};
    char text[136] = "";
};

DialogueState g_state;

const Question &question(int index) {
    switch (g_state.kind) {
        case kDimensionDialogue: return kDimension[index];
        case kBezierDialogue:
        case kCsplineDialogue: return kInterpolated[index];
        case kBsplineDialogue: return kBspline[index];
        default: return kAnnotation[index];
    }
}

bool curve_dialogue() { return g_state.kind >= kBezierDialogue; }

// A point name answer as a reference: digits alone name P<n>, "NAME[i]" an
// element; false (after the error line) when no such point exists.
bool point_reference(const std::string &answer, std::string *name, int *index) {
    *name = answer;
    *index = 0;
    if (!answer.empty() && answer.find_first_not_of("0123456789") == std::string::npos) *name = "P" + answer;
    const size_t bracket = name->find('[');
    if (bracket != std::string::npos) {
        *index = std::atoi(name->c_str() + bracket + 1);
        name->resize(bracket);
    }
    double p[3];
    if (name->size() <= 16 && hst_get_pnt(name->c_str(), *index, p) == 0) return true;
    char text[96] = "";
    get_message_text_by_value(9, 7, text);
    cmd_report_line((std::string(text) + " " + answer).c_str(), kSeverityError, 0, 0, 0, 0);
    return false;
}

// Builds the curve of the request as vector series.
void build_curve() {
    if (g_state.kind == kBsplineDialogue) {
        bspline_construct();
        return;
    }
    const int mode = g_state.kind == kBezierDialogue ? 2 : 1;
    curve_spline_driver(mode);
}

// Shows the question of the current step and moves on to its answer.
int ask_question() {
    const Question &q = question(g_state.step / 2);
    ask_reset();
    std::memset(g_state.text, 0, sizeof g_state.text);
    switch (q.ask) {
        case kPoint: ask_add_target(kAskPoint, g_state.point); break;
        case kDimensionEnd: ask_add_target(kAskDimension, nullptr); break;
        case kReal: ask_add_target(kAskNumber, &g_state.reals[0]); break;
        case kSize: ask_add_target(kAskSignedNumber, &g_state.reals[0]); break;
        case kPair:
            ask_add_target(kAskNumber, &g_state.reals[0]);
            ask_add_target(kAskNumber, &g_state.reals[1]);
            break;
        case kJustify:
        case kOccurrence: ask_add_target(kAskItem, g_state.text); break;
        case kYesNo:
        case kMore:
        case kDashFlag: ask_set_yes_no(-2); break;
        case kTextLine: ask_add_target(kAskTextLine, g_state.text); break;
        case kWhole: ask_add_target(kAskNumber, &g_state.reals[0]); break;
        case kPointName: ask_add_target(kAskBspline, g_state.text); break;
        case kTangent: ask_add_target(kAskPoint, g_state.point); break;
    }
    char text[96] = "";
    get_message_text_by_value(q.group, q.number, text);
    // The answer line is the prompt list's; once it is taken the dialogue
    // goes on in a continuation line of its own.
    cmd_clear_prompt_state();
    cmd_set_prompt_token(kCtDialogue);
    ask_prompt(text);
    ++g_state.step;
    return 1;
}

// Ends the dialogue: with the item built or cancelled.
int finish(bool build) {
    g_state.step = 0;
    cmd_clear_prompt_state();
    if (curve_dialogue()) {
        if (build) build_curve();
        return 0;
    }
    if (build) smt_ite_execute();
    else smt_ite_cancel();
    return 0;
}

// The answer of a curve question into the request.
bool take_curve_answer(const Question &q, int answers, bool *done) {
    const bool empty = answers == 0;
    switch (q.ask) {
        case kDashFlag:
            if (answers == 1) spline_set_dashed();
            return true;
        case kWhole: {
            const int n = int(g_state.reals[0]);
            switch (q.slot) {
                case 1: spline_set_start_mode(empty ? 1 : n); break;
                case 2: spline_set_end_mode(empty ? 1 : n); break;
                case 3: spline_set_approximation(empty ? 1 : n); break;
                case 4:
                    if (!empty) smt_ite_set_order(n);
                    break;
                default:
                    if (!empty) spline_set_approximation(n);
                    break;
            }
            return true;
        }
        case kTangent:
            if (empty) return true;
            if (q.slot == 1) spline_set_start_tangent(g_state.point);
            else spline_set_end_tangent(g_state.point);
            return true;
        case kPointName: {
            std::string name;
            int index = 0;
            if (empty || g_state.text[0] == 0) {
                if (q.slot == 2) return false;
                if (q.slot == 1) smt_ite_set_first_point("P1", 0);
                if (q.slot == 3) *done = true;
                return true;
            }
            if (!point_reference(g_state.text, &name, &index)) return false;
            if (q.slot == 1) smt_ite_set_first_point(name.c_str(), index);
            else if (q.slot == 2) smt_ite_set_last_point(name.c_str(), index);
            else {
                spline_set_through_point(name.c_str(), index);
                *done = true;
            }
            return true;
        }
        default: return true;
    }
}

// Stores the answer of the question before the current step. False when
// the same question must be asked again.
bool take_answer(const Question &q, int answers, bool *done) {
    *done = false;
    if (curve_dialogue()) return take_curve_answer(q, answers, done);
    if (answers == 0 && q.ask != kTextLine) return true;
    switch (q.ask) {
        case kDimensionEnd: smt_vec_set_cc(creation_params().point[21]); return true;
        case kPoint:
            smt_ite_set_point(g_state.point, q.slot, 1);
            if (q.slot != 22) smt_vec_set_cc(g_state.point);
            return true;
        case kReal:
        case kSize: smt_ite_set_value(g_state.reals[0], q.slot, 1); return true;
        case kPair:
            if (ask_target_answered(0)) smt_ite_set_value(g_state.reals[0], q.slot, 1);
            if (ask_target_answered(1)) smt_ite_set_value(g_state.reals[1], q.slot + 1, 1);
            return true;
        case kJustify: {
            int code = 0;
            if (!parse_justification_option(g_state.text, &code)) return false;
            smt_ite_set_integer(code, q.slot, 1);
            return true;
        }
        case kOccurrence: {
            int mask = 0;
            if (!parse_occurrence_option(g_state.text, &mask)) return false;
            smt_ite_set_integer(mask, q.slot, 1);
            return true;
        }
        case kYesNo: smt_ite_set_integer(answers == 1 ? 1 : 0, q.slot, 1); return true;
        case kMore:
            if (answers != 1) *done = true;
            return true;
        case kTextLine:
            if (answers == 0 || g_state.text[0] == 0) {
                *done = true;
                return true;
            }
            if (g_state.dimension && g_state.text_lines > 0) text_line_advance();
            smt_ite_add_text(g_state.text);
            text_line_advance();
            ++g_state.text_lines;
            return false;  // the next line
        default: return true;
    }
    return true;
}

int start(int kind) {
    if (cmd_get_exec_mode() != kLevelKeyboard) return 0;
    g_state = DialogueState{};
    g_state.kind = kind;
    g_state.dimension = kind == kDimensionDialogue;
    return ask_question();
}

}  // namespace

extern "C" {

int dialogue_annotation_start(void) { return start(kAnnotationDialogue); }
int dialogue_dimension_start(void) { return start(kDimensionDialogue); }
int dialogue_bezier_start(void) { return start(kBezierDialogue); }
int dialogue_cspline_start(void) { return start(kCsplineDialogue); }
int dialogue_bspline_start(void) { return start(kBsplineDialogue); }

int dialogue_continue(void) {
    if (g_state.step % 2 == 0) return 0;  // no question open
    const int answers = ask_get_count();
    if (answers < 0) return finish(false);
    const Question &q = question(g_state.step / 2);
    bool done = false;
    if (!take_answer(q, answers, &done)) {
        --g_state.step;
        return ask_question();
    }
    if (done) return finish(true);
    ++g_state.step;
    return ask_question();
}

}  // extern "C"
