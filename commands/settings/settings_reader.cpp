// The settings family's reader and the state its grammar's actions collect
// while one statement is read.
#include "commands/settings/settings_reader.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/families/family_operands.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "commands/family/family_parser.h"
#include "commands/settings/default_items.h"
#include "commands/settings/set_option_table.h"
#include "commands/settings/set_options.h"
#include "commands/settings/settings_words.h"
#include "commands/settings/single_statements.h"
#include "graphics/primitives/primitives.h"
#include "graphics/text/attribute_display.h"

// Declared outside the unnamed namespace so that it has external linkage and binds to the
// grammar's parser function.
int set_yyparse();

namespace {

// What the reader makes of the next token that can begin an expression.
enum Expect {
    // No operand is awaited: a token that is no option word goes to the grammar as it was scanned.
    kExpectNone,
    kExpectNumber,
    kExpectPoint,
    kExpectText,
    kExpectRaw,
    kExpectReference,
    kExpectFileName,
    kExpectFileWords,
};

// The reader's own tokens (the grammar declares the same numbers).
enum ReaderToken { kTokNumber = 5990, kTokPoint, kTokText, kTokRaw, kTokReference, kTokFileName,
                   // The numbers count up from 5990, so kTokFileName is 5995. A token inserted or
                   // moved here shifts those after it, and the grammar's own declarations must be
                   // changed with it.
                   kTokEndOfInput = 5999 };

// Everything one statement collects before it is applied. The initial values double as "not
// given", so a new field needs a default that means just that.
struct SettingsState {
    int command = 0;
    int expect = kExpectNone;
    // The compound option being read. Its items and the closing apply carry no option of their own
    // and look here.
    int compound_option = 0;
    CompoundRequest compound;
    double dash[6] = {};
    int dash_count = 0;
    int dash_actual = 0;
    double tolerance[3] = {};
    // Separate flags are needed because 0.0 can be a value the user gave.
    int tolerance_given[3] = {};
    double tolerance_point[3] = {};
    int tolerance_point_given = 0;
    double axes[3][3] = {};
    int axes_given[3] = {};
    HatchRequest hatch;
    // The angle, values, count and actual flag belong to the one hatch family being read;
    // settings_hatch_family moves them into the request.
    double hatch_angle = 0.0;
    double hatch_values[4] = {};
    int hatch_count = 0;
    int hatch_actual = 0;
    std::string python;
    TileRequest tile;
    PreviewRequest preview;
    // Attribute n has its mark at index n - 1.
    int attribute_selected[kDisplayedAttributes] = {};
    int attribute_word = kNoWord;
};

// Built at first use, so kGrammar can take its address while static objects are still being
// initialised.
FamilyReader &reader() {
    static FamilyReader r;
    return r;
}

// The single state shared by the token reader and the grammar's actions; one statement is read at
// a time.
SettingsState &st() {
    static SettingsState s;
    return s;
}

// The head words this family answers for. A new statement needs its word here as well as a case in
// settings_head if it begins with an operand.
const int kParsedWords[] = {CMD_SET,      CMD_DEFAULT,  CMD_SFB,      CMD_APPROXIMATION, CMD_PEN,
                            CMD_DASH,     CMD_FONT,     CMD_THICKNESS, CMD_UNITS,        CMD_TOLERANCE,
                            CMD_AXES,     CMD_CENTRELINE, CMD_SUBMODEL, CMD_RUBOUT,      CMD_BORDER,
                            CMD_SWITCH,   CMD_PAGE,     CMD_CLASSIFY, CMD_LOCATION,      CMD_FIRMWARE,
                            CMD_SOFTWARE, CMD_HATCH,    CMD_PYTHON,   CMD_VANE,          CMD_COMMAND,
                            CMD_DBLBUFFER, CMD_DIALOGUE, CMD_OPENGL,   CMD_TILE,          CMD_PREVIEW,
                            CMD_ATTRIBUTE, CMD_TEXT,     CMD_SANE,
                            CMD_STATUS};

bool parses(int token) {
    for (int w : kParsedWords)
        if (w == token) return true;
    return false;
}

// Replaces the whole state, so nothing collected by an earlier statement, even one that broke off
// halfway, leaks into this one.
void open_statement(int token) {
    st() = SettingsState{};
    st().command = token;
}

int run_parser() { return set_yyparse(); }

const FamilyGrammar kGrammar = {kFamilySettings, &reader(), parses, open_statement, run_parser, nullptr};

// A bare TK_WORD counts too, so a name the scanner does not know as a variable still reaches the
// grammar as a reference.
bool is_reference_token(int t) {
    return t == TK_NUMVAR || t == TK_NUMARRAY || t == TK_STRVAR || t == TK_STRARRAY || t == TK_PNTVAR ||
           t == TK_PNTARRAY || t == TK_WORD;
}

// The rest of the item up to ",", ";" or the line end, blanks around it
// dropped; the stop character stays in the input.
void read_raw(char *out) {
    // The buffer out must hold 256 bytes, the size given to snprintf below.
    char text[256] = {};
    cmd_read_word(text, ",;\n");
    std::string s = text;
    const size_t first = s.find_first_not_of(" \t");
    const size_t last = s.find_last_not_of(" \t");
    // A blank item has no first character to find, and substr with npos would throw, so it becomes
    // the empty text. For "  rwe " first is 2 and last is 4, which gives "rwe".
    s = first == std::string::npos ? "" : s.substr(first, last - first + 1);
    std::snprintf(out, 256, "%s", s.c_str());
}

// The value of the token already read is copied first, because value is also where the finished
// operand is written.
int operand(int kind, int token, SemanticValue *value, int ok_token) {
    const SemanticValue first = *value;
    return family_operand(reader(), kind, token, first, value, ok_token);
}

// Highlighting is the compound option whose pens may be 0.
bool is_highlighting() { return st().compound_option == kSwHighlighting; }

}  // namespace

