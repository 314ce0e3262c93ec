// The module Stack's buffer, order, expansion, plot files, replacement of
// submodels, listings, attributing, unit and classification: each on the
// statement's own actions, or its statement line built from option words
// of the method's own and operands that passed the statement-line checks.
#include "scripting/workspace/workspace_methods.h"

#include <cctype>
#include <string>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/command_tokens.h"
#include "commands/display/display_actions.h"
#include "commands/display/display_params.h"
#include "commands/files/file_params.h"
#include "commands/files/plot_actions.h"
#include "commands/model/inventory/inventory_commands.h"
#include "commands/settings/run_settings.h"
#include "kernel/messages/output.h"
#include "scripting/method_conventions.h"
#include "scripting/statement_lines.h"

namespace {

// The longest texts the statements take from a script.
constexpr size_t kBufferTextMax = 127, kUnbufferTextMax = 125, kOrderTextMax = 31, kTextMax = 255;
// Counts the bytes of both texts of details together, without the statement word, comma and
// semicolon added round them.
constexpr size_t kDetailsTextsMax = 128;

// mode is compared with a text already in capitals, so it must be written in capitals itself; line
// is the complete statement, sent without further checks because it is a constant.
struct ModeWord {
    const char *mode;
    const char *line;
};

// One text argument in capitals: -1 when the arguments do not parse, 0
// when the text is refused, 1 read.
int parse_upper(PyObject *args, const char *format, size_t limit, const char *method, std::string *text) {
    script::Text t;
    // A failed parse has already set a Python exception, so callers must turn -1 into a null
    // result, while 0 becomes None with no exception pending.
    if (!PyArg_ParseTuple(args, format, script::text_arg, &t)) return -1;
    if (!script::text_fits(t, limit, method)) return 0;
    *text = script::upper_case(t.bytes);
    return 1;
}

// The option's own line when the text is one of the words, else the
// statement with the text as its operands (when fallback is given).
PyObject *run_option(PyObject *args, const char *format, size_t limit, const char *method, const ModeWord *words,
                     size_t count, const char *fallback) {
    std::string text;
    const int read = parse_upper(args, format, limit, method, &text);
    // The two failures part here: null passes the pending exception on to the script, None ends
    // the call quietly after the text was refused.
    if (read <= 0) return read < 0 ? nullptr : script::none();
    // Only the whole text matches a word: for buffer, "p" runs "BUFFER partition", while "PART"
    // matches nothing and goes on to the fallback.
    for (size_t k = 0; k < count; ++k)
        if (text == words[k].mode) {
            script::run_statement(words[k].line, method);
            return script::none();
        }
    // Text that is not an option word becomes part of a statement line, so it has to pass the
    // selection check first. It is in capitals by now: buffer("a1") sends "BUFFER A1". Without a
    // fallback an unmatched text runs nothing and the script still gets None.
    if (fallback && script::selection_text_ok(script::Text{text}, limit, method))
        script::run_statement(std::string(fallback) + " " + text, method);
    return script::none();
}

PyObject *buffer(PyObject *, PyObject *args) {
    static const ModeWord kWords[] = {
        {"R", "BUFFER reset"}, {"P", "BUFFER partition"}, {"A", "BUFFER append"}, {"E", "BUFFER erase"}};
    // The 4 is the number of rows in kWords and must change with the table, since run_option reads
    // that many rows.
    return run_option(args, "O&:buffer", kBufferTextMax, "Stack.buffer", kWords, 4, "BUFFER");
}

PyObject *unbuffer(PyObject *, PyObject *args) {
    static const ModeWord kWords[] = {{"R", "UNBUFFER restore"}, {"E", "UNBUFFER erase"}};
    return run_option(args, "O&:unbuffer", kUnbufferTextMax, "Stack.unbuffer", kWords, 2, "UNBUFFER");
}

// An empty text is a listed word here and runs the plain ORDER. There is no fallback, so a word
// outside the table runs no statement.
PyObject *order(PyObject *, PyObject *args) {
    static const ModeWord kWords[] = {{"", "ORDER"},
                                      {"P", "ORDER partition"},
                                      {"B", "ORDER background"},
                                      {"ON", "ORDER on"},
                                      {"OFF", "ORDER off"}};
    return run_option(args, "O&:order", kOrderTextMax, "Stack.order", kWords, 5, nullptr);
}

PyObject *expand(PyObject *, PyObject *) {
    script::run_statement("EXPAND", "Stack.expand");
    return script::none();
}

PyObject *etch(PyObject *, PyObject *args) {
    script::Text name;
    if (!PyArg_ParseTuple(args, "O&:etch", script::text_arg, &name)) return nullptr;
    if (!script::file_name_ok(name, "Stack.etch")) return script::none();
    // The plot action takes no arguments; the name reaches it through the file parameters, so they
    // are reset first, then given the name, and only then is the action run.
    file_params_reset();
    file_params_set_name(name.bytes.c_str(), 1);
    file_etch_plot();
    return script::none();
}

PyObject *replace(PyObject *, PyObject *args) {
    int mode = 0;
    script::Text old_name, new_name;
    if (!PyArg_ParseTuple(args, "O&O&O&:replace", script::int32_arg, &mode, script::text_arg, &old_name,
                          script::text_arg, &new_name))
        return nullptr;
    // Both names are checked before inventory_begin, so a refused name leaves no half-prepared
    // REPLACE behind.
    if (!script::file_name_ok(old_name, "Stack.replace") || !script::file_name_ok(new_name, "Stack.replace"))
        return script::none();
    inventory_begin(CMD_REPLACE);
    // The same call takes both names, so only the order tells them apart: the old name first, then
    // the new one.
    inventory_replace_name(old_name.bytes.c_str());
    inventory_replace_name(new_name.bytes.c_str());
    // Only mode 1 gives 'p'; any other number, 0 and negatives included, gives 'g'.
    inventory_replace_flag(mode == 1 ? 'p' : 'g');
    inventory_replace_run();
    return script::none();
}

// Plot output on the file for the life of the object (nothing when the
// file could not be made, which dump_open reports).
class PlotFile {
public:
    // dump_open reports success with 0; the result is kept so that the destructor closes only a
    // dump this object opened.
    explicit PlotFile(const std::string &name) : open_(dump_open(name.c_str()) == 0) {}
    ~PlotFile() {
        if (open_) dump_close();
    }
    // A copy would close the same dump a second time when it was destroyed, so copying is ruled
    // out.
    PlotFile(const PlotFile &) = delete;
    PlotFile &operator=(const PlotFile &) = delete;

private:
    bool open_;
};

PyObject *dump_show(PyObject *, PyObject *args) {
    script::Text name;
    if (!PyArg_ParseTuple(args, "O&:dumpShow", script::text_arg, &name)) return nullptr;
    if (!script::file_name_ok(name, "Stack.dumpShow")) return script::none();
    // The object must stay a named local: it keeps the dump open until the function returns, which
    // is after dsp_show has drawn. If the file could not be opened, the show still runs.
    PlotFile plot(name.bytes);
    display_blocks_reset(CMD_SHOW);
    dsp_show();
    return script::none();
}

PyObject *dump_hide(PyObject *, PyObject *args, PyObject *keywords) {
    // The names stand in the order of the format string and of the variables passed to the parser;
    // a new keyword has to be added at the same place in all three.
    static const char *const names[] = {"out", "pen", "dash", "thick", "text", "grid", "vane", nullptr};
    PyObject *out = nullptr;
    // The parser leaves variables of absent keywords untouched, so -1 means not given.
    int pen = -1, dash = -1, thick = -1, text = -1, grid = -1, vane = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|OO&O&O&O&O&O&:dumpHide", const_cast<char **>(names), &out,
                                     script::int32_arg, &pen, script::int32_arg, &dash, script::int32_arg, &thick,
                                     script::int32_arg, &text, script::int32_arg, &grid, script::int32_arg, &vane))
        return nullptr;
    script::Text name;
    // out is parsed as a plain object so that None can stand for no file; without a file the whole
    // call does nothing, whatever the other keywords say.
    if (!out || out == Py_None) return script::none();
    // The converter is called by hand here, because the format took out unconverted; a failure is
    // passed on as a Python error.
    if (!script::text_arg(out, &name)) return nullptr;
    if (name.bytes.empty() || !script::file_name_ok(name, "Stack.dumpHide")) return script::none();
    PlotFile plot(name.bytes);
    display_blocks_reset(CMD_HIDE);
    // Only positive values are handed on; 0 and the -1 of an absent keyword leave what
    // display_blocks_reset set up.
    if (pen > 0) dsp_hide_pen(pen);
    if (dash > 0) dsp_hide_dash(dash);
    if (thick > 0) dsp_hide_thick(thick);
    // The texts, the grid and the vane drawn into the same plot.
    if (text == 1) script::run_statement("TEXT", "Stack.dumpHide");
    if (grid == 1) script::run_statement("GRID", "Stack.dumpHide");
    if (vane == 1) script::run_statement("VANE", "Stack.dumpHide");
    // The plot is still open here and closes on return, so the hidden-line picture goes to the
    // same file as the text, grid and vane before it.
    dsp_hide();
    return script::none();
}

