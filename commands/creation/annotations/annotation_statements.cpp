// ANNOTATE, QANNOTATE, DIMENSION and QDIMENSION: data words, slot setters
// by kind, word values and QDIMENSION's steps.
#include "commands/creation/annotations/annotation_statements.h"

#include <cctype>
#include <cstring>
#include <string>

#include "cmdlang/families/ask_list.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/option_words.h"
#include "commands/creation/annotations/annotation_construct.h"
#include "commands/creation/annotations/annotation_tokens.h"
#include "commands/creation/annotations/definition_dialogues.h"
#include "commands/creation/annotations/dimension_construct.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_tokens.h"
#include "commands/creation/creation_track.h"
#include "commands/creation/kind_hooks.h"
#include "commands/family/family_parser.h"
#include "kernel/text/attribute_codes.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// Carries out the annotation and dimension statements by turning their words and values into slots
// of the shared creation definition. Words are registered under numbers derived from their row in
// kWords, and annotation_word_token leads from such a number back to the token and slot; the ann_
// functions then store the values, with most dimension slots 20 higher. Two pieces of state last
// between calls: g_statement tells which statement is open, and pending_number_kind tells where a
// bare number belongs. QDIMENSION runs as a chain of steps, each of which arms the next prompt and
// returns 999 until the last one executes or cancels and returns 0.
const int kWordFirst = 3501;

// A row's place in kWords is its identity: "ratio=" in row 2 is registered as 3503. A row inserted
// in the middle shifts the numbers of all rows after it.
struct AnnotationWord {
    const char *text;
    int abbreviation;
    int token;
    // Its meaning depends on the token: mostly a slot counted from 0, but a code for "ar1=" (101)
    // and the style words, and the slot itself for "q=" (27).
    int integer;
    int follows;  // 0 nothing, 1 a text, 2 a word
    bool dimension_only;
};

// The data words; slots are those of an annotation.
const AnnotationWord kWords[] = {
    {"angle=", 1, kOwAnnValue, 0, 0, false},        {"c=", 1, kOwAnnValue, 1, 0, false},
    {"ratio=", 1, kOwAnnValue, 2, 0, false},        {"m=", 1, kOwAnnInteger, 0, 0, false},
    {"th=", 2, kOwAnnInteger, 1, 0, false},         {"font=", 2, kOwAnnInteger, 4, 0, false},
    {"boxed", 1, kOwAnnSwitch, 2, 0, false},        {"underlined", 1, kOwAnnSwitch, 3, 0, false},
    {"ab=", 2, kOwAnnSwitchEquals, 2, 0, false},    {"un=", 1, kOwAnnSwitchEquals, 3, 0, false},
    {"justification=", 1, kOwAnnWord, 5, 2, false}, {"occurence=", 1, kOwAnnWord, 6, 2, false},
    {"text=", 1, kOwAnnText, 0, 1, false},          {"s=", 1, kOwAnnPoint, 0, 0, false},
    {"on", 2, kOwAnnOn, 0, 0, false},               {"off", 3, kOwAnnOff, 0, 0, false},
    {"actual", 1, kOwAnnActual, 0, 0, false},       {"v=", 1, kOwAnnPoint, 2, 0, true},
    {"e=", 1, kOwDimEnd, 0, 0, true},               {"w=", 1, kOwDimWidth, 0, 0, true},
    {"q=", 1, kOwAnnWord, 27, 2, true},             {"ar1=", 3, kOwAnnWord, 101, 2, true},
    {"ar2=", 3, kOwAnnWord, 102, 2, true},          {"fill=", 3, kOwDimStyle, 1, 0, true},
    {"intern=", 3, kOwDimStyle, 2, 0, true},        {"ptext=", 3, kOwDimStyle, 3, 0, true},
    {"a.", 1, kOwAnnActual, -1, 0, true},
};
const int kWordCount = int(sizeof kWords / sizeof kWords[0]);

// Set by the begin functions and not cleared at the end of a statement, so it keeps the last one
// until another begins.
int g_statement = 0;  // AnnotationStatement of the definition open

const FamilyOptionWord kQdimPositionWords[] = {{kOwYes, "yes", 1}, {kOwNo, "no", 1}};

bool dimension_kind() {
    const int kind = creation_params().kind;
    return kind == kKindDimension || kind == kKindDimension2;
}

// The kind is read at each call, so the definition has to be initialised before a slot is set.
// "th=" goes to integer slot 1 of an annotation and 21 of a dimension.
int base() { return dimension_kind() ? 20 : 0; }

