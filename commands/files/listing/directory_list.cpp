// The DIRECTORY listing worker.
#include "commands/files/listing/directory_list.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "commands/files/listing/file_search.h"
#include "commands/files/listing/path_listing.h"
#include "commands/files/utilities/worker_context.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "model/text/name_services.h"

namespace {

// The column width stays as last read until the setting is read again.
int column_width() {
    static int width = 20;
    const int w = setting_int_or("DIRECTORY_CELL_COLUMNS", width);
    if (w > 0 && w <= 132) width = w;
    return width;
}

int list_names(const std::string &spec, bool quiet, int *count) {
    if (!velko::file_search_start(spec)) {
        velko::file_search_end();
        if (!messages_are_suppressed()) {
            const std::string folder = velko::split_search_spec(spec).folder;
            message_line_out(folder.c_str(), int(folder.size()));
            print_message_cont_by_value(15, 43);
        }
        set_iferr(1);
        return 1;
    }
    const int width = column_width();
    velko::SearchSpec split = velko::split_search_spec(spec);
    std::string heading = split.folder.empty() ? split.pattern : split.folder;
    if (!split.folder.empty()) heading += heading.back() == '/' ? split.pattern : "/" + split.pattern;
    if (!quiet) {
        print_message_by_value(8, 30);
        message_text_out_separated(heading.c_str(), int(heading.size()));
    }
    velko::FoundFile f;
    std::string line;
    while (velko::file_search_next(&f)) {
        const std::string name = f.shown.substr(f.shown.find_last_of('/') + 1);
        if (!quiet) {
            std::string cell = name;
            if (int(cell.size()) < width) cell.resize(size_t(width), ' ');
            line += cell;
            if ((*count + 1) % 3 == 0) {
                while (!line.empty() && line.back() == ' ') line.pop_back();
                message_line_out(line.c_str(), int(line.size()));
                line.clear();
            }
        }
        ++*count;
    }
    velko::file_search_end();
    if (quiet) return 0;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) message_line_out(line.c_str(), int(line.size()));
    print_message_by_value(8, 34);
    print_integer(*count);
    message_flush();
    return 0;
}

}  // namespace

extern "C" int directory_list(const char *patterns, int patterns_length, const char *output, int output_length,
                              int long_flag, int quiet_flag, int *count) {
    mark_output_started();
    *count = 0;
    std::string spec = velko::worker_name(patterns, patterns_length);
    if (!spec.empty()) {
        char out[kFileNameMax + 1];
        efname(out, spec.c_str(), "");
        spec = out;
    }
    const std::string file = velko::worker_name(output, output_length);
    if (!file.empty()) {
        const std::string host = velko::layer_host_path(file);
        listing_open(0, 0, 0, host.c_str(), int(host.size()));
    }
    const size_t slash = spec.find_last_of('/');
    const bool walk = long_flag || (slash != std::string::npos && velko::has_name_wildcard(spec.substr(0, slash)));
    int result = 0;
    if (walk) {
        // The listing settings of the file commands, sorted by name.
        DirListingTally &tally = dir_listing_tally();
        tally.quiet = quiet_flag != 0;
        int failure = 0;
        dir_listing_settings(spec.c_str(), int(spec.size()), 1, long_flag, 0, 0, nullptr, 0, nullptr, 0, &failure);
        tally.quiet = 0;
        *count = tally.listed;
    } else {
        result = list_names(spec, quiet_flag != 0, count);
    }
    if (!file.empty()) {
        const std::string host = velko::layer_host_path(file);
        listing_write_line(host.c_str(), int(host.size()));
    }
    return result;
}

namespace {

// The path listing behind the listing requests of the model layer's name
// services: lines go to the message area, reversed when asked.
int run_listing_request(const DirListingRequest &request) {
    velko::PathListingOptions o;
    o.long_form = request.long_form != 0;
    o.sort_mode = request.sort;
    o.start_path = std::strcmp(request.pattern, "*") == 0 ? std::string() : request.pattern;
    if (request.date[0]) o.date_filter = std::string(request.date_compare < 0 ? "<" : request.date_compare > 0 ? ">" : "=") + request.date;
    std::vector<std::string> lines;
    DirListingTally &tally = dir_listing_tally();
    tally.listed = 0;
    if (!velko::path_listing_run(o, [&](const std::string &line) { lines.push_back(line); })) return 0;
    if (request.reverse) std::reverse(lines.begin(), lines.end());
    for (const std::string &line : lines) {
        if (request.filter[0] && !velko::name_matches(request.filter, line.substr(line.find_last_of('/') + 1)))
            continue;
        ++tally.listed;
        if (!tally.quiet) message_line_out(line.c_str(), int(line.size()));
    }
    message_flush();
    return 1;
}

}  // namespace

void directory_listing_attach() { dir_listing_hooks().run = run_listing_request; }
