// The criteria tests of the selection walk (model/index/selection_criteria.h).
#include "model/index/selection_criteria.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/containers/bits.h"
#include "kernel/state/pen_word.h"
#include "kernel/text/wildcards.h"
#include "kernel/containers/arrays.h"
#include "model/api/api_inquiry.h"
#include "model/edit/item_slot3_values.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "model/edit/pen_word_forms.h"

// Decides whether an item or a text meets the criteria of a partition statement.
// item_matches_criteria gathers the pens and other values of a slot's current item into an
// ItemPens, then picks the rule for its type; pen words go on to pen_matches_criteria or, for
// submodels, to a stricter test. The accepted values sit in one shared set of tables, which must
// be filled and its pen switches set before a test runs. A vector series also leaves its per-point
// result in shared state. The text test stands apart and uses no tables.
SelectionTables &selection_tables() {
    static SelectionTables tables;
    return tables;
}

// One shared result: the next vector series test overwrites it, so a caller that needs the bits
// for longer must copy them. The tests of most other types leave it untouched.
PointMatches &selection_point_matches() {
    static PointMatches matches;
    return matches;
}

namespace {

// What the criteria read of an item: its pen words, font number (1-based),
// hatch number, slot-3 values and per-vertex pen arrays.
struct ItemPens {
    int pens[3] = {0, 0, 0};
    int font = 0;
    int hatch = 0;
    int slot3[3] = {0, 0, 0};
    std::vector<int32_t> arrays[3];
    int array_count = 0;
    // Length of the array read last. The vertex loops use it for every array, so the arrays of one
    // item must be equally long.
    int count = 0;
};

// The pens of the current item of the slot through the pens inquiry; the
// kernel arrays it makes are read and freed here.
bool inquire_pens(int slot, ItemPens *d) {
    int arrays[3] = {0, 0, 0}, display[2], error = 0;
    if (!inquire_item_pens(slot, d->pens, &d->font, arrays, &d->hatch, display, &error)) return false;
    const ItemRecord *item = active_stack()->slots[slot].current;
    item_slot3_values(item, &d->slot3[0], &d->slot3[1], &d->slot3[2]);
    for (int k = 0; k < 3; ++k) {
        if (!arrays[k]) continue;
        int n = kernel_array_count(arrays[k]), first = 1;
        // Arrays that exist are packed without gaps, so arrays[0] is the first one present,
        // whichever of the three that was.
        std::vector<int32_t> &words = d->arrays[d->array_count++];
        words.resize(size_t(n));
        if (n > 0) kernel_array_fetch(arrays[k], first, n, words.data());
        d->count = n;
        kernel_array_free(arrays[k]);
    }
    return true;
}

// Accepts just the entry value 1; a value outside 0..255 is rejected before the table is read.
bool entry_set(const unsigned char *table, int value) { return value >= 0 && value < 256 && table[value] == 1; }

// Bit value of a 32-bit set in BitArray order; values outside 0..31 are not
// in it.
bool in_word_set(int set, int value) { return value >= 0 && value < 32 && ibtest(&set, value); }

// The non-pen criteria: false when an active one rejects; *active tells
// whether any was active.
bool non_pen_criteria(const ItemPens &d, const SelectionCriteria &c, bool *active) {
    const SelectionTables &t = selection_tables();
    const int *w = c.words;
    *active = false;
    // Word 4 is merely a switch, with the accepted hatches in the table, whereas word 5 below is
    // itself the set of accepted values.
    if (w[4]) {
        *active = true;
        if (!entry_set(t.hatch, d.hatch)) return false;
    }
    if (w[5]) {
        *active = true;
        if (!in_word_set(w[5], d.slot3[1])) return false;
    }
    if (std::any_of(w + 6, w + 14, [](int v) { return v != 0; })) {
        *active = true;
        if (!entry_set(t.slot3_first, d.slot3[0])) return false;
    }
    if (w[14]) {
        *active = true;
        const int v = d.slot3[2];
        // The limit follows from the table size: 8192 bytes of 8 bits hold the values 0 to 65535.
        if (v < 0 || v >= 65536 || !ibtest(t.value_range, v)) return false;
    }
    return true;
}

int colour_of(int pen_word) {
    int pen = 0, dash = 0, thickness = 0;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    return pen;
}

// A submodel's override pen word: each active criterion needs its
// component's flag clear, a value above 0 and its entry set.
bool submodel_pen_matches(int word) {
    if (word == 0) return false;
    const SelectionTables &t = selection_tables();
    int cleaned, values[3], flags[3];
    pen_word_split_flags(&word, &cleaned, &values[0], &values[1], &values[2], &flags[0], &flags[1], &flags[2]);
    const unsigned char *tables[3] = {t.colour, t.dash, t.thickness};
    for (int k = 0; k < 3; ++k) {
        if (!t.pen_switches[k]) continue;
        // Thickness entries lie one lower than the value: thickness 3 reads entry 2, while colour
        // and dash 3 read entry 3.
        const int entry = k == 2 ? values[k] - 1 : values[k];
        if (flags[k] || values[k] <= 0 || !entry_set(tables[k], entry)) return false;
    }
    return true;
}

}  // namespace