// The stored prompt of a step and its continuation token; shown at once
// when armed.
void arm(int token, int group, int number, bool question, bool show) {
    char text[96] = "";
    get_message_text_by_value(group, number, text);
    std::string prompt = text;
    if (question) prompt += " ?";
    cmd_store_prompt(prompt.c_str());
    cmd_set_prompt_token(token);
    if (show) cmd_apply_prompt();
}

// A null word becomes an empty string. The cast matters because tolower is undefined for negative
// character values.
std::string lower(const char *word) {
    std::string w = word ? word : "";
    for (char &c : w) c = char(std::tolower(static_cast<unsigned char>(c)));
    return w;
}

void add_number_line(double x) {
    char text[64];
    format_number(text, x);
    smt_ite_add_text(text);
}

}  // namespace

// The result tells whether the word set belongs to these statements, not whether a word was added:
// some sets return true with nothing registered.
bool annotation_register_words(int word_set) {
    switch (word_set) {
        case kWordsAnnotationLine: primer_add(kWordFirst - 1, "fragment=", 1); return true;
        case kWordsAnnotation:
        case kWordsDimension:
            primer_add(kWordFirst - 1, "fragment=", 1);
            for (int k = 0; k < kWordCount; ++k) {
                // Skipped rows still use up their number, so a word has the same number in both
                // sets; "v=" in row 17 is always 3518.
                if (kWords[k].dimension_only && word_set != kWordsDimension) continue;
                primer_add(kWordFirst + k, kWords[k].text, kWords[k].abbreviation);
            }
            return true;
        case kWordsTextsOnly: return true;
        case kWordsQdimension: primer_add(kOwQdimJ, "j", 1); return true;
        // The end of a dimension takes "a." as the point qualifier (a move
        // from the current point), which the creation words register.
        case kWordsQdimEnd: return true;
        case kWordsQdimPosition:
            family_register_words(kQdimPositionWords);
            return true;
        default: return false;
    }
}

// The inverse of the registration: 3503 gives kOwAnnValue with integer 2. For a number outside the
// table it returns 0 and leaves both outputs untouched.
int annotation_word_token(int token, int *integer, int *follows) {
    if (token == kWordFirst - 1) {
        *integer = 0;
        *follows = 0;
        return kOwFragment;
    }
    if (token < kWordFirst || token >= kWordFirst + kWordCount) return 0;
    const AnnotationWord &w = kWords[token - kWordFirst];
    *integer = w.integer;
    *follows = w.follows;
    return w.token;
}

extern "C" {

int parse_ar_value(const char *word, int *out) {
    const std::string w = lower(word);
    struct Prefix {
        const char *text;
        int value;
    };
    // The first matching prefix wins, so the three-letter ones have to stand before the two-letter
    // ones: "tto" gives 6, but behind "tt" it would be taken as 4. Letters after the prefix are
    // ignored.
    static const Prefix kPrefixes[] = {{"tto", 6}, {"tmo", 7}, {"tbo", 8}, {"none", 0}, {"bi", 1},
                                       {"bo", 2},  {"tm", 3},  {"tt", 4},  {"tb", 5}};
    for (const Prefix &p : kPrefixes) {
        if (w.compare(0, std::strlen(p.text), p.text) == 0) {
            *out = p.value;
            return 1;
        }
    }
    const std::string line = std::string("Invalid AR value: ") + (word ? word : "");
    cmd_report_line(line.c_str(), kSeverityError, 0, 0, 0, cmd_get_exec_mode() == kLevelKeyboard);
    *out = 0;
    return 0;
}

int parse_justification_option(const char *word, int *out) {
    const int code = parse_justification_code(word);
    // Only -1000 means no code. Other negative codes are valid and pass through; the annotation's
    // construction takes their complement.
    if (code == -1000) {
        char text[96] = "";
        get_message_text_by_value(14, 2, text);
        const std::string line = std::string(text) + " " + (word ? word : "");
        cmd_report_line(line.c_str(), kSeverityError, 0, 0, 0, 0);
        return 0;
    }
    *out = code;
    return 1;
}

// A negative mask means failure, and then the output is left as it was.
int parse_occurrence_option(const char *word, int *out) {
    const int mask = parse_occurrence_mask(word);
    if (mask < 0) return 0;
    *out = mask;
    return 1;
}

void print_text_reposition(void) { vel_printf("\nText Reposition\n"); }

}  // extern "C"

// Kinds other than kKindDimension count as ANNOTATE here; the two digitised statements set
// g_statement in their own begin functions.
void ann_statement_begin(int kind) {
    smt_ite_init(kind);
    g_statement = kind == kKindDimension ? kStatementDimension : kStatementAnnotate;
}

int ann_fragment(int n) { return set_creation_attribute_a(n, 0); }

