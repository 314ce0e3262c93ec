// FLOOD's block, setters, worker and hole insertion; see flood.h.
#include "commands/creation/regions/flood.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/commit.h"
#include "commands/creation/regions/boundary_trace.h"
#include "graphics/labels.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/current_attributes.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/build/item_builders.h"
#include "model/api/api_inquiry.h"
#include "model/api/api_modify.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"
#include "model/geometry/plane_tests.h"
#include "model/model_files/point_output.h"
#include "model/public/velko_api.h"

namespace {

// A point whose x is this value was never given.

void message_with_point(int group, int number, const double point[3]) {
    if (messages_are_suppressed()) return;
    char text[96] = "", where[200] = "";
    get_message_text_by_value(group, number, text);
    format_point(where, point);
    vel_printf("%s %s\n", text, where);
}

void message(int group, int number) {
    if (!messages_are_suppressed()) print_message_by_value(group, number);
}

// The worker's values after validation.
struct FloodRun {
    int hatch = 0, colour = 0, tile = 0, fragment = 0, approximation = 0, kind = 5;
    int pen_word = 0;
    double tolerance = 1e-4;
};

// Turns the block into worker values and reports whether they are usable. A negative hatch, colour
// or tile counts as not given and becomes 0.
bool validate(const FloodParams &f, FloodRun *run) {
    run->hatch = f.hatch < 0 ? 0 : f.hatch;
    run->colour = f.colour < 0 ? 0 : f.colour;
    run->tile = f.tile < 0 ? 0 : f.tile;
    if (f.fragment < 0) get_current_fragment(&run->fragment);
    else run->fragment = f.fragment;
    run->approximation = f.approximation;
    if (run->approximation == 0) get_current_approximation(&run->approximation);
    // An odd value is lowered to the even one below before the range check: 501 passes as 500 and
    // 5 becomes 4, the smallest accepted, while 3 becomes 2 and is refused.
    run->approximation -= run->approximation % 2;
    // A tolerance within 1e-5 of 1e-4 is snapped to exactly 1e-4, so 0.000105 runs as 0.0001 while
    // 0.00012 is kept.
    run->tolerance = std::fabs(f.tolerance - 1e-4) <= 1e-5 ? 1e-4 : f.tolerance;
    run->kind = f.partition == 1 && active_stack()->partitions_on ? 3 : 5;
    if (f.mark == 1) {
        int colour = 0, thickness = 0, dash = 0;
        get_current_colour(&colour);
        get_current_thickness(&thickness);
        run->pen_word = pack_pen_word(colour, dash, thickness);
    }
    // The setters store approximation and tolerance unchecked, so a bad value is stopped here; a
    // NaN tolerance fails the last comparison and is refused too.
    return run->hatch <= 256 && run->colour <= 255 && run->tile <= 16 && run->fragment >= 0 && run->fragment <= 256 &&
           run->approximation >= 4 && run->approximation <= 500 && run->tolerance > 1e-5;
}

// The boundary into the point-record file: a start record (or, for an
// island, a blank-pen continuation) and line records.
void write_records(const std::vector<PointPen> &v, bool island) {
    // Vertices A, B, C come out as start A, line B, line C, line A for the outer loop. An island
    // has line A in place of the start, so it continues what was written before it.
    for (size_t k = 0; k < v.size(); ++k) {
        if (k == 0 && !island) {
            recout_start_point(v[k].point);
        } else {
            recout_line_point(v[k].point);
            if (k == 0) {
                const int blank = -1;
                recout_pen(blank);
            }
        }
        if (k > 0 || !island) recout_pen(v[k].word);
    }
    // Repeating the first vertex closes the loop, so v must not repeat it itself. An empty loop
    // writes nothing.
    if (!v.empty()) {
        recout_line_point(v[0].point);
        recout_pen(v[0].word);
    }
}

void label_last_segment(const BoundaryTraceResult &trace) {
    if (!trace.has_last_segment) return;
    draw_number_label(trace.last_segment[0], 0);
    draw_number_label(trace.last_segment[1], 0);
}

// Asks for a point with the prompt of the message; false on an escape.
bool ask_point(int number, double point[3]) {
    message(2, number);
    // IF-yes is read before the input and set again after it, so whatever the input does to the
    // flag does not outlast the call. A value above 0 comes back as 1, the rest as 0.
    const int yes = get_ifyes();
    const int given = coord_qualified_point(point, "J");
    set_ifyes(yes > 0 ? 1 : 0);
    return given == 1;
}

}  // namespace

