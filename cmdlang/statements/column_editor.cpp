// The column line editor and its edit-line source.
#include "cmdlang/statements/column_editor.h"

#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

ColumnEditHooks &column_edit_hooks() {
    static ColumnEditHooks h;
    return h;
}

std::string apply_column_edit(const std::string &old_line, const std::string &edit) {
    std::string out;
    size_t i = 0;  // column of the old line
    for (size_t j = 0; j < edit.size(); ++j) {
        const char c = edit[j];
        if (c == ' ') {
            out += i < old_line.size() ? old_line[i++] : ' ';
        } else if (c == 'D') {
            if (i < old_line.size()) ++i;
        } else if (c == 'I') {
            out += edit.substr(j + 1);
            break;
        } else if (c == 'A') {
            out += old_line.substr(i);
            i = old_line.size();
            out += edit.substr(j + 1);
            break;
        } else {
            // R replaces from the next character on; any other character
            // is itself the first replacement.
            const std::string replacement = edit.substr(c == 'R' ? j + 1 : j);
            out += replacement;
            i += replacement.size();
            break;
        }
    }
    if (i < old_line.size()) out += old_line.substr(i);
    return out;
}

extern "C" void edit_line_columns(int *line, int *length) {
    for (;;) {
        std::string old_line;
        for (int k = 0; k < *length; ++k) old_line += char(line[k]);
        message_line_out(old_line.c_str(), int(old_line.size()));
        char typed[kColumnEditMax + 1] = {};
        if (!column_edit_hooks().read_edit_line) {
            vel_printf("(E) Keyboard input for the line editor is not available\n");
            return;
        }
        if (!column_edit_hooks().read_edit_line(typed) || typed[0] == 0) return;
        const std::string edited = apply_column_edit(old_line, typed);
        if (edited.size() > size_t(kColumnEditMax)) {
            print_message_by_value(1, 52);
            continue;
        }
        for (size_t k = 0; k < edited.size(); ++k) line[k] = (unsigned char)edited[k];
        *length = int(edited.size());
    }
}
