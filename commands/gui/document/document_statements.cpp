// The document statements' blocks and actions.
#include "commands/gui/document/document_statements.h"

#include <cstring>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/gui/document/document_services.h"
#include "graphics/display_hooks.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

// Collects the parts of DOCUMENT and PUT in static blocks and turns them into calls on the
// document services. The reset functions must run before a new statement's parts arrive, or values
// from the previous one remain. The PUT block also outlives its statement: when gst_put_end
// returns 999, each typed line comes through gst_put_line, which continues from the line and
// column stored there. CANCEL and FIELD keep no block and act at once.
void out_of_range() { cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0); }

void release_prompt() {
    cmd_restore_prompt();
    cmd_set_prompt_token(0);
}

// Also true for an empty string, so the caller has to tell the two endings apart itself.
bool only_blanks_and_bang(const std::string &line) {
    return line.find_first_not_of(" \t!") == std::string::npos;
}

}  // namespace

DocumentParams &document_params() {
    static DocumentParams p;
    return p;
}

PutParams &put_params() {
    static PutParams p;
    return p;
}

void gst_document_reset(void) { document_params() = DocumentParams(); }

void gst_document_size(char which, double value) {
    DocumentParams &p = document_params();
    // The fraction is dropped before the range test, so 132.9 columns passes as 132. A refused
    // value leaves the block's field untouched; after a reset that is 0, which document_open
    // replaces with its default.
    const int n = int(value);
    if (which == 'c' && check_range_message(n, 10, 132)) p.columns = n;
    if (which == 'l' && check_range_message(n, 10, 1024)) p.lines = n;
    if (which == 'm' && check_range_message(n, 1, 256)) p.pen = n;
}

void gst_document_open(const char *name) {
    const DocumentParams &p = document_params();
    document_open(name, p.lines, p.columns, p.pen);
}

void gst_document_switch(int kind) { document_switch(kind); }

void gst_document_pair(double from, double to, int star) {
    DocumentParams &p = document_params();
    if (from <= 0 || (!star && to <= 0)) return out_of_range();
    // The first accepted pair is the lines and the next one the columns. A refused pair returned
    // above without being counted, so the next good pair takes its place.
    int *pair = p.pairs == 0 ? p.first : p.second;
    pair[0] = int(from);
    pair[1] = star ? 0 : int(to);
    ++p.pairs;
}

void gst_document_window(void) {
    const DocumentParams &p = document_params();
    if (p.pairs == 2) document_window(p.second[0], p.second[1], p.first[0], p.first[1]);
}

void gst_unload(const char *name, int delete_after) { document_unload(name, delete_after); }

void gst_put_reset(void) { put_params() = PutParams(); }

void gst_put_where(int where) { put_params().where = where; }

void gst_put_position(double line, double column) {
    if (line < 1 || line > 1024 || column < 1 || column > 132) {
        // The flag is needed because line stays 0, which gst_put_end would otherwise take as a
        // request to pick.
        put_params().refused = 1;
        return out_of_range();
    }
    put_params().line = int(line);
    put_params().column = int(column);
}

void gst_put_text(const char *text) {
    put_params().text += text;
    put_params().text += ' ';
}

int gst_put_end(int prompt_token) {
    PutParams &p = put_params();
    if (p.refused) return 0;
    // The picked position is stored in the block, so lines typed later at the prompt start from it
    // too.
    if (p.line == 0 && !document_pick(1, &p.line, &p.column)) return 0;
    if (!p.text.empty()) {
        document_put_text(p.line, p.column, p.where, p.text);
        return 0;
    }
    // The prompt is offered only in execution mode 0 with a document open; otherwise the statement
    // ends here.
    if (cmd_get_exec_mode() != 0 || !current_document()) {
        // Nothing to put, and no prompt can ask for it here (or no document
        // would take it: its message).
        if (!current_document()) document_put_text(p.line, p.column, p.where, "");
        return 0;
    }
    cmd_clear_push_back();
    cmd_store_prompt("Document Text ?");
    cmd_set_prompt_token(prompt_token);
    cmd_apply_prompt();
    return 999;
}

// Relies on gst_put_end having set a position and the prompt. Both results of 0 release the prompt
// first.
int gst_put_line(const char *line) {
    PutParams &p = put_params();
    const std::string text = line;
    if (text.empty() || only_blanks_and_bang(text)) {
        if (!text.empty() && p.first_line > 0)
            for (int i = p.first_line; i < p.line; ++i) document_clear_field(0, i, p.column);
        release_prompt();
        return 0;
    }
    // Typing past the last line ends the entry: in a document of 66 lines, an entry begun at 65 is
    // refused at its third line, 67. The service has already reported it, and the lines put before
    // stay.
    if (!document_put_text(p.line, p.column, p.where, text + " ")) {
        release_prompt();
        return 0;
    }
    if (p.first_line == 0) p.first_line = p.line;
    ++p.line;
    return 1;
}

void gst_cancel(int all, int given, double line, double column) {
    if (all) {
        document_clear_field(1, 0, 0);
        return;
    }
    int l = int(line), c = int(column);
    // Typed positions are not checked here; document_clear_field reports those outside the
    // document.
    if (!given && !document_pick(2, &l, &c)) return;
    document_clear_field(0, l, c);
}

void gst_field(int given, double line, double column, const char *text_name, int text_index,
               const char *number_name, int number_index) {
    int l = int(line), c = int(column);
    std::string text;
    double values[4] = {0, 0, 0, 0};
    const DisplayHooks &h = display_hooks();
    // An open document takes precedence over a text page. The hooks may be unset, so each is
    // tested before it is called.
    if (!current_document() && h.text_page_shown && h.text_page_shown() && h.text_page_find_field) {
        // No document, but a text page: its field at the row and column,
        // or under the cell picked with the cursor (highlighted).
        char found[133] = "";
        if (!given) {
            if (!h.text_page_pick_field) {
                display_service_missing("text page pick");
                return;
            }
            // A negative result leaves both variables unchanged.
            if (h.text_page_pick_field(found, int(sizeof found), values) < 0) return;
        } else {
            h.text_page_find_field(l, c, found, int(sizeof found), values);
        }
        hst_set_str(text_name, text_index, found);
        if (number_name && *number_name) var_store_num_list(number_name, number_index, 4, values);
        return;
    }
    // With neither a document nor a usable text page, the service called here reports the missing
    // document.
    if (!given && !document_pick(3, &l, &c)) return;
    if (!document_read_field(l, c, &text, values)) return;
    hst_set_str(text_name, text_index, text.c_str());
    if (number_name && *number_name) var_store_num_list(number_name, number_index, 4, values);
}
