// The expansion of item texts: placeholders and file-include lines
// (graphics/text/text_expand.h).
#include "graphics/text/text_expand.h"

#include "graphics/text/text_include.h"

#include "kernel/file_layer/file_openers.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A decimal number read from bytes that are not terminated.
double number_of(const char *bytes, int length) {
    std::string s(bytes, size_t(std::max(length, 0)));
    return std::atof(s.c_str());
}

// The flagged line with its placeholders replaced.
std::string expand_line(const char *line, int length, const char *value, int value_length) {
    std::string out;
    for (int i = 0; i < length; ++i) {
        const char c = line[i];
        if (c != '#') {
            out += c;
            continue;
        }
        if (value_length <= 0) continue;
        if (i + 1 < length && line[i + 1] == '[') {
            int close = i + 2;
            while (close < length && line[close] != ']') ++close;
            const double product = number_of(value, value_length) * number_of(line + i + 2, close - i - 2);
            char buffer[64];
            int n = 0;
            format_real(product, buffer, 1, &n);
            while (n > 0 && buffer[n - 1] == ' ') --n;
            out.append(buffer, size_t(n));
            i = close;  // scanning goes on after the "]"
            continue;
        }
        out.append(value, size_t(value_length));
    }
    return out;
}

// A "$name" line: 1 when the file was counted into the display lines and
// the widest line.
bool include_file(const char *line, int length, int *display_lines, int *widest) {
    if (length < 2 || line[0] != '$') return false;
    std::string name(line + 1, size_t(length - 1));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::string path, why;
    // A file outside the allowed folders is never opened; the text drawer
    // says so when it meets the line.
    if (!resolve_text_include(line, length, &path, &why) && !why.empty()) return false;
    int lines = 0, width = 0;
    count_text_file(path.empty() ? name.c_str() : path.c_str(), &lines, &width);
    const int status = kernel_flags().global_status;
    if (status != 0) {
        report_error_code(name.c_str(), int(name.size()), status, 2);
        return false;
    }
    *display_lines += lines;
    *widest = std::max(*widest, width);
    return true;
}

}  // namespace

void expand_text_variables(int line_count, const int *line_lengths, const char *text, const char *value,
                           int value_length, int *out_count, std::vector<int> *out_lengths, std::string *out_text,
                           int *display_lines, int *widest) {
    *out_count = 0;
    *display_lines = 0;
    *widest = 0;
    out_lengths->clear();
    out_text->clear();
    int at = 0;
    for (int k = 0; k < line_count; ++k) {
        const int length = std::abs(line_lengths[k]);
        const char *line = text + at;
        at += length;
        std::string out;
        if (include_file(line, length, display_lines, widest)) {
            out.assign(line, size_t(length));
        } else {
            ++*display_lines;
            out = line_lengths[k] < 0 ? expand_line(line, length, value, value_length) : std::string(line, size_t(length));
            *widest = std::max(*widest, int(out.size()));
        }
        out_lengths->push_back(int(out.size()));
        *out_text += out;
        ++*out_count;
    }
}
