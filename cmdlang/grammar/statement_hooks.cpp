// The main grammar's hook table for statement routines of other parts of
// the command language, the defaults of its entries, and the table of the
// command words that belong to each command family.
#include "cmdlang/grammar/statement_hooks.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/input/end_sequence.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/messages/print_text.h"
#include "kernel/messages/output.h"
#include "kernel/state/startup.h"

// Routes statements of the main grammar through function pointers that other parts install, and
// supplies a fallback wherever a pointer is still null. A shook_ wrapper tests its entry at the
// time of the call and either forwards to it or takes the fallback, which in most cases prints an
// "(E) " line, sets the IF-error state and returns the value its caller treats as failure. For a
// command word, command_family_of turns the token into a family number, and shook_family_grammar
// runs that family's grammar or reads the statement away. The wrappers share the one table
// g_statement_hooks, so an entry filled late takes effect from the next call.
StatementHooks g_statement_hooks;

// With no destructor to run at exit, the table can still be read while other static objects are
// being destroyed. An entry of a type that owns memory, such as std::function, would stop the
// build here.
static_assert(std::is_trivially_destructible<StatementHooks>::value, "the statement hooks are plain pointers");

namespace {

// Returns a reference, so each use sees the entry as it is now; a copy kept by a wrapper would
// miss entries installed later.
StatementHooks &h() { return statement_hooks(); }

// The caller passes the subject together with its verb, because some subjects are plural: "IF
// blocks are" gives "(E) IF blocks are not available", "ELSE is" gives "(E) ELSE is not
// available".
void not_available(const std::string &what) {
    cmd_print_text(("(E) " + what + " not available").c_str());
    // The printed line alone would not reach a command file; the IF-error state is what lets it
    // notice that the statement failed.
    cmd_set_iferr_failed();
}

// Pairs a command-word token with its CommandFamily value. The family must lie from 0 to
// kFamilyCount - 1: it later indexes the hook array and kFamilyNames, and it is stored in a signed
// char where -1 is reserved for no family.
struct FamilyWord {
    int token;
    int family;
};

// The command words of each family, as the main grammar hands them on.
const FamilyWord kFamilyWords[] = {
    // file family
    {CMD_STACK, kFamilyFile}, {CMD_BOOKMARK, kFamilyFile}, {CMD_REDO, kFamilyFile}, {CMD_UNDO, kFamilyFile},
    {CMD_CVS, kFamilyFile}, {CMD_EXPORT, kFamilyFile}, {CMD_IMPORT, kFamilyFile}, {CMD_DRAW, kFamilyFile},
    {CMD_ETCH, kFamilyFile}, {CMD_DUMP, kFamilyFile}, {CMD_UPDATE, kFamilyFile}, {CMD_GET, kFamilyFile},
    {CMD_SAVE, kFamilyFile}, {CMD_M2ASCII, kFamilyFile}, {CMD_A2MODEL, kFamilyFile},
    // display family
    {CMD_DISORDER, kFamilyDisplay}, {CMD_ROTATEDVIEW, kFamilyDisplay}, {CMD_SHRINK, kFamilyDisplay},
    {CMD_BLOWUP, kFamilyDisplay}, {CMD_PAN, kFamilyDisplay}, {CMD_CUBE, kFamilyDisplay}, {CMD_BOX, kFamilyDisplay},
    {CMD_SHADE, kFamilyDisplay}, {CMD_HIDE, kFamilyDisplay}, {CMD_FIT, kFamilyDisplay},
    {CMD_MAGNIFY, kFamilyDisplay}, {CMD_SCROLL, kFamilyDisplay}, {CMD_SPIN, kFamilyDisplay},
    {CMD_JOYSTICK, kFamilyDisplay}, {CMD_ORTHOGONAL, kFamilyDisplay}, {CMD_PERSPECTIVE, kFamilyDisplay},
    {CMD_FOCUS, kFamilyDisplay}, {CMD_EYE, kFamilyDisplay}, {CMD_ELEVATION, kFamilyDisplay},
    {CMD_SCREENSIZE, kFamilyDisplay}, {CMD_ZOOM, kFamilyDisplay}, {CMD_VISTA, kFamilyDisplay},
    {CMD_SCOPE, kFamilyDisplay}, {CMD_DEPTH, kFamilyDisplay}, {CMD_ANGLE, kFamilyDisplay},
    {CMD_ISOMETRIC, kFamilyDisplay}, {CMD_SOUTH, kFamilyDisplay}, {CMD_NORTH, kFamilyDisplay},
    {CMD_WEST, kFamilyDisplay}, {CMD_EAST, kFamilyDisplay}, {CMD_UNDERNEATH, kFamilyDisplay},
    {CMD_PLANIMETRIC, kFamilyDisplay}, {CMD_UNTREAT, kFamilyDisplay}, {CMD_TREAT, kFamilyDisplay},
    {CMD_IGNORE, kFamilyDisplay}, {CMD_SEE, kFamilyDisplay}, {CMD_SHOW, kFamilyDisplay},
    // model family
    {CMD_REVALUATE, kFamilyModel}, {CMD_EVALUATE, kFamilyModel}, {CMD_GCHANGE, kFamilyModel},
    {CMD_DRAG, kFamilyModel}, {CMD_GSEARCH, kFamilyModel}, {CMD_DETAILS, kFamilyModel},
    {CMD_POLYGON, kFamilyModel}, {CMD_NIB, kFamilyModel}, {CMD_FRAGMENT, kFamilyModel},
    {CMD_QUANTIFY, kFamilyModel}, {CMD_ITEMISE, kFamilyModel}, {CMD_REPLACE, kFamilyModel},
    {CMD_EXPAND, kFamilyModel}, {CMD_EXAMINE, kFamilyModel}, {CMD_NODE, kFamilyModel},
    {CMD_VOLUME, kFamilyModel}, {CMD_LENGTH, kFamilyModel}, {CMD_MASS, kFamilyModel},
    {CMD_POINTINSHAPE, kFamilyModel}, {CMD_POINTINBODY, kFamilyModel}, {CMD_ZONE, kFamilyModel},
    {CMD_AREA, kFamilyModel}, {CMD_ORDER, kFamilyModel}, {CMD_QCHECK, kFamilyModel}, {CMD_CHECK, kFamilyModel},
    {CMD_HIGHLIGHT, kFamilyModel}, {CMD_WHAT, kFamilyModel}, {CMD_LOCALMEET, kFamilyModel},
    {CMD_MEET, kFamilyModel}, {CMD_EXCLUDE, kFamilyModel}, {CMD_INCLUDE, kFamilyModel},
    {CMD_NEAREST, kFamilyModel}, {CMD_SELECT, kFamilyModel}, {CMD_IDENTIFY, kFamilyModel},
    {CMD_LOCI, kFamilyModel}, {CMD_MODIFY, kFamilyModel}, {CMD_ORIGIN, kFamilyModel},
    {CMD_STRETCH, kFamilyModel}, {CMD_FLIP, kFamilyModel}, {CMD_ROLL, kFamilyModel}, {CMD_ZROTATE, kFamilyModel},
    {CMD_YROTATE, kFamilyModel}, {CMD_XROTATE, kFamilyModel}, {CMD_ENLARGE, kFamilyModel},
    {CMD_SHIFT, kFamilyModel}, {CMD_PACK, kFamilyModel}, {CMD_KILL, kFamilyModel}, {CMD_SWAP, kFamilyModel},
    {CMD_UNBUFFER, kFamilyModel}, {CMD_BUFFER, kFamilyModel}, {CMD_ERASE, kFamilyModel},
    {CMD_COUNT, kFamilyModel}, {CMD_INDEX, kFamilyModel}, {CMD_MASK, kFamilyModel},
    {CMD_PARTITION, kFamilyModel}, {CMD_CONFLICT, kFamilyModel}, {CMD_CLUMP, kFamilyModel},
    {CMD_BACKGROUND, kFamilyModel}, {CMD_SPLIT, kFamilyModel}, {CMD_JOIN, kFamilyModel},
    {CMD_DUPLICATE, kFamilyModel}, {CMD_LAST, kFamilyModel}, {CMD_ALL, kFamilyModel},
    {CMD_ADVANCE, kFamilyModel},
    // settings family
    {CMD_SFB, kFamilySettings}, {CMD_STATUS, kFamilySettings}, {CMD_SANE, kFamilySettings},
    {CMD_FONT, kFamilySettings}, {CMD_TILE, kFamilySettings}, {CMD_PEN, kFamilySettings},
    {CMD_THICKNESS, kFamilySettings}, {CMD_HATCH, kFamilySettings}, {CMD_DASH, kFamilySettings},
    {CMD_LOCATION, kFamilySettings}, {CMD_CLASSIFY, kFamilySettings}, {CMD_ATTRIBUTE, kFamilySettings},
    {CMD_CENTRELINE, kFamilySettings}, {CMD_PAGE, kFamilySettings}, {CMD_DBLBUFFER, kFamilySettings},
    {CMD_RUBOUT, kFamilySettings}, {CMD_BORDER, kFamilySettings}, {CMD_SOFTWARE, kFamilySettings},
    {CMD_FIRMWARE, kFamilySettings}, {CMD_TEXT, kFamilySettings}, {CMD_PYTHON, kFamilySettings},
    {CMD_PREVIEW, kFamilySettings}, {CMD_COMMAND, kFamilySettings}, {CMD_DIALOGUE, kFamilySettings},
    {CMD_SUBMODEL, kFamilySettings}, {CMD_OPENGL, kFamilySettings}, {CMD_VANE, kFamilySettings},
    {CMD_SWITCH, kFamilySettings}, {CMD_APPROXIMATION, kFamilySettings}, {CMD_AXES, kFamilySettings},
    {CMD_TOLERANCE, kFamilySettings}, {CMD_UNITS, kFamilySettings}, {CMD_SET, kFamilySettings},
    {CMD_DEFAULT, kFamilySettings},
    // creation family
    {CMD_PROFILE, kFamilyCreation}, {CMD_GDIMENSION, kFamilyCreation}, {CMD_PROJECTION, kFamilyCreation},
    {CMD_CONVERT, kFamilyCreation}, {CMD_ELLIPSE, kFamilyCreation}, {CMD_INTERPOLATE, kFamilyCreation},
    {CMD_CURVE, kFamilyCreation}, {CMD_BEZIER, kFamilyCreation}, {CMD_BSPLINE, kFamilyCreation},
    {CMD_CSPLINE, kFamilyCreation}, {CMD_EJECT, kFamilyCreation}, {CMD_PUNCH, kFamilyCreation},
    {CMD_FLOOD, kFamilyCreation}, {CMD_QDIMENSION, kFamilyCreation}, {CMD_DIMENSION, kFamilyCreation},
    {CMD_QANNOTATE, kFamilyCreation}, {CMD_ANNOTATE, kFamilyCreation}, {CMD_CIRCLE, kFamilyCreation},
    {CMD_ARC, kFamilyCreation}, {CMD_ENTITY, kFamilyCreation}, {CMD_GNODE, kFamilyCreation},
    {CMD_GUIDE, kFamilyCreation}, {CMD_PIPES, kFamilyCreation}, {CMD_HOLLOW, kFamilyCreation},
    {CMD_SOLID, kFamilyCreation}, {CMD_ROUTE, kFamilyCreation}, {CMD_FACES, kFamilyCreation},
    {CMD_LINES, kFamilyCreation},
    // panel family
    {CMD_SETBN, kFamilyPanel}, {CMD_TOOLBAR, kFamilyPanel}, {CMD_GRIDVIEW, kFamilyPanel},
    {CMD_SPLASH, kFamilyPanel}, {CMD_RIBBON, kFamilyPanel}, {CMD_THEME, kFamilyPanel}, {CMD_HOOK, kFamilyPanel},
    {CMD_DYNAINPUT, kFamilyPanel}, {CMD_PBUTTON, kFamilyPanel}, {CMD_WINFONT, kFamilyPanel},
    {CMD_FOLDER, kFamilyPanel}, {CMD_FILE, kFamilyPanel}, {CMD_XEVENT, kFamilyPanel}, {CMD_SHAPE, kFamilyPanel},
    {CMD_LIST, kFamilyPanel}, {CMD_BAR, kFamilyPanel}, {CMD_MONITOR, kFamilyPanel},
    {CMD_COORDINATE, kFamilyPanel}, {CMD_GIN, kFamilyPanel}, {CMD_CLICK, kFamilyPanel},
    {CMD_UNFREEZE, kFamilyPanel}, {CMD_FREEZE, kFamilyPanel}, {CMD_INSERT, kFamilyPanel},
    {CMD_FETCH, kFamilyPanel}, {CMD_POPUP, kFamilyPanel}, {CMD_MHINT, kFamilyPanel}, {CMD_PROMPT, kFamilyPanel},
    {CMD_NOTIFY, kFamilyPanel}, {CMD_POLLING, kFamilyPanel}, {CMD_POPANEL, kFamilyPanel},
    {CMD_LOCK, kFamilyPanel}, {CMD_PANEL, kFamilyPanel}, {CMD_OPTIONS, kFamilyPanel},
    // GUI family
    {CMD_GWINDOW, kFamilyGui}, {CMD_SNAP, kFamilyGui}, {CMD_GLCLIP, kFamilyGui}, {CMD_GLMATERIAL, kFamilyGui},
    {CMD_GLLIGHT, kFamilyGui}, {CMD_SOUND, kFamilyGui}, {CMD_BUILD, kFamilyGui}, {CMD_BUTTON, kFamilyGui},
    {CMD_REMOVE, kFamilyGui}, {CMD_PRESERVE, kFamilyGui}, {CMD_POSITION, kFamilyGui}, {CMD_PAD, kFamilyGui},
    {CMD_MOUNT, kFamilyGui}, {CMD_DIGITIZE, kFamilyGui}, {CMD_REFRESH, kFamilyGui}, {CMD_DISPLAY, kFamilyGui},
    {CMD_PICTURE, kFamilyGui}, {CMD_CAMEO, kFamilyGui}, {CMD_HINT, kFamilyGui}, {CMD_ACTIVATE, kFamilyGui},
    {CMD_MENU, kFamilyGui}, {CMD_RAP, kFamilyGui}, {CMD_ICON, kFamilyGui}, {CMD_CHOICE, kFamilyGui},
    {CMD_FIELD, kFamilyGui}, {CMD_CANCEL, kFamilyGui}, {CMD_PUT, kFamilyGui}, {CMD_UNLOAD, kFamilyGui},
    {CMD_DOCUMENT, kFamilyGui}, {CMD_GRID, kFamilyGui}, {CMD_SERIES, kFamilyGui}, {CMD_SLIDE, kFamilyGui},
    {CMD_EMBRACE, kFamilyGui}, {CMD_COLOUR, kFamilyGui}, {CMD_WHERE, kFamilyGui}, {CMD_POPOSITION, kFamilyGui},
    {CMD_GRESET, kFamilyGui}, {CMD_PAINT, kFamilyGui}, {CMD_CLEAR, kFamilyGui}, {CMD_DCURSOR, kFamilyGui},
    {CMD_SCURSOR, kFamilyGui}, {CMD_CURSOR, kFamilyGui}, {CMD_UNCURSOR, kFamilyGui}, {CMD_PIXEL, kFamilyGui},
    {CMD_WIPE, kFamilyGui}, {CMD_MESSAGE, kFamilyGui}, {CMD_VIEWPORT, kFamilyGui}, {CMD_WCURSOR, kFamilyGui},
    {CMD_WINDOW, kFamilyGui},
    // solids family
    {CMD_ONCHANGE, kFamilySolids}, {CMD_SHMERGE, kFamilySolids}, {CMD_SHSPLIT, kFamilySolids},
    {CMD_EDTBEND, kFamilySolids}, {CMD_INSBEND, kFamilySolids}, {CMD_ADDBEND, kFamilySolids},
    {CMD_FOLD, kFamilySolids}, {CMD_UNFOLD, kFamilySolids}, {CMD_CUTIT, kFamilySolids},
    {CMD_BENDIT, kFamilySolids}, {CMD_EBENDS, kFamilySolids}, {CMD_SATSAVE, kFamilySolids},
    {CMD_BENDANA, kFamilySolids}, {CMD_SHMANA, kFamilySolids}, {CMD_MPOINT, kFamilySolids},
    {CMD_MSURFACE, kFamilySolids}, {CMD_MGRID, kFamilySolids}, {CMD_MAP, kFamilySolids},
    {CMD_VRESET, kFamilySolids}, {CMD_IMAGE, kFamilySolids}, {CMD_REDISPLAY, kFamilySolids},
    {CMD_REGENERATE, kFamilySolids}, {CMD_REFLECTANCE, kFamilySolids}, {CMD_SPACE, kFamilySolids},
    {CMD_STATE, kFamilySolids}, {CMD_TRANSPARENCY, kFamilySolids}, {CMD_FOREGROUND, kFamilySolids},
    {CMD_PATTERN, kFamilySolids}, {CMD_DISPLACEMENT, kFamilySolids}, {CMD_BACKDROP, kFamilySolids},
    {CMD_LIGHT, kFamilySolids}, {CMD_PLAY, kFamilySolids}, {CMD_ANIMATE, kFamilySolids},
    {CMD_RFILTERS, kFamilySolids}, {CMD_RCOPY, kFamilySolids}, {CMD_BRUSH, kFamilySolids},
    {CMD_RINFO, kFamilySolids}, {CMD_SMOOTH, kFamilySolids}, {CMD_DITHER, kFamilySolids},
    {CMD_ROTATE, kFamilySolids}, {CMD_TRIM, kFamilySolids}, {CMD_RASTER, kFamilySolids},
    {CMD_BRIGHTEN, kFamilySolids}, {CMD_RSHIFT, kFamilySolids}, {CMD_SCALE, kFamilySolids},
    {CMD_SQUAREUP, kFamilySolids}, {CMD_CALIBRATE, kFamilySolids}, {CMD_RFIT, kFamilySolids},
    {CMD_OVERLAY, kFamilySolids}, {CMD_MESH, kFamilySolids}, {CMD_SWEEP, kFamilySolids},
    {CMD_SKIN, kFamilySolids}, {CMD_SECTION, kFamilySolids}, {CMD_REVOLUTION, kFamilySolids},
    {CMD_PULL, kFamilySolids}, {CMD_OFFSET, kFamilySolids}, {CMD_INTERSECTION, kFamilySolids},
    {CMD_INTERFERENCE, kFamilySolids}, {CMD_HYPERPATCH, kFamilySolids}, {CMD_FILLET, kFamilySolids},
    {CMD_CUT, kFamilySolids}, {CMD_XCURVE, kFamilySolids}, {CMD_CHAMFER, kFamilySolids},
    {CMD_BLEND, kFamilySolids}, {CMD_EXTRUSION, kFamilySolids}, {CMD_BOOLEAN, kFamilySolids},
    {CMD_BODY, kFamilySolids}, {CMD_UFO, kFamilySolids},
};

// Indexed by CommandFamily, so the order must follow the enum. A family added to the enum without
// a name here would leave a null pointer at the end, which family_missing would then turn into a
// std::string.
const char *const kFamilyNames[kFamilyCount] = {"File", "Display", "Model", "Settings",
                                                "Creation", "Panel", "GUI", "Solids"};

// The default family grammar: the statement is read to its end and
// dropped with an "(E) " line naming the command as typed.
int family_missing(int family, const char *word) {
    // The command word was queued again before the hand-over, so the first token read here is that
    // word itself. Reading on to the end keeps the operands from being parsed as statements of
    // their own: for a word followed by two numbers and a semicolon, four tokens are consumed.
    // Token 0 is the end of the input, and without that test a last line with no terminator would
    // keep the loop running.
    for (;;) {
        const int token = cmd_yylex();
        if (token == ';' || token == '\n' || token == 0) break;
    }
    // For the file family and the word SAVE the text becomes "File commands are not available:
    // SAVE".
    const std::string text = std::string(kFamilyNames[family]) + " commands are not available: " + word;
    cmd_report_line(text.c_str(), kSeverityError, 1, 0, 1, 0);
    // The terminator has been consumed here and no family grammar will run, so the statement mark
    // and the lexer mode are set to 0 before the main grammar goes on to the next statement.
    cmd_set_statement_mark(0);
    set_lex_mode(0);
    return 0;
}

}  // namespace