int parse_set_statement(void) { return family_run_statement(kGrammar); }

// The order of the tests matters. Raw items and file names are taken from the input before the
// scanner can cut them into tokens; then come option words, which win over an awaited operand;
// only then does the expectation decide whether the token starts an operand. What fits nowhere is
// returned as scanned, which is how commas and other punctuation reach the grammar.
int set_yylex(SemanticValue *value) {
    SettingsState &s = st();
    if (s.expect == kExpectRaw) {
        // Cleared before reading, so just one item is taken raw and the stop character after it is
        // scanned as a normal token.
        s.expect = kExpectNone;
        read_raw(value->text);
        return kTokRaw;
    }
    // PYTHON is left out and goes through the scanner below, where its first token can also begin
    // a text expression.
    if (s.expect == kExpectFileWords && st().command != CMD_PYTHON) {
        // No option word is matched inside a file or folder name.
        s.expect = st().command == CMD_STATUS ? kExpectNumber : kExpectNone;
        // No token has been read yet, hence the -1 and the empty value. If no name is found,
        // control falls through and the next token is scanned normally.
        family_read_file_name(reader(), -1, SemanticValue{}, value);
        if (value->text[0]) return kTokText;
    }
    const int t = family_next_token(reader(), value);
    // Yacc parsers take token 0 as the end of their input, so the end is given a token number of
    // its own that grammar rules can name, and the reader is told that it was met.
    if (t == 0) {
        reader().end_of_input = true;
        return kTokEndOfInput;
    }
    // The eleven choice words share one token and differ in value->number, counted from 1:
    // kSwChoice1 + 2 gives 3.
    if (t >= kSwChoice1 && t < kSwChoice1 + 11) {
        value->number = t - kSwChoice1 + 1;
        return kSwChoice1;
    }
    // Words of the option table are folded into the first word of their range, so one grammar rule
    // serves all options with the same form of value. value->integer keeps the actual word for the
    // action. A word without a range is returned as itself and needs its own rule.
    if (t >= kSetOnOffFirst && t < kRangeEnd && t != kSwLetters) {
        value->integer = t;
        if (t >= kDwA1 && t < kDwA1 + 10) return kDwA1;
        const int range = settings_range_of(t);
        return range ? range : t;
    }
    // For numbers, points, texts and references the expectation stays set after the operand, so a
    // list of values needs no renewal between its items. A token that cannot begin the awaited
    // operand leaves the switch and is returned unchanged.
    switch (s.expect) {
        case kExpectNumber:
            if (t == '(' || family_token_begins_number(t)) return operand(kFamilyOperandNumber, t, value, kTokNumber);
            break;
        case kExpectPoint:
            if (family_token_begins_point(t)) return operand(kFamilyOperandPoint, t, value, kTokPoint);
            break;
        case kExpectText:
            if (family_token_begins_text(t)) return operand(kFamilyOperandText, t, value, kTokText);
            break;
        case kExpectReference:
            if (is_reference_token(t)) return kTokReference;
            break;
        case kExpectFileWords:
            // PYTHON's script and STATUS's file=: a text, or the words up to
            // a comma or the statement's end, taken as a file name.
            if (t == ';' || t == '\n' || t == ',') return t;
            if (family_token_begins_text(t)) return operand(kFamilyOperandText, t, value, kTokText);
            // The token t has already left the input, so it is passed along with its value to
            // become the start of the name.
            family_read_file_name(reader(), t, *value, value, 0);
            return kTokText;
        case kExpectFileName:
            // CLASSIFY: on, off, or a model file's name (a text, or the
            // words up to a "=", a comma or the statement's end).
            s.expect = kExpectNone;
            // On, off and the statement's end are tested before the name forms, otherwise "on"
            // would be read as a file called that.
            if (t == kSwOn || t == kSwOff || t == ';' || t == '\n') return t;
            if (family_token_begins_text(t)) return operand(kFamilyOperandText, t, value, kTokFileName);
            family_read_file_name(reader(), t, *value, value, '=');
            return kTokFileName;
        default: break;
    }
    return t;
}

