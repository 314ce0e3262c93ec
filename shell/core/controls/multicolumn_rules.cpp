// Multicolumn combo layouts, entries, widths and clicks.
#include "shell/core/controls/multicolumn_rules.h"

#include <cctype>
#include <cstdlib>

namespace {

// Stands in for the number of an entry without "#"; like a written number it is lowered by one,
// giving image index 65.
constexpr int kNoImageNumber = 66;

// A decimal number as the C library reads one: leading digits, 0 when
// there are none.
int decimal(const std::string &text) { return std::atoi(text.c_str()); }

}  // namespace

bool multicolumn_layout(int kind) { return kind == 47 || kind == 57 || kind == 67 || kind == 77; }

std::vector<McColumnSpec> multicolumn_columns(int layout) {
    const McColumnSpec check{McColumn::kCheck, "Check", 20}, image{McColumn::kImage, "Image", 20},
        text{McColumn::kText, "Text", 100};
    switch (layout) {
    case 47: return {check, image, text};
    case 57: return {image, text};
    case 67: return {check, text};
    case 77: return {check, image};
    default: return {};
    }
}

McRow multicolumn_row(int layout, const std::string &entry) {
    McRow row;
    std::string rest = entry;
    // Layout 57 has no check column, so there a leading "@" stays in the text.
    if ((layout == 47 || layout == 67 || layout == 77) && !rest.empty() && rest[0] == '@') {
        row.checked = true;
        rest.erase(0, 1);
    }
    if (layout == 67) {
        row.text = rest;
        return row;
    }
    const size_t hash = rest.find('#');
    if (layout == 77) {
        // Reading stops at the first non-digit after the first "#": "@#3" gives index 2, and "#"
        // without digits gives 0 - 1 = -1.
        row.image = (hash == std::string::npos ? kNoImageNumber : decimal(rest.substr(hash + 1))) - 1;
        return row;
    }
    if (hash == std::string::npos) {
        row.text = rest;
        row.image = kNoImageNumber - 1;
        return row;
    }
    row.text = rest.substr(0, hash);
    std::string number;
    // Later "#" signs are dropped and the digits around them join: "Red#1#2" reads as 12, image
    // index 11. Layout 77 would read only the 1.
    for (size_t i = hash; i < rest.size(); ++i)
        if (rest[i] != '#') number += rest[i];
    row.image = decimal(number) - 1;
    return row;
}

std::vector<int> multicolumn_fit(int layout, int w, int image_width) {
    switch (layout) {
    // The text column takes what the others leave, so the sum is w: for w = 200 and image_width =
    // 16 the widths are 20, 21 and 159.
    case 47: return {20, image_width + 5, w - image_width - 25};
    case 57: return {image_width + 5, w - image_width - 5};
    case 67: return {20, w - 20};
    case 77: return {20, 20};
    default: return {};
    }
}

int multicolumn_text_column(int layout) {
    // These indices follow the column order in multicolumn_columns and must change with it.
    return layout == 47 ? 2 : (layout == 57 || layout == 67) ? 1 : -1;
}

int multicolumn_check_column(int layout) { return layout == 57 ? -1 : multicolumn_layout(layout) ? 0 : -1; }

McClick multicolumn_click(int layout, int column, int row, bool checked, const std::string &row_text) {
    McClick c;
    c.rn = row + 1;
    // Column 0 of layouts 47 and 67 is the check box, so a click there only reports the check.
    // Layout 77 has no text and never selects.
    const bool select = layout == 57 || ((layout == 47 || layout == 67) && column >= 1);
    if (select) {
        c.selection = true;
        c.ln = layout == 57 ? 0 : checked ? 1 : -1;
        c.text = row_text;
        return c;
    }
    c.text = checked ? "1" : "-1";
    return c;
}
