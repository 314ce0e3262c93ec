// The pick worker: SelectionParams, the nearest-item search over the items
// of the workspace, the result step into the partition, the buffer and the
// statement's variables, and SELECT all / off.
#include "commands/model/selection/pick_items.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/model/selection/cursor_point.h"
#include "commands/model/housekeeping/item_report.h"
#include "commands/model/housekeeping/kill_items.h"
#include "commands/model/measure/point_tests.h"
#include "commands/model/treat4.h"
#include "graphics/picking/item_geometry.h"
#include "graphics/picking/pick_state.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_chain.h"
#include "model/store/item_record.h"
#include "model/store/layer_state.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/index/partition_actions.h"
#include "model/index/partitions.h"
#include "kernel/geometry/vectors.h"

namespace {

SelectionParams g_params;
PickResult g_result;

int failed(const char *text) {
    cmd_report_line(text, kSeverityError, 0, 0, 1, 0);
    return 0;
}

double distance_to_segment(const double p[3], const double a[3], const double b[3], double nearest[3]) {
    double d[3], w[3];
    for (int k = 0; k < 3; ++k) d[k] = b[k] - a[k], w[k] = p[k] - a[k];
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    double t = dd > 0 ? (w[0] * d[0] + w[1] * d[1] + w[2] * d[2]) / dd : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    double s = 0;
    for (int k = 0; k < 3; ++k) {
        nearest[k] = a[k] + t * d[k];
        s += (p[k] - nearest[k]) * (p[k] - nearest[k]);
    }
    return std::sqrt(s);
}

// A point over the inside of a face: its distance to the face's plane and
// its foot there; false when the foot lies outside the polygon.
bool over_face(const std::vector<double> &pts, const double p[3], double *distance, double foot[3]) {
    const size_t n = pts.size() / 3;
    double normal[3] = {0, 0, 0};
    for (size_t i = 0; i < n; ++i) {
        const double *a = &pts[3 * i], *b = &pts[3 * ((i + 1) % n)];
        vec_newell_add(normal, a, b);
    }
    const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    if (length <= 0) return false;
    double h = 0;
    for (int k = 0; k < 3; ++k) normal[k] /= length, h += (p[k] - pts[k]) * normal[k];
    for (int k = 0; k < 3; ++k) foot[k] = p[k] - h * normal[k];
    // The crossing test in the coordinate plane the face is least tilted to.
    int drop = 0;
    for (int k = 1; k < 3; ++k)
        if (std::fabs(normal[k]) > std::fabs(normal[drop])) drop = k;
    const int u = drop == 0 ? 1 : 0, v = drop == 2 ? 1 : 2;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double *a = &pts[3 * i], *b = &pts[3 * j];
        if ((a[v] > foot[v]) != (b[v] > foot[v]) &&
            foot[u] < (b[u] - a[u]) * (foot[v] - a[v]) / (b[v] - a[v]) + a[u])
            inside = !inside;
    }
    *distance = std::fabs(h);
    return inside;
}

// The distance from p to an item: to the path through its defining points
// (closed for surfaces, whose inside counts as well), or with vertices
// only to its nearest defining point. nearest gets the point of the item
// that is nearest. -1 when the item has no points.
double item_distance(const ItemRecord *item, const double p[3], bool vertices_only, double nearest[3]) {
    // A point on a solid instance's boundary, or within it, meets the
    // solid itself, not only the points that place it.
    if (std::abs(item->type) == 14 && !vertices_only && point_test_hooks().point_in_body) {
        double verdict = -1;
        int status = 1;
        if (point_test_hooks().point_in_body(item->id, p, &verdict, &status) && status == 0 && verdict >= 0) {
            std::memcpy(nearest, p, 3 * sizeof(double));
            return 0.0;
        }
    }
    const std::vector<double> pts = item_defining_points(item);
    const size_t n = pts.size() / 3;
    if (n == 0) return -1.0;
    double best = -1.0, at[3];
    auto keep = [&](double d, const double q[3]) {
        if (best < 0 || d < best) {
            best = d;
            std::memcpy(nearest, q, sizeof at);
        }
    };
    for (size_t i = 0; i < n; ++i) {
        const double *q = &pts[3 * i];
        keep(distance_to_segment(p, q, q, at), q);
    }
    if (vertices_only || n < 2) return best;
    const bool closed = std::abs(item->type) == 1 && n > 2;
    double over = 0;
    if (closed && over_face(pts, p, &over, at)) keep(over, at);
    for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
        const double d = distance_to_segment(p, &pts[3 * i], &pts[3 * ((i + 1) % n)], at);
        keep(d, at);
    }
    return best;
}

