// The model commands' regions over the model's region tests
// (commands/model/selection/region_select.h).
#include "commands/model/selection/region_select.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/polygon_region.h"
#include "model/store/item_record.h"
#include "model/geometry/region_tests.h"
#include "commands/model/housekeeping/kill_items.h"
#include "commands/model/treat4.h"
#include "graphics/redraw/redraw.h"
#include "kernel/state/flags.h"
#include "model/index/name_index.h"
#include "model/index/partitions.h"
#include "model/store/model_stack.h"

namespace {

// The two view regions use minus and plus this value as their depth limits. The corners handed to
// the item test get depth 0 instead.
const double kAllDepths = 1e30;

// Returns false in every case, so that a failing branch can report and leave in one statement.
bool refused(const char *text) {
    cmd_report_line(text, kSeverityError, 0, 0, 1, 0);
    return false;
}

// The view coordinates (across, up) of a model point.
void view_coordinates(const double p[3], double out[2]) {
    double v[3];
    world_to_view(p, v);
    view_xy(v, &out[0], &out[1]);
}

// With dims 2 this measures in the plane of the view, for the circle region, and with dims 3 in
// model space, for the sphere.
double distance(const double *a, const double *b, int dims) {
    double sum = 0;
    for (int k = 0; k < dims; ++k) sum += (a[k] - b[k]) * (a[k] - b[k]);
    return std::sqrt(sum);
}

// The eight corners of a box in the numbering of the region tests.
void box_corners(const double mn[3], const double mx[3], double corners[24]) {
    // A 1 takes the maximum of that axis and a 0 its minimum. Corners 0 to 3 run round the low z
    // face and 4 to 7 round the high one in the same order, so corner 2 is (max x, max y, min z)
    // and corner 6 lies above it.
    static const int pick[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                   {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int c = 0; c < 8; ++c)
        for (int k = 0; k < 3; ++k) corners[3 * c + k] = pick[c][k] ? mx[k] : mn[k];
}

// The two corners may come in any order: (5, 0, 2) and (1, 4, 2) give the box (1, 0, 2) to (5, 4,
// 2) with centre (3, 2, 2). The region is one shared object, so it is reset first; otherwise a
// circle or polygon flag from an earlier statement would stay set.
void model_box(const double a[3], const double b[3], RegionTest *test) {
    SelectionRegion &g = selection_region();
    g = SelectionRegion();
    g.model_space = 1;
    for (int k = 0; k < 3; ++k) {
        g.minimum[k] = std::min(a[k], b[k]);
        g.maximum[k] = std::max(a[k], b[k]);
        test->centre[k] = (g.minimum[k] + g.maximum[k]) / 2;
    }
    box_corners(g.minimum, g.maximum, test->corners);
}

// A rectangle of view coordinates (across, up) through every depth.
void view_rectangle(const double a[2], const double b[2], RegionTest *test) {
    // Unlike model_box this does not set model_space, because the limits are view coordinates. The
    // depth of the centre stays at the 0 that region_select_setup gave it.
    SelectionRegion &g = selection_region();
    g = SelectionRegion();
    const double mn[3] = {std::min(a[0], b[0]), std::min(a[1], b[1]), -kAllDepths};
    const double mx[3] = {std::max(a[0], b[0]), std::max(a[1], b[1]), kAllDepths};
    std::copy(mn, mn + 3, g.minimum);
    std::copy(mx, mx + 3, g.maximum);
    const double flat_min[3] = {mn[0], mn[1], 0}, flat_max[3] = {mx[0], mx[1], 0};
    box_corners(flat_min, flat_max, test->corners);
    test->centre[0] = (mn[0] + mx[0]) / 2;
    test->centre[1] = (mn[1] + mx[1]) / 2;
}

}  // namespace

// The order of the tests is the precedence: the viewport box wins over any kind, then the volume
// range, then two corners without a kind. Each way out with false comes before the shared region
// is written, so a refused region leaves the earlier one in place, while *test has already been
// cleared.
bool region_select_setup(const RegionParams &r, RegionTest *test) {
    *test = RegionTest();
    if (r.viewport) {
        double a[3], b[3];
        // The view's box reports itself when it cannot be had.
        if (!coord_get_point_a(a) || !coord_get_point_b(b)) return false;
        model_box(a, b, test);
        return true;
    }
    // The box starts as the single point r.first and grows by each point variable that can be
    // read; the others are skipped. With first (0, 0, 0), P3 = (2, -1, 0) and P4 not readable, the
    // range 3 to 4 gives (0, -1, 0) to (2, 0, 0). If none can be read, the box has no extent.
    if (r.kind == 5) {
        double lo[3], hi[3];
        std::copy(r.first, r.first + 3, lo);
        std::copy(r.first, r.first + 3, hi);
        for (int n = r.volume_first; n <= r.volume_last; ++n) {
            double p[3];
            if (hst_get_pnt(("P" + std::to_string(n)).c_str(), 0, p) != 0) continue;
            for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], p[k]), hi[k] = std::max(hi[k], p[k]);
        }
        model_box(lo, hi, test);
        return true;
    }
    if (r.kind == 0 && r.form == 1) {
        model_box(r.first, r.second, test);
        return true;
    }
    // This check also covers kinds 6 and 7, so whoever asks for the polygon or the whole view must
    // set a form other than 0, although their cases never look at it.
    if (r.kind == 0 || r.form == 0) return refused("Giving the region interactively is not available");
    SelectionRegion &g = selection_region();
    switch (r.kind) {
    case kRegionPolygon:
        if (!polygon_region_is_set()) return refused("No polygon region is set");
        g = SelectionRegion();
        g.polygon = 1;
        polygon_region_centre(test->centre);
        return true;
    case kRegionWholeView: {
        // The window's limits are its view coordinates.
        const ViewParameters &v = view_parameters();
        const double a[2] = {v.xmin, v.ymin}, b[2] = {v.xmax, v.ymax};
        view_rectangle(a, b, test);
        return true;
    }
    case 2:  // b=
        if (r.form != 1) return refused("A box region needs two corners");
        model_box(r.first, r.second, test);
        return true;
    // For a circular region the minimum field carries the centre, not a lower limit. The sign of a
    // given radius is dropped; with two points, (0, 0, 0) and (3, 4, 0) give radius 5.
    case 4:  // s=
        g = SelectionRegion();
        g.model_space = 1;
        g.circular = 1;
        std::copy(r.first, r.first + 3, g.minimum);
        std::copy(r.first, r.first + 3, test->centre);
        g.radius = r.form == 2 ? std::fabs(r.second[0]) : distance(r.first, r.second, 3);
        return true;
    case 1: {  // r=
        if (r.form != 1) return refused("A rectangle region needs two corners");
        double a[2], b[2];
        view_coordinates(r.first, a);
        view_coordinates(r.second, b);
        view_rectangle(a, b, test);
        return true;
    }
    // The centre is projected first, and a second point is projected too before the distance is
    // taken, so the radius is a length in view coordinates. A radius given as a number is used as
    // it stands, without scaling.
    case 3: {  // c=
        double c[2];
        view_coordinates(r.first, c);
        g = SelectionRegion();
        g.circular = 1;
        g.minimum[0] = c[0];
        g.minimum[1] = c[1];
        g.minimum[2] = -kAllDepths;
        g.maximum[2] = kAllDepths;
        if (r.form == 2) {
            g.radius = std::fabs(r.second[0]);
        } else {
            double e[2];
            view_coordinates(r.second, e);
            g.radius = distance(c, e, 2);
        }
        test->centre[0] = c[0];
        test->centre[1] = c[1];
        return true;
    }
    default:
        return refused("This region is not available");
    }
}

