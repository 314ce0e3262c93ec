// The selection group: its command words and option words, the tokens the
// shared reader hands on its own way, and the actions of its grammar for
// the pick statements, HIGHLIGHT, CHECK, QCHECK and LOCI.
#include "commands/model/selection/selection_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/family/family_parser.h"
#include "commands/model/housekeeping/list_items.h"
#include "commands/model/housekeeping/loci_recording.h"
#include "commands/model/model_groups.h"
#include "commands/model/selection/pick_items.h"
#include "graphics/redraw/redraw.h"
#include "graphics/views/view_operations.h"
#include "kernel/text/int_operand.h"
#include "kernel/messages/messages.h"
#include "model/store/layer_state.h"

int sel_yyparse(void);

namespace {

const FamilyOptionWord kPickWords[] = {
    {kSwHighlight, "highlight", 1}, {kSwBuffer, "buffer", 1}, {kSwAny, "any", 3}, {kSwPfile, "pfile=", 1}};

const FamilyOptionWord kSelectWords[] = {{kSwAll, "all", 3}, {kSwOff, "off", 3}};

const FamilyOptionWord kCheckWords[] = {
    {kSwAll, "all", 3}, {kSwPartition, "partition", 1}, {kSwBackground, "background", 1}, {kSwX, "x=", 1},
    {kSwFile, "file=", 1}, {kSwLong, "l", 1}};

const FamilyOptionWord kLociWords[] = {
    {kSwOn, "on", 2}, {kSwOff, "off", 3}, {kSwTrace, "trace", 1}, {kSwFile, "file=", 1}, {kSwInc, "inc=", 1}};

bool pick_command(int command) {
    return command == CMD_SELECT || command == CMD_NEAREST || command == CMD_IDENTIFY || command == CMD_INCLUDE ||
           command == CMD_EXCLUDE;
}

bool owns(int command) {
    return pick_command(command) || command == CMD_HIGHLIGHT || command == CMD_CHECK || command == CMD_QCHECK ||
           command == CMD_LOCI;
}

// The words are matched by spelling in sel_type_letter, so a word added to either list needs a
// branch there too. Without one it would still count as a type given, but set no slot.
const char *const kTypeLetters = "|f|s|l|le|v|vf|vs|vu|p|m|c|a|d|u|uf|n|cl|xg|xb|xp|xf|xc|xs|xbe||";
const char *const kShapeLetters = "|xbf|xbv|xcv|xfe|xfv|xse|xsf|xbl|xsl|xfl||";

// The statement being parsed and the blocks of CHECK and HIGHLIGHT.
struct GroupState {
    // This state outlives a statement. register_words resets the command and the element count
    // each time, but the CHECK fields and loci_stop only for their own commands, and the skip list
    // is started afresh by sel_skip_begin.
    int command = 0;
    // The count settles two cases: whether a number variable opens the statement and so holds a
    // type, and whether SELECT all stands alone. The sign is not counted.
    int elements = 0;  // elements of a pick statement given so far
    int check_mode = 0;  // 0 all, 1 partition, 2 background, 3 index, 4 list of indexes
    int check_long = 0;
    std::string check_index, check_file;
    int skip[kLayerTableSize] = {};
    int skip_count = 0;
    bool loci_stop = true;
};

GroupState &gs() {
    static GroupState state;
    return state;
}

// This has to run before the statement is parsed, since the actions only add to the blocks.
// Without the clearing, slots, targets and file names of the previous pick would carry over.
void register_words(int command) {
    GroupState &g = gs();
    g.command = command;
    g.elements = 0;
    if (pick_command(command)) {
        selection_params_clear();
        family_register_words(kPickWords);
        primer_add(kSwLetter, kTypeLetters, 1);
        primer_add(kSwShapeLetter, kShapeLetters, 1);
        // Only NEAREST gets this word, so the tolerance flag stays 0 for the other pick
        // statements.
        if (command == CMD_NEAREST) primer_add(kSwTolerance, "tolerance", 3);
        if (command == CMD_SELECT) {
            family_register_words(kSelectWords);
        }
    } else if (command == CMD_HIGHLIGHT) {
        primer_add(kSwSkip, "skip=", 1);
    } else if (command == CMD_CHECK || command == CMD_QCHECK) {
        g.check_mode = 0;
        g.check_long = 0;
        g.check_index.clear();
        g.check_file.clear();
        family_register_words(kCheckWords);
    } else if (command == CMD_LOCI) {
        LociState &l = loci_state();
        l.trace = 0;
        l.range_first = l.range_last = 0;
        l.increment = 0.0;
        l.file_name.clear();
        g.loci_stop = true;
        family_register_words(kLociWords);
    }
}

bool reads_points(int command) { return pick_command(command); }

int parse() { return sel_yyparse(); }

// A type number outside 1..27 sets no slot; the statement goes on.
void bad_item_number() { cmd_report_line("bad item number", kSeverityError, 1, 1, 1, 0); }

// Slots are only switched on, so several types add up: the letters f and c together leave slots 1
// and 11 set.
void set_slots(std::initializer_list<int> slots) {
    SelectionParams &p = selection_params();
    for (int s : slots) p.types[s] = 1;
}

// A file name with its default extension when its last component has none.
std::string with_extension(const char *name, const char *extension) {
    // Only a dot after the last separator counts as an extension. With ".mod", "part" becomes
    // "part.mod", "a.b/part" becomes "a.b/part.mod" and "part.x" stays as it is.
    std::string s = name;
    const size_t slash = s.find_last_of("/\\:");
    const size_t dot = s.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) s += extension;
    return s;
}

