// The export's item walk and converters: items built in the model, a
// drawing filled from them, and what the drawing then holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "exchange/dxf/export/dwg_database_fill.h"
#include "exchange/dxf/export/dwg_export_items.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_state.h"
#include "exchange/testing/shape_testing.h"
#include "exchange/tests/dxf/dwg_fixture.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "graphics/projection/view_angles.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/point_records.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

namespace {

using kit::Entity;

// Builds items in the model store, exports them into an in-memory drawing and checks the entities,
// layers, line types, dimension styles, blocks and messages that come out. A test first puts its
// table files and settings in place and builds its items, then calls fill(), which resets the
// export state, reads the settings and tables again and replaces the drawing in db_. The lookup
// helpers read that drawing, so the pointers they hand out hold only until the next fill(). The
// model outlives a fill(), which lets a test export the same items twice under different settings.
// The last tests call the submodel and view-angle functions directly and need no drawing.
int pen_word(int pen, int dash = 0) {
    int word = 0, thickness = 0;
    forpen(&word, &pen, &dash, &thickness);
    return word;
}

// Adds the model store, the export state and a drawing to the settings and scratch folder of
// DwgLayerTest. The store and the state are shared by the whole process, so both are cleared
// around each test; otherwise items of one test would turn up in the entity counts of the next.
class DwgItemExport : public DwgLayerTest {
protected:
    void SetUp() override {
        // Comes before the base SetUp, so that the settings and tables are put back to their start
        // state after the program start has run and not before it.
        start_program_in_test();  // the triangulation and the modeller
        DwgLayerTest::SetUp();
        MUSTK_resetStacks();
    }
    void TearDown() override {
        // The state is reached through a reference to one shared object, so an r12 flag left by
        // fill(true) would otherwise stay set after the test.
        dwg_export_conversion_state() = DwgExportState();
        MUSTK_resetStacks();
        DwgLayerTest::TearDown();
    }
    // Fills a drawing from the model as an export does; the output lines.
    std::string fill(bool r12 = false) {
        // Catches what is printed from here to the end of the function; the text has to be taken
        // while the capture is still in scope.
        OutputCapture capture;
        // Each call starts with an empty drawing and destroys the previous one, so Entity pointers
        // from an earlier fill() must not be used afterwards.
        db_.reset(new kit::Database(1));
        DwgExportState &s = dwg_export_conversion_state();
        s = DwgExportState();
        // Set after the assignment above, which would put the flag back to its default.
        s.r12 = r12;
        // Read on every call, so a set() made between two fills takes effect. The by-layer colour
        // rule is copied to the mapping options only after this, because it comes from the
        // settings just read.
        dwg_export_settings_read(1);
        mapping_options().colour_by_layer = dwg_export_state().colour_by_layer;
        mapping_tables_reload();
        dwg_database_fill(*db_);
        return capture.text();
    }
    // The entities of a block (model space by default) of one type.
    std::vector<const Entity *> entities(const std::string &type, const std::string &block = "*Model_Space") const {
        std::vector<const Entity *> out;
        // A block name that is not in the drawing gives an empty list, so a missing block shows up
        // as a wrong count and not as a bad index.
        const kit::ObjectId b = db_->find_block(block);
        if (b.is_null()) return out;
        // The block holds indexes into the drawing's common entity list. They are followed in
        // block order, which is why tests can match results to items by position.
        for (int e : db_->blocks()[b.index].entities)
            if (db_->entities()[e].type == type) out.push_back(&db_->entities()[e]);
        return out;
    }
    // Returns the first group with the code. Integer groups are converted, so flags such as group
    // 70 and coordinates go through the same helper. A missing group records a failure and gives
    // 0, and the test runs on.
    static double real(const Entity &e, int code) {
        for (const kit::GroupValue &g : e.values)
            if (g.code == code) return g.kind == kit::GroupValue::kReal ? g.real : double(g.integer);
        ADD_FAILURE() << "no group " << code << " in " << e.type;
        return 0;
    }
    static std::string text(const Entity &e, int code) {
        for (const kit::GroupValue &g : e.values)
            if (g.code == code && g.kind == kit::GroupValue::kText) return g.text;
        return "<none>";
    }
    // Builds a surface item from corners and pen words, which must be equally long. Word k belongs
    // to the edge that starts at corner k, so the last word is that of the closing edge back to
    // corner 0.
    static void surface(int layer, const std::vector<std::array<double, 3>> &points, const std::vector<int> &words) {
        const int n = int(points.size());
        // The records lie kPointPenRecordSize bytes apart in a plain byte buffer; point_pen_write
        // places record k, so the layout does not rest on sizeof(PointPen).
        std::vector<unsigned char> records(size_t(n) * kPointPenRecordSize);
        for (int k = 0; k < n; ++k) {
            PointPen r;
            for (int i = 0; i < 3; ++i) r.point[i] = points[size_t(k)][size_t(i)];
            r.word = words[size_t(k)];
            point_pen_write(records.data(), k, r);
        }
        int handle = 0, status = 0, id = 0;
        const int size = kPointPenRecordSize, first = 1;
        maallc(&size, &n, &handle, &status);
        // An ASSERT in a helper leaves only the helper; the calling test goes on without the item
        // and fails later on its counts.
        ASSERT_EQ(status, 0);
        mastor(&handle, &first, &n, records.data());
        const double normal[3] = {0, 0, 1};
        EXPECT_EQ(build_surface_item(layer, n, handle, normal, 0, 0, nullptr, &id), 1);
        // The block is released as soon as the item is built, while the export runs later in
        // fill(). The item therefore has to hold its own points by now.
        mafree(&handle);
    }
    // Builds a vector series item. Here word k is the pen of the stroke that arrives at point k,
    // unlike in surface(); word 0 draws nothing, and a word of 0 further on leaves a gap before
    // its point.
    static void series(const std::vector<std::array<double, 3>> &points, const std::vector<int> &words) {
        const int n = int(points.size());
        std::vector<unsigned char> records(size_t(n) * kPointPenRecordSize);
        for (int k = 0; k < n; ++k) {
            PointPen r;
            for (int i = 0; i < 3; ++i) r.point[i] = points[size_t(k)][size_t(i)];
            r.word = words[size_t(k)];
            point_pen_write(records.data(), k, r);
        }
        int handle = 0, status = 0, id = 0;
        const int size = kPointPenRecordSize, first = 1;
        maallc(&size, &n, &handle, &status);
        mastor(&handle, &first, &n, records.data());
        const double zero[3] = {0, 0, 0};
        EXPECT_EQ(build_vector_series_item(0, n, handle, 0, 0, zero, zero, &id), 1);
        mafree(&handle);
    }
    // Builds an annotation at a fixed place with pen 3. The lines travel as one run of characters
    // plus a list of lengths: "first" and "second " become "firstsecond " with 5 and 7, so the
    // trailing blank is kept.
    static void annotation(const std::vector<std::string> &lines, int text_flags = 0, double angle = 0, int anchor = 5,
                           int font = 0) {
        std::vector<int> lengths;
        std::string all;
        for (const std::string &l : lines) {
            lengths.push_back(int(l.size()));
            all += l;
        }
        const double at[3] = {1, 2, 0};
        int id = 0;
        EXPECT_EQ(build_annotation_item(at, 0, 1023, angle, 2.0, 1.0, pen_word(3), font, text_flags, anchor,
                                        int(lines.size()), lengths.data(), all.c_str(), &id),
                  1);
    }
    // Null until the first fill(), so entities() may only be called after one. It owns the
    // entities that the tests point to.
    std::unique_ptr<kit::Database> db_;
};

// The table line maps layer 3 to WALLS with colour 5. Layer 0 stays "0", and layer 5, which has no
// line, gets the made-up name FRAG-5 and colour 7.
TEST_F(DwgItemExport, ItemsGoToTheirLayersWithTheByLayerRule) {
    file("layers.tab", "3 WALLS 5\n");
    set("TABLAYER", dir_ + "/layers.tab");
    set("DXF_COLOR_BY_LAYER", "yes");
    const double at[3] = {0, 0, 0};
    int id = 0;
    // No layer, an unmapped layer 5, the mapped layer 3 twice.
    for (int layer : {0, 5, 3, 3}) ASSERT_EQ(build_point_item(layer, 4, 0, at, &id), 1);
    const double c[3] = {0, 0, 0}, x[3] = {1, 0, 0}, n[3] = {0, 0, 1};
    for (int layer : {0, 5, 3}) ASSERT_EQ(build_arc_item(layer, c, x, n, 1.0, 1.0, pen_word(4), &id), 1);
    fill();
    const std::vector<const Entity *> points = entities("POINT"), arcs = entities("ARC");
    ASSERT_EQ(points.size(), 4u);
    ASSERT_EQ(arcs.size(), 3u);
    // A point's colour is its stored value, whatever its layer.
    const std::vector<std::string> point_layers = {"0", "FRAG-5", "WALLS", "WALLS"};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(points[k]->layer, point_layers[k]);
        EXPECT_EQ(points[k]->colour, 4);
    }
    // 256 is the DXF colour for "by layer". With the switch on, only the arc on the mapped layer
    // gets it; on layer 0 and on the unmapped layer the arc keeps its pen, 4.
    const struct {
        const char *layer;
        int colour;
    } want[] = {{"0", 4}, {"FRAG-5", 4}, {"WALLS", 256}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(arcs[k]->layer, want[k].layer);
        EXPECT_EQ(arcs[k]->colour, want[k].colour);
    }
    // Two points and one arc lie on WALLS, yet the layer must be written just once.
    int walls = 0;
    for (const kit::Layer &l : db_->layers()) {
        if (l.name == "WALLS") {
            ++walls;
            EXPECT_EQ(l.colour, 5);
        }
        if (l.name == "FRAG-5") {
            EXPECT_EQ(l.colour, 7);
        }
    }
    EXPECT_EQ(walls, 1);
}

