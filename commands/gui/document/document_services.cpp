// The document services over the one open TextDocument.
#include "commands/gui/document/document_services.h"

#include <algorithm>
#include <memory>

#include "cmdlang/messages/message_lines.h"
#include "commands/gui/document/document_state.h"
#include "graphics/labels.h"
#include "graphics/picking/command_input.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"

// Holds the one open document in a function-local static and carries out the edits, picks and file
// transfers on it. Operations that need a document fetch it through open_document, which reports
// when there is none and returns null, so they stop early. Edits change only the stored fields and
// request a refresh; draw_document does the painting later. Picking and drawing both take their
// lines and columns from shown_window, so a picked cell matches the cell drawn there.
std::unique_ptr<TextDocument> &open_document_slot() {
    static std::unique_ptr<TextDocument> document;
    return document;
}

namespace {

// Kept apart from the document's own shown flag, so it outlasts closing or replacing the document.
// Drawing needs shown set and this at 0.
int g_suppressed = 0;

constexpr int kDefaultLines = 66, kDefaultColumns = 80, kDefaultPen = 1;

void failed(int number) {
    print_message_by_value(9, number);
    message_flush();
    set_iferr(3);
}

// The slot keeps ownership; the pointer is valid only until the document is replaced or closed.
TextDocument *open_document() {
    if (!open_document_slot()) failed(60);
    return open_document_slot().get();
}

std::string host_file(const std::string &name) {
    char out[kFileNameMax + 1] = "";
    efname(out, name.c_str(), ".dat");
    return velko::layer_host_path(out);
}

// The document's window as whole lines and columns.
struct Shown {
    int first_line, last_line, first_column, last_column;
};
Shown shown_window(const TextDocument &d) {
    Shown s{std::max(1, d.window[0]), d.window[1] < 1 ? d.lines() : std::min(d.window[1], d.lines()),
            std::max(1, d.window[2]), d.window[3] < 1 ? d.columns() : std::min(d.window[3], d.columns())};
    s.last_line = std::max(s.first_line, s.last_line);
    s.last_column = std::max(s.first_column, s.last_column);
    return s;
}

void redraw() {
    set_refresh_pending(1);
}

}  // namespace

TextDocument *current_document() { return open_document_slot().get(); }

int document_open(const std::string &name, int lines, int columns, int pen) {
    // The file is read into a separate document that enters the slot only on success. It starts
    // hidden, and a name with no file yet opens as an empty document.
    auto doc = std::make_unique<TextDocument>(lines > 0 ? lines : kDefaultLines, columns > 0 ? columns : kDefaultColumns,
                                              pen > 0 ? pen : kDefaultPen);
    // The name is kept as typed; host_file completes it again when the document is written.
    doc->file = name;
    if (!read_document(host_file(name), doc.get())) {
        cmd_error(("The document file cannot be read: " + name).c_str());
        set_iferr(3);
        return 0;
    }
    open_document_slot() = std::move(doc);
    return 1;
}

void document_switch(int kind) {
    TextDocument *d = open_document();
    if (!d) return;
    // Emptying removes the fields but leaves the shown flag and the window as they were.
    if (kind == 0) d->clear_all();
    else d->shown = kind == 1;
    redraw();
}

// The columns come first in the arguments, but the lines come first in the stored window. Nothing
// is checked here; shown_window does the clamping.
void document_window(int c, int d, int a, int b) {
    TextDocument *doc = open_document();
    if (!doc) return;
    doc->window[0] = a;
    doc->window[1] = b;
    doc->window[2] = c;
    doc->window[3] = d;
    redraw();
}

int document_unload(const std::string &name, int delete_after) {
    TextDocument *d = open_document();
    if (!d) return 0;
    // Writing under another name does not change d->file, so a later unload without a name still
    // goes to the original file.
    const std::string file = name.empty() ? d->file : name;
    if (!write_document(host_file(file), *d)) {
        cmd_error(("The document file cannot be written: " + file).c_str());
        set_iferr(3);
        return 0;
    }
    // Reached only after a successful write, so a failed one keeps the document open with its
    // text.
    if (delete_after) {
        open_document_slot().reset();
        redraw();
    }
    return 1;
}