// The attribute slots of a listing: numbers and ranges n\m, separated by
// commas, in brackets or not ("1, 3\5"). False after an "(E) " line for
// any other text.
bool listing_attributes(const std::string &text, const char *method) {
    // Blanks and brackets are dropped wherever they stand, so "(1, 3\5)" is read as "1,3\5".
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '(' && c != ')') t += c;
    size_t at = 0;
    // The test is <= so that an empty part at the end is looked at too: "1," has length 2, the
    // second round starts at 2, finds an empty part and refuses the text. An empty text is refused
    // the same way.
    while (at <= t.size()) {
        // With no further comma find gives npos, which min cuts to the length; at then becomes
        // length + 1 and ends the loop.
        const size_t comma = std::min(t.find(',', at), t.size());
        const std::string part = t.substr(at, comma - at);
        const size_t slash = part.find('\\');
        // A single number is the range from itself to itself: "4" gives 4 and 4, "3\5" gives 3 and
        // 5. In "1\2\3" the second half is "2\3", which fails the digit test.
        const std::string first = part.substr(0, slash), last = slash == std::string::npos ? first : part.substr(slash + 1);
        auto digits = [](const std::string &s) {
            // At most five digits pass, so the largest slot is 99999 and the conversion below can
            // neither throw nor lose precision.
            return !s.empty() && s.size() < 6 && s.find_first_not_of("0123456789") == std::string::npos;
        };
        if (!digits(first) || !digits(last)) {
            vel_printf("(E) %s: the attributes are numbers or ranges n\\m separated by commas\n", method);
            return false;
        }
        // Parts are handed on as they are read, so those before a bad part have already been
        // passed when false is returned; the caller then leaves out the listing run.
        inventory_attributes(std::stod(first), std::stod(last));
        at = comma + 1;
    }
    return true;
}

