// The last picked point and the ordering of two points by it, in space and
// in the view plane; and short names packed into an int.
#include <cstring>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/coordinates/last_pick.h"
#include "cmdlang/families/token_array.h"
#include "cmdlang/families/token_int_name.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/tests/grammar_fixture.h"

namespace {

class LastPickTest : public GrammarTest {};

std::vector<double> v(const double p[3]) { return std::vector<double>(p, p + 3); }

TEST_F(LastPickTest, TheNearestPointSearchRecordsTheCurrentPoint) {
    const double here[3] = {3, 4, 5};
    smt_vec_set_cc(here);
    double point[3];
    char name[40];
    coord_pick_point_name(point, name);
    // Measured from the origin (before any pick) the origin comes first;
    // measured from the recorded pick, the point beside it does.
    value_hooks().view_plane_point = nullptr;
    double origin[3] = {0, 0, 0};
    double beside[3] = {3, 4, 5.5};
    order_by_last_pick(origin, beside);
    EXPECT_EQ(v(origin), std::vector<double>({3, 4, 5.5}));
    EXPECT_EQ(v(beside), std::vector<double>({0, 0, 0}));
}

TEST_F(LastPickTest, PointsOrderedByDistanceFromTheLastPick) {
    const struct {
        const char *what;
        double a[3], b[3];
        bool plane;
        bool swapped;
    } cases[] = {
        {"first nearer stays", {1, 0, 0}, {5, 0, 0}, false, false},
        {"second nearer swaps", {5, 0, 0}, {0, 2, 0}, false, true},
        {"equal distances swap", {3, 0, 0}, {0, 0, 3}, false, true},
        // In the view plane (x, y seen from above) the depth does not count.
        {"plane ignores depth", {1, 0, 9}, {2, 0, 0}, true, false},
        {"space counts depth", {1, 0, 9}, {2, 0, 0}, false, true},
    };
    const double pick[3] = {0, 0, 0};
    coord_set_last_pick(pick);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        value_hooks().view_plane_point = nullptr;
        if (c.plane)
            value_hooks().view_plane_point = [](const double p[3], double out[2]) {
                out[0] = p[0];
                out[1] = p[1];
                return 1;
            };
        double a[3], b[3];
        std::memcpy(a, c.a, sizeof a);
        std::memcpy(b, c.b, sizeof b);
        order_by_last_pick(a, b);
        EXPECT_EQ(v(a), v(c.swapped ? c.b : c.a));
        EXPECT_EQ(v(b), v(c.swapped ? c.a : c.b));
    }
    // A view that measures in space answers 0: the depth counts again.
    value_hooks().view_plane_point = [](const double *, double *) { return 0; };
    double a[3] = {1, 0, 9}, b[3] = {2, 0, 0};
    order_by_last_pick(a, b);
    EXPECT_EQ(a[0], 2);
}

TEST_F(LastPickTest, ShortNamesPackIntoAnInt) {
    const struct {
        const char *text;
        int ok;
        const char bytes[4];
        int stop;
    } cases[] = {
        {"AB", 1, {'A', 'B', 0, 0}, 3},    {"X1+2,rest", 1, {'X', '1', '+', '2'}, 5},
        {"P", 1, {'P', 0, 0, 0}, 2},       {"ABCDE", 0, {}, 1},
        {",A", 0, {}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        tok_set_text(c.text);
        int value = -1;
        EXPECT_EQ(tok_read_int_name(&value), c.ok);
        EXPECT_EQ(tok_position(), c.stop);
        if (c.ok) EXPECT_EQ(std::memcmp(&value, c.bytes, 4), 0);
        else EXPECT_EQ(value, -1);
    }
}

}  // namespace