int ann_line_alone(void) {
    smt_ite_start();
    // QANNOTATE asks nothing more: its texts follow at the data prompt.
    if (g_statement == kStatementQannotate) return 0;
    return g_statement == kStatementDimension ? dialogue_dimension_start() : dialogue_annotation_start();
}

void ann_data_begin(void) {
    smt_ite_start();
    crt_set_words(g_statement == kStatementQannotate ? kWordsTextsOnly
                  : g_statement == kStatementDimension ? kWordsDimension
                                                       : kWordsAnnotation);
}

int ann_statement(void) { return g_statement; }

void ann_set_value(int slot, double x) { smt_ite_set_value(x, base() + slot, 1); }

void ann_set_integer(int slot, int n) { smt_ite_set_integer(n, base() + slot, 1); }

void ann_set_point(int slot, const double p[3]) {
    smt_ite_set_point(p, base() + slot, 1);
    // The start of a dimension becomes the cursor point.
    if (dimension_kind() && slot == 0) smt_vec_set_cc(p);
}

// A word that is refused stores nothing, so the earlier setting stays in force. Justification and
// occurrence go through ann_set_integer and so land in 25 and 26 for a dimension.
void ann_set_word(int code, const char *word) {
    int value = 0;
    switch (code) {
        case 5:
            if (parse_justification_option(word, &value)) ann_set_integer(5, value);
            break;
        case 6:
            if (parse_occurrence_option(word, &value)) ann_set_integer(6, value);
            break;
        case 101:
            if (parse_ar_value(word, &value)) dimension_set_arrow1(value);
            break;
        case 102:
            if (parse_ar_value(word, &value)) dimension_set_arrow2(value);
            break;
        case 27: {
            const std::string w = lower(word);
            // Slot 27 is already a dimension slot, so base() is not added. Case does not count:
            // "A" stores 1 and "R" stores 2.
            if (w == "a" || w == "r") smt_ite_set_integer(w == "a" ? 1 : 2, 27, 1);
            else cmd_report_line(("q= takes a or r: " + w).c_str(), kSeverityError, 0, 0, 0, 0);
            break;
        }
        default: break;
    }
}

void ann_set_style(int code, int n) {
    switch (code) {
        case 1: dimension_set_fill(n); break;
        case 2: dimension_set_intern(n); break;
        // Any code other than 1 and 2 ends here, so a new style word needs its own case.
        default: dimension_set_ptext(n); break;
    }
}

void ann_add_text(const char *text) {
    // A text ends the wait for a second number: in a dimension, a bare number after it finds kind
    // 0 and is dropped.
    creation_side_state().pending_number_kind = 0;
    smt_ite_add_text(text);
}

void ann_add_number_text(double x) {
    add_number_line(x);
    // Set after the line is added, so that the next bare number of a dimension becomes a text line
    // too.
    creation_side_state().pending_number_kind = 1;
}

void ann_bare_number(double x) {
    if (!dimension_kind()) {
        add_number_line(x);
        return;
    }
    CreationSideState &side = creation_side_state();
    const int kind = side.pending_number_kind;
    // The kind is used up by one number. After "w=5", a bare 6 goes to slot 28, and a further bare
    // 7 is ignored.
    side.pending_number_kind = 0;
    switch (kind) {
        case 1: add_number_line(x); break;
        case 2: smt_ite_set_value(x, 28, 1); break;
        case 3: smt_ite_set_value(x, 24, 1); break;
        case 4: smt_ite_set_value(x, 26, 1); break;
        // Both bounds were opened together, so the second number completes both: 24 next to 23,
        // and 26 next to 25.
        case 5:
            smt_ite_set_value(x, 24, 1);
            smt_ite_set_value(x, 26, 1);
            break;
        default: break;
    }
}

namespace {

// The qualifiers written before a dimension's end: a move keeps the
// extension lines undrawn, a dash dashes the dimension.
void end_qualifiers() {
    int dashed = 0, move = 0, hidden = 0, box = 0;
    // The call delivers four flags, of which only the move and the dash matter for a dimension's
    // end.
    creation_get_qualifiers(&dashed, &move, &hidden, &box);
    if (move) smt_ite_set_integer(1, 28, 1);
    if (dashed) smt_ite_set_integer(1, 31, 1);
    // Cleared once used, so that the flags do not carry over to the next point.
    clear_qualifier_flags();
}

}  // namespace

// Has to be called before another point is read, because the qualifiers are taken from what the
// reading of this point left behind.
void ann_set_end(const double p[3]) {
    smt_ite_set_point(p, 21, 1);
    end_qualifiers();
}

void ann_end_arc_qualifiers(void) { end_qualifiers(); }

void ann_set_end_arc(void) {
    smt_ite_set_integer(1, 29, 1);
    // The points of the arc options are no end of the dimension: what they
    // leave in the qualifiers is not the end's.
    clear_qualifier_flags();
}

