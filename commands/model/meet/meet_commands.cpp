// The group of MEET, LOCALMEET, CLUMP and CONFLICT: their option words,
// how the family's token reader hands on their signs, result variables and
// register ranges, the actions that fill MeetParams and RegionParams, and
// the runs of the meet and clump workers.
#include "commands/model/meet/meet_commands.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/tokens.h"
#include "commands/family/family_parser.h"
#include "commands/model/meet/clump_items.h"
#include "commands/model/meet/meet_items.h"
#include "commands/model/meet/meet_params.h"
#include "commands/model/model_groups.h"
#include "commands/model/model_tokens.h"
#include "commands/model/selection/region_params.h"

int meet_yyparse(void);

namespace {

// What the token reader and the actions must remember within one statement. meet_begin resets it,
// and the actions and runs read the command from here.
struct MeetLexState {
    int command = 0;
    int previous = 0;      // the token last handed to the grammar
    int points_left = 0;   // figure points still to come
    bool figure = false;   // the figure word was read
    bool volume = false;   // inside the register range of volume=
    // Set by meet_set_volume_range and read by meet_set_volume_point, so the range has to be
    // handed over before the point.
    bool range_given = false;
};

MeetLexState &ls() {
    static MeetLexState state;
    return state;
}

bool meet_command(int command) { return command == CMD_MEET || command == CMD_LOCALMEET; }
bool clump_command(int command) { return command == CMD_CLUMP || command == CMD_CONFLICT; }

bool owns(int command) { return meet_command(command) || clump_command(command); }

const FamilyOptionWord kMeetWords[] = {
    {kMeetFigureL, "l=", 1}, {kMeetFigureC, "c=", 1}, {kMeetFigureO, "o=", 1}, {kMeetHighlight, "highlight", 1},
    {kMeetInclude, "include", 1}, {kMeetLineMode, "l", 1}, {kMeetVectorMode, "v", 1}};

const FamilyOptionWord kClumpWords[] = {
    {kMeetRegionR, "r=", 1}, {kMeetRegionB, "b=", 1}, {kMeetRegionC, "c=", 1}, {kMeetRegionS, "s=", 1},
    {kMeetVolume, "volume=", 2}, {kMeetBox, "box", 1}, {kMeetViewport, "viewport", 1}, {kMeetJ, "j", 1},
    {kMeetHighlight, "highlight", 1}, {kMeetText, "text", 1}, {kMeetPartition, "partition", 1}};

void register_words(int command) {
    if (meet_command(command)) {
        family_register_words(kMeetWords);
        // Only LOCALMEET knows a=, so it stays out of the table that both statements share.
        if (command == CMD_LOCALMEET) primer_add(kMeetA, "a=", 1);
    } else if (clump_command(command)) {
        family_register_words(kClumpWords);
    }
}

bool reads_points(int command) { return owns(command); }

int parse() { return meet_yyparse(); }

// The number of a register name V<n>, S<n> or P<n> (letter given), else 0.
int register_number(const char *name, char letter) {
    // Case does not matter and the rest must be digits: for the letter P, "p12" gives 12, while
    // "P", "P1A" and "V12" give 0. "P0" gives 0 too, so it does not count as a register.
    if (std::toupper(static_cast<unsigned char>(name[0])) != letter || !name[1]) return 0;
    for (const char *p = name + 1; *p; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
    return std::atoi(name + 1);
}

void copy_point(double out[3], const SemanticValue &point) {
    for (int k = 0; k < 3; ++k) out[k] = point.point[k];
}

}  // namespace

const ModelCommandGroup &meet_command_group() {
    static const ModelCommandGroup group = {owns, register_words, reads_points, parse};
    return group;
}

MeetParams &meet_params() {
    static MeetParams params;
    return params;
}

// A name too long for the field is cut, and the length kept is that of the cut name. A register
// without an element index gets minus its number, so "V12" with index 0 is kept with index -12,
// while an index given by the caller stays as it is.
void variable_ref_set(VariableRef &ref, const char *name, int index) {
    const size_t length = std::min(std::strlen(name), sizeof ref.name - 1);
    std::memcpy(ref.name, name, length);
    ref.name[length] = '\0';
    ref.length = static_cast<int>(length);
    ref.index = index;
    if (index == 0)
        for (char letter : {'V', 'S', 'P'})
            if (const int n = register_number(ref.name, letter)) ref.index = -n;
}

// Only a positive index names an array element. A register's negative index becomes 0, as for a
// plain variable, since its name already carries the number.
int variable_ref_store_index(const VariableRef &ref) { return ref.index > 0 ? ref.index : 0; }

// Decides from the state left by the tokens before this one; previous is still the token handed
// out last.
int meet_token_class(int command, int token) {
    if (!owns(command)) return 0;
    const MeetLexState &s = ls();
    // meet_begin puts the command word into previous, so a sign is taken as the statement's own
    // only directly after that word. Elsewhere it is read as usual.
    if ((token == '+' || token == '-') && s.previous == command) return token;
    // A variable is a result target only after a comma once the figure has all its points. After
    // l= the first two points bring points_left from 2 to 0; until then a point variable is read
    // as usual, as a point of the figure.
    if (meet_command(command) && s.figure && s.points_left == 0 && s.previous == ',') {
        switch (token) {
            case TK_PNTVAR: return kMeetPointVar;
            case TK_PNTARRAY: return kMeetPointArray;
            case TK_NUMVAR: return kMeetNumberVar;
            case TK_NUMARRAY: return kMeetNumberArray;
            case TK_STRVAR: return kMeetTextVar;
            case TK_STRARRAY: return kMeetTextArray;
            default: return 0;
        }
    }
    // Within volume=, point registers go to the grammar by name instead of as points, because
    // meet_set_volume_range needs their numbers. The comma that ends the range also ends this
    // reading.
    if (clump_command(command) && s.volume && s.previous != ',') {
        if (token == TK_PNTVAR) return kMeetPointVar;
        if (token == TK_PNTARRAY) return kMeetPointArray;
    }
    return 0;
}

int meet_commands_lex(SemanticValue *value) {
    MeetLexState &s = ls();
    const int token = mdl_yylex(value);
    switch (token) {
        // The number of points depends on the figure: two for l=, three for c= and four for o=.
        case kMeetFigureL: s.figure = true; s.points_left = 2; break;
        case kMeetFigureC: s.figure = true; s.points_left = 3; break;
        case kMeetFigureO: s.figure = true; s.points_left = 4; break;
        case kMtPoint:
            // Points can also turn up outside a figure. Without the guard the count would go below
            // 0 and the test for exactly 0 in meet_token_class would fail.
            if (s.points_left > 0) --s.points_left;
            break;
        case kMeetVolume: s.volume = true; break;
        case ',': s.volume = false; break;
        // l and v exclude each other: taking one removes the other.
        case kMeetLineMode: primer_disable_token(kMeetVectorMode, 0); break;
        case kMeetVectorMode: primer_disable_token(kMeetLineMode, 0); break;
        default: break;
    }
    // Updated only after the token has been read, so that its classification saw the one before
    // it.
    s.previous = token;
    return token;
}

void meet_begin(int command) {
    // The command word is the first token; the reader state starts here.
    MeetLexState &s = ls();
    // This drops all that was noted about earlier tokens, so it has to run before the first option
    // is read.
    s = MeetLexState();
    s.command = command;
    s.previous = command;
    mdl_command(command);
    // Both blocks are cleared whichever command runs, so no option of an earlier statement carries
    // over.
    meet_params() = MeetParams();
    region_params() = RegionParams();
}

// The same sign serves two purposes: for the meet commands it chooses a hit, for the clump
// commands the side of the region whose items are kept.
void meet_set_sign(int sign) {
    if (meet_command(ls().command)) meet_params().sign = sign;
    else region_params().sign = sign;
}

void meet_set_figure(int kind) { meet_params().figure = kind; }

// k counts from 0, and the caller keeps it within the points of the block.
void meet_set_point(int k, const SemanticValue &point) { copy_point(meet_params().points[k], point); }

// Each kind has its own target and its own mark, so one statement can ask for a point, a number
// and a text together. A second target of the same kind replaces the first.
void meet_set_target(int kind, const char *name, int index) {
    MeetParams &m = meet_params();
    if (kind == 1) {
        variable_ref_set(m.point_target, name, index);
        m.point_given = 1;
    } else if (kind == 2) {
        variable_ref_set(m.number_target, name, index);
        m.number_given = 1;
    } else {
        variable_ref_set(m.text_target, name, index);
        m.text_given = 1;
    }
}

void meet_set_flag(int token) {
    MeetParams &m = meet_params();
    RegionParams &r = region_params();
    switch (token) {
        case kMeetHighlight:
            // Both groups share this word but keep it in different blocks, so the command decides
            // where it goes.
            if (meet_command(ls().command)) m.highlight = 1;
            else r.highlight = 1;
            break;
        case kMeetInclude: m.include = 1; break;
        case kMeetLineMode: m.line_mode = 1; break;
        case kMeetVectorMode: m.line_mode = 0; break;
        case kMeetBox: r.box = 1; break;
        case kMeetViewport: r.viewport = 1; break;
        case kMeetText: r.text = 1; break;
        case kMeetPartition: r.partition = 1; break;
        default: break;
    }
}

// The separate mark keeps a given value of 0 apart from no value at all.
void meet_set_a(double value) {
    meet_params().a = value;
    meet_params().a_given = 1;
}

void meet_set_region(int kind, int form, const SemanticValue &first, const SemanticValue &second) {
    RegionParams &r = region_params();
    r.kind = kind;
    r.form = form;
    // The interactive form brings no coordinates; first and second are not read and the points of
    // the block stay cleared.
    if (form == 0) return;
    copy_point(r.first, first);
    // With two points the second is a full point. With a point and a number, the number goes into
    // the first coordinate of second, so readers must check form before using it.
    if (form == 1) copy_point(r.second, second);
    else r.second[0] = second.number;
}

void meet_set_volume_range(const char *first, const char *last_name, double last_number) {
    // P3\P8 and P3\8 both give 3 and 8. A first or last name that is not a P register gives 0, and
    // then nothing is stored.
    const int a = first ? register_number(first, 'P') : 0;
    const int b = last_name ? register_number(last_name, 'P') : gv_int(last_number);
    ls().range_given = a > 0 && (last_name == nullptr || b > 0);
    if (!ls().range_given) return;
    RegionParams &r = region_params();
    r.volume_first = a;
    r.volume_last = b;
}

void meet_set_volume_point(const SemanticValue &point) {
    // Without a register range the point is ignored and the region stays as it was.
    if (!ls().range_given) return;
    RegionParams &r = region_params();
    // Kind 5 is the volume region. It is set only here, once range and point are both known; the
    // other kinds come through meet_set_region.
    r.kind = 5;
    copy_point(r.first, point);
}

void meet_statement_run(void) {
    const MeetParams &m = meet_params();
    // One hit chosen by a sign cannot also choose the partition. The line
    // names the statement but keeps its end, which the grammar has read.
    if (m.sign != 0 && m.include) {
        cmd_report_line("", kSeverityError, 1, 1, 1, 0);
        return;
    }
    // The two commands share one worker and differ only in its mode: 2 for LOCALMEET, 1 for MEET.
    meet_items(ls().command == CMD_LOCALMEET ? 2 : 1);
}

// The return value is dropped: the outcome reaches the user's program through the IF-error and
// IfYes flags that clump_items sets.
void clump_run(void) { clump_items(ls().command == CMD_CLUMP ? 1 : 2); }
