// The pipe detailing worker: the route table kept between the steps of the
// DETAILS dialogue, and the end step that collects, links and traces the
// pieces and writes the file.
#include "commands/files/detailing/pipe_details.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/files/action_names.h"
#include "commands/files/detailing/detailing_run.h"
#include "graphics/redraw/redraw.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/file_layer/text_units.h"
#include "kernel/geometry/vectors.h"

namespace {

struct DetailState {
    std::vector<RouteEntry> route;
    int depth = 0;           // open branches
    double point[3] = {0, 0, 0};
    std::string name;        // without the trailing ","
    bool existed = false;
};

DetailState &ds() {
    static DetailState state;
    return state;
}

void clear_route() {
    ds().route.clear();
    ds().depth = 0;
}

// Appends an entry; a full table is refused with an error line.
bool append(int kind) {
    DetailState &s = ds();
    if (int(s.route.size()) >= kDetailRouteCapacity) {
        print_text_line(("(E) The detailing route holds at most " + std::to_string(kDetailRouteCapacity) +
                         " entries")
                            .c_str());
        set_iferr(3);
        return false;
    }
    RouteEntry e;
    e.kind = kind;
    vec_copy(e.point, s.point);
    s.route.push_back(e);
    return true;
}

bool file_exists(const std::string &name, bool *writable) {
    const std::string host = velko::layer_host_path(name);
    if (host.empty() || ::access(host.c_str(), F_OK) != 0) return false;
    *writable = ::access(host.c_str(), W_OK) == 0;
    return true;
}

// The name step: an existing file must be writable.
bool take_name() {
    DetailState &s = ds();
    bool writable = true;
    s.existed = file_exists(s.name, &writable);
    if (s.existed && !writable) {
        print_text_line((std::string(message_text(9, 26)) + " " + s.name).c_str());
        set_iferr(3);
        return false;
    }
    return true;
}

// Writes the name line and the lines; the file replaces an old one whole.
bool write_file(const std::vector<std::string> &lines) {
    const DetailState &s = ds();
    const std::string terminated = s.name + ",";
    const int text = 1;
    int unit = 0, status = 0;
    mf_open_replacing(terminated.c_str(), &text, &unit, &status);
    if (status == 0) {
        const size_t dot = s.name.substr(0, 100).find('.');
        const std::string first = dot == std::string::npos ? "" : s.name.substr(0, dot + 1);
        const int packed = 0;
        int length = int(first.size());
        mfwtex(unit, first.c_str(), length, packed, &status);
        for (const std::string &line : lines) {
            if (status) break;
            length = int(line.size());
            mfwtex(unit, line.c_str(), length, packed, &status);
        }
        int close = 0;
        if (status) mf_close(unit, &close);
        else mf_commit_close(&unit, &status);
    }
    if (status) {
        report_error_code(terminated.c_str(), int(terminated.size()), status, 0);
        return false;
    }
    if (!messages_are_suppressed()) {
        // The file as the file layer wrote it (its case rule applied), so
        // that the name shown is the one on the disk.
        std::string written = velko::layer_host_path(s.name);
        if (written.empty()) written = s.name;
        print_text_line((written + " " + message_text(10, s.existed ? 12 : 13)).c_str());
    }
    return true;
}

// The end of the input: collect, link, trace and write.
bool finish() {
    DetailState &s = ds();
    if (s.depth != 0) {
        print_message_by_value(11, 11);
        return false;
    }
    if (s.route.size() < 2) return true;
    PieceArray pieces;
    if (!pipe_pieces_collect(pieces) || !pipe_pieces_link(pieces)) {
        print_text_line("(E) Not enough memory for the pipe pieces");
        set_iferr(3);
        return false;
    }
    if (pieces.count() == 0) {
        print_message_by_value(1, 47);
        print_text_line("(E) No pipes to detail: the detailing file is not written");
        set_iferr(3);
        return false;
    }
    TraceResult trace;
    double stuck[3];
    if (!pipe_route_trace(pieces, s.route, &trace, stuck)) {
        smt_vec_set_cc(stuck);
        const int flush = 0;
        display_flush(flush);
        kernel_flags().global_status = 1;
        set_iferr(1);
        return false;
    }
    if (!write_file(pipe_details_lines(pieces, trace))) return false;
    kernel_flags().global_status = 0;
    set_iferr(0);
    return true;
}

}  // namespace

extern "C" {

void pipe_details_set_point(const double point[3]) { vec_copy(ds().point, point); }

void pipe_details_set_name(const char *name) {
    std::string n = name ? name : "";
    const size_t comma = n.find(',');
    if (comma != std::string::npos) n.resize(comma);
    ds().name = n;
}

void pipe_details_step(int *error, const int *step) {
    DetailState &s = ds();
    bool ok = true;
    switch (*step) {
        case 2: ok = take_name(); break;
        case 3: ok = append(1); break;
        case 4:
            ok = append(-1);
            if (ok) ++s.depth;
            break;
        case 5:
            if (s.depth == 0) {
                print_message_by_value(11, 11);
                ok = false;
            } else if ((ok = append(-2))) {
                --s.depth;
            }
            break;
        case 6: ok = false; break;
        case 7:
            ok = finish();
            clear_route();
            break;
        default: clear_route(); break;
    }
    *error = ok ? 0 : 1;
}

}  // extern "C"
