// The item filter block and its setters: range rules per value kind, type
// letters, the index name and the free texts.
#include "commands/model/selection/item_filter.h"

#include <cctype>
#include <cstring>

#include "cmdlang/messages/message_lines.h"
#include "commands/model/treat4.h"
#include "kernel/messages/messages.h"

namespace {

// An error line of the filter; the statement goes on.
void filter_error(const char *text) { cmd_report_line(text, kSeverityError, 1, 1, 1, 0); }

// Range rule of one value kind: low and high are inclusive, and the three switches choose how
// filter_set_values reacts to values that break it.
struct KindRule {
    int low, high;
    bool range_message;  // the bounds message instead of "parameter out of range"
    bool sets_error;
    bool reversed_is_error;  // a last value below the first counts as a bound failure
};

KindRule rule_of(int kind) {
    switch (kind) {
        // Fragments are the one kind whose rejection leaves the error flag alone; only the bounds
        // message appears.
        case kFilterFragment: return {0, 256, true, false, false};
        case kFilterPen:
        case kFilterDash:
        case kFilterColour: return {0, 255, false, true, true};
        case kFilterThickness: return {1, 255, false, true, true};
        case kFilterHatch: return {0, 255, true, true, false};
        case kFilterTile: return {0, 16, true, true, false};
        case kFilterRender: return {0, 65535, false, true, true};
        case kFilterFont: return {1, 15, false, true, true};
        // Serves the item types. Their branch in filter_set_values reads just the two bounds and
        // reports errors itself.
        default: return {1, 27, false, true, false};
    }
}

// Gives the table with one byte per value. Render values have no such table, being packed as bits,
// so filter_set_values must deal with them before it uses this pointer.
unsigned char *flags_of(ItemFilter &f, int kind) {
    switch (kind) {
        case kFilterTypes: return f.types;
        case kFilterFragment: return f.fragments;
        case kFilterPen: return f.pens;
        case kFilterDash: return f.dashes;
        case kFilterThickness: return f.thicknesses;
        case kFilterHatch: return f.hatches;
        case kFilterColour: return f.colours;
        case kFilterTile: return f.tiles;
        case kFilterFont: return f.fonts;
        default: return nullptr;
    }
}

}  // namespace

ItemFilter &item_filter() {
    static ItemFilter filter;
    return filter;
}

void filter_set_values(int kind, int first, int last) {
    ItemFilter &f = item_filter();
    f.filter_given = 1;
    // Set before the range check, so after a rejected value the next bare value still continues
    // this kind.
    f.current_kind = kind;
    const KindRule r = rule_of(kind);
    if (kind == kFilterTypes) {
        // Type numbers are single values; a range is taken value by value.
        if (first < r.low || last > r.high || first > last) {
            filter_error("bad item number");
            f.error = 1;
            return;
        }
        for (int v = first; v <= last; ++v) f.types[v] = 1;
        f.types_given = 1;
        return;
    }
    // Both ends are tested against both bounds because the range may be reversed here, and first
    // <= last cannot be assumed.
    const bool out = first < r.low || first > r.high || last < r.low || last > r.high;
    if (out || (last < first && r.reversed_is_error)) {
        // Reports the offending end: for fragments 5..300 the first value is in range, so 300 is
        // the value passed on.
        if (r.range_message) check_range_message(out ? (first < r.low || first > r.high ? first : last) : first,
                                                 r.low, r.high);
        else filter_error("parameter out of range");
        if (r.sets_error) f.error = 1;
        return;
    }
    // Reached by reversed fragment, hatch and tile ranges. Fragments 9..3 store nothing, print
    // nothing and leave the given flags unchanged.
    if (last < first) return;
    if (kind == kFilterRender) {
        // One bit per value, lowest bit first: value 10 sets bit 2 of byte 1.
        // filter_attributes_prepare unpacks the same layout, so the two must change together.
        for (int v = first; v <= last; ++v) f.render[v / 8] |= static_cast<unsigned char>(1u << (v % 8));
        f.render_given = 1;
        f.attributes_given = 1;
        return;
    }
    unsigned char *flags = flags_of(f, kind);
    for (int v = first; v <= last; ++v) flags[v] = 1;
    // Fragments have a flag of their own; the remaining kinds that get here share the attribute
    // flag.
    if (kind == kFilterFragment) f.fragments_given = 1;
    else f.attributes_given = 1;
}

void filter_bare_values(int first, int last) {
    ItemFilter &f = item_filter();
    // Index names, free texts and model patterns reset the current kind, so a bare value after one
    // of them ends here. The error flag stays as it was.
    if (f.current_kind == kFilterNone) {
        filter_error("Syntax error");
        return;
    }
    filter_set_values(f.current_kind, first, last);
}

