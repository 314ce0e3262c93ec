// Markup, cells and the block store of a text page's fields.
#include "rasters/text_page_fields.h"

#include <algorithm>
#include <cstring>

#include "graphics/primitives/primitives.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/file_layer/scratch_files.h"

namespace {

constexpr int kHead = 5;  // length, row, column, colour, text length

// Rounds up to whole words: 4 characters take 1 word, 5 take 2, and no text takes none.
int text_words(int length) { return (length + 3) / 4; }

// The words are zeroed first, so the unused bytes of the last one are zero: 5 characters leave 3
// zero bytes in the second word.
void pack_text(int32_t *to, const char *text, int length) {
    std::memset(to, 0, size_t(text_words(length)) * 4);
    std::memcpy(to, text, size_t(length));
}

// Word 0 is not read, so the caller must already have told a live record from a skipped stretch.
// The text ends by its stored length, not at a zero byte, and a negative length gives an empty
// text.
TextPageField unpack(const int32_t *record) {
    TextPageField f;
    f.row = record[1];
    f.column = record[2];
    f.colour = record[3];
    f.text.assign(reinterpret_cast<const char *>(record + kHead), size_t(std::max(0, record[4])));
    return f;
}

}  // namespace

KernelCharTable &kernel_char_table() {
    static KernelCharTable t;
    return t;
}

TextPageGeometry &text_page_geometry() {
    static TextPageGeometry g;
    return g;
}

// Column c starts at pixel (c - c_first + 1) * cw + left, one cell in, so the last column takes
// off 2: one for that empty cell, one because the range is inclusive. With left 0, cw 6, c_first 1
// and x from 0 to 480 it is 1 + 80 - 2 = 79, drawn on pixels 474 to 479. An area that holds no
// cell gives a last below its first, and the drawing functions then draw nothing.
PageCells page_visible_cells(const int v[4]) {
    const TextPageGeometry &g = text_page_geometry();
    const int cw = std::max(1, g.cw), ch = std::max(1, g.ch);
    PageCells c;
    c.c0 = std::max(g.c_first, g.c_first + (v[0] - g.left) / cw);
    c.c1 = std::min(g.c_last, g.c_first + (v[1] - g.left) / cw - 2);
    c.r0 = std::max(g.r_first, g.r_first + (g.top - g.descent / 2 + ch - v[3]) / ch);
    c.r1 = std::min(g.r_last, g.r_first + (g.top - g.descent / 2 + ch - v[2]) / ch - 2);
    return c;
}

void page_draw_field_text(int row, int column, int colour, const char *text, int length, const PageCells &c) {
    if (row < c.r0 || row > c.r1 || length <= 0) return;
    // Clips to the visible columns. A field at column 5 with 10 characters and visible columns 8
    // to 12 draws 5 characters from column 8, and the text pointer moves on by the 3 hidden ones.
    const int first = std::max(column, c.c0), last = std::min(column + length - 1, c.c1);
    if (first > last) return;
    const TextPageGeometry &g = text_page_geometry();
    const int x = (first - g.c_first + 1) * g.cw + g.left, y = g.top - (row - g.r_first + 1) * g.ch, move = 0;
    const int n = last - first + 1;
    eline(x, y, move);
    galtex(text + (first - column), &n, &colour);
}

// The box includes its end pixels, hence the - 1 on x2 and y2: with cw 6, left 0 and c_first 1,
// column 3 covers pixels 18 to 23. A second call restores the cells only if the geometry and the
// visible range are the same as in the first.
void page_highlight_field(int row, int first, int last, const PageCells &c) {
    if (row < c.r0 || row > c.r1) return;
    const int a = std::max(first, c.c0), b = std::min(last, c.c1);
    if (a > b) return;
    const TextPageGeometry &g = text_page_geometry();
    const int x1 = (a - g.c_first + 1) * g.cw + g.left, x2 = (b - g.c_first + 2) * g.cw + g.left - 1;
    const int y1 = g.top + 1 - (row - g.r_first + 1) * g.ch - g.descent, y2 = y1 + g.ch - 1;
    invert_box(&x1, &y1, &x2, &y2);
}