PyObject *listing(PyObject *args, PyObject *keywords, const char *format, const char *method, int kind) {
    static const char *const names[] = {"out", "mod", "w", "p", nullptr};
    // The three texts are parsed as plain objects so that None counts the same as a keyword left
    // out.
    PyObject *texts[3] = {nullptr, nullptr, nullptr};
    int p = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, format, const_cast<char **>(names), &texts[0], &texts[1],
                                     &texts[2], script::int32_arg, &p))
        return nullptr;
    script::Text out, mod, w;
    script::Text *const into[3] = {&out, &mod, &w};
    for (int k = 0; k < 3; ++k) {
        if (!texts[k] || texts[k] == Py_None) continue;
        if (!script::text_arg(texts[k], into[k])) return nullptr;
        // All the given texts are converted and checked before inventory_begin, so a refusal in
        // this loop starts no inventory command.
        if (!script::file_name_ok(*into[k], method)) return script::none();
    }
    inventory_begin(kind == 2 ? CMD_ITEMISE : CMD_QUANTIFY);
    // The partition takes precedence: with p = 1 a model name in mod is not used. With neither, no
    // source is set here.
    if (p == 1) inventory_source_partition();
    else if (!mod.bytes.empty()) inventory_source_model(mod.bytes.c_str());
    if (!out.bytes.empty()) inventory_data_file(out.bytes.c_str());
    if (!w.bytes.empty() && !listing_attributes(w.bytes, method)) return script::none();
    inventory_list_run(kind);
    return script::none();
}

PyObject *itemise(PyObject *, PyObject *args, PyObject *keywords) {
    // The format's three plain objects are out, mod and w, and the last item is the converted
    // integer p; listing relies on this order. The 2 selects ITEMISE.
    return listing(args, keywords, "|OOOO&:itemise", "Stack.itemise", 2);
}

PyObject *quantify(PyObject *, PyObject *args, PyObject *keywords) {
    return listing(args, keywords, "|OOOO&:quantify", "Stack.quantify", 1);
}