void filter_type_letter(const char *letter) {
    // Slots not listed are zero, and the loop below skips them, as 0 is no item type.
    static const struct {
        const char *letter;
        int types[6];
    } kLetters[] = {
        {"f", {1}},         {"s", {2, 13}},         {"l", {3}},   {"p", {4, 5, 6, 7, 8, 9}},
        {"partition", {4, 5, 6, 7, 8, 9}},          {"m", {10}},  {"c", {11}},
        {"a", {15}},        {"d", {16, 19}},        {"u", {14, 21, 22}},
        {"n", {17}},        {"cl", {18}},           {"xg", {20, 21, 22}},
        {"xb", {21, 22}},   {"xp", {20}},
    };
    ItemFilter &f = item_filter();
    std::string w = letter ? letter : "";
    for (char &c : w) c = char(std::tolower(static_cast<unsigned char>(c)));
    f.filter_given = 1;
    // Set before the lookup, so a letter missing from the table still counts as a type choice,
    // though it adds no type.
    f.types_given = 1;
    f.current_kind = kFilterTypes;
    for (const auto &entry : kLetters) {
        if (w != entry.letter) continue;
        // Flags are only added, so letters accumulate: "s" followed by "a" leaves types 2, 13 and
        // 15 set.
        for (int t : entry.types)
            if (t) f.types[t] = 1;
        return;
    }
    // The shape-layer letters select no item type of the model.
}

void filter_set_index_name(const char *name) {
    ItemFilter &f = item_filter();
    f.filter_given = 1;
    f.current_kind = kFilterNone;
    std::string n = name ? name : "";
    // A name that is too long is refused whole, not cut, and the index name stored earlier
    // remains.
    if (n.size() > 17) {
        filter_error("index name is too long");
        f.error = 1;
        return;
    }
    for (char &c : n) c = char(std::toupper(static_cast<unsigned char>(c)));
    f.index_name = n;
}

void filter_set_text(int which, const char *text) {
    ItemFilter &f = item_filter();
    f.filter_given = 1;
    f.current_kind = kFilterNone;
    FilterText *t = which == 1 ? &f.l_text : which == 2 ? &f.class_text : nullptr;
    // Numbers 11..20 map to slots 1..10, so slot 0 of the array is not used; 13 fills slot 3.
    if (which > 10 && which <= 20) t = &f.attribute_texts[which - 10];
    if (!t) return;
    std::string s;
    int quoted = 1;
    for (const char *p = text ? text : ""; *p; ++p) {
        // Single quotes are dropped and remembered in the quoted state, while double quotes turn
        // into single ones: 'a"b' is stored as a'b with quoted 0.
        if (*p == '\'') {
            quoted = 0;
            continue;
        }
        s += *p == '"' ? '\'' : *p;
    }
    // The cut comes after the quotes are handled, so dropped quotes do not count towards the
    // limit.
    if (s.size() > 132) s.resize(132);
    t->given = 1;
    t->text = s;
    // Only the attribute texts record the quote state; the other two keep 1.
    t->quoted = which > 10 ? quoted : 1;
}

void filter_set_model_patterns(const char *names) {
    ItemFilter &f = item_filter();
    f.filter_given = 1;
    f.types_given = 1;
    f.patterns_given = 1;
    f.current_kind = kFilterNone;
    std::string word;
    // Blanks between names reach here only inside single quotes.
    for (const char *p = names ? names : "";; ++p) {
        if (*p == '\'') continue;
        if (*p && *p != ' ') {
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
            continue;
        }
        // A blank or the closing zero completes a word, which is why the loop tests for its end
        // only after this step; otherwise the last name would be lost. "a b*" becomes "A.MOD B*".
        if (!word.empty()) {
            if (word.back() != '*') word += ".MOD";
            // Patterns from an earlier call are kept, and new ones follow after a blank.
            if (!f.model_patterns.empty()) f.model_patterns += ' ';
            f.model_patterns += word;
            word.clear();
        }
        if (!*p) break;
    }
}

extern "C" int smt_sel_partition_clean(void) {
    // Assigning a fresh block restores the member initialisers, so a new field needs only a
    // suitable default to be reset here.
    item_filter() = ItemFilter();
    return 0;
}

extern "C" int smt_sel_partition_on(void) {
    // Only the mode is written, so values stored by the setters beforehand are still in the block
    // when the treatment starts.
    item_filter().partition_mode = 1;
    return treat4(11);
}