// Looks the token up in a table built on the first call; the static's initialiser runs once, even
// with several threads. The result can go straight to shook_family_grammar, which accepts -1.
int command_family_of(int token) {
    // Every token is asked about, so the list is turned once into a table
    // indexed by token number (the first entry of a token wins, as in the
    // list's order). Command tokens are small numbers; others have no family.
    static const std::vector<signed char> families = [] {
        // The highest listed token sets the size, so the table holds top + 1 slots: if the highest
        // were 500, there would be 501 slots and token 501 would already fall outside.
        int top = 0;
        for (const FamilyWord &w : kFamilyWords) top = std::max(top, w.token);
        // Slots start at -1 and not at 0, because 0 is kFamilyFile: a zeroed table would hand
        // every unlisted token below the top to the file grammar.
        std::vector<signed char> table(size_t(top) + 1, -1);
        // A slot is filled only while it is still negative, which is how the first entry of a
        // repeated token wins. The test has to be below zero, since a slot holding 0 is already
        // taken by the file family.
        for (const FamilyWord &w : kFamilyWords)
            if (w.token >= 0 && table[size_t(w.token)] < 0) table[size_t(w.token)] = static_cast<signed char>(w.family);
        return table;
    }();
    // Tokens above the highest listed one are outside the table and negative ones have no slot;
    // both give -1. Single-character tokens such as ';' have a slot if the table reaches them, but
    // it still holds -1.
    return token >= 0 && size_t(token) < families.size() ? families[size_t(token)] : -1;
}