int document_pick(int kind, int *line, int *column) {
    TextDocument *d = open_document();
    if (!d) return 0;
    if (!messages_are_suppressed()) {
        print_message_by_value(9, kind + 61);
        message_flush();
    }
    const int mode = 1;
    double x = 0, y = 0, point[3] = {0, 0, 0};
    // Cleared first, so that a 3 found after the read comes from this read and not from an earlier
    // error. That case returns 0 without a further message.
    set_iferr(0);
    read_cursor_position(mode, &x, &y, point);
    if (get_iferr() == 3) return 0;
    const ViewParameters &v = view_parameters();
    const Shown s = shown_window(*d);
    const double width = v.xmax - v.xmin, height = v.ymax - v.ymin;
    // The size test also protects the divisions below from a zero width or height.
    if (width <= 0 || height <= 0 || x < v.xmin || x > v.xmax || y < v.ymin || y > v.ymax) {
        failed(65);
        return 0;
    }
    const int lines = s.last_line - s.first_line + 1, columns = s.last_column - s.first_column + 1;
    *column = s.first_column + std::min(columns - 1, int((x - v.xmin) / width * columns));
    *line = s.first_line + std::min(lines - 1, int((v.ymax - y) / height * lines));
    return 1;
}

int document_clear_field(int all, int line, int column) {
    TextDocument *d = open_document();
    if (!d) return 0;
    if (all) {
        d->clear_all();
    } else {
        // Clearing a position inside the document where no field begins still counts as done.
        if (!d->contains(line, column)) {
            failed(65);
            return 0;
        }
        d->clear(line, column);
    }
    redraw();
    return 1;
}

int document_read_field(int line, int column, std::string *text, double values[4]) {
    TextDocument *d = open_document();
    if (!d) return 0;
    if (!d->contains(line, column)) {
        failed(65);
        return 0;
    }
    // Only the starting position finds a field: a cell merely covered by text that began further
    // left reads as empty.
    const DocumentField *f = d->field(line, column);
    *text = f ? f->text.substr(0, 132) : std::string();
    values[0] = f ? line : 0;
    values[1] = f ? column : 0;
    // The length is taken after the cut, so a field of 140 characters reports 132.
    values[2] = double(text->size());
    values[3] = f ? f->place : 0;
    return 1;
}

int document_put_text(int line, int column, int where, const std::string &text) {
    TextDocument *d = open_document();
    if (!d) return 0;
    if (!d->put(line, column, where, text)) {
        failed(65);
        return 0;
    }
    redraw();
    return 1;
}

void set_document_suppressed(int on) {
    g_suppressed = on;
    redraw();
}

void draw_document(void) {
    // Reads the slot directly, because a page refresh with no document open must not print the
    // message that open_document gives.
    const TextDocument *d = open_document_slot().get();
    if (!d || !d->shown || g_suppressed) return;
    const ViewParameters &v = view_parameters();
    const Shown s = shown_window(*d);
    const int lines = s.last_line - s.first_line + 1, columns = s.last_column - s.first_column + 1;
    const double cell_height = (v.ymax - v.ymin) / lines, cell_width = (v.xmax - v.xmin) / columns;
    if (cell_height <= 0 || cell_width <= 0) return;
    // Characters 0.7 of a line high, as wide as their column.
    const double height = 0.7 * cell_height, width_factor = cell_width / height;
    int pen = d->pen(), pen_word = 0;
    pen_word = pack_pen_word(pen, 0, 0);
    for (int line = s.first_line; line <= s.last_line; ++line) {
        const std::string text = d->line_text(line);
        // line_text drops trailing blanks, so a line can end before the first column shown; substr
        // would throw for a start beyond the end of the text.
        if (int(text.size()) < s.first_column) continue;
        const std::string part = text.substr(size_t(s.first_column - 1), size_t(columns));
        const double y = v.ymax - (line - s.first_line + 1) * cell_height + 0.15 * cell_height;
        draw_window_text(part, v.xmin, y, height, width_factor, 0.0, pen_word);
    }
}