// The first width goes to slot 27; pending kind 2 sends a following bare number to 28.
void ann_set_width(double x) {
    smt_ite_set_value(x, 27, 1);
    creation_side_state().pending_number_kind = 2;
}

// Kind 5 fills both pairs. "<=" with 3 and then 8 puts 3 in slot 23 and 8 in slot 24, while slots
// 25 and 26 stay as they were. The kind is remembered for a second value that comes as a bare
// number.
void ann_set_bound(int kind, double x) {
    if (kind == 3 || kind == 5) smt_ite_set_value(x, 23, 1);
    if (kind == 4 || kind == 5) smt_ite_set_value(x, 25, 1);
    creation_side_state().pending_number_kind = kind;
}

void ann_set_second_bound(int kind, double x) {
    if (kind == 3 || kind == 5) smt_ite_set_value(x, 24, 1);
    if (kind == 4 || kind == 5) smt_ite_set_value(x, 26, 1);
}

void dimension_end_answer(const double p[3]) {
    ann_set_end(p);
    ask_set_count(1);
}

int qannotate_begin(void) {
    smt_ite_init(kKindAnnotation2);
    g_statement = kStatementQannotate;
    print_message_by_value(6, 19);
    double p[3];
    // Without a confirmed point the function leaves before p is read, so neither the anchor nor
    // the cursor point changes.
    if (!coord_qualified_point_b(p, "J")) return 0;
    smt_ite_set_point(p, 0, 1);
    smt_vec_set_cc(p);
    return 1;
}

// Shares its statement code with DIMENSION but has a kind of its own, which is why dimension_kind
// tests for two kinds.
void qdim_begin(void) {
    smt_ite_init(kKindDimension2);
    g_statement = kStatementDimension;
}

// Only a flag: qdim_statement_end reads slot 30 and then digitises both points itself.
void qdim_set_digitise(void) { smt_ite_set_integer(1, 30, 1); }

int qdim_statement_end(void) {
    const ItemCreationParams &p = creation_params();
    if (p.integer_value[30]) {
        double a[3], b[3];
        print_message_by_value(6, 20);
        // A point that is not confirmed ends the statement: the prompt is cleared and 0 returned
        // before smt_ite_start is reached. The second point is handled alike.
        if (!coord_qualified_point_b(a, "J")) {
            cmd_clear_prompt_state();
            return 0;
        }
        smt_ite_set_point(a, 20, 1);
        print_message_by_value(6, 21);
        if (!coord_qualified_point_b(b, "J")) {
            cmd_clear_prompt_state();
            return 0;
        }
        smt_ite_set_point(b, 21, 1);
        smt_ite_start();
        // Both points are known here, so the start and end steps are skipped and the text question
        // comes next.
        arm(kCtQdimText, 9, 42, true, true);
        return 999;
    }
    smt_ite_start();
    arm(kCtQdimStart, 9, 45, false, true);
    return 999;
}

int qdim_start_point(const double p[3]) {
    smt_ite_set_point(p, 20, 1);
    // The start becomes the cursor point before the end is asked for, so an end given relative to
    // it counts from there.
    smt_vec_set_cc(p);
    arm(kCtQdimEnd, 9, 46, false, true);
    return 999;
}

int qdim_end_point(const double p[3]) {
    // Unlike the digitised way, which stores slot 21 directly, a typed end also takes over its
    // move and dash qualifiers.
    ann_set_end(p);
    arm(kCtQdimText, 9, 42, true, true);
    return 999;
}

int qdim_text(const char *text) {
    // Moves past a filled line first, so that each answer gets a line of its own; then the same
    // text question is shown again.
    text_line_advance();
    smt_ite_add_text(text);
    return qdim_again();
}

// No further text: the step changes from text to position, and the item is still not built.
int qdim_text_done(void) {
    arm(kCtQdimPosition, 9, 43, true, true);
    return 999;
}

int qdim_position(int yes) {
    // A "no" builds nothing and repeats the position question; the definition keeps its texts and
    // points.
    if (!yes) {
        print_text_reposition();
        return qdim_again();
    }
    // The prompt state is cleared before the item is built, so the statement no longer waits when
    // the execution runs.
    cmd_clear_prompt_state();
    smt_ite_execute();
    return 0;
}

// Shows the prompt that arm stored last and leaves the continuation token alone, so the current
// step is repeated. It needs an earlier arm call.
int qdim_again(void) {
    cmd_apply_prompt();
    return 999;
}

int qdim_cancel(void) {
    // The definition is dropped without being executed, so no item comes from this statement.
    smt_ite_cancel();
    cmd_clear_prompt_state();
    return 0;
}
