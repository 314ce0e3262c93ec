// The page listing's window side: the page's lines, its geometry taken
// from the drawing area and the text cell, and its drawing.
#include "rasters/text_page.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "graphics/display_state.h"
#include "graphics/picking/command_input.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/redraw/redraw.h"
#include "kernel/state/flags.h"
#include "rasters/text_page_fields.h"

namespace {

struct TextPage {
    bool shown = false;
    std::vector<std::string> plain;  // the lines with their fields blanked
    int longest = 1;                 // columns of the longest line
    int pen = 1;
    int first_row = 1, first_column = 1;  // the cell shown at the top-left
    int lit_row = 0, lit_first = 0, lit_last = 0;  // the highlighted field (row 0: none)
};
TextPage &page() {
    static TextPage p;
    return p;
}

// The geometry of the current drawing area: the page's first column one
// cell in from its left edge, its first row just under its top. The page
// is as wide as the window or its longest line, whichever is wider, so
// that scrolling to the right shows the rest of a long line and its fields.
void fit_geometry(const TextPage &p) {
    const PageRectangle &r = page_rectangle();
    const PenState &pen = pen_state();
    TextPageGeometry &g = text_page_geometry();
    g.cw = std::max(1, pen.cell_width);
    g.ch = std::max(1, pen.cell_height);
    g.descent = 0;  // the text is drawn from the bottom of its cell
    g.left = r.x0;
    g.top = r.y1 - 1;
    g.width = std::max(std::max(1, (r.x1 - r.x0) / g.cw - 1), p.longest);
    g.height = std::max(1, (r.y1 - r.y0) / g.ch);
    g.c_first = p.first_column;
    g.r_first = p.first_row;
    g.c_last = std::max(1, p.longest);
    g.r_last = std::max(1, int(p.plain.size()));
}

// The cells of the area of viewport n (0 the whole drawing area).
PageCells cells_of(int n) {
    const PageRectangle &r = page_rectangle();
    int area[4] = {r.x0, r.x1, r.y0, r.y1};
    if (n > 0) std::copy(display_state().viewport_area, display_state().viewport_area + 4, area);
    return page_visible_cells(area);
}

void invert_lit(const TextPage &p, const PageCells &cells) {
    if (p.lit_row > 0) page_highlight_field(p.lit_row, p.lit_first, p.lit_last, cells);
}

}  // namespace

bool text_page_show(const std::string &host_path, const std::string &name, int first_row, int first_column) {
    std::ifstream in(host_path, std::ios::binary);
    if (!in) {
        cmd_error(("the text file cannot be read: " + name).c_str());
        return false;
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    TextPage &p = page();
    p.plain.clear();
    text_page_fields().clear();
    size_t longest = 1;
    for (const std::string &l : lines) {
        std::string plain;
        page_strip_markers(l, &plain);
        longest = std::max(longest, plain.size());
        p.plain.push_back(plain);
    }
    p.longest = int(longest);
    p.first_row = std::max(1, std::min(first_row, int(lines.size())));
    p.first_column = std::max(1, std::min(first_column, p.longest));
    p.lit_row = 0;
    fit_geometry(p);
    for (size_t k = 0; k < lines.size(); ++k) page_parse_fields(lines[k], int(k) + 1);
    p.shown = true;
    if (display_state().viewports_on) {
        // Every viewport shows the page from its own corner.
        redraw_screen(1);
        return true;
    }
    const int clear = 0;
    clear_window_area(clear);
    redraw_text_page(0);
    // Text goes out buffered: the page must be in the window (and in its
    // picture) when the statement ends, not with the next drawing.
    const int flush = 1;
    display_flush(flush);
    return true;
}

void text_page_close() {
    page() = TextPage();
    text_page_fields().clear();
}

int text_page_shown() {
    return page().shown ? 1 : 0;
}

void redraw_text_page(int n) {
    const TextPage &p = page();
    if (!p.shown) return;
    // Each viewport shows the page from its own top-left corner (its
    // rectangle is the drawing area while it is redrawn); the redraw may
    // be of a part of it only.
    fit_geometry(p);
    const PageCells cells = cells_of(n);
    for (int row = cells.r0; row <= cells.r1 && row <= int(p.plain.size()); ++row) {
        const std::string &text = p.plain[size_t(row - 1)];
        page_draw_field_text(row, 1, p.pen, text.c_str(), int(text.size()), cells);
    }
    for (const TextPageField &f : text_page_fields().fields())
        page_draw_field_text(f.row, f.column, f.colour, f.text.c_str(), int(f.text.size()), cells);
    invert_lit(p, cells);
}

bool text_page_cell_at(int px, int py, int *row, int *column) {
    const TextPage &p = page();
    if (!p.shown) return false;
    fit_geometry(p);
    const TextPageGeometry &g = text_page_geometry();
    // Cells as the text and its highlight are drawn: column c from pixel
    // (c - c_first + 1) * cw + left, row r from top - (r - r_first) * ch
    // down by ch.
    if (px < g.left + g.cw || py > g.top) return false;
    *column = g.c_first + (px - g.left) / g.cw - 1;
    *row = g.r_first + (g.top - py) / g.ch;
    return *row <= g.r_last && *column <= g.c_last;
}

int text_page_find_field(int row, int column, char *text, int size, double values[4]) {
    TextPageField f;
    if (!page().shown || !text_page_fields().find(row, column, column, &f, false)) return 0;
    if (text && size > 0) {
        const size_t n = std::min(f.text.size(), size_t(size - 1));
        std::memcpy(text, f.text.data(), n);
        text[n] = 0;
    }
    values[0] = f.row;
    values[1] = f.column;
    values[2] = double(f.text.size());
    values[3] = f.colour;
    return 1;
}

int text_page_pick_field(char *text, int size, double values[4]) {
    TextPage &p = page();
    if (!p.shown) return -1;
    const int mode = 1;
    double x = 0, y = 0, point[3] = {0, 0, 0};
    set_iferr(0);
    read_cursor_position(mode, &x, &y, point);
    if (get_iferr() == 3) return -1;
    int px = 0, py = 0, row = 0, column = 0;
    window_to_pixel(x, y, &px, &py);
    if (text && size > 0) text[0] = 0;
    std::fill(values, values + 4, 0.0);
    const int found = text_page_cell_at(px, py, &row, &column) ? text_page_find_field(row, column, text, size, values) : 0;
    // The field picked before goes back to plain, the new one is lit.
    const PageCells cells = cells_of(0);
    invert_lit(p, cells);
    p.lit_row = found ? int(values[0]) : 0;
    p.lit_first = int(values[1]);
    p.lit_last = int(values[1] + values[2]) - 1;
    invert_lit(p, cells);
    const int flush = 1;
    display_flush(flush);
    return found;
}
