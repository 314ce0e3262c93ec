// The measurement group of the model commands: its command words and option
// words, the reading of result variables and point ranges, and the run of
// the measurement worker or the point test at the statement end.
#include "commands/model/measure/measure_commands.h"

#include <cmath>
#include <cstring>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/tokens.h"
#include "commands/family/family_parser.h"
#include "commands/model/measure/measure_params.h"
#include "commands/model/model_groups.h"
#include "commands/model/model_tokens.h"
#include "commands/model/measure/point_tests.h"

int msr_yyparse(void);

namespace {

struct GroupState {
    int command = 0;
    int last = 0, before_last = 0;  // the two tokens last handed to the grammar
    bool range_error = false;       // a refused point range: the worker does not run
};

GroupState &gs() {
    static GroupState state;
    return state;
}

const FamilyOptionWord kMeasureWords[] = {{kMwPoint, "point=", 1}, {kMwId, "id=", 1}, {kMwResult, "result=", 1}};

bool owns(int command) {
    return command == CMD_AREA || command == CMD_LENGTH || command == CMD_VOLUME || command == CMD_MASS ||
           command == CMD_ZONE || command == CMD_POINTINBODY || command == CMD_POINTINSHAPE;
}

bool point_test(int command) { return command == CMD_POINTINBODY || command == CMD_POINTINSHAPE; }

void register_words(int command) {
    if (point_test(command)) {
        family_register_words(kMeasureWords);
        return;
    }
    if (command == CMD_ZONE) return;
    primer_add(kMwUnits, "units=", 1);
    if (command == CMD_MASS) primer_add(kMwDensity, "density=", 1);
}

// ZONE's first operand and the value of point= are point expressions.
bool reads_points(int command) { return command == CMD_ZONE || point_test(command); }

int parse() { return msr_yyparse(); }

// True when the token last handed over was the option word, with or
// without its "=".
bool after_option(int option) {
    const GroupState &s = gs();
    return s.last == option || (s.last == '=' && s.before_last == option);
}

}  // namespace

const ModelCommandGroup &measure_command_group() {
    static const ModelCommandGroup group = {owns, register_words, reads_points, parse};
    return group;
}

int msr_yylex(SemanticValue *value) {
    GroupState &s = gs();
    const int token = mdl_yylex(value);
    // The unit words are option words only right after "units=".
    if (token == kMwUnits) primer_add(kMwUnitWord, kMeasureUnitWords, 1);
    if (token == kMwUnitWord) primer_disable_token(kMwUnitWord, 0);
    s.before_last = s.last;
    s.last = token;
    return token;
}

void msr_yyerror(const char *message) { mdl_yyerror(message); }

bool measure_keeps_variable(int command, int token) {
    if (!owns(command)) return false;
    const GroupState &s = gs();
    const bool element_start = s.last == ',' || (s.last == command && command != CMD_ZONE);
    if (token == TK_NUMVAR || token == TK_NUMARRAY) return element_start || after_option(kMwResult);
    if (token == TK_PNTVAR || token == TK_PNTARRAY) return !point_test(command) && (element_start || s.last == '\\');
    return false;
}

void measure_command(int command) {
    mdl_command(command);
    gs().command = command;
    gs().range_error = false;
    if (point_test(command)) point_test_params() = PointTestParams();
    else measure_params() = MeasureParams();
}

void measure_set_unit(const char *word) { measure_params().unit = text_list_index(word, kMeasureUnitWords); }

void measure_variable(SemanticValue &v, const char *name, int index, int last) {
    char copy[sizeof v.ref.name];
    std::strncpy(copy, name, sizeof copy - 1);
    copy[sizeof copy - 1] = '\0';
    std::memcpy(v.ref.name, copy, sizeof copy);
    v.ref.index = index;
    v.ref.last = last;
}

int measure_index(double value) {
    if (!(value > -2147483648.0 && value < 2147483648.0)) return 0;
    return static_cast<int>(value);
}

namespace {

// A range that runs backwards or below 1 is refused; the worker then does
// not run.
bool range_refused(int first, int last) {
    if (first >= 1 && last >= first) return false;
    cmd_report_line("A point range runs from a first point to a later one: P<a>\\P<b>, P<a>\\<b> or A[a\\b]",
                    kSeverityError, 0, 0, 1, 0);
    gs().range_error = true;
    return true;
}

}  // namespace

void measure_register_range(const char *first, const char *last_name, int last_number) {
    const int a = (first[0] == 'P' || first[0] == 'p') ? var_name_number(first) : 0;
    int b = last_number;
    if (*last_name) b = (last_name[0] == 'P' || last_name[0] == 'p') ? var_name_number(last_name) : 0;
    if (range_refused(a, b)) return;
    measure_ref_set(measure_params().point_target, first, -a, b);
}

void measure_array_range(const char *name, int first, int last) {
    if (range_refused(first, last)) return;
    measure_ref_set(measure_params().point_target, name, first, last);
}

void measure_run(void) {
    const int command = gs().command;
    if (gs().range_error) return;
    switch (command) {
        case CMD_LENGTH: model_measure(2); break;
        case CMD_AREA: model_measure(3); break;
        case CMD_VOLUME: model_measure(4); break;
        case CMD_ZONE: model_measure(5); break;
        case CMD_MASS: model_measure(7); break;
        case CMD_POINTINBODY: point_test_run(1); break;
        case CMD_POINTINSHAPE: point_test_run(2); break;
        default: break;
    }
}
