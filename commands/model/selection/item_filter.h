// The item filter of the partition statements (PARTITION, INDEX, ERASE,
// COUNT, BUFFER, UNBUFFER, SWAP): the one parameter block their options
// fill, the value setters with their range rules, and the reset.
#pragma once

#include <string>

// FilterValueKind: which option a bare value after a comma continues.
enum FilterValueKind {
    kFilterNone = 0,
    kFilterTypes,
    kFilterFragment,
    kFilterPen,
    kFilterDash,
    kFilterThickness,
    kFilterHatch,
    kFilterColour,
    kFilterTile,
    kFilterRender,
    kFilterFont,
};

// FilterText: a free text of the filter (l=, class=, a1= ... a10=).
struct FilterText {
    int given = 0;
    std::string text;  // at most 132 characters
    int quoted = 1;    // 0 when the text held a single quote
};

struct ItemFilter {
    int partition_mode = 0;  // 0 none, 1 on, 2 off
    int sign = 0;            // +1 add, -1 remove, 0 not given
    int reverse = 0;
    int types_given = 0;
    unsigned char types[28] = {};
    int fragments_given = 0;
    unsigned char fragments[257] = {};
    unsigned char pens[256] = {}, dashes[256] = {}, thicknesses[256] = {};
    unsigned char colours[256] = {}, hatches[256] = {}, tiles[17] = {};
    unsigned char fonts[16] = {};
    int render_given = 0;
    unsigned char render[65536 / 8] = {};
    int attributes_given = 0;  // any pen, fill, font or render value
    std::string index_name;    // x=, upper-cased, at most 17 characters
    FilterText l_text, class_text;
    FilterText attribute_texts[11];  // 1..10
    int patterns_given = 0;
    std::string model_patterns;  // i=$name: blank-separated file-name patterns
    int uid_given = 0, uid = 0;
    int index_pen = -1;
    int kill = 0;
    int erase_partition = 0, erase_background = 0, erase_submodel = 0;
    int buffer_partition = 0, buffer_append = 0, buffer_erase = 0, buffer_restore = 0, buffer_reset = 0;
    std::string count_target;  // the number variable of COUNT ("" none)
    int count_partition = 0;
    int filter_given = 0;
    int current_kind = kFilterNone;
    int error = 0;
};

// The one filter block.
ItemFilter &item_filter();

// Stores the values first..last of a kind (a single value v is v..v) with
// the range rule of that kind: a rejected range prints its message, stores
// nothing and, for most kinds, sets the error flag. The kind becomes the
// current value kind.
void filter_set_values(int kind, int first, int last);
// A bare value or range: continues the current value kind; with none it
// prints "Syntax error" and the statement goes on.
void filter_bare_values(int first, int last);
// A type letter of i= (f, s, l, p, m, c, a, d, u, n, cl, xg, xb, xp and
// the shape-layer letters, which select no type).
void filter_type_letter(const char *letter);
// x=name: upper-cased; more than 17 characters prints "index name is too
// long" and sets the error flag.
void filter_set_index_name(const char *name);
// l=, class= (which 1, 2) and a1= ... a10= (which 10 + n).
void filter_set_text(int which, const char *text);
// i=$names: the blank-separated model file names, upper-cased, each
// completed with ".MOD" unless it ends in an asterisk. Sets types-given and
// makes no value kind current.
void filter_set_model_patterns(const char *names);

extern "C" {
// Clears the whole filter (the INDEX pen becomes -1). Returns 0.
int smt_sel_partition_clean(void);
// Partition mode 1 and the partition treatment (treat4 code 11).
int smt_sel_partition_on(void);
}
