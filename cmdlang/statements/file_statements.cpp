// The file-system statements: the blocks that COPY, RENAME, DELETE, MERGE,
// TYPE, UPPER, LOWER, SORT, DIRECTORY, CATALOG, PATH, LIBRARY, IFFILE,
// PROTECTION, EDIT, HELP and the journal statements collect, and their runs.
// The heavy work goes to the file, listing and help workers
// (statement_services.h); COPY, RENAME, DELETE and TYPE of single files work
// on the file layer of the kernel while no file worker is installed.
#include "cmdlang/statements/file_statements.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_ops.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/text/wildcards.h"
#include "platform/child_process.h"

namespace {

StatementServices &svc() { return statement_services(); }

constexpr int kMergeNames = 64;
constexpr int kSortRanges = 50;

struct FileStatementState {
    std::vector<std::string> merge_sources;
    std::vector<std::string> type_files;
    // SORT
    int sort_c = 0, sort_d = 0, sort_s = 0;
    std::vector<int> sort_ranges;  // from/to pairs
    // DIRECTORY
    std::string dir_pattern;
    bool dir_first = true;
    int dir_long = 0, dir_quiet = 0;
    std::string dir_output;
    std::string dir_count_name;
    int dir_count_index = 0;
    // CATALOG
    CatalogBlock catalog;
};

FileStatementState &fs() {
    static FileStatementState s;
    return s;
}

// The name completed with its default extension by the file layer's rule.
std::string completed(const char *name, const char *extension) {
    char out[kFileNameMax + 1];
    efname(out, name, extension);
    return out;
}

// A name with the comma that ends names handed to the file workers.
std::string with_end_mark(const std::string &name) { return name + ","; }

bool has_wildcard(const std::string &name) { return name.find_first_of("*?#") != std::string::npos; }

void copy_cut(char *dst, const std::string &src, size_t size) {
    std::snprintf(dst, size, "%s", src.c_str());
}

std::string lower(std::string text) {
    for (char &c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The kernel's part of the model-file operations while no file worker is
// installed: single names only.
int manage_with_kernel(int operation, const std::string &source, const std::string &target) {
    int status = 0;
    if (operation == 1) {
        mfdel(source.c_str(), &status);
    } else if (operation == 2) {
        mf_rename(source.c_str(), target.c_str(), &status);
    } else {
        const std::string from = velko::layer_host_path(source);
        const std::string to = velko::layer_host_path(target);
        std::error_code error;
        if (!std::filesystem::is_regular_file(from, error)) {
            status = -1;
        } else if (std::filesystem::exists(to, error)) {
            status = 4;  // nothing is replaced
        } else if (!std::filesystem::copy_file(from, to, error)) {
            status = 8;
        }
    }
    if (status == -1) {
        cmd_report_line(("File not found: " + source).c_str(), kSeverityError, 1, 0, 1, 0);
        return status;
    }
    const std::string &named = operation == 1 || status != 4 ? source : target;
    report_error_code(named.c_str(), int(named.size()), status, operation);
    return status;
}

// DELETE of a pattern while no file worker is installed: every file of the
// pattern's folder whose name matches it (letters compared in either case).
void delete_matching(const std::string &pattern) {
    const std::filesystem::path host = velko::layer_rewritten_path(pattern);
    const std::filesystem::path folder = host.has_parent_path() ? host.parent_path() : std::filesystem::path(".");
    const std::string wanted = lower(host.filename().string());
    std::vector<std::string> matches;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string name = lower(entry.path().filename().string());
        const int length = int(name.size());
        if (wildcard_comparison_text(wanted.c_str(), name.c_str(), &length)) matches.push_back(entry.path().string());
    }
    if (matches.empty()) {
        cmd_report_line(("File not found: " + pattern).c_str(), kSeverityError, 1, 0, 1, 0);
        return;
    }
    for (const std::string &m : matches) manage_with_kernel(1, m, "");
}

void manage(int operation, const std::string &source, const std::string &target) {
    const int wildcard = has_wildcard(source) ? 1 : 0;
    if (svc().model_file_manage) {
        const std::string s = with_end_mark(source);
        const std::string t = target.empty() ? std::string() : with_end_mark(target);
        svc().model_file_manage(operation, s.c_str(), int(s.size()), t.c_str(), int(t.size()), wildcard);
        return;
    }
    if (wildcard && operation == 1) {
        delete_matching(source);
        return;
    }
    if (wildcard) {
        service_not_available("Wildcard copies and renames are");
        return;
    }
    manage_with_kernel(operation, source, target);
}

std::string trimmed(const std::string &text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void read_raw(char *out, const char *stops) {
    const int saved = cmd_get_blank_skipping();
    cmd_set_blank_skipping(0);
    char text[140];
    cmd_read_word(text, stops);
    cmd_set_blank_skipping(saved);
    copy_cut(out, trimmed(text), 133);
}

bool on_command_file_level() { return cmd_get_exec_mode() == kLevelCommandFile; }

// Lines of a text file as message lines, numbered or not.
int type_file(const std::string &name, int numbers) {
    std::ifstream in(velko::layer_host_path(name));
    if (!in) {
        cmd_report_line(("File not found: " + name).c_str(), kSeverityError, 1, 0, 1, 0);
        return 1;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++number;
        if (numbers) {
            char head[16];
            std::snprintf(head, sizeof head, "%5d  ", number);
            line = head + line;
        }
        message_line_out(line.c_str(), int(line.size()));
    }
    return 0;
}

}  // namespace

extern "C" {

void stmt_raw_rest(char *out) { read_raw(out, ";\n"); }

void stmt_raw_item(char *out) { read_raw(out, ",;\n"); }

void stmt_shell_line(const char *raw) {
    char line[264];
    text_expand_or_report(line, raw);
    if (trimmed(line).empty()) return;
    // What the program printed so far comes before what the child prints.
    message_flush();
    std::fflush(stdout);
    // A line ending in "&" is started and not waited for.
    const int status = velko::run_command_line(line, true);
    if (status < 0) cmd_report_line("The command line could not be started", kSeverityError, 1, 0, 1, 0);
    else if (status != 0 && status != velko::kStillActive) cmd_set_iferr_failed();
}

void stmt_edit(const char *file, int option_i) {
    const std::string name = file && *file ? completed(file, ".cmd") : std::string();
    if (on_command_file_level() && !option_i) {
        if (svc().line_editor) {
            const std::string marked = with_end_mark(name);
            svc().line_editor(marked.c_str(), int(marked.size()), 0);
        } else {
            service_not_available("The line editor is");
        }
        cmd_unget_char('\n');
        return;
    }
    std::vector<std::string> argv = velko::editor_command(name.empty() ? "" : velko::layer_host_path(name));
    if (name.empty()) argv.pop_back();
    message_flush();
    std::fflush(stdout);
    if (velko::run_child(argv) < 0)
        cmd_report_line(("The editor could not be started: " + argv[0]).c_str(), kSeverityError, 1, 0, 1, 0);
}

void stmt_copy(const char *source, const char *target) {
    const std::string from = completed(source, ".mod");
    // The target takes the extension of the source (its last four
    // characters).
    const std::string extension = from.size() >= 4 ? from.substr(from.size() - 4) : ".mod";
    manage(3, from, completed(target, extension.c_str()));
}

void stmt_rename(const char *old_name, const char *new_name) {
    manage(2, completed(old_name, ".mod"), completed(new_name, ".mod"));
}

void smt_flb_fdelete(const char *name) {
    const std::string n = velko::name_case(trimmed(name ? name : ""));
    if (n.empty()) return;
    char buffer[kFileNameMax + 1];
    copy_cut(buffer, n, sizeof buffer);
    add_default_extension(buffer, ".mod");
    manage(1, buffer, "");
}

void stmt_merge_begin(void) { fs().merge_sources.clear(); }

void stmt_merge_add(const char *source) {
    if (int(fs().merge_sources.size()) >= kMergeNames) {
        cmd_warning("MERGE takes at most 64 files; the others are left out");
        return;
    }
    fs().merge_sources.push_back(completed(source, ".cmd").substr(0, 256));
}

void stmt_merge_run(const char *target) {
    const std::string into = completed(target, ".cmd");
    if (!svc().command_file_merge) {
        service_not_available("Merging command files is");
        return;
    }
    std::vector<const char *> names;
    std::vector<int> lengths;
    for (const std::string &s : fs().merge_sources) {
        names.push_back(s.c_str());
        lengths.push_back(int(s.size()));
    }
    svc().command_file_merge(into.c_str(), names.data(), lengths.data(), int(names.size()));
}

void stmt_type_begin(void) { fs().type_files.clear(); }

void stmt_type_add(const char *file) { fs().type_files.push_back(completed(file, ".cmd")); }

void stmt_type_run(int numbers) {
    for (const std::string &name : fs().type_files)
        if (type_file(name, numbers) != 0) break;
}

void stmt_type_page(double first_row, double first_column) {
    const std::vector<std::string> &files = fs().type_files;
    if (files.size() != 1) {
        cmd_report_line("TYPE shows one file as a page", kSeverityError, 1, 0, 1, 0);
        return;
    }
    if (!svc().text_page_show) {
        service_not_available("Showing a text file as a page is");
        return;
    }
    // Rows and columns past the page are held to it by the page itself.
    auto cell = [](double v) { return v >= 1 && v < 1e9 ? int(v) : 1; };
    svc().text_page_show(velko::layer_host_path(files[0]).c_str(), files[0].c_str(), cell(first_row),
                         cell(first_column));
}

void stmt_case(int operation, const char *file, const char *output) {
    const std::string in = with_end_mark(completed(file, ".dat"));
    const std::string out = output && *output ? with_end_mark(completed(output, ".dat")) : std::string();
    if (svc().data_file_case) svc().data_file_case(operation, in.c_str(), int(in.size()), out.c_str(), int(out.size()));
    else service_not_available("Changing the case of data files is");
}

void stmt_sort_begin(void) {
    FileStatementState &s = fs();
    s.sort_c = s.sort_d = s.sort_s = 0;
    s.sort_ranges.clear();
}

void stmt_sort_flag(char letter) {
    FileStatementState &s = fs();
    if (letter == 'c') s.sort_c = 1;
    else if (letter == 'd') s.sort_d = 1;
    else if (letter == 's') s.sort_s = 1;
    // "a" (ascending) is the order anyway.
}

void stmt_sort_range(int from, int to) {
    FileStatementState &s = fs();
    if (int(s.sort_ranges.size()) / 2 >= kSortRanges) {
        cmd_warning("SORT takes at most 50 column ranges; the others are left out");
        return;
    }
    auto limit = [](int v) { return v < 0 ? 0 : v > 132 ? 132 : v; };
    s.sort_ranges.push_back(limit(from));
    s.sort_ranges.push_back(limit(to));
}

void stmt_sort_run(const char *file) {
    FileStatementState &s = fs();
    const std::string name = with_end_mark(completed(file, ".dat"));
    if (!svc().data_file_sort) {
        service_not_available("Sorting data files is");
        return;
    }
    svc().data_file_sort(name.c_str(), int(name.size()), s.sort_c, s.sort_d, s.sort_s, s.sort_ranges.data(),
                         int(s.sort_ranges.size()) / 2);
}

void stmt_directory_begin(void) {
    FileStatementState &s = fs();
    s.dir_pattern.clear();
    s.dir_first = true;
    s.dir_long = s.dir_quiet = 0;
    s.dir_output.clear();
    s.dir_count_name.clear();
    s.dir_count_index = 0;
}

void stmt_directory_word(const char *word) {
    FileStatementState &s = fs();
    const std::string w = trimmed(word);
    if (!s.dir_first && w.size() == 1) {
        const char c = char(w[0] | 0x20);
        if (c == 'p' || c == 'l') {
            s.dir_long = 1;
            return;
        }
        if (c == 'q') {
            s.dir_quiet = 1;
            return;
        }
    }
    s.dir_pattern = w;
    s.dir_first = false;
}

void stmt_directory_output(const char *file) { fs().dir_output = completed(file, ".dat"); }

void stmt_directory_count(const char *name, int index) {
    fs().dir_count_name = name;
    fs().dir_count_index = index;
}

void stmt_directory_run(void) {
    FileStatementState &s = fs();
    if (!svc().directory_list) {
        service_not_available("Directory listings are");
        return;
    }
    const std::string patterns = s.dir_pattern.empty() ? std::string() : with_end_mark(s.dir_pattern);
    const std::string output = s.dir_output.empty() ? std::string() : with_end_mark(s.dir_output);
    int count = 0;
    svc().directory_list(patterns.c_str(), int(patterns.size()), output.c_str(), int(output.size()), s.dir_long,
                         s.dir_quiet, &count);
    if (!s.dir_count_name.empty()) hst_set_num(s.dir_count_name.c_str(), s.dir_count_index, count);
}

void stmt_catalog_begin(void) { fs().catalog = CatalogBlock(); }

void stmt_catalog_pattern(const char *pattern) {
    CatalogBlock &c = fs().catalog;
    const std::string joined = std::string(c.patterns) + trimmed(pattern) + ",";
    if (joined.size() >= sizeof c.patterns) {
        cmd_warning("CATALOG patterns too long; the others are left out");
        return;
    }
    copy_cut(c.patterns, joined, sizeof c.patterns);
}

void stmt_catalog_date(int compare, const char *text) {
    CatalogBlock &c = fs().catalog;
    c.date_compare = compare;
    copy_cut(c.date_text, text, sizeof c.date_text);
}

void stmt_catalog_text(int which, const char *text) {
    CatalogBlock &c = fs().catalog;
    copy_cut(which ? c.class_word : c.class_text, text, sizeof c.class_text);
}

void stmt_catalog_flag(char letter) {
    CatalogBlock &c = fs().catalog;
    if (letter == 'l' || letter == 'p') c.long_listing = 1;
    else if (letter == 'q') c.quiet = 1;
    else if (letter == 'D') c.directories = 1;
}

void stmt_catalog_count(const char *name, int index) {
    CatalogBlock &c = fs().catalog;
    copy_cut(c.count_name, name, sizeof c.count_name);
    c.count_index = index;
}

void stmt_catalog_width(int width) {
    if (check_range_message(width, 32, 132)) fs().catalog.width = width;
}

void stmt_catalog_order(int order) {
    if (check_range_message(order, 0, 4)) fs().catalog.order = order;
}

void stmt_catalog_output(int kind, const char *file) {
    CatalogBlock &c = fs().catalog;
    copy_cut(c.output, with_end_mark(completed(file, ".dat")), sizeof c.output);
    c.output_kind = kind;
}

void stmt_catalog_run(void) {
    CatalogBlock &c = fs().catalog;
    if (c.width == 0) c.width = c.long_listing ? 132 : 80;
    if (!svc().catalog_list) {
        service_not_available("Catalog listings are");
        return;
    }
    int count = 0;
    svc().catalog_list(&c, &count);
    if (c.count_name[0]) hst_set_num(c.count_name, c.count_index, count);
}

void stmt_path(const char *list) {
    std::string text = list ? list : "";
    char bare[264];
    text_remove_blanks(bare, text.c_str());
    const int query = std::strcmp(bare, "?") == 0 ? 1 : 0;
    if (!text.empty()) text += ",";
    if (svc().search_path_set) svc().search_path_set(text.c_str(), query);
    else service_not_available("The search path is");
}

void stmt_library(const char *name) {
    const std::string n = name ? name : "";
    if (svc().library_set) svc().library_set(n.c_str(), int(n.size()));
    else service_not_available("Libraries are");
}

void stmt_iffile_prepare(void) {
    char raw[140];
    const int newline = cmd_read_line(raw);
    char text[264];
    text_expand_or_report(text, raw);
    // The first colon that is no drive colon ends the file name; a drive
    // colon is followed, after blanks, by "\" or "/", and only the first
    // one is passed over.
    bool drive_passed = false;
    for (char *p = text; *p; ++p) {
        if (*p != ':') continue;
        const char *next = p + 1;
        while (*next == ' ' || *next == '\t') ++next;
        if (!drive_passed && (*next == '\\' || *next == '/')) {
            drive_passed = true;
            continue;
        }
        *p = ';';
        break;
    }
    if (newline) cmd_unget_char('\n');
    cmd_push_back_string(text);
}

int stmt_iffile_test(const char *file) {
    const std::string name = completed(file, ".mod");
    std::FILE *f = std::fopen(velko::layer_host_path(name).c_str(), "rb");
    if (!f) return 0;
    std::fclose(f);
    return 1;
}

void stmt_protection_inquire(const char *file, const char *name, int index) {
    const std::string marked = with_end_mark(completed(file, ".mod"));
    if (!svc().protection_inquire) {
        service_not_available("File protection reports are");
        return;
    }
    char text[133] = {};
    if (svc().protection_inquire(marked.c_str(), int(marked.size()), text) == 0 && name && *name)
        hst_set_str(name, index, text);
}

void stmt_protection_settings(void) { show_message_box("Command PROTECTION :\nNot available on Windows."); }

void stmt_help(const char *topic, const char *file) {
    const std::string help_file = completed(file && *file ? file : "velko", ".hlp");
    if (!svc().help_show) {
        service_not_available("Showing help files is");
        return;
    }
    svc().help_show(topic ? topic : "", help_file.c_str());
}

void stmt_help_word(const char *topic, const char *word) {
    const std::string w = trimmed(word ? word : "");
    if (w.size() == 1 && ((w[0] | 0x20) == 'l' || (w[0] | 0x20) == 'p')) stmt_help(topic, "");
}

void stmt_record(const char *command_file, const char *data_file, int append) {
    const int command_length = int(std::strlen(command_file));
    const int data_length = int(std::strlen(data_file));
    journal_start(command_file, &command_length, data_file, &data_length, &append);
}

void stmt_skip(void) {
    if (svc().journal_skip_clear) svc().journal_skip_clear();
    else service_not_available("The journal's skip flag is");
}

void stmt_close_journal(void) {
    if (!journal_is_recording()) return;
    const std::string name = journal_file_name();
    const bool had_data = journal_data_open();
    const std::string data = journal_data_name();
    int status = 0;
    journal_close(&status);
    if (status != 0) {
        print_message_by_value(2, 3);
        report_error_code(name.c_str(), int(name.size()), status, 0);
        set_iferr(3);
        return;
    }
    // The file names belong to the numbered messages: suppressed with them.
    if (messages_are_suppressed()) return;
    print_message_by_value(2, 2);
    message_text_out(name.c_str(), int(name.size()));
    if (had_data) {
        print_message_by_value(13, 44);
        message_text_out(data.c_str(), int(data.size()));
    }
}

void stmt_kolvar(const char *raw) {
    char text[264];
    text_expand_or_report(text, raw);
    if (svc().script_control) svc().script_control(text);
    else service_not_available("The scripting layer is");
}

void stmt_keldro(const char *raw) {
    char text[264];
    text_expand_or_report(text, raw);
    if (svc().keldro_run) svc().keldro_run(text);
    else service_not_available("KELDRO is");
}

}  // extern "C"
