// Readers of menu and option description files and the row builders of
// popup menus, choice lists and option panels.
#include "kernel/file_layer/menu_files.h"

#include <string>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/text_units.h"

MenuHooks &menu_hooks() {
    static MenuHooks h;
    return h;
}

namespace {

// The rows of the list being defined and whether its missing layer was
// reported already (once per list).
struct RowList {
    int count = 0;
    bool reported_missing = false;
};

RowList g_popup;
RowList g_choice;

// Reads a description file and runs it as rows of the keyword.
int read_description(const char *name, const char *extension, const char *prefix) {
    MenuHooks &h = menu_hooks();
    if (!h.run_command_text) {
        print_message_by_value(21, 2);
        set_iferr(3);
        return -1;
    }
    std::string n = velko::name_with_default_extension(velko::unit_name_text(name), extension);
    int read = 0, text = 1, unit = 0, status = 0;
    mfopen(n.c_str(), &read, &text, &unit, &status);
    if (status != 0) {
        report_error_code(n.c_str(), int(n.size()), status, 2);
        return status;
    }
    std::string command;
    char line[kTextRecordMax + 2];
    int max = kTextRecordMax, packed = 0, length;
    while ((length = mf_read_text(unit, line, max, packed)) >= 0) {
        command += prefix;
        command.append(line, size_t(length));
        command += '\n';
    }
    mf_close(unit, &status);
    command += prefix;
    command += "%\n";
    return h.run_command_text(command.c_str()) == 0 ? 0 : -1;
}

// Hands one row to the layer behind hook, within the row limit.
int add_row(RowList &list, int (*hook)(int, int, const char *, const char *), int missing_message,
            int full_message, int kind, int number, const char *text, const char *command) {
    if (!hook) {
        if (!list.reported_missing) print_message_by_value(21, missing_message);
        list.reported_missing = true;
        set_iferr(3);
        return 0;
    }
    if (kind != kMenuClosingRow && list.count >= kMenuRowsMax) {
        print_message_by_value(21, full_message);
        set_iferr(3);
        return -1;
    }
    std::string cmd = command ? command : "";
    if (kind == kMenuCommandRow && int(cmd.size()) > kRowCommandMax) {
        print_message_by_value(2, 28);
        cmd.resize(size_t(kRowCommandMax));
    }
    if (!hook(kind, number, text ? text : "", cmd.c_str())) return 0;
    ++list.count;
    return 1;
}

int finish(RowList &list, int (*hook)(int, int, const char *, const char *), int missing_message) {
    int r = add_row(list, hook, missing_message, 0, kMenuClosingRow, 0, "%", "");
    list = RowList();
    return r;
}

}  // namespace

extern "C" {

int read_menu_file(const char *name) { return read_description(name, ".men", "@Popup;"); }

int read_options_file(const char *name) { return read_description(name, ".tab", "@Options;"); }

int read_choice_file(const char *name) { return read_description(name, "", "@Choice;"); }

int popup_add_text_row(const char *text) {
    return add_row(g_popup, menu_hooks().popup_row, 3, 4, kMenuTextRow, 0, text, "");
}

int popup_add_row(int number, const char *text, const char *command) {
    return add_row(g_popup, menu_hooks().popup_row, 3, 4, kMenuCommandRow, number, text, command);
}

int popup_add_chained_row(int number, const char *text) {
    return add_row(g_popup, menu_hooks().popup_row, 3, 4, kMenuChainedRow, number, text, "");
}

int popup_add_file_row(int number, const char *text, const char *file_name) {
    if (number < 0) return add_row(g_popup, menu_hooks().popup_row, 3, 4, kMenuTextRow, 0, text, "");
    return add_row(g_popup, menu_hooks().popup_row, 3, 4, kMenuFileRow, number, text, file_name);
}

int popup_finish(void) { return finish(g_popup, menu_hooks().popup_row, 3); }

int choice_add_text_row(const char *text) {
    return add_row(g_choice, menu_hooks().choice_row, 8, 5, kMenuTextRow, 0, text, "");
}

int choice_add_row(int number, const char *text, const char *command) {
    return add_row(g_choice, menu_hooks().choice_row, 8, 5, kMenuCommandRow, number, text, command);
}

int choice_finish(void) { return finish(g_choice, menu_hooks().choice_row, 8); }

int options_add_row(const int values[8], const char *text, const char *command) {
    MenuHooks &h = menu_hooks();
    if (!h.option_row) {
        print_message_by_value(21, 6);
        set_iferr(3);
        return 0;
    }
    return h.option_row(values, text ? text : "", command ? command : "") ? 1 : 0;
}

}  // extern "C"