PyObject *details(PyObject *, PyObject *args) {
    script::Text first, second;
    if (!PyArg_ParseTuple(args, "O&O&:details", script::text_arg, &first, script::text_arg, &second)) return nullptr;
    if (!script::selection_text_ok(first, kTextMax, "Stack.details") ||
        !script::selection_text_ok(second, kTextMax, "Stack.details"))
        return script::none();
    // Each text may pass its own limit of 255 and still fail here: 100 and 28 bytes make 128 and
    // go through, 100 and 29 do not.
    if (first.bytes.size() + second.bytes.size() > kDetailsTextsMax) {
        vel_printf("(E) Stack.details: the texts are longer than %d characters together\n", int(kDetailsTextsMax));
        return script::none();
    }
    // The statement line and its answer: the file, then the route.
    script::run_statement("DETAILS P\n" + first.bytes + ", " + second.bytes + ";", "Stack.details");
    return script::none();
}

PyObject *attributes(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"mode", "start", "end", nullptr};
    int mode = -1, start = -1, end = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&:attributes", const_cast<char **>(names),
                                     script::int32_arg, &mode, script::int32_arg, &start, script::int32_arg, &end))
        return nullptr;
    // A start without an end stops here as well, since the absent end is -1 and so below it. This
    // comes before the test of mode, so such a call ends without the report below.
    if (start >= 0 && start > end) return script::none();
    if (mode < 0) {
        // ATTRIBUTE without on or off says nothing more than that.
        cmd_report_line("", kSeverityError, 0, 0, 1, 0);
        return script::none();
    }
    std::string line = "ATTRIBUTE ";
    // The range is written only when both ends are given: mode 1, start 3, end 7 gives "ATTRIBUTE
    // 3\7, on"; an end alone is left out and gives "ATTRIBUTE on".
    if (start >= 0 && end >= 0) line += std::to_string(start) + "\\" + std::to_string(end) + ", ";
    line += mode ? "on" : "off";
    script::run_statement(line, "Stack.attributes");
    return script::none();
}

PyObject *unit(PyObject *, PyObject *args) {
    std::string name;
    const int read = parse_upper(args, "O&:unit", kTextMax, "Stack.unit", &name);
    if (read <= 0) return read < 0 ? nullptr : script::none();
    if (name.empty()) return script::none();
    static const char *const kUnits[] = {"MM", "CM", "DM", "M", "DC", "HC", "KM", "MI", "FT", "IN", "YD"};
    // Positions count from 1 so that 0 can mean not found: "cm" arrives as "CM" and gives 2.
    int position = 0;
    // The 11 is the length of kUnits, and the order of the table is the choice number handed to
    // unit_code_of_choice, so entries cannot be reordered on their own.
    for (int k = 0; k < 11; ++k)
        if (name == kUnits[k]) position = k + 1;
    // Four characters and the terminating null fill the array. A name outside the table leaves
    // this code in place, and it is then set as the current unit.
    char code[5] = "PP  ";
    if (position > 0) unit_code_of_choice(position, code);
    set_current_units(code);
    return script::none();
}

PyObject *classify(PyObject *, PyObject *args) {
    int on = 0;
    if (!PyArg_ParseTuple(args, "O&:classify", script::int32_arg, &on)) return nullptr;
    // A negative number runs nothing, 0 switches off and any positive number switches on.
    if (on >= 0) script::run_statement(on ? "CLASSIFY on" : "CLASSIFY off", "Stack.classify");
    return script::none();
}

// The flags must agree with each function's signature: those with METH_KEYWORDS take a third
// argument and go through script_routine to fit the table's function type. With the wrong flags
// Python would call them with the wrong number of arguments.
const ScriptMethodImpl kMethods[] = {
    {"expand", expand, METH_VARARGS},
    {"etch", etch, METH_VARARGS},
    {"buffer", buffer, METH_VARARGS},
    {"unbuffer", unbuffer, METH_VARARGS},
    {"order", order, METH_VARARGS},
    {"replace", replace, METH_VARARGS},
    {"dumpShow", dump_show, METH_VARARGS},
    {"dumpHide", script_routine(dump_hide), METH_VARARGS | METH_KEYWORDS},
    {"itemise", script_routine(itemise), METH_VARARGS | METH_KEYWORDS},
    {"quantify", script_routine(quantify), METH_VARARGS | METH_KEYWORDS},
    {"details", details, METH_VARARGS},
    {"attributes", script_routine(attributes), METH_VARARGS | METH_KEYWORDS},
    {"unit", unit, METH_VARARGS},
    {"classify", classify, METH_VARARGS},
};

}  // namespace

// The table is static, so the pointer stays valid for the whole run; the count is taken from the
// table itself and follows when a row is added.
const ScriptMethodImpl *stack_item_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