// Runs one statement of the family and returns the result the main grammar passes on. The command
// word must be queued again before the call, as both the installed grammar and the fallback start
// by reading it. The word argument serves only the fallback's message.
int shook_family_grammar(int family, const char *word) {
    // Must come before the array access. A family of -1, meaning the token belongs to none,
    // returns 0 without a message and without reading any tokens.
    if (family < 0 || family >= kFamilyCount) return 0;
    if (h().family_grammar[family]) return h().family_grammar[family]();
    // A null word becomes an empty text, because appending a null pointer to a std::string is
    // undefined.
    return family_missing(family, word ? word : "");
}

// The fallback's 0 tells the caller that no balanced block follows, so the block is not entered.
int shook_if_block() {
    if (h().if_block) return h().if_block();
    not_available("IF blocks are");
    return 0;
}

int shook_skip_block() {
    if (h().skip_block) return h().skip_block();
    not_available("Skipping blocks is");
    // With no routine to find the end of the block, only the current line can be passed over; the
    // 0 below tells the caller that no block was skipped.
    lex_skip_line();
    return 0;
}

// Returning the condition lets the caller store the flag and go on testing in one step. Without a
// hook nothing is stored and no line is printed, so a plain IF with no ELSE keeps working:
// condition 1 comes back as 1 and its statement runs.
int shook_set_else_flag(int condition) {
    if (h().set_else_flag) return h().set_else_flag(condition);
    return condition;  // only ELSE reads the flag, and it reports itself
}

