// The PATH, LIBRARY and ALIAS workers (see folder_workers.h). The kernel
// keeps the journal's names as absolute paths, so a change of the working
// folder leaves them valid without work here.
#include "commands/gui/folder_workers.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "cmdlang/alias_table.h"
#include "kernel/file_locations.h"
#include "kernel/flags.h"
#include "kernel/messages.h"
#include "kernel/output.h"

namespace {

// The caller's text without its trailing end mark and blanks.
std::string bare_text(const char *text, int length) {
    std::string t = text && length > 0 ? std::string(text, size_t(length)) : std::string();
    while (!t.empty() && (t.back() == ',' || t.back() == ' ')) t.pop_back();
    if (t.size() > 255) t.resize(255);
    return t;
}

// Message (group, number) followed by a location of the file layer.
void print_location(int group, int number, int index) {
    char buffer[264];
    int length = 0, status = 0;
    mf_inquire_location(&index, buffer, &length, &status);
    print_message_by_value(group, number);
    message_text_out_separated(buffer, length);
    message_flush();
}

void print_alias(const std::string &name, const char *text, int text_length) {
    print_message_by_value(4, 80);
    message_text_out_separated(name.c_str(), int(name.size()));
    message_text_out(" ", 1);
    message_text_out(text, text_length);
    message_flush();
}

}  // namespace

extern "C" int path_worker(const char *text, int length, int query) {
    if (query) {
        print_location(6, 25, 1);
        return 0;
    }
    const std::string name = bare_text(text, length);
    const int name_length = int(name.size());
    int status = 0;
    mf_chdir(name.c_str(), &name_length, &status);
    if (status != 0) {
        report_error_code(name.c_str(), name_length, status, 8);
        return status;
    }
    if (messages_are_suppressed()) return 0;
    if (name.empty()) {
        print_location(6, 23, 2);
    } else {
        print_message_by_value(6, 22);
        message_text_out_separated(name.c_str(), name_length);
        message_flush();
    }
    return 0;
}

extern "C" int library_worker(const char *text, int length) {
    const std::string name = bare_text(text, length);
    const int name_length = int(name.size());
    int error = 0;
    mf_make_directory(name.c_str(), &name_length, &error);
    if (error != 0) {
        report_error_code(name.c_str(), name_length, error, 7);
        return error;
    }
    if (!messages_are_suppressed()) {
        print_message_by_value(9, 25);
        message_text_out_separated(name.c_str(), name_length);
        message_flush();
    }
    return 0;
}

extern "C" int alias_worker(const char *name, int length, int mode) {
    (void)mode;
    char alias[68];
    char text[133];
    int name_length = 0, text_length = 0, status = 0;
    const std::string wanted = bare_text(name, length);
    if (!wanted.empty()) {
        alias_get(wanted.c_str(), int(wanted.size()), text, &text_length, &status);
        if (status != 0) {
            // The statement has read its line already: the name is quoted.
            if (!messages_are_suppressed()) {
                print_message_by_value(1, 85);
                message_text_out_separated(wanted.c_str(), int(wanted.size()));
                message_flush();
            }
            set_iferr(2);
            return 1;
        }
        std::string shown = wanted;
        for (char &c : shown) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (text_length > 0) print_alias(shown, text, text_length);
        return 0;
    }
    std::vector<std::pair<std::string, std::string>> all;
    alias_rewind();
    for (;;) {
        alias_next(alias, &name_length, text, &text_length, &status);
        if (status != 0) break;
        if (text_length > 0) all.emplace_back(std::string(alias, size_t(name_length)), std::string(text, size_t(text_length)));
    }
    std::sort(all.begin(), all.end());
    begin_paged_output(1);
    for (const auto &a : all) {
        if (paged_output_stopped()) break;
        print_alias(a.first, a.second.c_str(), int(a.second.size()));
    }
    begin_paged_output(0);
    return 0;
}
