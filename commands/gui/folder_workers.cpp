// The PATH, LIBRARY, ALIAS and CATALOG workers (see folder_workers.h). The kernel
// keeps the journal's names as absolute paths, so a change of the working
// folder leaves them valid without work here.
#include "commands/gui/folder_workers.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "cmdlang/variables/alias_table.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/statements/statement_services.h"
#include "commands/files/listing/file_search.h"
#include "commands/gui/catalog_order.h"
#include "commands/files/utilities/worker_context.h"
#include "kernel/file_layer/file_locations.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/text/wildcards.h"
#include "model/api/api_inquiry.h"

namespace {

// The caller's text without its trailing end mark and blanks.
std::string bare_text(const char *text, int length) {
    std::string t = text && length > 0 ? std::string(text, size_t(length)) : std::string();
    while (!t.empty() && (t.back() == ',' || t.back() == ' ')) t.pop_back();
    if (t.size() > 255) t.resize(255);
    return t;
}

std::string upper(std::string text) {
    for (char &c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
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
    mf_chdir(name.c_str(), name_length, &status);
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
        if (text_length > 0) print_alias(upper(wanted), text, text_length);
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

namespace {

constexpr int kCatalogColumn = 16;
constexpr int kDateColumn = 16;  // "YYYY-MM-DD HH:MM"

// The text padded with blanks to the width (a longer one stays whole).
std::string padded(std::string text, int width) {
    if (text.size() < size_t(width)) text.resize(size_t(width), ' ');
    return text;
}

// The text of a numbered message.
std::string message_text(int group, int number) {
    char buffer[kFullPathBuffer];
    const int length = get_message_text_by_value(group, number, buffer);
    return std::string(buffer, size_t(std::max(0, length)));
}

// The layout of one catalogue: the line width and its columns, and what
// the listing has printed so far.
struct CatalogLayout {
    int width = 80;
    int columns = 4;
    bool detail = false;
    int level = 1;           // 1 below 60 characters a line, up to 5 from 120
    bool paged = false;      // the listing form: blank lines between pages
    std::string line;        // the short form's line being filled
    int column = 0;          // names on it
    std::string last_folder; // the folder whose heading was printed last
    bool headed = false;
    int block_lines = 0;     // lines of the current folder's block on this page
    int page_lines = 0;      // lines on this page
};

// The detail level of a line width.
int detail_level(int width) { return width < 60 ? 1 : std::min(5, 2 + (width - 60) / 20); }

// Lines on a page of the listing form: a folder's block breaks after 54,
// the whole output after 55 (detail form) or 60.
constexpr int kBlockPageLines = 54, kDetailPageLines = 55, kShortPageLines = 60;

// One line of the catalogue was written: in the listing form a blank line
// starts a new page when the block or the page is full.
void count_line(CatalogLayout &layout) {
    if (!layout.paged) return;
    ++layout.block_lines;
    ++layout.page_lines;
    const int page = layout.detail ? kDetailPageLines : kShortPageLines;
    if (layout.block_lines < kBlockPageLines && layout.page_lines < page) return;
    message_line_out("", -1);  // an empty line (length 0 would only flush)
    layout.block_lines = layout.page_lines = 0;
}

void put_line(CatalogLayout &layout, const std::string &text) {
    message_line_out(text.c_str(), text.empty() ? -1 : int(text.size()));
    count_line(layout);
}

std::string extension_of(const std::string &name) {
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// The stored description of a model file ("**" for any other file or one
// without a description).
std::string stored_description(const velko::FoundFile &f, const std::string &name) {
    if (upper(extension_of(name)) != "MOD") return "**";
    char text[16];
    int length = 0;
    model_file_description(f.host.c_str(), text, &length);
    return std::string(text, size_t(std::max(0, std::min(length, 16))));
}

// Whether the file passes the type and description filters of the block.
bool catalog_passes(const CatalogBlock &block, const velko::FoundFile &f, const std::string &name) {
    if (block.class_text[0] && upper(extension_of(name)) != upper(block.class_text)) return false;
    if (!block.class_word[0]) return true;
    const std::string have = stored_description(f, name);
    if (std::string(block.class_word) == "**") return have == "**";
    if (have == "**") return false;
    const int any = 132;
    return text_to_key(upper(block.class_word).c_str(), upper(have).c_str(), &any) == 1;
}

bool is_folder(const velko::FoundFile &f) {
    struct stat st {};
    return stat(f.host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void flush_short_line(CatalogLayout &layout) {
    while (!layout.line.empty() && layout.line.back() == ' ') layout.line.pop_back();
    if (!layout.line.empty()) put_line(layout, layout.line);
    layout.line.clear();
    layout.column = 0;
}

// The detail form's heading: the folder made absolute, then the column
// titles; printed again only when the folder changes.
void detail_heading(CatalogLayout &layout, const std::string &folder, const CatalogBlock &block) {
    if (layout.headed && folder == layout.last_folder) return;
    layout.headed = true;
    layout.last_folder = folder;
    layout.block_lines = 0;
    char full[kFullPathBuffer];
    int length = 0;
    mf_full_path(folder.empty() ? "." : folder.c_str(), full, &length);
    print_message_by_value(15, 47);
    message_text_out_separated(full, std::max(0, length));
    if (block.class_word[0]) {
        print_message_cont_by_value(15, 45);
        message_text_out_separated(block.class_word, int(std::strlen(block.class_word)));
    }
    message_flush();
    if (messages_are_suppressed()) return;
    count_line(layout);
    const std::string titles =
        padded(message_text(15, 46), kCatalogColumn) + " " + padded(message_text(15, 48), kDateColumn) + "  " +
        message_text(15, 49);
    put_line(layout, titles);
}

// From detail level 4 on, a model file's description text file (the same
// name with the extension "des"), when it has one: its lines under the
// file's line, indented to the date column and cut to the line width.
void description_lines(CatalogLayout &layout, const CatalogFile &f) {
    if (layout.level < 4 || upper(extension_of(f.shown)) != "MOD") return;
    const std::string host = f.host.substr(0, f.host.size() - 3) + "des";
    const std::string shown = f.shown.substr(0, f.shown.size() - 3) + "des";
    struct stat st {};
    if (stat(host.c_str(), &st) != 0) return;
    std::FILE *in = std::fopen(host.c_str(), "r");
    if (!in || !S_ISREG(st.st_mode)) {
        if (in) std::fclose(in);
        report_error_code(shown.c_str(), int(shown.size()), kFileNoAccess, 2);
        return;
    }
    const std::string indent(size_t(kCatalogColumn + 1), ' ');
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, in)) {
        std::string text = buffer;
        const bool whole = !text.empty() && text.back() == '\n';
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (!whole) {
            // The rest of a line longer than the buffer is cut anyway.
            for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in)) {
            }
        }
        std::string line = indent + text;
        if (line.size() > size_t(layout.width)) line.resize(size_t(layout.width));
        while (!line.empty() && line.back() == ' ') line.pop_back();
        put_line(layout, line);
    }
    std::fclose(in);
}

void detail_line(CatalogLayout &layout, const CatalogFile &f) {
    char date[32] = "";
    std::tm when{};
    localtime_r(&f.changed, &when);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &when);
    put_line(layout, padded(f.shown, kCatalogColumn) + " " + padded(date, kDateColumn) + "  " + std::to_string(f.size));
    description_lines(layout, f);
}

// The files of one name that pass the filters, in the order asked for.
std::vector<CatalogFile> catalog_files(const CatalogBlock &block, long day) {
    std::vector<CatalogFile> files;
    velko::FoundFile f;
    while (velko::file_search_next(&f)) {
        if (break_key_pressed()) break;
        const std::string shown = f.shown.substr(f.shown.find_last_of('/') + 1);
        if (!block.directories && is_folder(f)) continue;
        if (!catalog_passes(block, f, shown)) continue;
        CatalogFile c;
        c.shown = shown;
        c.host = f.host;
        struct stat st {};
        if (stat(f.host.c_str(), &st) == 0) {
            c.changed = st.st_mtime;
            c.size = static_cast<long long>(st.st_size);
        }
        if (!catalog_date_passes(block.date_compare, day, c.changed)) continue;
        files.push_back(c);
    }
    catalog_sort(files, block.order);
    return files;
}

// One name of the list: 0, or 1 when its folder cannot be read.
int catalog_one(const CatalogBlock &block, long day, const std::string &name, CatalogLayout &layout, int *count,
                bool to_file) {
    char spec[kFileNameMax + 1];
    efname(spec, name.c_str(), "");
    if (!velko::file_search_start(spec)) {
        velko::file_search_end();
        return 1;
    }
    const std::string folder = velko::split_search_spec(spec).folder;
    const std::vector<CatalogFile> files = catalog_files(block, day);
    velko::file_search_end();
    *count += int(files.size());
    // Quiet: no lines on the screen, but the listing file still gets them.
    if (block.quiet && !to_file) return 0;
    for (const CatalogFile &f : files) {
        if (layout.detail) {
            detail_heading(layout, folder, block);
            detail_line(layout, f);
            continue;
        }
        layout.line += padded(f.shown, kCatalogColumn);
        if (++layout.column >= layout.columns) flush_short_line(layout);
    }
    return 0;
}

}  // namespace

extern "C" int catalog_worker(const CatalogBlock *block, int *count) {
    *count = 0;
    long day = 0;
    if (block->date_compare >= 0 && !catalog_day_of_text(block->date_text, &day)) {
        cmd_error("CATALOG dates are written YYYY-MM-DD");
        set_iferr(2);
        return 1;
    }
    CatalogLayout layout;
    layout.detail = block->long_listing != 0;
    const int widest = layout.detail ? 132 : 80;
    layout.width = block->width < 1 || block->width > widest ? widest : block->width;
    layout.columns = std::max(1, (layout.width - 1) / kCatalogColumn);
    layout.level = detail_level(layout.width);
    layout.paged = block->long_listing != 0;
    std::vector<std::string> names;
    std::string word;
    for (const char *c = block->patterns;; ++c) {
        if (*c == ',' || *c == ' ' || *c == 0) {
            if (!word.empty()) names.push_back(word);
            word.clear();
            if (*c == 0) break;
        } else {
            word += *c;
        }
    }
    if (names.empty()) names.push_back("*");
    const std::string file = velko::worker_name(block->output, int(std::strlen(block->output)));
    const std::string host = file.empty() ? std::string() : velko::layer_host_path(file);
    bool to_file = false;
    if (!file.empty()) {
        set_last_status(0);
        listing_open(0, 0, 0, host.c_str(), int(host.size()));
        to_file = get_last_status() == 0 && !messages_are_suppressed();
    }
    begin_paged_output(1);
    int result = 0;
    for (const std::string &name : names) {
        if (catalog_one(*block, day, name, layout, count, to_file) != 0) {
            flush_short_line(layout);
            message_line_out(name.c_str(), int(name.size()));
            print_message_cont_by_value(15, 43);
            message_flush();
            set_iferr(3);
            result = 1;
        }
        if (paged_output_stopped()) break;
    }
    flush_short_line(layout);
    message_flush();
    begin_paged_output(0);
    if (!file.empty()) listing_write_line(host.c_str(), int(host.size()));
    return result;
}
