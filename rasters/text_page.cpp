// The page listing's window side: the page's lines, its geometry taken
// from the drawing area and the text cell, and its drawing.
#include "rasters/text_page.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/projection/window_mapping.h"
#include "rasters/text_page_fields.h"

namespace {

struct TextPage {
    bool shown = false;
    std::vector<std::string> plain;  // the lines with their fields blanked
    int longest = 1;                 // columns of the longest line
    int pen = 1;
};
TextPage &page() {
    static TextPage p;
    return p;
}

// The geometry of the current drawing area: column 1 one cell in from
// its left edge, row 1 just under its top.
void fit_geometry(int rows, int longest) {
    const PageRectangle &r = page_rectangle();
    const PenState &p = pen_state();
    TextPageGeometry &g = text_page_geometry();
    g.cw = std::max(1, p.cell_width);
    g.ch = std::max(1, p.cell_height);
    g.descent = 0;  // the text is drawn from the bottom of its cell
    g.left = r.x0;
    g.top = r.y1 - 1;
    g.width = std::max(1, (r.x1 - r.x0) / g.cw - 1);
    g.height = std::max(1, (r.y1 - r.y0) / g.ch);
    g.c_first = g.r_first = 1;
    g.c_last = std::max(1, std::min(longest, g.width));
    g.r_last = std::max(1, rows);
}

}  // namespace

bool text_page_show(const std::string &host_path, const std::string &name) {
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
    fit_geometry(int(lines.size()), p.longest);
    for (size_t k = 0; k < lines.size(); ++k) page_parse_fields(lines[k], int(k) + 1);
    p.shown = true;
    const int clear = 0;
    clear_window_area(&clear);
    redraw_text_page(0);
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
    fit_geometry(int(p.plain.size()), p.longest);
    const DisplayState &d = display_state();
    const PageRectangle &r = page_rectangle();
    int area[4] = {r.x0, r.x1, r.y0, r.y1};
    if (n > 0) std::copy(d.viewport_area, d.viewport_area + 4, area);
    const PageCells cells = page_visible_cells(area);
    for (int row = cells.r0; row <= cells.r1 && row <= int(p.plain.size()); ++row) {
        const std::string &text = p.plain[size_t(row - 1)];
        const int length = std::min(int(text.size()), text_page_geometry().width);
        page_draw_field_text(row, 1, p.pen, text.c_str(), length, cells);
    }
    for (const TextPageField &f : text_page_fields().fields())
        page_draw_field_text(f.row, f.column, f.colour, f.text.c_str(), int(f.text.size()), cells);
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
