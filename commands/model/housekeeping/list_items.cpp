// CHECK and QCHECK listings: the chosen items (joined items go with the
// item they continue), one line each (the long form with the item's pen
// and its points; a dimension's arrows), or the names of the named indexes,
// written to the screen or to a text file.
#include "commands/model/housekeeping/list_items.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/messages/message_lines.h"
#include "commands/model/housekeeping/item_report.h"
#include "commands/model/selection/pick_items.h"
#include "commands/model/treat4.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/index/name_index.h"

namespace {

int failed(const std::string &text) {
    cmd_report_line(text.c_str(), kSeverityError, 0, 0, 1, 0);
    return 0;
}

std::string message_text(int group, int number) {
    char text[96] = "";
    get_message_text_by_value(group, number, text);
    std::string s = text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// ", pen p" with ", dash d" and ", thickness t" when they are set; empty
// for an item without a pen.
std::string pen_text(int word) {
    if (word <= 0) return "";
    int pen = 0, dash = 0, thickness = 0;
    unpack_pen_word(word, &pen, &dash, &thickness);
    std::string text = ", pen " + std::to_string(pen);
    if (dash) text += ", dash " + std::to_string(dash);
    if (thickness) text += ", thickness " + std::to_string(thickness + 1);
    return text;
}

// The ends of a dimension: "  arrow n kind k, size s" with ", mark m" for
// an extra mark in the code's upper half (a negative size is an actual
// size), then the triangle mode and text side of its placement code, and
// the extension-line gap when there is one.
void dimension_lines(const ItemRecord *item, std::vector<std::string> *lines) {
    using namespace dimension_layout;
    const size_t code_at[2] = {arrow_type1, arrow_type2}, size_at[2] = {arrow1, arrow2};
    for (int end = 0; end < 2; ++end) {
        const unsigned code = unsigned(item_int(item, code_at[end]));
        char size[64] = "";
        format_number(size, item_real(item, size_at[end]));
        std::string line = "  arrow " + std::to_string(end + 1) + " kind " + std::to_string(code & 0xFFFFu);
        if (code >> 16) line += ", mark " + std::to_string(code >> 16);
        lines->push_back(line + ", size " + size);
    }
    const int placement = int(item_real(item, value2));
    std::string line = "  triangles " + std::to_string(placement & 3) + ", text side " +
                       std::to_string((placement >> 8) & 3);
    const double gap = item_real(item, value1);
    if (gap != 0.0) {
        char number[64] = "";
        format_number(number, gap);
        line += std::string(", extension gap ") + number;
    }
    lines->push_back(line);
}

void item_lines(const ItemRecord *item, bool quick, bool long_form, std::vector<std::string> *lines) {
    std::string line = item_description(item);
    if (quick) {
        lines->push_back(line);
        return;
    }
    const std::vector<double> points = item_defining_points(item);
    line += ", fragment " + std::to_string(item->layer + 1);
    if (long_form) line += pen_text(item_drawn_pen(item));
    line += ", " + std::to_string(points.size() / 3) + " points";
    lines->push_back(line);
    if (!long_form) return;
    for (size_t i = 0; i + 2 < points.size(); i += 3) {
        char text[200] = "";
        format_point(text, &points[i]);
        lines->push_back(std::string("  ") + text);
    }
    if ((item->type < 0 ? -item->type : item->type) == kDimension) dimension_lines(item, lines);
}

// The group heads of an index, in its order.
std::vector<ItemRecord *> index_heads(const IndexHeader *index) {
    std::vector<ItemRecord *> heads;
    for (int p = 0; p < index->count; ++p) {
        ItemRecord *item = index_member_at(index, p);
        if (item && item->type > 0) heads.push_back(item);
    }
    return heads;
}

int write_lines(const std::vector<std::string> &lines, const char *file_name) {
    if (!file_name || !*file_name) {
        for (const std::string &line : lines) print_text_line(line.c_str());
        return 1;
    }
    // The listing replaces an old file of the name only when it is written
    // whole.
    std::string text;
    for (const std::string &line : lines) text += line + "\n";
    if (velko::replace_file_contents(velko::layer_host_path(file_name), text) != 0)
        return failed(std::string("The listing file cannot be written: ") + file_name);
    return 1;
}

}  // namespace

extern "C" int list_items(int mode, int quick, int long_form, const char *file_name, const char *index_name) {
    std::vector<std::string> lines;
    if (mode == 5) {
        lines.push_back(message_text(7, 72));
        char name[16];
        int length = 0;
        for (int first = 1; named_index_next(first, name, &length); first = 0) {
            lines.push_back("  " + std::string(name, size_t(length)));
        }
    } else {
        std::vector<ItemRecord *> heads;
        if (mode == 4) {
            const int length = index_name ? int(std::strlen(index_name)) : 0;
            const IndexHeader *index = length > 0 ? index_lookup(index_name, length, 0) : nullptr;
            if (!index) return failed(std::string("There is no index ") + (index_name ? index_name : ""));
            heads = index_heads(index);
        } else if (mode >= 1 && mode <= 3) {
            const int kinds[] = {9, 3, 4};
            for (const auto &group : item_groups_of(kinds[mode - 1])) heads.push_back(group.front());
        } else {
            return failed("Unknown listing");
        }
        for (const ItemRecord *item : heads) item_lines(item, quick != 0, long_form != 0, &lines);
        lines.push_back(message_text(7, 71) + " " + std::to_string(heads.size()));
    }
    return write_lines(lines, file_name);
}