// Two corners without a kind count as a region, just as region_select_setup accepts them.
bool region_given(const RegionParams &r) { return r.viewport || r.kind != 0 || r.form == 1; }

// The test reads the shared selection region besides the corners and centre, so
// region_select_setup must have succeeded, with no other region set up since. Types can be stored
// negative, hence the absolute value.
bool region_picks(const ItemRecord *item, const RegionTest &test, int crossing, int *whole) {
    const int selector = -item->id, type = std::abs(item->type), id = item->id;
    int picked = 0, all = 1;
    item_region_test(&selector, &type, &id, &crossing, test.corners, test.centre, &picked, &all);
    if (whole) *whole = all;
    return picked != 0;
}

// The items are gathered before the partition is touched, so a region that cannot be set up
// changes nothing.
int region_select_partition(const RegionParams &r, int crossing, int include, int only_partition, int text_only,
                            int highlight) {
    RegionTest test;
    if (!region_select_setup(r, &test)) return -1;
    ModelStack *stack = active_stack();
    if (!stack) return -1;
    const bool partition_only = only_partition && stack->partitions_on;
    std::vector<ItemRecord *> found;
    for (const auto &group : item_groups_of(partition_only ? 3 : 9)) {
        ItemRecord *head = group.front();
        if (item_reserved_index(head) == kBackgroundIndex) continue;
        if (text_only && std::abs(head->type) < 15) continue;
        int whole = 0;
        if (!region_picks(head, test, crossing, &whole)) continue;
        // A vector series with only some of its points inside is picked but not whole, so it is
        // dropped when the item must lie wholly in the region.
        if (crossing == 0 && !whole) continue;
        found.push_back(head);
    }
    // With partitions off, a removal first fills the partition: of 10 foreground items with 3 in
    // the region, 7 remain in it. An addition has nothing to add to and becomes a plain selection.
    if (!stack->partitions_on) {
        if (!partition_on()) return -1;
        // Removing from a partition that was off starts from every item.
        if (include < 0 && !foreground_to_partition()) return -1;
        if (include > 0) include = 0;
    }
    if (include == 0 && !partition_reset_all()) return -1;
    for (ItemRecord *item : found) {
        int status = 0;
        // Membership is read here and not while gathering, because the steps above may have
        // emptied or filled the partition. An item already on the right side is left alone.
        const bool member = item_reserved_index(item) == kPartitionIndex;
        if (include < 0 && member) GenericIndexDeleteItem(3, "PARTITION", item, &status);
        if (include >= 0 && !member) GenericIndexAddItem(5, "PARTITION", item, &status);
        if (status != 0) return -1;
    }
    set_partition_active(1);
    if (highlight && !found.empty()) {
        const int count = static_cast<int>(found.size()), on = 1;
        draw_item_list(found.data(), count, on);
    }
    set_ifyes(found.empty() ? 0 : 1);
    return static_cast<int>(found.size());
}
