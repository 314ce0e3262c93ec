// Line numbers of the line editor: their shown form, typed numbers and the
// numbers of inserted lines.
#include "commands/files/editor/edit_buffer.h"

#include <cctype>
#include <cstdio>

namespace velko {

std::string edit_format_number(int number) {
    char text[32];
    const int whole = number / 100, hundredths = number % 100;
    if (hundredths == 0) std::snprintf(text, sizeof text, "%3d", whole);
    else if (hundredths % 10 == 0) std::snprintf(text, sizeof text, "%3d.%d", whole, hundredths / 10);
    else std::snprintf(text, sizeof text, "%3d.%02d", whole, hundredths);
    return text;
}

std::string edit_shown_line(const EditLine &line) {
    char head[16];
    std::snprintf(head, sizeof head, "%-8s", edit_format_number(line.number).c_str());
    return head + line.text;
}

int edit_parse_number(const std::string &text) {
    size_t i = 0;
    long whole = 0;
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return -1;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        whole = whole * 10 + (text[i++] - '0');
        if (whole >= kEditNumberLimit) return -1;
    }
    int fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 2) {
            fraction = fraction * 10 + (text[i++] - '0');
            ++digits;
        }
        if (digits == 1) fraction *= 10;
    }
    if (i != text.size()) return -1;
    const long n = whole * 100 + fraction;
    return n < kEditNumberLimit ? int(n) : -1;
}

EditNumbering::EditNumbering(const EditBuffer &buffer, int after, int first_number) {
    const int count = int(buffer.lines.size());
    last_ = after > 0 ? buffer.lines[size_t(after - 1)].number : 0;
    const bool at_end = after >= count;
    limit_ = at_end ? kEditNumberLimit : buffer.lines[size_t(after)].number;
    step_ = at_end ? 100 : 1;
    if (first_number > last_ && first_number < limit_) first_ = first_number;
}

int EditNumbering::next() {
    int n;
    if (first_ > 0) {
        n = first_;
        first_ = -1;
    } else if (step_ == 100) {
        n = (last_ / 100 + 1) * 100;
    } else {
        n = last_ + 1;
    }
    if (n >= limit_) return -1;
    last_ = n;
    return n;
}

int edit_index_at_or_before(const EditBuffer &b, int n) {
    int found = 0;
    for (size_t i = 0; i < b.lines.size() && b.lines[i].number <= n; ++i) found = int(i) + 1;
    return found;
}

int edit_index_of(const EditBuffer &b, int n) {
    const int i = edit_index_at_or_before(b, n);
    return i > 0 && b.lines[size_t(i - 1)].number == n ? i : 0;
}

}  // namespace velko