// Setters and worker share this one block. The worker only reads it, so values last into the next
// run unless flood_reset clears them.
FloodParams &flood_params() {
    static FloodParams p;
    return p;
}

extern "C" {

void flood_reset(void) { flood_params() = FloodParams{}; }

int flood_set_hatch(int n) { return check_range_message(n, 1, 256) ? (flood_params().hatch = n, 1) : 0; }
int flood_set_colour(int n) { return check_range_message(n, 1, 255) ? (flood_params().colour = n, 1) : 0; }
int flood_set_tile(int n) { return check_range_message(n, 1, 16) ? (flood_params().tile = n, 1) : 0; }
int flood_set_fragment(int n) { return check_range_message(n, 0, 256) ? (flood_params().fragment = n, 1) : 0; }
void flood_set_approximation(int n) { flood_params().approximation = n; }
void flood_set_mark(void) { flood_params().mark = 1; }
void flood_set_partition(void) { flood_params().partition = 1; }
void flood_set_ask_islands(void) { flood_params().ask_islands = 1; }
void flood_set_tolerance(double tolerance) { flood_params().tolerance = tolerance; }

void flood_set_seed(const double point[3]) {
    std::memcpy(flood_params().seed, point, sizeof flood_params().seed);
    // The flag is needed because the default seed (0, 0, 0) is itself a legal point; while it is
    // 0, flood_area prompts for the seed.
    flood_params().seed_given = 1;
}

void flood_add_island(const double point[3]) {
    FloodParams &f = flood_params();
    if (f.island_count >= 16) return;
    std::memcpy(f.islands[f.island_count++], point, 3 * sizeof(double));
}

void flood_add_island_range(const char *name, int first, int last) {
    char array[64];
    std::snprintf(array, sizeof array, "%s", name ? name : "");
    int index = first, end = last;
    // The count is tested before prs_array_index is called again, so a full block ends the loop at
    // once. An unreadable element takes no slot.
    while (flood_params().island_count < 16 && prs_array_index(array, &index, &end)) {
        double p[3];
        if (hst_get_pnt(array, index, p) == 0) flood_add_island(p);
    }
}

int flood_set_point_file(const char *name) {
    char full[kFileNameMax + 1] = "";
    efname(full, name, ".pfi");
    FloodParams &f = flood_params();
    const size_t length = std::strlen(full);
    // Two bytes are kept for the comma and the terminating zero: 132 characters need 134 bytes and
    // fit, 133 are refused. A refusal leaves an earlier point file in place.
    if (length == 0 || length + 2 > sizeof f.point_file) {
        vel_printf("(E) File name is too long. Maximum length is 132 characters\n");
        set_iferr(3);
        return 0;
    }
    std::snprintf(f.point_file, sizeof f.point_file, "%s,", full);
    // The length counts the comma, so a 10-character name gives 11. A length above 0 is also what
    // makes flood_area write the file instead of building a surface.
    f.point_file_length = int(length + 1);
    return 1;
}

void flood_execute(void) { flood_area(); }

// Works in stages guarded by go: validate, open the file if one is named, get the seed, trace the
// outer boundary, write or build it, add the islands. A stage that fails skips the later ones, but
// control still reaches the end, where an open file is closed or a new surface committed and the
// vector saved at the start is put back.
void flood_area(void) {
    const FloodParams &f = flood_params();
    double current[3];
    smt_vec_get_cc(current);
    chain_mark();
    FloodRun run;
    const bool file = f.point_file_length > 0;
    bool created = false, file_open = false, ok = false;
    BoundaryTraceResult trace;
    auto failure = [&]() {
        set_iferr(3);
        label_last_segment(trace);
        set_ifyes(0);
    };
    if (!validate(f, &run)) {
        message(1, 48);
        failure();
    } else {
        bool go = true;
        if (file) {
            int error = 0;
            recout_open(f.point_file, &f.point_file_length, &error);
            file_open = error == 0;
            if (!file_open) {
                message(1, 48);
                failure();
                go = false;
            }
        }
        double seed[3];
        // The local copy takes an asked point, so the block stays unchanged and a later run
        // without a seed asks again.
        std::memcpy(seed, f.seed, sizeof seed);
        // An escape at the prompt ends the run without calling failure(), so it does not set
        // IF-error to 3 here.
        if (go && !f.seed_given && !ask_point(24, seed)) go = false;
        BoundaryTraceRequest request;
        request.kind = run.kind;
        request.tolerance = run.tolerance;
        request.pen_word = run.pen_word;
        request.approximation = run.approximation;
        std::memcpy(request.seed, seed, sizeof seed);
        int surface = 0;
        if (go && boundary_trace(request, &trace) != 0) {
            failure();
            go = false;
        }
        if (go && file) {
            write_records(trace.vertices, false);
        } else if (go) {
            const int array = point_pen_array(trace.vertices);
            const double normal[3] = {0, 0, 1};
            int layer = run.fragment, count = int(trace.vertices.size()), mode = 2, hatch = run.hatch;
            int pair[2] = {run.colour, run.tile};
            record_last_item_info();
            // A zero array stops the build before the builder is called. The array is freed here
            // whether or not the item was built.
            created = array && build_surface_item(layer, count, array, normal, mode, hatch, pair, &surface) == 1;
            kernel_array_free(array);
            if (!created) {
                failure();
                go = false;
            }
        }
        if (go) {
            // Islands: the points given, or points asked one by one.
            const bool asking = f.island_count == 0;
            // Stored islands switch the prompting off even when ask_islands is set. When asking, k
            // sets no limit: the loop runs until an escape or a failed trace.
            for (int k = 0; asking ? f.ask_islands != 0 : k < f.island_count; ++k) {
                double island[3];
                if (asking) {
                    if (!ask_point(25, island)) break;
                } else {
                    std::memcpy(island, f.islands[k], sizeof island);
                }
                if (island[0] == kUndefinedPointValue) {
                    // A point never given is no island.
                    message_with_point(2, 27, island);
                    continue;
                }
                BoundaryTraceResult hole;
                request.pen_word = run.pen_word;
                std::memcpy(request.seed, island, sizeof island);
                // A failed island trace ends the loop, so later points are not tried, yet the
                // outer area is kept and the run still ends as a success.
                if (boundary_trace(request, &hole) != 0) break;
                if (file) {
                    write_records(hole.vertices, true);
                    continue;
                }
                const double normal[3] = {0, 0, 1};
                if (add_island_loop(surface, hole.vertices, normal) != 0) message_with_point(2, 27, island);
            }
            message(9, 80);
            set_ifyes(1);
            ok = true;
        }
    }
    (void)ok;
    if (file_open) {
        int status = 0;
        recout_close(&status);
    } else if (created) {
        const int redraw = 1, active_only = 0;
        commit_new_items(redraw, active_only);
    }
    smt_vec_set_cc(current);
}

}  // extern "C"