void set_yyerror(const char *message) { family_report_error(reader(), message); }

// Runs as soon as the head word is reduced, because the next call of set_yylex already depends on
// the words registered and the expectation set here.
void settings_head(int command) {
    SettingsState &s = st();
    s.command = command;
    settings_register_head_words(command);
    switch (command) {
        case CMD_DEFAULT: case CMD_APPROXIMATION: case CMD_PEN: case CMD_DASH: case CMD_FONT:
        case CMD_THICKNESS: case CMD_HATCH: case CMD_TOLERANCE: case CMD_DIALOGUE: case CMD_TILE:
        case CMD_ATTRIBUTE:
            s.expect = kExpectNumber;
            break;
        case CMD_AXES: s.expect = kExpectPoint; break;
        case CMD_STATUS: s.expect = kExpectNumber; break;
        case CMD_CLASSIFY: s.expect = kExpectFileName; break;
        case CMD_PYTHON: s.expect = kExpectFileWords; break;
        // Unit words follow the head directly, without an option and "=", so their values are
        // registered now. The expectation is left as it was.
        case CMD_UNITS: set_option_table_register_values(kDwUnits); break;
        default: s.expect = kExpectNone; break;
    }
}

// Picks the expectation from the option's range, and for options outside the ranges from the list
// below. On/off and choice values arrive as table words, so they need no operand. An option that
// matches nothing here is taken to want a number, so one with another form must be added to the
// list.
void settings_option_word(int option) {
    SettingsState &s = st();
    settings_register_values(option);
    const int range = settings_range_of(option);
    if (range == kSetOnOffFirst || range == kSetChoiceFirst) s.expect = kExpectNone;
    else if (range == kSetTextFirst) s.expect = set_option_is_folder(option) ? kExpectFileWords : kExpectText;
    else if (range) s.expect = kExpectNumber;
    else if (option == kSwLatch || option == kDwJustification || option == kDwOccurence) s.expect = kExpectRaw;
    else if (option == kSwVup || option == kDwBox || option == kSwTracking) s.expect = kExpectPoint;
    else if (option == kDwAs) s.expect = kExpectReference;
    else if (option >= kDwA1 && option < kDwA1 + 10) {
        // The values are variable names, which must not be matched as option words.
        // settings_attribute_done ends the suspension.
        primer_suspend();
        s.expect = kExpectReference;
    } else if (option == kDwAb || option == kDwUnderline || option == kDwUnits || option == kDwView) {
        s.expect = kExpectNone;
    } else {
        s.expect = kExpectNumber;
    }
    if (option == 0) primer_add(kDwActual, "actual", 1);  // an arrow item's size may be actual
    // Each compound option starts from an empty request, so with two in one statement the second
    // does not inherit the pen or dash of the first.
    if (option == kSwCutstyle || option == kSwGrid || option == kSwHighlighting || option == kSwProtection) {
        s.compound_option = option;
        s.compound = CompoundRequest{};
    }
}