// A submodel instance refers to the model file named by $ (compared on the
// whole name or its last path component, without case).
bool same_model_file(const ItemRecord *item, const std::string &wanted) {
    int length = 0;
    const char *name = item_file_name(item, &length);
    if (!name || length <= 0) return false;
    std::string have(name, size_t(length));
    while (!have.empty() && (have.back() == ' ' || have.back() == ',' || have.back() == '\0')) have.pop_back();
    auto lower = [](std::string s) {
        for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    auto last = [](const std::string &s) {
        const size_t cut = s.find_last_of("/\\:");
        return cut == std::string::npos ? s : s.substr(cut + 1);
    };
    const std::string a = lower(have), b = lower(wanted);
    return a == b || last(a) == last(b);
}

bool pickable(const ItemRecord *item) {
    const SelectionParams &p = g_params;
    const int type = std::abs(item->type);
    if (type < 1 || type > 27 || !p.types[type]) return false;
    if (pick_filter_skips(item->layer) || !layer_is_visible(item->layer)) return false;
    if (!p.model_name.empty() && (type != 10 || !same_model_file(item, p.model_name))) return false;
    return true;
}

// The extra kinds and the vertex sub-flags make the picked point a vertex
// of the types they came with: vector series (v, le), faces (vf), solids
// (vs), solid objects (vu, uf). The item itself is found as any other.
bool vertices_only(const ItemRecord *item) {
    const SelectionParams &p = g_params;
    switch (std::abs(item->type)) {
        case 3: return p.types[28] || p.types[29];
        case 1: return p.vertex_face != 0;
        case 2: case 13: return p.vertex_solid != 0;
        case 14: case 21: case 22: return p.vertex_object != 0;
        default: return false;
    }
}

bool digitise(double point[3]) { return point_digitise_selecting(point) != 0; }

}  // namespace

SelectionParams &selection_params() { return g_params; }

void selection_params_clear() { g_params = SelectionParams(); }

const PickResult &last_pick_result() { return g_result; }

int set_selection_tolerance(double t, int percent) {
    if (t == 0.0) {
        const int group = 14, number = 3;
        print_error_with_input(group, number);
        cmd_set_iferr_failed();
        return 0;
    }
    // The one tolerance of every pick: SELECT's and the ray pick's at the
    // pointer (SET seltol= stores here too).
    pick_aperture() = percent && t > 0 ? t * -0.01 : t;
    return 1;
}

double selection_tolerance_model(void) {
    const double tolerance = pick_aperture();
    if (tolerance >= 0) return tolerance;
    const ViewParameters &v = view_parameters();
    double width = std::fabs(v.xmax - v.xmin);
    if (width <= 0) {
        // No window is mapped (the text-only mode before any view): the
        // fraction is taken of the model's largest extent instead.
        double low[3], high[3];
        items_bbox(9, 0, "", low, high);
        for (int k = 0; k < 3; ++k) width = std::max(width, high[k] - low[k]);
    }
    return -tolerance * width;
}

extern "C" int pick_items(int nearest, int mode, int interactive, int *status) {
    SelectionParams &p = g_params;
    g_result = PickResult();
    double at[3];
    if (interactive) {
        p.selecting = 1;
        const bool given = digitise(at);
        p.selecting = 0;
        if (!given) {
            *status = 2;
            cmd_set_iferr_failed();
            return 0;
        }
    } else {
        std::memcpy(at, p.point, sizeof at);
        smt_vec_set_cc(at);
    }
    const double reach = nearest ? 1e20 : selection_tolerance_model();
    const auto pick_nearest = [&] {
        std::vector<ItemRecord *> items;
        for (const auto &group : item_groups_of(mode == 3 ? 3 : 9)) {
            if (mode == 2 && item_reserved_index(group.front()) == kPartitionIndex) continue;
            if (pickable(group.front())) items.push_back(group.front());
        }
        for (ItemRecord *item : items) {
            double q[3];
            const double d = item_distance(item, at, false, q);
            if (d < 0 || d > reach) continue;
            if (vertices_only(item)) item_distance(item, at, true, q);
            // At equal distance the item made first wins.
            if (!g_result.found || d < g_result.distance) {
                g_result.found = 1;
                g_result.id = item->id;
                g_result.distance = d;
                std::memcpy(g_result.point, q, sizeof q);
            }
        }
    };
    pick_nearest();
    // A pick at a point with no type named takes a submodel there first,
    // and any item when no submodel is there.
    if (!g_result.found && p.any_type_when_none) {
        for (int k = 1; k < kPickSlots; ++k) p.types[k] = 1;
        pick_nearest();
    }
    if (!g_result.found) {
        set_ifyes(0);
        if (!messages_are_suppressed()) print_message_by_value(1, 47);
        cmd_set_iferr_failed();
        *status = 1;
        return 0;
    }
    set_ifyes(1);
    *status = 0;
    return 1;
}