extern "C" {

int item_matches_criteria(const int *slot, const int *type_in, const SelectionCriteria *criteria_in) {
    const int type = *type_in;
    const SelectionCriteria &criteria = *criteria_in;
    ItemPens d;
    // An invalid slot or a failed inquiry counts as no match, not as an error.
    if (*slot < 1 || *slot > 6 || !inquire_pens(*slot, &d)) return 0;
    const SelectionTables &t = selection_tables();
    const bool pen_test = t.pen_switches[0] || t.pen_switches[1] || t.pen_switches[2];
    bool active = false;
    switch (type) {
    case kSurface: case kSolid: case kIrregular: {
        if (!non_pen_criteria(d, criteria, &active)) return 0;
        // Without pen criteria the item needs at least one active criterion that it passed; with
        // none active it does not match.
        if (!pen_test) return active ? 1 : 0;
        for (int i = 0; i < d.count; ++i)
            for (int a = 0; a < d.array_count; ++a) {
                // One matching vertex pen is enough. The colour is checked separately because
                // pen_matches_criteria would accept a word of colour 0 when the colour switch is
                // off.
                int pen = d.arrays[a][size_t(i)];
                if (colour_of(pen) > 0 && pen_matches_criteria(&pen)) return 1;
            }
        return 0;
    }
    case kArc: case kLine: case kGdim:
        if (!pen_test) return 0;
        return pen_matches_criteria(&d.pens[0]);
    case kPoint:
        if (!pen_test) return 0;
        // The pen of a point is looked up directly as a colour number, without unpacking.
        return d.pens[0] != 0 && entry_set(t.colour, d.pens[0]) ? 1 : 0;
    case 12: return 0;
    case kAnnotation: case kDimension: {
        // An item with font 0 is not held to the font criterion, but then it needs a pen criterion
        // to match.
        const bool font_applied = criteria.words[3] != 0 && d.font != 0;
        if (font_applied && !in_word_set(criteria.words[3], d.font)) return 0;
        if (!pen_test) return font_applied ? 1 : 0;
        if (pen_matches_criteria(&d.pens[0])) return 1;
        // The item also matches when its other pen word passes, so either pen will do.
        return d.pens[2] != 0 && pen_matches_criteria(&d.pens[2]) ? 1 : 0;
    }
    default: break;
    }
    if (type == kVectorSeries || type < 1 || type > 26) {
        PointMatches &m = selection_point_matches();
        m.count = d.count;
        // Clears the bits of the previous series before any return below. 70 points need 70 / 32 +
        // 1 = 3 words; no points still give one.
        m.bits.assign(size_t(d.count / 32 + 1), 0u);
        m.all_points = 1;
        if (!pen_test || d.array_count == 0) return 0;
        bool any = false;
        for (int i = 0; i < d.count; ++i) {
            int pen = d.arrays[0][size_t(i)];
            // A point without a colour sets no bit but does not clear all_points either, so a
            // series can count as wholly matched with such points in it.
            if (colour_of(pen) <= 0) continue;
            if (pen_matches_criteria(&pen)) {
                // Point 37 is bit 5 of word 1.
                m.bits[size_t(i / 32)] |= 1u << (i % 32);
                any = true;
            } else {
                m.all_points = 0;
            }
        }
        return any ? 1 : 0;
    }
    // Pipes, bends, tees, submodels, instances and the placement items.
    if (!non_pen_criteria(d, criteria, &active)) return 0;
    if (!pen_test) return active ? 1 : 0;
    if (type == kSubmodel) return submodel_pen_matches(d.pens[0]) ? 1 : 0;
    return pen_matches_criteria(&d.pens[0]);
}

int pen_matches_criteria(const int *pen_word) {
    // A zero word fails even with all pen switches off, while any other word then passes.
    if (*pen_word == 0) return 0;
    const SelectionTables &t = selection_tables();
    int pen = 0, dash = 0, thickness = 0;
    unpack_pen_word(*pen_word, &pen, &dash, &thickness);
    if (t.pen_switches[0] && !entry_set(t.colour, pen)) return 0;
    if (t.pen_switches[1] && !entry_set(t.dash, dash)) return 0;
    if (t.pen_switches[2] && !entry_set(t.thickness, thickness)) return 0;
    return 1;
}

int text_criterion_match(const char *criterion, const int *criterion_length, char *text, const int *text_length,
                         const int *wildcard) {
    if (*text_length <= 0) return *criterion_length <= 0 ? 1 : 0;
    if (*criterion_length <= 0) return 0;
    // Changes the caller's buffer. The criterion is not converted, so for an exact match it must
    // already be in upper case.
    for (int k = 0; k < *text_length; ++k)
        if (text[k] >= 'a' && text[k] <= 'z') text[k] = char(text[k] - 'a' + 'A');
    if (!*wildcard)
        return *criterion_length == *text_length &&
                       std::memcmp(criterion, text, size_t(*text_length)) == 0
                   ? 1
                   : 0;
    text[*text_length] = ' ';
    // A criterion of 3 characters against a text of 5 is compared over 5, so surplus text is not
    // ignored.
    const int longer = std::max(*criterion_length, *text_length);
    const std::string pattern(criterion, size_t(*criterion_length));
    return text_to_key(pattern.c_str(), text, &longer);
}
}
