// The tests of the selection walk: attribute criteria of the partition
// statements (pens, font, hatch, slot-3 values, value range), the pen test
// and the text criteria. The criteria tables are global to the partition
// statements: their parser fills them, the tests only read them. Table
// entry v (0-based here) accepts the value v when it is 1.
#pragma once
#include <cstdint>
#include <vector>

struct ItemRecord;

// The 15 words of a statement's attribute criteria.
struct SelectionCriteria {
    int words[15] = {};
    // 0, 1, 2 pen colour, dash and thickness criteria active; 3 font set (a
    // 32-bit set in BitArray order, bit n for font number n); 4 hatch criterion active; 5 slot-3
    // second-value set (32-bit, BitArray order); 6..13 slot-3 first-value
    // criterion active when any is non-zero; 14 value-range criterion active.
};

struct SelectionTables {
    unsigned char colour[256] = {};
    unsigned char dash[256] = {};
    unsigned char thickness[256] = {};
    unsigned char slot3_first[256] = {};
    unsigned char hatch[256] = {};
    unsigned char value_range[8192] = {};  // bit v (BitArray order): value v accepted
    int pen_switches[3] = {0, 0, 0};       // colour, dash, thickness criteria on
};

SelectionTables &selection_tables();

// The per-point result of the last test of a vector series: bit i % 32
// (lowest bit first) of word i / 32 set when point i matched, as the
// vector-series split reads it, and whether all points did.
struct PointMatches {
    std::vector<uint32_t> bits;
    int all_points = 1;
    int count = 0;
};
PointMatches &selection_point_matches();

extern "C" {
// 1 when the current item of traversal slot 1..6, of absolute type, meets
// the criteria (its pens as inq_item_pens_ref gives them); for a vector
// series the point bits are left in selection_point_matches().
int item_matches_criteria(const int *slot, const int *type, const SelectionCriteria *criteria);
// 1 when the pen word is not 0 and every pen criterion that is on accepts
// its component.
int pen_matches_criteria(const int *pen_word);
// 1 when the item text meets a text criterion: an empty text only an empty
// criterion; the text (a-z) is upper-cased in place first; without wildcard
// equal lengths and bytes; with it the criterion is a wildcard pattern over
// the greater of the two lengths (a blank is stored behind the text, so it
// needs room for one more character).
int text_criterion_match(const char *criterion, const int *criterion_length, char *text, const int *text_length,
                         const int *wildcard);
}