// With the default table '3' gives 3 and 'B' gives 11. The first test is strict, so '0' falls
// through to 1, as does a lower-case letter. The subtraction needs consecutive codes within each
// of the two ranges.
int page_field_colour(int code) {
    const KernelCharTable &t = kernel_char_table();
    if (code > t.codes[1] && code <= t.codes[10]) return code - t.codes[1];
    if (code >= t.codes[11] && code <= t.codes[15]) return code - t.codes[11] + 10;
    return 1;
}

// Writes one character for each column of the page, so that the blanks lie exactly where
// page_parse_fields places the fields. With M as the marker, abM3xyMc becomes ab, two blanks and
// c. A field that is not closed blanks the rest of the line.
bool page_strip_markers(const std::string &line, std::string *text) {
    const int m = kernel_char_table().marker;
    text->clear();
    bool any = false, inside = false;
    for (size_t k = 0; k < line.size(); ++k) {
        // Without the cast a code above 127 would be negative where char is signed and could not
        // equal the marker.
        const int c = static_cast<unsigned char>(line[k]);
        if (c == m) {
            any = true;
            inside = !inside;
            if (inside) ++k;  // the colour code
            continue;
        }
        text->push_back(inside ? ' ' : line[k]);
    }
    return any;
}

// The column counts shown characters only, not markers or colour codes. In abM3xyMc, with M as the
// marker, the field starts at column 3 with length 2, and c stands in column 5. The page width
// must be set before this runs.
void page_parse_fields(const std::string &line, int row) {
    const int m = kernel_char_table().marker, width = text_page_geometry().width;
    int column = 0;
    size_t k = 0;
    while (k < line.size()) {
        if (static_cast<unsigned char>(line[k]) != m) {
            ++column, ++k;
            continue;
        }
        if (k + 1 >= line.size()) break;  // a marker without a colour code
        const int colour = page_field_colour(static_cast<unsigned char>(line[k + 1]));
        const size_t from = k + 2;
        size_t to = line.find(char(m), from);
        // A field without a closing marker runs to the end of the line; k then passes the end and
        // the loop stops.
        if (to == std::string::npos) to = line.size();
        const int first = column + 1;
        int length = int(to - from);
        // Moves on by the full length before the cut, so that what follows keeps its true column.
        // With width 80, a field of 10 characters at column 78 is cut to 3; one that starts past
        // the width is dropped.
        column += length;
        length = std::min(length, width - first + 1);
        if (length > 0) text_page_fields().store(row, first, colour, line.data() + from, length);
        k = to + 1;
    }
}

void page_encode_field(std::string *line, int colour, const std::string &text) {
    const KernelCharTable &t = kernel_char_table();
    line->push_back(char(t.marker));
    // The reverse of page_field_colour for colours 1 to 14: with the default table 3 gives '3' and
    // 12 gives 'C'.
    line->push_back(char(colour < 10 ? t.codes[1] + colour : t.codes[11] + colour - 10));
    *line += text;
    line->push_back(char(t.marker));
}

// The scratch file goes with the process: the file layer may be gone
// before a static store is destroyed, so the destructor leaves the unit.
TextPageFieldStore::~TextPageFieldStore() = default;

void TextPageFieldStore::clear() {
    if (unit_ > 0) {
        int status = 0;
        mf_close(unit_, &status);
    }
    unit_ = 0;
    blocks_ = 1;
    position_ = 1;
    // One zero in word 1 empties the block, since a walk stops there and does not reach the old
    // records behind it.
    block_[1] = 0;
}

