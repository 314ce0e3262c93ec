// FUNKEY and KEYS: the function-key store of the terminal layer filled from
// statements and files, and listed back.
#include "commands/panel/function_keys.h"

#include <fstream>

#include "cmdlang/messages/message_lines.h"
#include "gwin/terminal_services.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/file_layer/protected_files.h"

namespace {

constexpr int kKindPlain = 1, kKindEndsStatement = 2;
// Longest function-key file line read (the kernel's line length).
constexpr size_t kLineMax = 132;

// The number of keys the terminal offers.
int key_count() {
    const int code = 3;
    int count = 0;
    GIF2_terminal_info(code, &count);
    return count;
}

// Stores one key; a full pool is reported and the key keeps its text.
void store_key(int key, const std::string &text, int kind) {
    const int length = int(text.size());
    GIF2_set_function_key(key, text.data(), length, &kind);
    if (kind == 0) print_message_by_value(4, 40);
}

// The name completed with the default extension.
std::string file_name(const char *name) {
    char out[kFileNameMax + 1] = {};
    efname(out, name, ".tab");
    return out;
}

void read_key_file(const char *name) {
    const std::string path = file_name(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report_error_code(path.c_str(), int(path.size()), kFileNotFound, 2);
        return;
    }
    const int count = key_count();
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kLineMax) line.resize(kLineMax);
        // An encoded file's lines cannot be decoded here: it is refused
        // whole rather than read as garbled keys.
        if (first && !line.empty()) {
            first = false;
            if (line.rfind(kProtectedFileHeader, 0) == 0) {
                print_message_by_value(21, 7);
                return;
            }
        }
        if (line.empty() || line[0] == '#') continue;
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        int key = 0, kind = 0;
        std::string text;
        if (!parse_function_key_line(line, count, &key, &text, &kind)) {
            print_syntax_error_text(line.c_str(), int(line.size()));
            continue;
        }
        store_key(key, text, kind);
    }
}

}  // namespace

int parse_function_key_line(const std::string &line, int count, int *key, std::string *text, int *kind) {
    size_t p = line.find_first_not_of(' ');
    if (p == std::string::npos || line[p] < '0' || line[p] > '9') return 0;
    long number = 0;
    while (p < line.size() && line[p] >= '0' && line[p] <= '9' && number <= count) number = number * 10 + (line[p++] - '0');
    if (number < 1 || number > count) return 0;
    *key = int(number);
    *kind = kKindPlain;
    text->clear();
    while (p < line.size() && line[p] == ' ') ++p;
    if (p == line.size()) return 1;
    if (line[p] == ',') ++p;
    while (p < line.size() && line[p] == ' ') ++p;
    const bool quoted = p < line.size() && line[p] == '\'';
    if (quoted) ++p;
    std::string t = line.substr(p);
    for (char &c : t)
        if (c == '"') c = '\'';
    if (quoted && !t.empty() && t.back() == '\'') t.pop_back();
    if (!t.empty() && t.back() == ';') {
        t.pop_back();
        *kind = kKindEndsStatement;
    }
    *text = t;
    return 1;
}

extern "C" {

int set_funkey(int key, const char *text) {
    if (key < 1) {
        cmd_error("");
        return 0;
    }
    const int count = key_count();
    if (count <= 0 || key > count) return 0;
    store_key(key, text ? text : "", kKindPlain);
    return 0;
}

int funkey_from_file(const char *name) {
    if (!name || !*name || key_count() <= 0) return 0;
    read_key_file(name);
    return 0;
}

int funkey_to_file(int list, const char *name) {
    const int count = key_count();
    if (count <= 0) return 0;
    const bool to_file = name && *name;
    std::string path;
    if (to_file) {
        path = file_name(name);
        set_last_status(0);
        listing_open(0, 0, 0, path.c_str(), int(path.size()));
        if (get_last_status() != 0) return 0;
    }
    begin_paged_output(1);
    if (list) listing_control(1);
    if (!to_file) {
        output_blank_line();
        print_message_by_value(13, 25);
        output_blank_line();
    }
    for (int key = 1; key <= count; ++key) {
        static char buffer[kFunctionKeyPool + 2];
        int length = 0, kind = 0, status = 0;
        GIF2_get_function_key(key, buffer, &length, &kind, 0, &status);
        std::string text(buffer, size_t(length > 0 ? length : 0));
        if (kind != kKindPlain) text += ';';
        if (text.empty()) continue;
        message_line_out("", 0);
        print_integer(key);
        std::string shown = ",";
        if (to_file) {
            for (char &c : text)
                if (c == '\'') c = '"';
            shown += "'" + text + "'";
        } else {
            shown += text;
        }
        message_text_out(shown.c_str(), int(shown.size()));
        message_flush();
    }
    begin_paged_output(0);
    if (list) listing_control(0);
    if (to_file) listing_write_line(path.c_str(), int(path.size()));
    return 0;
}

}  // extern "C"
