// Solid objects through the running program's hooks: a solid built from a
// mesh is placed as instance items, picked by the pick ray (the face the
// ray meets first wins, across items) and listed face by face; a
// solid-object file is inserted as an instance item at the current point;
// the option codes and the surface centroid of the advanced operations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/files/file_params.h"
#include "commands/solid_access/solid_access.h"
#include "graphics/picking/pick_state.h"
#include "graphics/solid_drawing/solid_pick_hooks.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "model/public/velko_api.h"
#include "modeller/explore/explore_state.h"
#include "modeller/file/ufo_file.h"
#include "modeller/ufo_instances.h"
#include "shell/bridge.h"

namespace {

const double kOnes[3] = {1, 1, 1}, kAxes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// A flat square from 0 to 10 at height 10 over a base at 0: the builder
// closes it into a 10 x 10 x 10 box.
int box_solid() {
    const double tris[2][9] = {{0, 0, 10, 10, 0, 10, 10, 10, 10}, {0, 0, 10, 10, 10, 10, 0, 10, 10}};
    const int32_t links[2][3] = {{0, 0, 2}, {1, 0, 0}};
    SolidCommandHooks &s = solid_command_hooks();
    const int n = 2;
    int s1 = 0, s2 = 0, status = 0;
    s.mesh_stack_reserve(72, n, &s1, &status);
    s.mesh_stack_reserve(12, n, &s2, &status);
    for (int i = 1; i <= n; ++i) {
        s.mesh_entry_put(s1, i, tris[i - 1]);
        s.mesh_entry_put(s2, i, links[i - 1]);
    }
    const double reference[3] = {0, 0, 0};
    int id = 0;
    s.mesh_build_solid(n, s1, s2, reference, 1e-6, 0, &id, &status);
    s.mesh_stack_release(s1);
    s.mesh_stack_release(s2);
    EXPECT_EQ(status, 0);
    return id;
}

int instance_item(int solid, const double origin[3]) {
    const int layer = 1, on = 1, off = 0, pen = 1, flag = 0, integer = 0, length = 0, display[2] = {0, 0};
    double box[6];
    int item = 0, error = 0;
    EXPECT_EQ(addufo(origin, &layer, &on, kOnes, &off, kAxes, &pen, &flag, &integer, &length, "", box, display,
                     &solid, &item, &error),
              1);
    return item;
}

// Sets up a pick at the model point (no item walk) and offers the items to
// the solid pick.
const PickHit &pick(double x, double y, const std::vector<int> &items, int mode = 2) {
    double p[3] = {x, y, 0};
    pick_by_raytrace(p, kSnapFree, "", false);
    for (int item : items) {
        int status = 1;
        solid_pick_hooks().pick_hit(&item, &mode, &status);
        EXPECT_EQ(status, 0);
    }
    return pick_state().nearest;
}

class SolidAccess : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        bridge_enter_line("KILL all");
        ufo_reset_instances();
    }
    void TearDown() override { ufo_reset_instances(); }
    OutputCapture capture;
};