// The fallback does not know how the IF went, so its 0 makes ELSE skip in either case. After an IF
// whose condition was 0, neither branch runs, and the message says why.
int shook_else_flag() {
    if (h().else_flag) return h().else_flag();
    not_available("ELSE is");
    return 0;
}

namespace {

// Shared fallback of the four tests below. They do not agree on which value means skip, so each
// passes its own as skip_result, and it is returned unchanged after the message.
int test_missing(const char *what, int skip_result) {
    not_available(std::string(what) + " is");
    return skip_result;
}

}  // namespace

// IFERROR skips the rest of the line on 1, the value for no error flagged. The fallback therefore
// returns 1 although reporting the missing hook has itself just set the IF-error state.
int shook_iferror_test() { return h().iferror_test ? h().iferror_test() : test_missing("IFERROR", 1); }
// For IFYES and IFNO a 1 lets the rest of the line run, so the skipping value is 0. Both get 0
// when their hook is missing: neither answer is assumed.
int shook_ifyes_test() { return h().ifyes_test ? h().ifyes_test() : test_missing("IFYES", 0); }
int shook_ifno_test() { return h().ifno_test ? h().ifno_test() : test_missing("IFNO", 0); }
// IFOK is the other way round from IFYES: 1 skips the rest of the line. Copying the 0 from the
// lines above would run it.
int shook_ifok_test() { return h().ifok_test ? h().ifok_test() : test_missing("IFOK", 1); }