TEST_F(DwgItemExport, TheWalkSkipsBackgroundAndFilteredItemsAndNamesUnsupportedOnes) {
    const double at[3] = {1, 1, 1}, dir[3] = {1, 0, 0};
    int id = 0;
    ASSERT_EQ(build_point_item(0, 1, 0, at, &id), 1);
    ASSERT_EQ(build_line_item(0, pen_word(1), 0, at, dir, &id), 1);
    const double tee[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    ASSERT_EQ(build_tee_item(0, tee, 1, 1, pen_word(1), nullptr, &id), 1);
    ASSERT_EQ(build_point_item(0, 2, 0, at, &id), 1);
    // The last item a member of BACKGROUND.
    ItemRecord *last = item_find_by_id(id);
    ASSERT_NE(last, nullptr);
    // The bit is added to the memberships the item already has, so being in BACKGROUND is the only
    // change that can make the walk skip it.
    item_set_membership(last, item_membership(last) | kMemberBackground);
    const std::string out = fill();
    // The whole output is compared, so the skipped point and the converted one must not print
    // anything either.
    EXPECT_EQ(out, "NOT SUPPORTED : entity 18 not converted !\n");
    ASSERT_EQ(entities("POINT").size(), 1u);
    EXPECT_EQ(entities("POINT")[0]->colour, 1);
    // Points left out by the filter (position 3).
    set("EXPORT_FILTER", "110");
    // The same model is exported again; only the filter differs, so the point with colour 1 that
    // came through before is now missing because of it.
    fill();
    EXPECT_TRUE(entities("POINT").empty());
}

TEST_F(DwgItemExport, AVectorSeriesIsCutIntoRunsOfOnePen) {
    file("dashes.tab", "5 DASHED\n");
    set("TABDASH", dir_ + "/dashes.tab");
    // Traced by strokes: 0 to 1 has pen 5 and is a LINE, 1 to 2 has word 0 and is not drawn, 2 to
    // 3 and 3 to 4 share pen 7 and make one POLYLINE of three vertices. A run of two points
    // becomes a LINE, a longer one a POLYLINE.
    series({{{0, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}, {{4, 1, 0}}},
           {pen_word(5, 5), pen_word(5, 5), 0, pen_word(7, 7), pen_word(7, 7)});
    series({{{0, 5, 0}}, {{3, 5, 0}}}, {0, pen_word(2)});
    fill();
    const std::vector<const Entity *> lines = entities("LINE"), runs = entities("POLYLINE");
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(lines[0]->colour, 5);
    EXPECT_EQ(lines[0]->linetype, "DASHED");
    EXPECT_DOUBLE_EQ(real(*lines[0], 11), 1.0);
    EXPECT_EQ(runs[0]->colour, 7);
    // Dash 7 is not in the table, so a line type is made from its number; dash 5 takes the table's
    // name and dash 0 gives CONTINUOUS.
    EXPECT_EQ(runs[0]->linetype, "LTYP-7");
    ASSERT_EQ(runs[0]->vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(runs[0]->vertices[0][2].real, 2.0);  // starts at point 2
    EXPECT_EQ(lines[1]->colour, 2);
    EXPECT_EQ(lines[1]->linetype, "CONTINUOUS");
    EXPECT_FALSE(db_->find_linetype("LTYP-7").is_null());
    // The extents are those of every point.
    double min[3], max[3];
    // The limits add up over both series: x reaches 4 at the end of the first, y reaches 5 in the
    // second.
    dwg_export_extents_get(min, max);
    EXPECT_DOUBLE_EQ(min[0], 0);
    EXPECT_DOUBLE_EQ(max[0], 4);
    EXPECT_DOUBLE_EQ(max[1], 5);
}

TEST_F(DwgItemExport, ArcsKeepTheirSweepAndTheirOwnPlane) {
    const double c[3] = {1, 2, 3}, x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
    // A plane whose own x axis is not the arc's start direction.
    const double tilted[3] = {0.6, 0, 0.8}, tx[3] = {0.8, 0, -0.6};
    int id = 0;
    ASSERT_EQ(build_arc_item(0, c, x, z, 2.0, -1.0, pen_word(1), &id), 1);
    // 2π is 6.2831853, so this sweep is a full turn rounded up in the sixth decimal. It has to
    // come out as a CIRCLE and not as an arc of almost no length.
    ASSERT_EQ(build_arc_item(0, c, x, z, 2.0, 6.283186, pen_word(1), &id), 1);
    // The start direction lies in the plane, as 0.8 · 0.6 - 0.6 · 0.8 = 0, but a quarter turn away
    // from the x axis that DXF derives from the normal. Angles written without that turn would put
    // the ends in the wrong place.
    ASSERT_EQ(build_arc_item(0, c, tx, tilted, 2.0, 1.5, pen_word(1), &id), 1);
    fill();
    const std::vector<const Entity *> arcs = entities("ARC");
    ASSERT_EQ(arcs.size(), 2u);
    ASSERT_EQ(entities("CIRCLE").size(), 1u);
    // DXF arcs run counter-clockwise, so a sweep of -1 from angle 0 is written with its ends
    // exchanged: from -57.3 degrees to 0.
    EXPECT_NEAR(real(*arcs[0], 50), -1.0 * 180 / M_PI, 1e-9);
    EXPECT_NEAR(real(*arcs[0], 51), 0.0, 1e-9);
    // The tilted arc: its ends taken back from its own plane are where the
    // model has them.
    const Entity &t = *arcs[1];
    const kit::Point3 n{real(t, 210), real(t, 220), real(t, 230)};
    EXPECT_NEAR(n.x, 0.6, 1e-12);
    // The DXF rule for a plane's own axes: a normal within 1/64 of the z axis in both x and y is
    // crossed with world y, any other with world z. Here n.x is 0.6, so world z is used, giving x
    // axis (0, 1, 0) and y axis (-0.8, 0, 0.6).
    const double limit = 1.0 / 64;
    const kit::Point3 w = std::fabs(n.x) < limit && std::fabs(n.y) < limit ? kit::Point3{0, 1, 0} : kit::Point3{0, 0, 1};
    auto cross = [](kit::Point3 a, kit::Point3 b) {
        return kit::Point3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    kit::Point3 ax = cross(w, n);
    const double l = std::sqrt(ax.x * ax.x + ax.y * ax.y + ax.z * ax.z);
    ax = kit::Point3{ax.x / l, ax.y / l, ax.z / l};
    const kit::Point3 ay = cross(n, ax);
    // The centre is stored in the plane's own coordinates. For (1, 2, 3) these are 2 along its x
    // axis, 1 along its y axis and 3 along the normal.
    const kit::Point3 o{real(t, 10), real(t, 20), real(t, 30)};
    auto world = [&](double degrees) {
        const double a = degrees * M_PI / 180, r = real(t, 40);
        const double u = o.x + r * std::cos(a), v = o.y + r * std::sin(a);
        return kit::Point3{u * ax.x + v * ay.x + o.z * n.x, u * ax.y + v * ay.y + o.z * n.y,
                           u * ax.z + v * ay.z + o.z * n.z};
    };
    // The ends are compared as points in space and not as angles, so 270 and -90 degrees count as
    // the same start.
    const kit::Point3 start = world(real(t, 50)), end = world(real(t, 51));
    // The normal crossed with the start direction, here (0, 1, 0), is the direction a positive
    // sweep turns towards. Together with tx it gives the expected end from cosine and sine of 1.5.
    const kit::Point3 side = cross(kit::Point3{tilted[0], tilted[1], tilted[2]}, kit::Point3{tx[0], tx[1], tx[2]});
    const double cs = 2 * std::cos(1.5), sn = 2 * std::sin(1.5);
    const kit::Point3 want_end{c[0] + cs * tx[0] + sn * side.x, c[1] + cs * tx[1] + sn * side.y,
                               c[2] + cs * tx[2] + sn * side.z};
    EXPECT_NEAR(start.x, c[0] + 2 * tx[0], 1e-6);
    EXPECT_NEAR(start.y, c[1] + 2 * tx[1], 1e-6);
    EXPECT_NEAR(start.z, c[2] + 2 * tx[2], 1e-6);
    EXPECT_NEAR(end.x, want_end.x, 1e-6);
    EXPECT_NEAR(end.y, want_end.y, 1e-6);
    EXPECT_NEAR(end.z, want_end.z, 1e-6);
}

TEST_F(DwgItemExport, AVeryLargeArcIsItsChordOnlyWithTheSwitch) {
    const double c[3] = {0, 0, 0}, x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
    int id = 0;
    // Radius 1e9 and sweep 1e-6 give an arc 1000 long that leaves its chord by only about 0.000125
    // (r · a² / 8), so the chord can stand in for it.
    ASSERT_EQ(build_arc_item(0, c, x, z, 1e9, 1e-6, pen_word(1), &id), 1);
    for (const char *value : {"no", "yes"}) {
        set("PATCH4644", value);
        fill();
        const bool line = std::string(value) == "yes";
        // Both counts are checked for each value, so the arc is replaced by the line and never
        // written beside it.
        EXPECT_EQ(entities("ARC").size(), line ? 0u : 1u) << value;
        EXPECT_EQ(entities("LINE").size(), line ? 1u : 0u) << value;
    }
}

TEST_F(DwgItemExport, SurfacesBecomeFacesWithTheOutlineVisible) {
    // The third word is 0, so the edge from the last corner back to the first has no pen. In group
    // 70 a set bit hides an edge, and edge 2 is bit 4.
    surface(0, {{{0, 0, 0}}, {{4, 0, 0}}, {{0, 3, 0}}}, {pen_word(1), pen_word(1), 0});
    fill();
    std::vector<const Entity *> faces = entities("3DFACE");
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_DOUBLE_EQ(real(*faces[0], 13), 0.0);  // the fourth corner is the first
    EXPECT_EQ(real(*faces[0], 70), 4);             // edge 2 (pen 0) hidden
    // Without this the first triangle would be exported again and counted among the hexagon's
    // faces.
    MUSTK_resetStacks();
    // A hexagon: four triangles whose edges along the outline are visible
    // and whose diagonals are not.
    std::vector<std::array<double, 3>> hexagon;
    for (int k = 0; k < 6; ++k) hexagon.push_back({{std::cos(k * M_PI / 3), std::sin(k * M_PI / 3), 0}});
    surface(0, hexagon, std::vector<int>(6, pen_word(2)));
    // The same corners with no pen on any edge must add no face: the count stays at 4, not 8.
    surface(0, hexagon, std::vector<int>(6, 0));  // nothing to see
    const std::string out = fill();
    faces = entities("3DFACE");
    ASSERT_EQ(faces.size(), 4u) << out;
    int visible_edges = 0;
    for (const Entity *f : faces) {
        const int flags = int(real(*f, 70));
        // Bit 8 hides the fourth edge, which has no length when a triangle repeats a corner to
        // fill the face's four places.
        EXPECT_TRUE(flags & 8);
        for (int e = 0; e < 3; ++e) {
            // Groups 10 to 13 hold the x of the four corners and 20 to 23 the y, so adding e picks
            // corner e.
            const kit::Point3 a{real(*f, 10 + e), real(*f, 20 + e), 0};
            const int b_at = (e + 1) % 3;
            const kit::Point3 b{real(*f, 10 + b_at), real(*f, 20 + b_at), 0};
            // The corners lie on the unit circle, so the sides measure exactly 1 while the
            // diagonals measure 1.73 or 2. Length alone tells them apart, however the hexagon was
            // cut.
            const bool outline = std::fabs(std::hypot(a.x - b.x, a.y - b.y) - 1.0) < 1e-9;
            EXPECT_EQ((flags & (1 << e)) == 0, outline) << "face edge " << e;
            if ((flags & (1 << e)) == 0) ++visible_edges;
        }
    }
    // Four triangles have twelve edges: the six sides once each and three diagonals twice. Only
    // the sides may be seen.
    EXPECT_EQ(visible_edges, 6);
}

TEST_F(DwgItemExport, ASolidOverASquareHasItsTwoCapsAndFourSides) {
    const std::vector<std::array<double, 3>> base = {{{0, 0, 0}}, {{2, 0, 0}}, {{2, 2, 0}}, {{0, 2, 0}}};
    std::vector<unsigned char> records(4 * kPointPenRecordSize);
    for (int k = 0; k < 4; ++k) {
        PointPen r;
        for (int i = 0; i < 3; ++i) r.point[i] = base[size_t(k)][size_t(i)];
        r.word = pen_word(3);
        point_pen_write(records.data(), k, r);
    }
    int handle = 0, status = 0, id = 0;
    const int size = kPointPenRecordSize, count = 4, first = 1;
    maallc(&size, &count, &handle, &status);
    mastor(&handle, &first, &count, records.data());
    // The base normal points down while the solid is raised 5 along up, so the base at z = 0 is
    // the lower cap.
    const double normal[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    ASSERT_EQ(build_solid_item(0, 4, normal, handle, 0, 0, 0, up, 5.0, 0, 0, nullptr, &id), 1);
    mafree(&handle);
    fill();
    const std::vector<const Entity *> faces = entities("3DFACE");
    ASSERT_EQ(faces.size(), 6u);
    int top = 0;
    for (const Entity *f : faces) {
        EXPECT_EQ(real(*f, 70), 0);
        // Groups 30 to 32 are the heights of the first three corners. Only the upper cap has all
        // three at 5, because a side has just two corners up there.
        if (real(*f, 30) == 5 && real(*f, 31) == 5 && real(*f, 32) == 5) ++top;
    }
    EXPECT_EQ(top, 1);
}

TEST_F(DwgItemExport, APipeIsTheFacesOfItsSolidAndTheModelStaysAsItWas) {
    const double start[3] = {0, 0, 0}, end[3] = {0, 0, 10}, axis[3] = {1, 0, 0};
    int id = 0;
    ASSERT_EQ(build_pipe_item(4, 0, start, end, axis, 1.0, 1.0, 0, 0, pen_word(3), nullptr, 0, &id), 1);
    const ItemRecord *pipe = item_find_by_id(id);
    ASSERT_NE(pipe, nullptr);
    // A byte copy taken before the export, to be compared with the stored record afterwards:
    // making a solid out of the pipe must not write to the pipe itself.
    const std::vector<unsigned char> before(pipe->data, pipe->data + pipe->size);
    fill();
    const std::vector<const Entity *> faces = entities("3DFACE");
    // The number of faces depends on how finely the circle is divided, so only a lower bound is
    // asked for.
    EXPECT_GT(faces.size(), 8u);
    for (const Entity *f : faces) EXPECT_EQ(f->colour, 3);
    EXPECT_EQ(std::vector<unsigned char>(pipe->data, pipe->data + pipe->size), before);
}

TEST_F(DwgItemExport, AShapeLayerBodyIsItsTrianglesWithTheFaceEdgesShown) {
    // The shape registry is shared state that the fixture's SetUp and TearDown do not name, so the
    // test restarts it here and again at its end.
    shape_layer_state_restart();
    const TopoDS_Shape box = make_box(10, 20, 30);
    // The shape has to be registered first, as the body is then added by the number that
    // shape_id_of() finds for it.
    ASSERT_EQ(SAL_AddShapeToActiveList(&box), 1);
    int id = -1;
    ASSERT_EQ(SAL_AddBody(shape_id_of(box), &id), 1);
    fill();
    const std::vector<const Entity *> faces = entities("3DFACE");
    EXPECT_EQ(faces.size(), 12u);  // two triangles a side
    // The visible edges are the box's twelve, each seen from its two sides.
    int visible = 0;
    for (const Entity *f : faces) {
        const int flags = int(real(*f, 70));
        for (int e = 0; e < 3; ++e) {
            if (flags & (1 << e)) continue;
            ++visible;
            const int b = (e + 1) % 3;
            int same = 0;
            // The box is parallel to the axes, so along a true edge only one coordinate changes
            // and two stay equal; across a diagonal of a side two change. The terms pick x, y and
            // z of the two corners from the 10, 20 and 30 groups.
            for (int axis = 0; axis < 3; ++axis)
                if (real(*f, 10 + e + 10 * axis) == real(*f, 10 + b + 10 * axis)) ++same;
            EXPECT_EQ(same, 2) << "a diagonal is shown";
        }
    }
    EXPECT_EQ(visible, 24);
    shape_layer_state_restart();
}

TEST_F(DwgItemExport, AnnotationsBecomeTextsOrOneMultilineText) {
    annotation({"first", "second "});
    annotation({"under", "lined"}, 2);
    annotation({"one line"}, 2);
    // An angle of 3 radians would put the text upside down. It is turned by half a circle to about
    // -8.1 degrees, and its anchor changes sides so that the text still covers the same place.
    annotation({"turned"}, 0, 3.0, 1);
    annotation({"no font"}, 0, 0, 5, 7);
    fill();
    const std::vector<const Entity *> mtexts = entities("MTEXT"), texts = entities("TEXT");
    // Two lines make an MTEXT, a single line a TEXT. Underlining follows the kind: \L inside
    // braces in the first, a %%U prefix in the second.
    ASSERT_EQ(mtexts.size(), 2u);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(text(*mtexts[0], 1), "first\\Psecond ");
    EXPECT_EQ(real(*mtexts[0], 71), 1);  // code 5: top left
    EXPECT_EQ(text(*mtexts[1], 1), "{\\Lunder\\Plined}");
    EXPECT_EQ(text(*texts[0], 1), "%%Uone line");
    EXPECT_NEAR(real(*texts[1], 50), (3.0 - M_PI) * 180 / M_PI, 1e-9);
    EXPECT_EQ(real(*texts[1], 72), 2);  // code 1 mirrored: right
    EXPECT_EQ(text(*texts[2], 7), "Standard");
    // An R12 drawing has no multiline texts: one text per line.
    fill(true);
    EXPECT_TRUE(entities("MTEXT").empty());
    // One text for each line: 2 + 2 + 1 + 1 + 1.
    EXPECT_EQ(entities("TEXT").size(), 7u);
}

TEST_F(DwgItemExport, ATextFileIsReadOnlyFromTheModelsFolders) {
    file("notes.dat", "alpha\nbeta\n");
    const std::string here = dir_;
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    // A plain name such as $notes is looked up as notes.dat from the working directory, so the
    // test moves to the scratch folder. The directory belongs to the whole process and is put back
    // right after the export.
    ASSERT_EQ(chdir(here.c_str()), 0);
    annotation({"$notes"});
    annotation({"$../x"});
    annotation({"$/etc/passwd"});
    annotation({"$missing"});
    const std::string out = fill();
    ASSERT_EQ(chdir(old), 0);
    std::vector<std::string> shown;
    for (const Entity *t : entities("TEXT")) shown.push_back(text(*t, 1));
    // The file's lines without their line ends, then the refused names as
    // they stand; the missing file writes nothing.
    EXPECT_EQ(shown, (std::vector<std::string>{"alpha", "beta", "$../x", "$/etc/passwd"}));
    // The message quotes the name without its leading $, while the drawing shows the line with it.
    EXPECT_NE(out.find("(E) Annotation text file refused: only a file in the model's folders is read: ../x"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("/etc/passwd"), std::string::npos) << out;
    EXPECT_NE(out.find("WARNING : the file "), std::string::npos) << out;
    EXPECT_NE(out.find("missing.dat which contains text for a annotation geometry was not found."),
              std::string::npos)
        << out;
}

// A dimension from s to e with offset lines (flag 8), a text and arrows.
void dimension(const double s[3], const double e[3], int kind1, int kind2, double placement, const char *line,
               int length) {
    const double arrows[2] = {1.0, 1.0}, values[2] = {0.0, placement};
    // The dimension line runs 2 above the measured points. points4 pairs each measured point with
    // the end above it, which gives the two extension lines.
    const double points3[9] = {s[0], s[1] + 2, s[2], e[0], e[1] + 2, e[2], 0, 0, 0};
    const double points4[12] = {s[0], s[1], s[2], s[0], s[1] + 2, s[2], e[0], e[1], e[2], e[0], e[1] + 2, e[2]};
    const double text_pos[3] = {(s[0] + e[0]) / 2, s[1] + 2, 0}, text_values[3] = {0, 1.5, 1};
    const int pens[3] = {pen_word(2), pen_word(2), pen_word(6)}, words[2] = {kind1, kind2};
    const int lengths[1] = {length};
    int id = 0;
    // Bit 8 asks for the extension lines in every case; bit 1 is set only when there is a text,
    // and then the line count is 1 as well.
    const int flags = (line ? 1 : 0) | 8;
    EXPECT_EQ(build_dimension_item(0, arrows, values, points3, points4, text_pos, text_values, 0, flags, pens, words,
                                   0, 0, 8, line ? 1 : 0, lengths, line ? line : "", &id),
              1);
}

TEST_F(DwgItemExport, ADimensionHasItsOwnStyleAndABlockThatDrawsIt) {
    const double s[3] = {0, 0, 0}, e[3] = {10, 0, 0};
    // The text "#" with length -1 stands for the measured value: from x = 0 to x = 10 it is shown
    // as 10.0000.
    dimension(s, e, 3, 12, 0, "#", -1);
    dimension(s, e, 0, 16, 0, nullptr, 0);
    dimension(s, e, 1, 1, 2, "#", -1);
    // The counter runs on through the whole process, so the names are worked out from its value
    // before the export. The three dimensions take first, first + 1 and first + 2.
    const int first = dwg_dimension_style_counter();
    fill();
    const std::vector<const Entity *> dims = entities("DIMENSION");
    ASSERT_EQ(dims.size(), 3u);
    char want[128];
    std::snprintf(want, sizeof want, "VEL_DIM_J-8_F-1_N-%d_A-03-12_S-0-0_T-0", first);
    EXPECT_EQ(text(*dims[0], 3), want);
    std::snprintf(want, sizeof want, "VEL_DIM_J-8_F-1_N-%d_A-00-16_S-0-0_T-0", first + 1);
    EXPECT_EQ(text(*dims[1], 3), want);
    EXPECT_EQ(text(*dims[0], 1), "10.0000");
    // In DXF a single blank suppresses the dimension text, whereas an empty string would show the
    // measured value.
    EXPECT_EQ(text(*dims[1], 1), " ");  // no text
    EXPECT_DOUBLE_EQ(real(*dims[0], 13), 0.0);
    EXPECT_DOUBLE_EQ(real(*dims[0], 14), 10.0);
    // The block of the first: the dimension line, the two extension lines,
    // the two arrow blocks made for kinds 3 and 12 and the text.
    const std::string block = text(*dims[0], 2);
    EXPECT_EQ(entities("LINE", block).size(), 3u);
    const std::vector<const Entity *> arrows = entities("INSERT", block);
    ASSERT_EQ(arrows.size(), 2u);
    // The name holds the arrow kind and ends in 1 for the first end of the dimension line and 2
    // for the second.
    EXPECT_EQ(text(*arrows[0], 2), "VELKO-ARROWTYPE-3-0-1");
    EXPECT_EQ(text(*arrows[1], 2), "VELKO-ARROWTYPE-12-0-2");
    EXPECT_EQ(entities("MTEXT", block).size(), 1u);
    EXPECT_EQ(entities("CIRCLE", "VELKO-ARROWTYPE-12-0-2").size(), 1u);
    // No arrows and no text: nothing but the lines, DIMTXT and DIMGAP 0.1.
    const std::string bare = text(*dims[1], 2);
    EXPECT_TRUE(entities("INSERT", bare).empty());
    EXPECT_TRUE(entities("MTEXT", bare).empty());
    std::map<std::string, const kit::DimStyle *> styles;
    for (const kit::DimStyle &d : db_->dim_styles()) styles[d.name] = &d;
    const kit::DimStyle &no_text = *styles[text(*dims[1], 3)];
    EXPECT_EQ(no_text.block1, "_NONE");
    for (const kit::GroupValue &g : no_text.values)
        if (g.code == 140 || g.code == 147) {
            EXPECT_DOUBLE_EQ(g.real, 0.1) << g.code;
        }
    // Drawing mode 2: the outlined head, no block of its own.
    EXPECT_EQ(styles[text(*dims[2], 3)]->block1, "_CLOSEDBLANK");
    EXPECT_EQ(styles[text(*dims[2], 3)]->block2, "_CLOSEDBLANK");
    EXPECT_EQ(entities("INSERT", text(*dims[2], 2)).size(), 2u);
    // The next export counts on.
    fill();
    // fill() resets the export state but not this counter, so the first dimension of the second
    // export gets first + 3.
    std::snprintf(want, sizeof want, "VEL_DIM_J-8_F-1_N-%d_A-03-12_S-0-0_T-0", first + 3);
    EXPECT_EQ(text(*entities("DIMENSION")[0], 3), want);
}

TEST_F(DwgItemExport, ArrowBlocksHoldTheirKindsStrokesOnce) {
    const double s[3] = {0, 0, 0}, e[3] = {10, 0, 0};
    dimension(s, e, 19, 6, 0, "#", -1);
    fill();
    const std::vector<const Entity *> closed = entities("LINE", "VELKO-ARROWTYPE-19-0-1");
    const std::vector<const Entity *> ticked = entities("LINE", "VELKO-ARROWTYPE-6-0-2");
    // 19: axis, two barbs and the closing line; 6: the cross tick, the axis
    // and two barbs.
    EXPECT_EQ(closed.size(), 4u);
    EXPECT_EQ(ticked.size(), 4u);
    bool tick = false;
    // Looks for the tick as a line from (0, -1) to (0, 1), across the axis.
    for (const Entity *l : ticked)
        tick = tick || (real(*l, 10) == 0 && real(*l, 20) == -1 && real(*l, 11) == 0 && real(*l, 21) == 1);
    EXPECT_TRUE(tick);
}

TEST_F(DwgItemExport, SubmodelRotationAndBlockName) {
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    const struct {
        double a0, a1, a8, degrees;
    } cases[] = {{c30, s30, 1, -30}, {c30, -s30, 1, 30}, {c30, s30, -1, 30}, {-1, 0, -1, 0}, {-1, 0, 1, -180}};
    for (const auto &c : cases) {
        // Only entries 0, 1 and 8 are filled, so the angle rests on the x axis's first two
        // components and on the sign of the last entry. That sign flips the result: the same 30
        // degree axis gives -30 with 1 and 30 with -1, and a reversed x axis with -1 gives 0.
        const double axes[9] = {c.a0, c.a1, 0, 0, 0, 0, 0, 0, c.a8};
        EXPECT_NEAR(dwg_submodel_rotation(axes) * 180 / M_PI, c.degrees, 1e-9) << c.a0 << " " << c.a1 << " " << c.a8;
    }
    // Both kinds of slash end a folder name, and the extension is dropped.
    EXPECT_EQ(dwg_submodel_block_name("a/b\\part.mod"), "part");
    EXPECT_EQ(dwg_submodel_block_name("plan.mod"), "plan");
}

// The view angle runs from 0 up to a full turn, so straight down is 3π/2 (270 degrees) and not
// -90. Two equal points give 0. The elevation is signed instead: a rise of 1 over a run of 1 is 45
// degrees, and -45 the other way round.
TEST(ViewAngles, SegmentAnglesInThePlanView) {
    const double o[3] = {0, 0, 0}, down[3] = {0, -1, 0}, rising[3] = {1, 0, 1};
    double a = -1;
    segment_view_angle(o, down, &a);
    EXPECT_NEAR(a, 4.712389, 1e-6);
    segment_view_angle_degrees(o, down, &a);
    EXPECT_NEAR(a, 270, 1e-3);
    segment_view_angle(o, o, &a);
    EXPECT_EQ(a, 0);
    segment_elevation(o, rising, &a);
    EXPECT_NEAR(a, 45, 1e-4);
    segment_elevation(rising, o, &a);
    EXPECT_NEAR(a, -45, 1e-4);
}

}  // namespace