// Every path that reads a value must end here, otherwise the value words stay known and could be
// matched in the next option. DEFAULT goes back to awaiting a number, the other statements to
// none.
void settings_option_done(int option) {
    settings_withdraw_values(option);
    st().expect = st().command == CMD_DEFAULT ? kExpectNumber : kExpectNone;
}

// A percent sign is accepted just for options of the number range; with the others it is refused
// and nothing is stored. Integer options, ds and cursor drop the fraction, so 2.9 is passed on as
// 2. The option is closed in the refused case too, which lets the statement continue.
void settings_option_value(int option, double value, int percent) {
    const int range = settings_range_of(option);
    if (range == kSetNumberFirst) set_option_number(option, value, percent);
    else if (percent) settings_out_of_range();
    else if (range == kSetIntegerFirst) set_option_integer(option, int(value));
    else if (option == kSwDs) set_dimension_decimals(int(value), 0);
    else if (option == kSwCursor) set_cursor_kind(int(value));
    settings_option_done(option);
}

void settings_expect_number() { st().expect = kExpectNumber; }
void settings_expect_point() { st().expect = kExpectPoint; }
void settings_expect_text() { st().expect = kExpectText; }
void settings_expect_file_words() { st().expect = kExpectFileWords; }
void settings_expect_raw() { st().expect = kExpectRaw; }
void settings_end_of_input() { family_push_back_end(0); }

void settings_compound_on(int on) { st().compound.on = on; }

// The whole number n is used for pen, thickness and dash, while the size keeps its fraction. For
// 'c' and 'l' the letter says it all and the value is ignored.
void settings_compound_item(char item, double value) {
    CompoundRequest &r = st().compound;
    const int n = gv_int(value);
    switch (item) {
        // With highlighting the pen range is 0..255, with the other compound options 1..255.
        case 'm': compound_set_pen(&r, n, is_highlighting()); break;
        case 't': compound_set_thickness(&r, n); break;
        case '$': compound_set_dash(&r, n); break;
        case 's': r.size = value; break;
        case 'c': r.style = 1; break;
        case 'l': r.style = 0; break;
        default: break;
    }
}

// Dispatches on the option remembered by settings_option_word, then closes that option. Protection
// does not use the request and only needs its closing call here.
void settings_compound_apply() {
    SettingsState &s = st();
    switch (s.compound_option) {
        case kSwCutstyle: cutstyle_apply(s.compound); break;
        case kSwGrid: grid_apply(s.compound); break;
        case kSwHighlighting: highlighting_apply(s.compound); break;
        case kSwProtection: protection_done(); break;
        default: break;
    }
    settings_option_done(s.compound_option);
}

// Items that count or number something get the whole number n, sizes and angles the value as read.
// An item not listed is refused as out of range, and the option is closed all the same.
void settings_default_number(int item, double value) {
    const int n = gv_int(value);
    switch (item) {
        case kDwAngle: default_angle(value); break;
        case kDwC: default_char_size(value); break;
        case kDwRatio: default_ratio(value); break;
        case kDwD: default_arrow_size(value); break;
        case kDwApproximation: default_approximation(n); break;
        case kDwBr: default_br(value); break;
        case kDwFragment: default_fragment(n); break;
        case kDwGrid: default_grid(value); break;
        // The first argument tells the two apart: 0 for input, 1 for output.
        case kDwInput: default_io_number(0, n); break;
        case kDwOutput: default_io_number(1, n); break;
        case kDwPoints: default_points(1, n); break;
        case kDwPd: default_pd(value); break;
        case kDwPs: default_ps(value); break;
        case kDwTolerance: default_tolerance(value); break;
        case kDwWs: default_workspace(n); break;
        default: settings_out_of_range(); break;
    }
    settings_option_done(item);
}