void shook_for_loop(const char *name, int index, double start, double limit, double step) {
    // Returning the void call leaves the function at once, so the message below is reached only
    // when the entry is null. The other void wrappers that report use the same form.
    if (h().for_loop) return h().for_loop(name, index, start, limit, step);
    not_available("FOR loops are");
}

// A result of 0 means no loop ran, and the fallback then leaves *value untouched. The caller may
// use the value only after a nonzero result.
int shook_next_loop(const char *name, int index, double *value) {
    if (h().next_loop) return h().next_loop(name, index, value);
    not_available("FOR loops are");
    return 0;
}

// The pointer carries no type of its own: kind tells the hook how to read it, so the two must
// match. The fallback's 0 says the argument was not taken.
int shook_add_value_argument(int kind, const void *value) {
    if (h().add_value_argument) return h().add_value_argument(kind, value);
    not_available("Procedure arguments are");
    return 0;
}

// Counterpart of shook_add_value_argument for arguments handed over by name, with first and last
// passed on as they are. It reports the same text, so a missing hook reads alike for both forms.
int shook_add_argument(int kind, const char *name, int first, int last) {
    if (h().add_argument) return h().add_argument(kind, name, first, last);
    not_available("Procedure arguments are");
    return 0;
}

// When given is 0 the answer line held no value and the number means nothing; the flag is needed
// because 0.0 is itself a valid answer.
void shook_answer_number(int given, double value) {
    if (h().answer_number) return h().answer_number(given, value);
    not_available("Answers to questions are");
}