TEST_F(SolidAccess, ThePickRayHitsTheNearestFaceOfTheInstanceItems) {
    const int solid = box_solid();
    ASSERT_GT(solid, 100) << capture.text();
    // The plan view looks down the z axis: the raised copy's top is nearer.
    const double low[3] = {0, 0, 0}, high[3] = {5, 0, 20};
    const int a = instance_item(solid, low), b = instance_item(solid, high);
    const struct {
        double x, y;
        int item;
        double z;
    } cases[] = {{2, 5, a, 10}, {7, 5, b, 30}, {14, 5, b, 30}, {40, 40, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const PickHit &h = pick(c.x, c.y, {a, b});
        if (c.item == 0) {
            EXPECT_FALSE(h.found);
            continue;
        }
        ASSERT_TRUE(h.found) << capture.text();
        EXPECT_EQ(h.item_id, c.item);
        EXPECT_EQ(h.item_type, kInstance);
        EXPECT_NEAR(h.a[0], c.x, 1e-9);
        EXPECT_NEAR(h.a[2], c.z, 1e-9);
        EXPECT_NEAR(h.normal[2], 1.0, 1e-9);
    }
    // Any element: a pick just beside the solid takes the nearest face's
    // edge there; a single face is taken only where the ray meets it.
    const PickHit &edge = pick(10.001, 5, {a}, 7);
    ASSERT_TRUE(edge.found);
    EXPECT_EQ(edge.has_b, 1);
    EXPECT_NEAR(edge.a[0], 10.0, 1e-9);
    EXPECT_NEAR(edge.b[0], 10.0, 1e-9);
    EXPECT_FALSE(pick(10.001, 5, {a}, 2).found);
}

// The display's item walk offers instance items to the solid pick: a ray
// pick with tangent snapping over two boxes takes the raised one's top.
TEST_F(SolidAccess, TheItemWalkOfARayPickReachesTheInstanceItems) {
    const int solid = box_solid();
    ASSERT_GT(solid, 100) << capture.text();
    const double low[3] = {0, 0, 0}, high[3] = {5, 0, 20};
    instance_item(solid, low);
    const int b = instance_item(solid, high);
    double p[3] = {7, 5, 0};
    pick_by_raytrace(p, kSnapTangent | kSnapRayWalk, "", false);
    const PickHit &h = pick_state().nearest;
    ASSERT_TRUE(h.found) << capture.text();
    EXPECT_EQ(h.item_id, b);
    EXPECT_EQ(h.item_type, kInstance);
    EXPECT_NEAR(h.a[2], 30.0, 1e-9);
}

TEST_F(SolidAccess, TheFacesOfAnInstanceItemAreListedAsPlaced) {
    const int solid = box_solid();
    const double origin[3] = {100, 0, 0};
    const int item = instance_item(solid, origin);
    int list = 0, count = 0, status = 0;
    const int none = 0, all = 50, two = 2;
    solid_pick_hooks().pick_faces(&item, &none, &list, &count, &status);
    EXPECT_EQ(status, 1);
    solid_pick_hooks().pick_faces(&item, &two, &list, &count, &status);
    EXPECT_EQ(count, 2);
    ufo_pick_faces_free(&list);
    solid_pick_hooks().pick_faces(&item, &all, &list, &count, &status);
    ASSERT_EQ(status, 0) << capture.text();
    ASSERT_EQ(count, 6);
    int up = 0;
    for (int i = 1; i <= count; ++i) {
        PickFaceRecord r{};
        const int one = 1;
        maretr(&list, &i, &one, &r);
        ASSERT_EQ(r.count, 4);
        std::vector<double> pts(12);
        maretr(&r.points, &one, &r.count, pts.data());
        for (int k = 0; k < 4; ++k) {
            EXPECT_GE(pts[3 * k], 100.0 - 1e-9);
            EXPECT_LE(pts[3 * k], 110.0 + 1e-9);
        }
        if (std::fabs(r.normal[2] - 1.0) < 1e-9) {
            ++up;
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(pts[3 * k + 2], 10.0, 1e-9);
        }
    }
    EXPECT_EQ(up, 1);
    ufo_pick_faces_free(&list);
}

TEST_F(SolidAccess, ASolidFileIsInsertedAsAnInstanceItemAtTheCurrentPoint) {
    const int solid = box_solid();
    char dir[] = "/tmp/velko_solid_insertXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/box.ufo";
    int32_t err = 0;
    cowrit(file.c_str(), &solid, &err);
    ASSERT_EQ(err, 0) << capture.text();
    const double at[3] = {3, 4, 5};
    smt_vec_set_cc(at);
    file_params() = FileCommandParams{};
    file_params_set_name(file.c_str(), 0);
    kernel_flags().if_error = 0;
    solid_command_hooks().ufo_insert();
    EXPECT_EQ(kernel_flags().if_error, 0) << capture.text();
    int id = 0, type = 0, count = 0, error = 0;
    inq_last_item_ref(&id, &type, &count, &error);
    EXPECT_EQ(std::abs(type), kInstance);
    // The item lies at the current point: a pick of its top hits z 15.
    const PickHit &h = pick(3 + 5, 4 + 5, {id});
    ASSERT_TRUE(h.found) << capture.text();
    EXPECT_NEAR(h.a[2], 15.0, 1e-9);
    // A file that does not exist: refused, no item made.
    file_params_set_name((std::string(dir) + "/none.ufo").c_str(), 0);
    solid_command_hooks().ufo_insert();
    EXPECT_EQ(kernel_flags().if_error, 1);
    int last = 0;
    inq_last_item_ref(&last, &type, &count, &error);
    EXPECT_EQ(last, id);
    std::remove(file.c_str());
    rmdir(dir);
}

// An instance item that names its solid by a file number (1 to 100) keeps
// the solid its pick reads and names it from then on; one with number 0
// has it read for each use and released, and keeps its 0.
TEST_F(SolidAccess, APickKeepsTheSolidOfAFileNumberAndReleasesATemporaryOne) {
    const int solid = box_solid();
    char dir[] = "/tmp/velko_solid_numberXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/box.ufo";
    int32_t err = 0;
    cowrit(file.c_str(), &solid, &err);
    ASSERT_EQ(err, 0) << capture.text();
    auto named_item = [&](int number, const double origin[3]) {
        const int layer = 1, on = 1, off = 0, pen = 1, flag = 0, integer = 0;
        const int length = static_cast<int>(file.size()), display[2] = {0, 0};
        double box[6];
        int item = 0, error = 0;
        EXPECT_EQ(addufo(origin, &layer, &on, kOnes, &off, kAxes, &pen, &flag, &integer, &length, file.c_str(), box,
                         display, &number, &item, &error),
                  1);
        // Drawing the new item may have read its solid already: the number
        // is put back as a model file without the modeller leaves it.
        ItemRecord *record = item_find_by_id(item);
        item_set_int(record, placement_layout::flags2,
                     number * 2 + (item_int(record, placement_layout::flags2) & 1));
        return item;
    };
    auto stored = [](int item) { return item_int(item_find_by_id(item), placement_layout::flags2) / 2; };
    const double left[3] = {0, 0, 0}, right[3] = {50, 0, 0};
    const int kept = named_item(3, left), temporary = named_item(0, right);
    ASSERT_EQ(stored(kept), 3);
    ASSERT_EQ(stored(temporary), 0);
    ASSERT_TRUE(pick(5, 5, {kept}).found) << capture.text();
    const int live = stored(kept);
    EXPECT_GT(live, 100);
    EXPECT_TRUE(ufo_exists(live));
    // The next pick uses the kept solid: the item's number stays.
    ASSERT_TRUE(pick(5, 5, {kept}).found) << capture.text();
    EXPECT_EQ(stored(kept), live);
    ASSERT_TRUE(pick(55, 5, {temporary}).found) << capture.text();
    EXPECT_EQ(stored(temporary), 0);
    std::remove(file.c_str());
    rmdir(dir);
}

TEST_F(SolidAccess, OptionCodesAreAppendedAndTheListGrows) {
    int list = 0, capacity = 0, count = 0;
    const int on = 1, off = 0, seven = 7, none = 0, nine = 9;
    solid_command_hooks().advop_append_options(&list, &capacity, &count, &on, &seven, &nine);
    solid_command_hooks().advop_append_options(&list, &capacity, &count, &off, &none, &nine);
    ASSERT_EQ(count, 7);
    std::vector<int> codes(7);
    const int one = 1;
    maretr(&list, &one, &count, codes.data());
    EXPECT_EQ(codes, (std::vector<int>{-10, -11, 7, -12, 9, -12, 9}));
    for (int i = 0; i < 30; ++i) solid_command_hooks().advop_append_options(&list, &capacity, &count, &on, &seven, &none);
    EXPECT_EQ(count, 7 + 90);
    EXPECT_EQ(capacity, 100);
    mafree(&list);
}

TEST_F(SolidAccess, TheCentroidOfASurfaceItem) {
    // Vertex records: a point and a pen word, 28 bytes each.
    const double corners[4][3] = {{0, 0, 2}, {4, 0, 2}, {4, 2, 2}, {0, 2, 2}};
    int size = 28, count = 4, vertices = 0, status = 0;
    maallc(&size, &count, &vertices, &status);
    for (int k = 0; k < 4; ++k) {
        unsigned char bytes[28];
        const int32_t pen = 1;
        std::memcpy(bytes, corners[k], 24);
        std::memcpy(bytes + 24, &pen, 4);
        const int at = k + 1, one = 1;
        mastor(&vertices, &at, &one, bytes);
    }
    const double normal[3] = {0, 0, 1};
    int layer = 1, flags = 0, style = 2, id = 0, error = 0;
    ASSERT_EQ(addsur(&layer, &count, &vertices, normal, &flags, &style, nullptr, &id, &error), 1);
    mafree(&vertices);
    double record[6];
    status = 1;
    solid_command_hooks().surface_plane_centroid(id, record, &status);
    ASSERT_EQ(status, 0) << capture.text();
    EXPECT_NEAR(record[2], 1.0, 1e-9);
    EXPECT_NEAR(record[3], 2.0, 1e-9);
    EXPECT_NEAR(record[4], 1.0, 1e-9);
    EXPECT_NEAR(record[5], 2.0, 1e-9);
    // A line is no surface.
    bridge_enter_line("MOVE (0,0,0)");
    bridge_enter_line("LINES 1;(1,1,1);;");
    int line = 0, type = 0, n = 0;
    inq_last_item_ref(&line, &type, &n, &error);
    ASSERT_NE(line, id);
    solid_command_hooks().surface_plane_centroid(line, record, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(record[3], 0.0);
}

}  // namespace