int add_island_loop(int id, const std::vector<PointPen> &island, const double normal[3]) {
    int layer = 0, count = 0, array = 0, hatch = 0, flags = 0, display[2] = {0, 0}, has_attributes = 0, error = 0;
    double item_normal[3];
    if (island.size() < 3 ||
        !inquire_surface(-id, &layer, item_normal, &count, &array, &hatch, &flags, display, &has_attributes, &error))
        return 1;
    std::vector<PointPen> p = point_pen_records(array);
    int status = 1;
    const double along = item_normal[0] * normal[0] + item_normal[1] * normal[1] + item_normal[2] * normal[2];
    // The sign is ignored: opposite unit normals give -1 and pass, perpendicular ones give 0 and
    // are refused.
    bool inside = std::fabs(along) >= 1e-4 && !p.empty();
    // The first vertex that is not inside ends the test. The array is still read here, so it can
    // be freed only after the loop.
    for (size_t k = 0; inside && k < island.size(); ++k) {
        int result = -1, want = 0;
        double distance = 0;
        qinout(island[k].point, array, count, item_normal, &result, want, &distance);
        inside = result > 0;
    }
    kernel_array_free(array);
    if (!inside) return 1;
    int first_pen = 0;
    for (const PointPen &v : p)
        if (v.word > 0) {
            first_pen = v.word;
            break;
        }
    // P(n) is saved before its pen is overwritten, since it returns at the end with its own pen. A
    // surface of 4 vertices and an island of 3 give 4 + 3 + 2 = 9. The new list ends in P(n)
    // again, so a further island can hang on the same vertex.
    const PointPen last = p.back();
    p.back().word = -1;
    for (PointPen q : island) {
        if (q.word < 0) q.word = first_pen;
        p.push_back(q);
    }
    PointPen back = island.front();
    back.word = -1;
    p.push_back(back);
    p.push_back(last);
    const int rewritten = point_pen_array(p);
    if (!rewritten) return 1;
    // The item's own normal, flags, hatch and display go back as inquired. Success needs both a
    // nonzero result and error 0.
    if (modify_surface_item(-id, layer + 1, int(p.size()), rewritten, item_normal, flags, hatch, display, &error) &&
        error == 0)
        status = 0;
    kernel_array_free(rewritten);
    return status;
}