bool TextPageFieldStore::store(int row, int column, int colour, const char *text, int length) {
    const int words = text_words(length);
    // The longest text that fits is 1000 characters: 250 words and the 5 of the head leave one
    // word for the end mark.
    if (kHead + words >= kBlockWords) return false;  // never fits a block
    if (position_ + words + kHead > kBlockWords) {
        // The filler makes a walk leave the block: at position 250 it is -7, which skips words 250
        // to 256 and ends at 257. A free word is there because position_ stays at 256 or below.
        block_[position_] = position_ - (kBlockWords + 1);
        int count = kBlockWords, status = 0;
        sfwrit(&unit_, block_ + 1, &count, &status);
        if (status != 0) {
            // Turns the filler back into an end mark, so the block in memory can still be walked
            // after a failed write.
            block_[position_] = 0;
            return false;
        }
        ++blocks_;
        position_ = 1;
    }
    int32_t *r = block_ + position_;
    r[0] = kHead + words;
    r[1] = row;
    r[2] = column;
    r[3] = colour;
    r[4] = length;
    pack_text(r + kHead, text, length);
    position_ += kHead + words;
    block_[position_] = 0;
    return true;
}

// Block n (0-based) into words 1..256; the last block is the one in
// memory.
bool TextPageFieldStore::read_block(int n, int32_t *words) {
    if (n == blocks_ - 1) {
        std::memcpy(words, block_, sizeof block_);
        return true;
    }
    int status = 0, count = kBlockWords;
    // Blocks are reached by reading forward from the start: for n 2 three blocks are read, each
    // over the one before.
    sfrew(&unit_, &status);
    for (int k = 0; k <= n && status == 0; ++k) sfread(&unit_, words + 1, &count, &status);
    return status == 0;
}

bool TextPageFieldStore::write_back(int n, const int32_t *words) {
    if (n == blocks_ - 1) {
        std::memcpy(block_, words, sizeof block_);
        return true;
    }
    int status = 0, count = kBlockWords;
    int32_t scratch[kBlockWords + 1];
    // Reading up to and including block n leaves the unit behind it, so one step back is needed
    // before the write. The blocks passed go to scratch because words holds the changed block.
    sfrew(&unit_, &status);
    for (int k = 0; k <= n && status == 0; ++k) sfread(&unit_, scratch + 1, &count, &status);
    if (status == 0) sfbsp(&unit_, &status);
    if (status == 0) sfwrit(&unit_, words + 1, &count, &status);
    return status == 0;
}

// Walks the blocks in the order stored, so the earliest of overlapping fields wins. A block that
// cannot be read ends the search with false, just as when nothing matches.
bool TextPageFieldStore::find(int row, int first, int last, TextPageField *out, bool mark) {
    int32_t words[kBlockWords + 1];
    for (int n = 0; n < blocks_; ++n) {
        if (!read_block(n, words)) return false;
        int p = 1;
        while (p <= kBlockWords && words[p] != 0) {
            const int length = words[p];
            if (length < 0) {
                // The length is negative here, so the subtraction moves forward over the marked
                // field or the filler.
                p -= length;
                continue;
            }
            const int32_t *r = words + p;
            // A field at column 5 with length 3 covers 5 to 7; a search for 7 to 9 finds it, since
            // 5 <= 9 and 7 >= 7.
            if (r[1] == row && r[2] <= last && r[2] + r[4] - 1 >= first) {
                if (out) *out = unpack(r);
                if (mark) {
                    // Only the sign changes, so later walks still know how many words to skip. If
                    // the write back fails the answer is false, although out is already filled.
                    words[p] = -length;
                    if (!write_back(n, words)) return false;
                }
                return true;
            }
            p += length;
        }
    }
    return false;
}

std::vector<TextPageField> TextPageFieldStore::fields() {
    std::vector<TextPageField> out;
    int32_t words[kBlockWords + 1];
    for (int n = 0; n < blocks_; ++n) {
        // A block that cannot be read ends the list; the fields gathered before it are still
        // returned.
        if (!read_block(n, words)) break;
        int p = 1;
        while (p <= kBlockWords && words[p] != 0) {
            if (words[p] > 0) out.push_back(unpack(words + p));
            p += words[p] > 0 ? words[p] : -words[p];
        }
    }
    return out;
}

TextPageFieldStore &text_page_fields() {
    static TextPageFieldStore s;
    return s;
}
