// Fields of a text page: a text file shown in a graphics window as a page
// of character cells (rows and columns of one cell size), scrolled by a
// first row and column. A field is a stretch of a line enclosed in the
// field marker, with a colour code after the opening marker; it is drawn
// in its colour and can be found, marked and highlighted by its cells.
//
// The fields of a page go to a store of 256-word blocks: records follow
// each other from word 1 (length 5 + text words, row, first column,
// colour, text length, the text four characters a word); a length 0 ends
// the store, a negative length -k skips k words (the end of a full block
// and a marked field). Full blocks spill to a scratch unit, so a page of
// any length keeps one block in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The character codes the markup is read against: T[1..15] and the field
// marker M. A colour code above T[1] up to T[10] gives colour code - T[1]
// (1..9), T[11]..T[15] give code - T[11] + 10 (10..14), anything else 1.
struct KernelCharTable {
    int codes[16] = {0, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E'};
    int marker = '`';
};
KernelCharTable &kernel_char_table();

// The page's geometry: columns and rows of the page (first and last),
// pixel position of the page's left edge and top, cell size and font
// descent in pixels, the page width in columns and height in rows.
struct TextPageGeometry {
    int c_first = 1, c_last = 80, r_first = 1, r_last = 1;
    int left = 0, top = 0, cw = 6, ch = 13, descent = 3;
    int width = 80, height = 1;
};
TextPageGeometry &text_page_geometry();

// The cells of the page that fall inside a pixel rectangle (x0, x1, y0,
// y1, y upward): columns c0..c1 and rows r0..r1.
struct PageCells {
    int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
};
PageCells page_visible_cells(const int viewport[4]);

// Draws the visible part of a field's text in the colour.
void page_draw_field_text(int row, int column, int colour, const char *text, int length, const PageCells &cells);
// Inverts the cells of a field (first..last column of the row) inside the
// visible range; inverting again restores them.
void page_highlight_field(int row, int first, int last, const PageCells &cells);

// The plain text of a line: characters outside fields as they are, field
// characters as blanks, markers and colour codes dropped. True when the
// line holds a marker.
bool page_strip_markers(const std::string &line, std::string *text);
// The colour of a colour code.
int page_field_colour(int code);
// Stores every field of a line of the row, cut at the page width.
void page_parse_fields(const std::string &line, int row);
// Writes marker, colour code, text and marker to the line.
void page_encode_field(std::string *line, int colour, const std::string &text);

struct TextPageField {
    int row = 0, column = 0, colour = 0;
    std::string text;
};

// The store of fields. Full blocks are written to a scratch unit.
class TextPageFieldStore {
public:
    static constexpr int kBlockWords = 256;
    TextPageFieldStore() = default;  // an empty store: word 1 ends it
    ~TextPageFieldStore();
    TextPageFieldStore(const TextPageFieldStore &) = delete;
    TextPageFieldStore &operator=(const TextPageFieldStore &) = delete;

    // Empties the store (the scratch unit is closed).
    void clear();
    // Appends a field; false when the scratch unit refuses a full block
    // (the field is then not stored).
    bool store(int row, int column, int colour, const char *text, int length);
    // The first field on the row whose columns overlap first..last; with
    // mark, it is marked (the walk passes over it from then on). False
    // when there is none.
    bool find(int row, int first, int last, TextPageField *out, bool mark);
    // The fields not marked, in the order stored.
    std::vector<TextPageField> fields();
    int blocks() const { return blocks_; }

private:
    bool read_block(int n, int32_t *words);
    bool write_back(int n, const int32_t *words);
    int32_t block_[kBlockWords + 1] = {};  // words 1..256
    int position_ = 1;
    int blocks_ = 1;
    int unit_ = 0;
};
TextPageFieldStore &text_page_fields();