std::string lower(std::string s) {
    // The cast is needed because tolower is undefined for negative values other than EOF, which a
    // plain char above 127 can be.
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const ModelCommandGroup &selection_command_group() {
    static const ModelCommandGroup group = {owns, register_words, reads_points, parse};
    return group;
}

// The answer depends on the token before as well as on the token itself, because the same token
// can be input or a target.
int selection_token_use(int command, int previous, int token) {
    if (pick_command(command)) {
        // A plus or minus is a sign only directly after the word SELECT or NEAREST. Anywhere else,
        // and in the other pick statements, it goes the usual way.
        if ((token == '+' || token == '-') && previous == command && (command == CMD_SELECT || command == CMD_NEAREST))
            return kSelAsIs;
        if (token == TK_NUMVAR) return kSelNumberTarget;
        if (token == TK_STRVAR) return kSelTextTarget;
        // A point variable is a target for the result only after a comma; otherwise it is read in
        // the usual way.
        if (token == TK_PNTVAR && previous == ',') return kSelPointTarget;
        if (token == '$' || token == kSwPfile) return kSelFileNameNext;
        return kSelUsual;
    }
    if (command == CMD_CHECK || command == CMD_QCHECK) {
        if (token == kSwX) return kSelNameNext;
        if (token == kSwFile) return kSelFileNameNext;
    }
    if (command == CMD_LOCI && token == kSwFile) return kSelFileNameNext;
    // The range of LOCI needs the name of the variable, from which register_number takes the
    // number.
    if (command == CMD_LOCI && token == TK_PNTVAR) return kSelAsIs;
    return kSelUsual;
}

// ---- pick statements ----

void sel_sign(int sign) { selection_params().sign = sign; }

// A later point replaces an earlier one. The flag also makes sel_run_pick ask for no point from
// the display.
void sel_point(const SemanticValue &point) {
    SelectionParams &p = selection_params();
    std::memcpy(p.point, point.point, sizeof p.point);
    p.point_given = 1;
    ++gs().elements;
}

// Each letter adds its slots and may set a mode beside them: "le" sets slots 3 and 29, "vf" sets
// slot 1 and the vertex_face flag. The letters xf and xc also switch the vertex mode off, so order
// matters: xfv followed by xf ends with modes[2] at 0, the reverse order with 1.
void sel_type_letter(const char *letter) {
    SelectionParams &p = selection_params();
    ++gs().elements;
    p.types_given = 1;
    const std::string l = lower(letter);
    int *const modes = p.shape_modes;  // edges, faces, vertices, loops
    // In the branches below, a comma joins the slots and the mode into one statement. A semicolon
    // there would end the if and detach the next else.
    if (l == "f") set_slots({1});
    else if (l == "s") set_slots({2, 13});
    else if (l == "l") set_slots({3});
    else if (l == "le") set_slots({3, 29});
    else if (l == "v") set_slots({3, 28});
    else if (l == "vf") set_slots({1}), p.vertex_face = 1;
    else if (l == "vs") set_slots({2, 13}), p.vertex_solid = 1;
    else if (l == "vu") set_slots({14, 21, 22}), p.vertex_object = 1;
    else if (l == "p") set_slots({4, 5, 6, 7, 8, 9});
    else if (l == "m") set_slots({10});
    else if (l == "c") set_slots({11});
    else if (l == "a") set_slots({15});
    else if (l == "d") set_slots({16, 19});
    else if (l == "u") set_slots({14, 21, 22});
    else if (l == "uf") set_slots({14, 21, 22}), p.vertex_object = -1;
    else if (l == "n") set_slots({17});
    else if (l == "cl") set_slots({18});
    else if (l == "xg") set_slots({20, 21, 22});
    else if (l == "xb") set_slots({23});
    else if (l == "xp") set_slots({20});
    else if (l == "xf") set_slots({25}), modes[2] = 0;
    else if (l == "xc") set_slots({26}), modes[2] = 0;
    else if (l == "xs") set_slots({24});
    else if (l == "xbe") set_slots({23}), modes[0] = 1;
    else if (l == "xbf") set_slots({23}), modes[1] = 1;
    else if (l == "xcv") set_slots({26}), modes[2] = 1;
    else if (l == "xfe") set_slots({25}), modes[0] = 1;
    else if (l == "xfv") set_slots({25}), modes[2] = 1;
    else if (l == "xse") set_slots({24}), modes[0] = 1;
    else if (l == "xsf") set_slots({24}), modes[1] = 1;
    else if (l == "xbl") set_slots({23}), modes[3] = 1;
    else if (l == "xsl") set_slots({24}), modes[3] = 1;
    else if (l == "xfl") set_slots({25}), modes[3] = 1;
    // xbv sets no slot.
}

// A fraction is refused by comparing the integer with the number given, so 4.5 fails as 0 and 28
// do. The slots 28 and 29 can be reached by letters or "any", but not by number. A refused number
// still counts as a type given, so sel_run_pick does not fall back to slot 10.
void sel_type_number(double number) {
    SelectionParams &p = selection_params();
    ++gs().elements;
    p.types_given = 1;
    const int type = gv_int(number);
    if (type < 1 || type > 27 || type != number) {
        bad_item_number();
        return;
    }
    p.types[type] = 1;
}

// The loop starts at 1 because slot 0 is no type, and it takes in the two extra pick kinds 28 and
// 29.
void sel_any(void) {
    SelectionParams &p = selection_params();
    ++gs().elements;
    p.types_given = 1;
    for (int k = 1; k < kPickSlots; ++k) p.types[k] = 1;
    // The letters of the first list are no option words after "any".
    primer_disable_token(kSwLetter, 0);
}

// A model name counts as a type given, so it keeps sel_run_pick from adding slot 10 by itself. The
// whole name is lower-cased, any directory included; the name of a pick file keeps its case.
void sel_model_name(const char *name) {
    SelectionParams &p = selection_params();
    ++gs().elements;
    p.types_given = 1;
    p.model_name = lower(with_extension(name, ".mod"));
}

void sel_result_word(int token) {
    SelectionParams &p = selection_params();
    ++gs().elements;
    switch (token) {
        case kSwBuffer:
            p.result_mode = 1;
            // The word "append" becomes known only once "buffer" has been read, and it shares the
            // token of "all". So "buffer append" first sets result mode 1 and then, through the
            // next case, 2.
            primer_add(kSwAll, "append", 1);
            break;
        case kSwAll: p.result_mode = 2; break;
        case kSwTolerance: p.tolerance = 1; break;
        case kSwHighlight: p.highlight = 1; break;
        default: break;
    }
}

void sel_pick_file(const char *name) {
    ++gs().elements;
    selection_params().pick_file = with_extension(name, ".pfi");
}

// Kind 0 is a number variable, 1 a text variable and any other value a point variable. A number
// variable holding 3 that opens the statement sets slot 3; the same variable after another element
// is where the item id goes.
void sel_target(int kind, const char *name) {
    SelectionParams &p = selection_params();
    if (kind == 0 && gs().elements == 0) {
        // A number variable that opens the type list holds the type number.
        double value = 0;
        int status = 0;
        const int length = int(std::strlen(name));
        kepval(name, &length, &value, &status);
        // The element is counted even though the variable could not be read, so a number variable
        // that follows is taken as a target and not as a type.
        if (status != 0) {
            ++gs().elements;
            bad_item_number();
            return;
        }
        sel_type_number(value);
        return;
    }
    ++gs().elements;
    if (kind == 0) p.number_target = name;
    else if (kind == 1) p.text_target = name;
    else p.point_target = name;
}

void sel_run_pick(void) {
    SelectionParams &p = selection_params();
    const int command = gs().command;
    // SELECT all alone takes every item.
    if (command == CMD_SELECT && p.result_mode == 2 && gs().elements == 1 && p.sign == 0) {
        // The word "all" leaves result mode 2, the same as "buffer append", so the element count
        // tells them apart: "all" alone is one element, "buffer append" is two.
        select_all();
        return;
    }
    // The command word decides first, so a sign can matter only for SELECT and NEAREST: plus
    // includes, minus excludes, and no sign selects.
    int mode = 1;
    if (command == CMD_IDENTIFY) mode = 4;
    else if (command == CMD_INCLUDE) mode = 2;
    else if (command == CMD_EXCLUDE) mode = 3;
    else if (p.sign > 0) mode = 2;
    else if (p.sign < 0) mode = 3;
    // A statement that names no type looks for slot 10 alone. The wider search over all types is
    // allowed only with a point given, not when the point comes from the display.
    if (!p.types_given) {
        p.types[10] = 1;
        // At a typed point the item there is meant when it is no submodel.
        p.any_type_when_none = p.point_given;
    }
    int status = 0;
    const int picked = pick_items(command == CMD_NEAREST, mode, !p.point_given, &status);
    // The result is stored only after a pick, and the highlighted redraw follows only when storing
    // succeeded. Identify never redraws here, whatever the highlight flag says.
    if (picked && select_store_result(mode) && p.highlight && mode != 4) {
        int highlight_word = 0;
        redraw_highlighted(1, 3, 0, 0, 0, "", &highlight_word);
    }
    // The display is flushed even when nothing was picked; only the kind of flush depends on the
    // highlight word.
    const int flush = p.highlight ? 2 : 1;
    display_flush(flush);
}

// Any token other than that of "all" is taken as "off".
void sel_run_select_word(int token) {
    if (token == kSwAll) select_all();
    else select_off();
}

// ---- HIGHLIGHT ----

void sel_highlight(void) { highlight_selection(); }

// The whole table is filled with the empty mark because set_pick_filter receives the array without
// a count, so unused places must be recognisable by their value.
void sel_skip_begin(void) {
    GroupState &g = gs();
    std::fill(g.skip, g.skip + kLayerTableSize, kEmptyLayerEntry);
    g.skip_count = 0;
}

void sel_skip_values(double first, double last) {
    GroupState &g = gs();
    // A range whose two ends both truncate to -1 empties the list gathered so far: after 5, 7, -1,
    // 9 only 9 is left. This must come before the range check, which accepts 0 to 256 only.
    if (std::trunc(first) == -1 && std::trunc(last) == -1) {
        sel_skip_begin();
        return;
    }
    int a = 0, b = 0;
    if (!check_int_operand(first, 0, 256, &a) || !check_int_operand(last, 0, 256, &b)) return;
    // Both ends are included, so 3 to 5 adds three layers, while 5 to 3 adds none. Values that no
    // longer fit in the table are dropped.
    for (int v = a; v <= b && g.skip_count < kLayerTableSize; ++v) g.skip[g.skip_count++] = v;
}

// An empty list takes the filter away instead of setting an empty one, which is how a lone -1
// makes picking skip no layers.
void sel_skip_end(void) {
    if (gs().skip_count == 0) clear_pick_filter();
    else set_pick_filter(gs().skip);
}

// ---- CHECK and QCHECK ----

void sel_check_what(int token, const char *name) {
    GroupState &g = gs();
    switch (token) {
        case kSwAll: g.check_mode = 0; break;
        case kSwPartition: g.check_mode = 1; break;
        case kSwBackground: g.check_mode = 2; break;
        case kSwX:
            // A question mark asks for the list of indexes; any other text is the name of one
            // index and is upper-cased. A null name gives an empty index name.
            if (name && std::strcmp(name, "?") == 0) {
                g.check_mode = 4;
            } else {
                g.check_mode = 3;
                g.check_index = name ? name : "";
                for (char &c : g.check_index) c = char(std::toupper(static_cast<unsigned char>(c)));
            }
            break;
        default: break;
    }
}

void sel_check_file(const char *name) { gs().check_file = name; }

void sel_check_long(void) { gs().check_long = 1; }

void sel_run_check(void) {
    const GroupState &g = gs();
    // The modes here count from 0 and those of list_items from 1, so a named index, mode 3, is
    // passed as 4.
    list_items(g.check_mode + 1, g.command == CMD_QCHECK, g.check_long, g.check_file.c_str(), g.check_index.c_str());
}

// ---- LOCI ----

void sel_loci_word(int token) {
    // The words only record what is wanted, and sel_run_loci acts at the end. If both on and off
    // are given, the last one holds.
    LociState &l = loci_state();
    if (token == kSwOn) gs().loci_stop = false;
    else if (token == kSwOff) gs().loci_stop = true;
    else if (token == kSwTrace) l.trace = 1;
}

namespace {

// The number of a point register P<n>; 0 for a named point variable.
int register_number(const char *name) {
    // The letter must be followed by digits alone: "P12" and "p12" give 12, while "P", "P1A" and
    // "Q5" give 0.
    if (!name || (name[0] != 'P' && name[0] != 'p') || !name[1]) return 0;
    int n = 0;
    for (const char *c = name + 1; *c; ++c) {
        if (!std::isdigit(static_cast<unsigned char>(*c))) return 0;
        n = n * 10 + (*c - '0');
    }
    return n;
}

}  // namespace

void sel_loci_range(const char *first, const char *last_name, int last) {
    loci_state().range_first = register_number(first);
    // An empty last_name means that the end was given as a number: "P3" with 7 gives 3 to 7, and
    // "P3" with "P9" gives 3 to 9. The pointer itself must not be null, as it is read here
    // unchecked; first may be null and then gives 0.
    loci_state().range_last = *last_name ? register_number(last_name) : last;
}

void sel_loci_file(const char *name) { loci_state().file_name = with_extension(name, ".dat"); }

void sel_loci_increment(double value) { loci_state().increment = value; }

// register_words sets loci_stop for each LOCI statement, so one without the word "on" stops the
// recording, even if it names a file or a range.
void sel_run_loci(void) {
    if (gs().loci_stop) loci_stop();
    else loci_start();
}
