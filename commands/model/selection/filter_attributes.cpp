// The item filter's attribute criteria as the selection walk's criteria
// tables (commands/model/selection/filter_attributes.h).
#include "commands/model/selection/filter_attributes.h"

#include "commands/model/selection/item_filter.h"
#include "kernel/containers/bits.h"
#include "model/index/selection_criteria.h"

namespace {

SelectionCriteria g_criteria;

bool any_set(const unsigned char *flags, int count) {
    for (int v = 0; v < count; ++v)
        if (flags[v]) return true;
    return false;
}

// A 32-bit set in bit-array order from the flags 0..count-1.
int word_set(const unsigned char *flags, int count) {
    int set = 0;
    for (int v = 0; v < count && v < 32; ++v)
        if (flags[v]) mapset(&set, v);
    return set;
}

}  // namespace

void filter_attributes_prepare() {
    const ItemFilter &f = item_filter();
    SelectionTables &t = selection_tables();
    t = SelectionTables();
    g_criteria = SelectionCriteria();
    int *w = g_criteria.words;
    const unsigned char *pens[3] = {f.pens, f.dashes, f.thicknesses};
    unsigned char *tables[3] = {t.colour, t.dash, t.thickness};
    for (int k = 0; k < 3; ++k) {
        for (int v = 0; v < 256; ++v) tables[k][v] = pens[k][v];
        t.pen_switches[k] = any_set(pens[k], 256) ? 1 : 0;
        w[k] = t.pen_switches[k];
    }
    w[3] = word_set(f.fonts, 16);
    if (any_set(f.hatches, 256)) {
        for (int v = 0; v < 256; ++v) t.hatch[v] = f.hatches[v];
        w[4] = 1;
    }
    w[5] = word_set(f.tiles, 17);
    // The fill colours: the first display value, a 256-bit set over the
    // eight words that also switch the criterion on.
    for (int v = 0; v < 256; ++v) {
        t.slot3_first[v] = f.colours[v];
        if (f.colours[v]) mapset(&w[6], v);
    }
    if (f.render_given) {
        for (int v = 0; v < 65536; ++v)
            if (f.render[v / 8] & (1u << (v % 8))) mapset(t.value_range, v);
        w[14] = 1;
    }
}

const SelectionCriteria &filter_criteria() { return g_criteria; }