namespace {

// The drawn segment of a vector series nearest to the point: its ends, the
// pen word of its end point and the 1-based number of that point. False
// when the series draws no segment.
bool nearest_drawn_segment(const ItemRecord *item, const double at[3], double a[3], double b[3], int *pen_word,
                           int *end_number) {
    const std::vector<double> pts = item_defining_points(item);
    double best = -1, q[3];
    for (size_t k = 1; k < pts.size() / 3; ++k) {
        int32_t word = 0;
        if (!item_vertex_word(item, kFirstWords, int(k), &word) || word <= 0) continue;
        const double d = distance_to_segment(at, &pts[3 * (k - 1)], &pts[3 * k], q);
        if (best >= 0 && d >= best) continue;
        best = d;
        std::memcpy(a, &pts[3 * (k - 1)], 3 * sizeof(double));
        std::memcpy(b, &pts[3 * k], 3 * sizeof(double));
        *pen_word = word;
        *end_number = int(k) + 1;
    }
    return best >= 0;
}

// 1 when the target names the numbered variable letter<n> (either case,
// n from 1), with n in *number; a named variable gives 0.
int numbered_target(const std::string &name, char letter, int *number) {
    if (name.size() < 2 || std::toupper(static_cast<unsigned char>(name[0])) != letter) return 0;
    for (size_t k = 1; k < name.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(name[k]))) return 0;
    if (name.size() > 9) return 0;
    *number = std::atoi(name.c_str() + 1);
    return *number >= 1 ? 1 : 0;
}

}  // namespace

extern "C" int select_store_result(int mode) {
    const SelectionParams &p = g_params;
    if (!g_result.found) return 0;
    ItemRecord *item = item_by_selector(-g_result.id);
    if (!item) return failed("The picked item is gone");
    int status = 0;
    if (mode == 4) {
        if (!messages_are_suppressed()) vel_printf("%s\n", item_description(item).c_str());
    } else if (p.result_mode != 0) {
        if (!reserved_index(active_stack(), kBufferIndex, true)) return failed("The buffer cannot be made");
        if (p.result_mode == 1 && !reserved_move_all(kBufferIndex, kForegroundIndex))
            return failed("The buffer cannot be emptied");
        for (const auto &group : item_groups_of(9))
            if (group.front() == item)
                for (ItemRecord *member : group)
                    if (!reserved_move_one(member, kBufferIndex)) return failed("The item cannot be buffered");
    } else if (mode == 3) {
        GenericIndexDeleteItem(3, "PARTITION", item, &status);
    } else {
        if (!active_stack()->partitions_on && !partition_on()) return failed("The partitions cannot be switched on");
        if (mode == 1 && !partition_reset_all()) return 0;
        GenericIndexAddItem(5, "PARTITION", item, &status);
        set_partition_active(1);
    }
    if (status != 0) return failed("The partition cannot be changed");
    // Numbered targets take the picked item's geometry from their number
    // on: its characteristic points from P n, its values (layer first)
    // from V n, its texts from S n.
    GeometryTargets geometry;
    geometry.points = numbered_target(p.point_target, 'P', &geometry.p);
    geometry.values = numbered_target(p.number_target, 'V', &geometry.v);
    geometry.texts = numbered_target(p.text_target, 'S', &geometry.t);
    if (p.point_given && (geometry.points || geometry.values || geometry.texts)) {
        // A pick at a typed point: the ends of the item are ordered by
        // their distance in space from that point.
        PickState &state = pick_state();
        std::memcpy(state.point, p.point, sizeof state.point);
        state.plane_pick = 0;
    }
    // A line element (le) of a vector series hands over its segment: its
    // ends, the nearer end first, and the segment's number, pen, dash,
    // length and direction.
    double a[3], b[3];
    int pen_word = 0, end_number = 0;
    const bool segment = p.types[29] && std::abs(item->type) == 3 && (geometry.points || geometry.values) &&
                         nearest_drawn_segment(item, pick_state().point, a, b, &pen_word, &end_number);
    if (segment) {
        if (!extract_segment_points(geometry, a, b, pen_word, end_number, 0))
            return failed("The picked segment cannot be handed over");
    } else if ((geometry.points || geometry.values || geometry.texts) && !extract_item_points(g_result.id, geometry)) {
        return failed("The picked item's geometry cannot be handed over");
    }
    int store = 0;
    if (!p.point_target.empty() && !geometry.points) {
        const int length = int(p.point_target.size());
        modpva(p.point_target.c_str(), &length, g_result.point, &store);
    }
    if (!p.number_target.empty() && !geometry.values) {
        const int length = int(p.number_target.size());
        const double id = g_result.id;
        modnva(p.number_target.c_str(), length, id, &store);
    }
    if (!p.text_target.empty() && !geometry.texts) {
        std::string text = item_description(item);
        const int length = int(p.text_target.size());
        int text_length = int(text.size());
        std::vector<char> buffer(text.begin(), text.end());
        buffer.resize(text.size() + 2, '\0');
        modsva(p.text_target.c_str(), &length, buffer.data(), &text_length, &store);
    }
    if (!p.pick_file.empty()) return failed("Pick files are not available");
    return 1;
}

extern "C" int select_all(void) {
    if (!active_stack()->partitions_on && !partition_on()) return failed("The partitions cannot be switched on");
    if (!foreground_to_partition()) return failed("The partition cannot be changed");
    set_partition_active(1);
    return 1;
}

extern "C" int select_off(void) { return partition_reset_all(); }