// As for numbers, given separates an answer line with no value from one whose text is empty.
void shook_answer_text(int given, const char *text) {
    if (h().answer_text) return h().answer_text(given, text);
    not_available("Answers to questions are");
}

void shook_var_save_file(const char *file) {
    if (h().var_save_file) return h().var_save_file(file);
    not_available("Variable files are");
}

void shook_var_load_file(const char *file) {
    if (h().var_load_file) return h().var_load_file(file);
    not_available("Variable files are");
}

// Prints nothing when the entry is null. Items follow the call that sets up the file, which
// reports a missing hook itself, so a message here would repeat once for each item.
void shook_var_add_item(int kind, const char *name, int lower, int upper) {
    if (h().var_add_item) h().var_add_item(kind, name, lower, upper);
}

// Last step of a variable-file statement, after the file and its items. It is silent without a
// hook for the same reason as shook_var_add_item.
void shook_var_run(int all) {
    if (h().var_run) h().var_run(all);
}

// An empty file name is forwarded like any other, since to the hook it means forgetting the
// current file.
void shook_var_choose_file(const char *file) {
    if (h().var_choose_file) return h().var_choose_file(file);
    not_available("Variable files are");
}

// Nothing comes back to the caller: the hook writes the target variable itself, and the fallback
// leaves that variable as it was.
void shook_var_fetch(int kind, const char *target, int target_index, const char *source, int source_index,
                     const char *file, int offset_flag) {
    if (h().var_fetch) return h().var_fetch(kind, target, target_index, source, source_index, file, offset_flag);
    not_available("Variable files are");
}

// The value pointer is only passed through, so what it points to must match kind and stay valid
// until the call returns.
void shook_var_store(int kind, const char *name, int index, const char *file, const void *value, int offset_flag) {
    if (h().var_store) return h().var_store(kind, name, index, file, value, offset_flag);
    not_available("Variable files are");
}

void shook_options_finish() {
    if (h().options_finish) return h().options_finish();
    not_available("Option panels are");
}

// Having no redirection is an ordinary state, so there is no message and no IF-error: 0 tells the
// caller to print the text as a message line, and 1 that it has already been taken.
int shook_tell_redirect(const char *text) { return h().tell_redirect ? h().tell_redirect(text) : 0; }
