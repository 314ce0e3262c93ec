// The item filter's attribute and text criteria over the criteria tests of
// the selection walk (commands/model/filter_attributes.h).
#include "commands/model/filter_attributes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "commands/model/item_filter.h"
#include "kernel/bits.h"
#include "kernel/wildcards.h"
#include "model/api_inquiry.h"
#include "model/item_access.h"
#include "model/item_attributes.h"
#include "model/item_layout.h"
#include "model/item_record.h"
#include "model/model_stack.h"
#include "model/selection_criteria.h"

namespace {

// The traversal slot whose current item the criteria test reads; it is
// restored after each test.
const int kTestSlot = 6;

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
        if (flags[v]) mapset(&set, &v);
    return set;
}

// Compares one text of the item (length bytes in a buffer with room for one
// more) with a filter text, cut to at most limit characters.
bool text_meets(const FilterText &criterion, size_t limit, char *text, int length) {
    std::string c = criterion.text.substr(0, limit);
    for (char &ch : c) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const int wildcard = criterion.quoted && c.find_first_of("*?#~") != std::string::npos ? 1 : 0;
    const int c_length = static_cast<int>(c.size());
    return text_criterion_match(c.c_str(), &c_length, text, &length, &wildcard) == 1;
}

// The text of an attribute slot (empty when absent or not a text).
int slot_text(const ItemRecord *item, int slot, char text[257]) {
    int count = 0, kind = 0;
    if (!item_get_attribute(item, slot, 64, text, &count, &kind) || kind != 1) return 0;
    return std::min(count, 256);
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
        if (f.colours[v]) mapset(&w[6], &v);
    }
    if (f.render_given) {
        for (int v = 0; v < 65536; ++v)
            if (f.render[v / 8] & (1u << (v % 8))) mapset(t.value_range, &v);
        w[14] = 1;
    }
}

bool filter_attributes_match(const ItemRecord *item) {
    TraversalSlot &slot = active_stack()->slots[kTestSlot];
    ItemRecord *const saved = slot.current;
    // The test reads the item through the slot; it changes nothing.
    slot.current = const_cast<ItemRecord *>(item);
    const int number = kTestSlot, type = std::abs(item->type);
    const int matched = item_matches_criteria(&number, &type, &g_criteria);
    slot.current = saved;
    return matched != 0;
}

bool filter_texts_match(const ItemRecord *item) {
    const ItemFilter &f = item_filter();
    for (int n = 1; n <= 10; ++n) {
        if (!f.attribute_texts[n].given) continue;
        char text[257];
        if (!text_meets(f.attribute_texts[n], 132, text, slot_text(item, 5 + n, text))) return false;
    }
    if (!f.l_text.given && !f.class_text.given) return true;
    if (std::abs(item->type) != kSubmodel) return false;
    if (f.l_text.given) {
        char text[257];
        if (!text_meets(f.l_text, 16, text, slot_text(item, 1, text))) return false;
    }
    if (f.class_text.given) {
        int length = 0;
        const char *file = item_file_name(item, &length);
        const std::string name = std::string(file ? file : "", file ? size_t(length) : 0) + ",";
        char text[17] = {};
        model_file_description(name.c_str(), text, &length);
        if (!text_meets(f.class_text, 8, text, std::min(length, 16))) return false;
    }
    return true;
}

bool filter_patterns_match(const ItemRecord *item) {
    int length = 0;
    const char *file = item_file_name(item, &length);
    std::string full(file ? file : "", file ? size_t(length) : 0);
    for (char &c : full) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const size_t slash = full.find_last_of("/\\:");
    const std::string names[2] = {full, slash == std::string::npos ? full : full.substr(slash + 1)};
    const std::string &list = item_filter().model_patterns;
    for (size_t at = 0; at < list.size();) {
        const size_t end = std::min(list.find(' ', at), list.size());
        const std::string pattern = list.substr(at, end - at) + " ";
        for (const std::string &name : names) {
            const std::string text = name + " ";
            const int longer = static_cast<int>(std::max(pattern.size(), text.size())) - 1;
            if (end > at && text_to_key(pattern.c_str(), text.c_str(), &longer) == 1) return true;
        }
        at = end + 1;
    }
    return false;
}