// An item other than these two changes nothing but is still closed.
void settings_default_onoff(int item, int on) {
    if (item == kDwAb) default_ab(on);
    else if (item == kDwUnderline) default_underline(on);
    settings_option_done(item);
}

void settings_default_raw(int item, const char *text) {
    if (item == kDwJustification) default_justification(text);
    else if (item == kDwOccurence) default_occurrence(text);
    settings_option_done(item);
}

namespace {
// The letters and the number of a numbered variable name ("S12": "S", 12);
// false when the name does not end in digits.
bool split_numbered(const std::string &name, std::string *letters, int *number) {
    // Walks back over the trailing digits, leaving i at the first of them: 1 for "S12".
    size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
    // Refuses a name made only of digits, one without digits, and one with more than six. The
    // limit of six keeps the number well inside an int for atoi.
    if (i == 0 || i == name.size() || name.size() - i > 6) return false;
    *letters = name.substr(0, i);
    *number = std::atoi(name.c_str() + i);
    return true;
}
}  // namespace

namespace {
std::string upper_name(const char *name) {
    std::string s = name ? name : "";
    // toupper is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the cast.
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The texts of the string slots (index 0: a variable, else an array
// element) as attribute texts 1, 2, ...; a slot that cannot be read keeps
// its attribute text.
void strings_to_attributes(const std::vector<std::pair<std::string, int>> &slots) {
    // Sized once and never grown, because pointers holds addresses inside these strings and a
    // reallocation would leave them dangling.
    std::vector<std::string> texts(slots.size());
    std::vector<const char *> pointers(slots.size(), nullptr);
    for (size_t i = 0; i < slots.size(); ++i) {
        char text[256] = {};
        // A failed read skips the slot and leaves its pointer null, while later texts keep their
        // positions: if the second of three fails, the third is still attribute text 3.
        if (hst_get_str(slots[i].first.c_str(), slots[i].second, text) != 0) continue;
        texts[i] = text;
        pointers[i] = texts[i].c_str();
    }
    default_attributes(pointers.data(), int(pointers.size()));
    settings_option_done(kDwAs);
}
}  // namespace

// Sorts the operand into a run of numbered names, a whole string array or a single variable. S3\S8
// splits into "S" with 3 and "S" with 8 and gives six slots, S3 to S8, each with index 0 to mark a
// variable.
void settings_default_strings(const char *first, const char *last) {
    std::vector<std::pair<std::string, int>> slots;
    std::string letters, last_letters;
    int from = 0, to = 0;
    if (last && split_numbered(first, &letters, &from) && split_numbered(last, &last_letters, &to) &&
        letters == last_letters && from <= to) {
        // The size is tested before each push, so the list stops at 11 entries however long the
        // run is.
        for (int n = from; n <= to && slots.size() <= 10; ++n) slots.push_back({letters + std::to_string(n), 0});
    } else if (var_kind(upper_name(first).c_str()) == kVarStrArray) {
        // The slice function fills the attributes and closes the option itself, so falling through
        // to strings_to_attributes would do both twice.
        settings_default_string_slice(first, 1, -1);
        return;
    } else {
        slots.push_back({first, 0});
    }
    strings_to_attributes(slots);
}

// Elements count from 1, since index 0 in a slot means a plain variable.
void settings_default_string_slice(const char *array, int first, int last) {
    if (last < 0) {
        char text[256] = {};
        int length = int(std::strlen(array)), index = 1, text_length = 0, level = 0, count = 0, status = 0;
        // Element 1 is read for the sake of count, which comes back with it and becomes the last
        // element. Its text is not used; the elements are read again one by one later.
        kepsar(array, &length, &index, text, &text_length, &level, &count, &status);
        last = count;
    }
    std::vector<std::pair<std::string, int>> slots;
    for (int i = first; i <= last && slots.size() <= 10; ++i) slots.push_back({array, i});
    strings_to_attributes(slots);
}

// Counterpart of the primer_suspend in settings_option_word. The table is resumed first and then
// emptied.
void settings_attribute_done() {
    primer_resume();
    primer_clear();
}

// A seventh value and those after it are answered with an error line, and the six already stored
// are kept.
void settings_dash_value(double value) {
    SettingsState &s = st();
    if (s.dash_count >= 6) {
        cmd_report_line("", kSeverityError, 1, 0, 1, 0);
        return;
    }
    s.dash[s.dash_count++] = value;
}

void settings_dash_actual() { st().dash_actual = 1; }

// The array is passed together with its count, so unused places, which hold 0.0, are not mistaken
// for values.
void settings_dash_define(int n) {
    const SettingsState &s = st();
    statement_dash_define(n, s.dash, s.dash_count, s.dash_actual);
}

// Axis 3 passes the filter for all three indexes, while axis 1 sets index 1 alone. A later value
// for the same axis replaces the earlier one, so a general value can be followed by one for a
// single axis.
void settings_tolerance_value(int axis, double value) {
    SettingsState &s = st();
    for (int i = 0; i < 3; ++i) {
        if (axis != 3 && axis != i) continue;
        s.tolerance[i] = value;
        s.tolerance_given[i] = 1;
    }
}

void settings_tolerance_point(const double point[3]) {
    SettingsState &s = st();
    for (int i = 0; i < 3; ++i) s.tolerance_point[i] = point[i];
    s.tolerance_point_given = 1;
    // The point is a single item; whatever operand follows it is a number again.
    s.expect = kExpectNumber;
}

// An axis that was not given is passed as a null pointer, which keeps it distinct from a tolerance
// of 0. The pointers lead into the statement's state and hold only until the next statement opens.
void settings_tolerance_apply() {
    const SettingsState &s = st();
    const double *values[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < 3; ++i)
        if (s.tolerance_given[i]) values[i] = &s.tolerance[i];
    statement_tolerance(values, s.tolerance_point_given ? s.tolerance_point : nullptr);
}

// The axis must be 0, 1 or 2, as it indexes the arrays unchecked.
void settings_axis(int axis, const double point[3]) {
    SettingsState &s = st();
    for (int i = 0; i < 3; ++i) s.axes[axis][i] = point[i];
    s.axes_given[axis] = 1;
}

void settings_axes_apply() {
    const SettingsState &s = st();
    statement_axes(s.axes_given[0] ? s.axes[0] : nullptr, s.axes_given[1] ? s.axes[1] : nullptr,
                   s.axes_given[2] ? s.axes[2] : nullptr);
}

// The grammar shares one rule action among these statements, so the head word kept in the state
// decides which switch is meant.
void settings_switch(int word) {
    switch (st().command) {
        case CMD_CENTRELINE: statement_switch(kStatementCentreline, word); break;
        case CMD_SUBMODEL: statement_switch(kStatementSubmodel, word); break;
        case CMD_RUBOUT: statement_switch(kStatementRubout, word); break;
        case CMD_BORDER: statement_switch(kStatementBorder, word); break;
        case CMD_SWITCH: statement_switch(kStatementSwitch, word); break;
        case CMD_PAGE:
            // PAGE without a word is a command to page, not a switch setting.
            if (word == kNoWord) spage();
            else statement_switch(kStatementPage, word);
            break;
        default: break;
    }
}

// SOFTWARE passes 1; any other head word, FIRMWARE among them, passes 0.
void settings_drawing(int what) { statement_drawing_by(what, st().command == CMD_SOFTWARE ? 1 : 0); }

void settings_hatch_begin() { hatch_request_clear(&st().hatch); }
void settings_hatch_fill(int mode) { hatch_request_fill(&st().hatch, mode); }

// A new angle starts a new family, so count and actual flag go back to zero. Old numbers may
// remain in hatch_values, but the count hides them.
void settings_hatch_angle(double angle) {
    SettingsState &s = st();
    s.hatch_angle = angle;
    s.hatch_count = 0;
    s.hatch_actual = 0;
    s.expect = kExpectNone;  // the "(" of the values is no expression
}

// The count runs on past the four stored values, so the family call can tell that too many were
// given: five values leave hatch_count at 5 with the first four kept.
void settings_hatch_value(double value) {
    SettingsState &s = st();
    if (s.hatch_count < 4) s.hatch_values[s.hatch_count] = value;
    ++s.hatch_count;
}

void settings_hatch_actual() { st().hatch_actual = 1; }

// Must follow the angle and its values, and come before the next angle, which resets them.
void settings_hatch_family() {
    SettingsState &s = st();
    hatch_request_family(&s.hatch, s.hatch_angle, s.hatch_values, s.hatch_count, s.hatch_actual);
}

// Any letter other than these three ends in hatch_request_r, which takes no value.
void settings_hatch_attribute(char item, int value) {
    HatchRequest *r = &st().hatch;
    switch (item) {
        case 'm': hatch_request_pen(r, value); break;
        case 't': hatch_request_thickness(r, value); break;
        case '$': hatch_request_dash(r, value); break;
        default: hatch_request_r(r); break;
    }
}

void settings_hatch_define(int n) { hatch_define_request(n, st().hatch); }

// A refused value leaves the request as it was, and the tile is still loaded at the end with what
// remains.
void settings_tile_option(char item, int value) {
    TileRequest &t = st().tile;
    switch (item) {
        case 'm':
            if (value < 1 || value > 255) settings_out_of_range();
            else t.m = value;
            break;
        case 'b':
            // The lower limit differs from that of m: b accepts -1 and 0, and refuses -2.
            if (value < -1 || value > 255) settings_out_of_range();
            else t.b = value;
            break;
        case 'k': t.keyed = 1; break;
        case 'f': t.fit = 1; break;
        default: break;
    }
}

void settings_tile_load(int n, const char *name) { statement_tile(n, name, st().tile); }

void settings_preview_item(char item, double value, const char *text) {
    PreviewRequest &p = st().preview;
    // A null text is stored as an empty name, since assigning a null pointer to a std::string is
    // undefined.
    if (item == 'f') p.file = text ? text : "";
    else if (item == 'w') p.width = gv_int(value);
    else if (item == 'h') p.height = gv_int(value);
}

void settings_preview_write() { statement_preview(st().preview); }

void settings_python_file(const char *name) {
    std::string file = name ? name : "";
    const size_t slash = file.find_last_of('/');
    // The dot is searched only from the last slash on, so one in a folder name does not count as
    // an extension: "work.d/run" becomes "work.d/run.py", while "run.txt" stays as it is.
    if (file.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos) file += ".py";
    st().python = file;
}

// The pointer belongs to the state and becomes invalid when another name is set or the next
// statement opens.
const char *settings_python_name() { return st().python.c_str(); }

// Both ends are checked before a mark is made, so 8 to 12 selects nothing at all instead of
// stopping at 10.
void settings_attribute_select(int first, int last) {
    if (first < 1 || first > kDisplayedAttributes || last < 1 || last > kDisplayedAttributes) {
        settings_out_of_range();
        return;
    }
    // Marks add up over several ranges of one statement; 3 to 5 sets indexes 2, 3 and 4.
    for (int n = first; n <= last; ++n) st().attribute_selected[n - 1] = 1;
}

void settings_attribute_word(int word) { st().attribute_word = word; }

void settings_attribute_apply() {
    const SettingsState &s = st();
    // Tested first, because the comparison with kWordOn below would otherwise treat a missing word
    // as off and hide the selection.
    if (s.attribute_word == kNoWord) {
        cmd_report_line("", kSeverityError, 1, 0, 1, 0);
        return;
    }
    attribute_display_set(s.attribute_selected, s.attribute_word == kWordOn);
}
