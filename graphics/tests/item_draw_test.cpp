// Item drawing on a recording window layer: each item type lands on the
// pixels the view and the mapping put it on, in its pens; the continuation
// gate, the annotation filter and the view masks; the override pen of
// named indexes; the screen extent kept in slot 5; drawing by reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/generic_dimensions/gdims.h"
#include "graphics/submodels/submodels.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/solid_drawing/pipe_wire.h"
#include "graphics/text/text_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "model/api/api_settings.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/public/velko_api.h"

namespace {

struct Segment {
    int x1, y1, x2, y2, pen_word;
    bool operator==(const Segment &o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && pen_word == o.pen_word;
    }
    bool operator<(const Segment &o) const {
        return std::vector<int>{x1, y1, x2, y2, pen_word} < std::vector<int>{o.x1, o.y1, o.x2, o.y2, o.pen_word};
    }
};

std::ostream &operator<<(std::ostream &os, const Segment &s) {
    return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") pen " << s.pen_word;
}

std::vector<Segment> &segments() {
    static std::vector<Segment> s;
    return s;
}

using Segments = std::vector<Segment>;

std::set<Segment> undirected(const Segments &list) {
    std::set<Segment> out;
    for (Segment s : list) {
        if (std::make_pair(s.x2, s.y2) < std::make_pair(s.x1, s.y1)) {
            std::swap(s.x1, s.x2);
            std::swap(s.y1, s.y2);
        }
        out.insert(s);
    }
    return out;
}

int pen(int number, int dash = 0, int thickness = 0) {
    int word = 0;
    forpen(&word, &number, &dash, &thickness);
    return word;
}

// A kernel array of 28-byte vertex records.
int vertex_array(const std::vector<std::vector<double>> &points, const std::vector<int32_t> &words) {
    int size = 28, count = int(points.size()), handle = 0, status = 0;
    maallc(&size, &count, &handle, &status);
    std::vector<unsigned char> bytes(points.size() * 28);
    for (size_t k = 0; k < points.size(); ++k) {
        std::memcpy(&bytes[28 * k], points[k].data(), 24);
        std::memcpy(&bytes[28 * k + 24], &words[k], 4);
    }
    int first = 1;
    mastor(&handle, &first, &count, bytes.data());
    return handle;
}

// The page 0..100 x 0..100 shows the window 0..10 x 0..10 of the view whose
// rotation is the identity: window x is world x, window y is world z, 10
// pixels to the unit.
class ItemDraw : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // Pipes, bends and tees in the simple mode: centre lines only.
        pipe_wire_settings() = PipeWireSettings();
        pipe_wire_settings().outline = 0;
        start_graphics(200, 200);
        MUSTK_resetStacks();
        set_annotation_filter(0);
        set_tee_display(1);
        segments().clear();
        display_hooks().draw_styled_segment = [](int px, int py, int pen_word) {
            const LineClipState &c = line_clip_state();
            segments().push_back({c.pixel_x, c.pixel_y, px, py, pen_word});
        };
        const int x0 = 0, x1 = 100, y0 = 0, y1 = 100;
        set_page_rectangle(&x0, &x1, &y0, &y1);
        const double lo = 0, hi = 10;
        compute_window_mapping(lo, hi, lo, hi);
        view_state().view_kind = 6;
    }
    void TearDown() override {
        pipe_wire_settings() = PipeWireSettings();
        set_annotation_filter(0);
        item_object_hooks() = ItemObjectHooks();
        MUSTK_resetStacks();
        int all = -1;
        mafree(&all);
        DisplayTest::TearDown();
    }
    // Draws the item as the head of a chain; the drawn word.
    static int draw(ItemRecord *item, int expected_result = 1) {
        int skip = 0, carry = 0, drawn = 0;
        EXPECT_EQ(draw_item(item, &skip, &carry, &drawn), expected_result);
        return drawn;
    }
    static Segments drawn_segments() {
        Segments out;
        for (const Segment &s : segments())
            if (s.pen_word > 0 && !(s.x1 == s.x2 && s.y1 == s.y2)) out.push_back(s);
        return out;
    }
    static ItemRecord *series(const std::vector<std::vector<double>> &points, const std::vector<int32_t> &words) {
        const int handle = vertex_array(points, words);
        int id = 0;
        EXPECT_EQ(build_vector_series_item(1, int(points.size()), handle, 0, 0, nullptr, nullptr, &id), 1);
        mafree(&handle);
        return item_find_by_id(id);
    }
    static ItemRecord *annotation(int occurrence, const char *text, int pen_word = pen(5)) {
        const double at[3] = {2, 0, 3};
        const int length = int(std::strlen(text));
        int id = 0;
        EXPECT_EQ(build_annotation_item(at, 1, occurrence, 0, 1, 1, pen_word, 0, 0, 0, 1, &length, text, &id), 1);
        return item_find_by_id(id);
    }
    static std::pair<int, int> screen_extent(const ItemRecord *item) {
        int32_t words[2] = {0, 0};
        int count = 0, kind = 0;
        EXPECT_EQ(item_get_attribute(item, 5, 2, words, &count, &kind), 1);
        return {words[0], words[1]};
    }
    static int corner(int x, int y) { return (x << 16) + y; }
};

TEST_F(ItemDraw, SimpleTypesLandWhereTheMappingPutsThem) {
    struct Case {
        const char *name;
        ItemRecord *(*make)();
        Segments expected;
    };
    const Case cases[] = {
        {"vector series: a zero pen word moves",
         [] {
             return series({{1, 0, 1}, {3, 0, 1}, {3, 0, 4}, {5, 0, 4}, {6, 0, 6}},
                           {0, pen(1), pen(2, 1), 0, pen(3)});
         },
         {{10, 10, 30, 10, pen(1)}, {30, 10, 30, 40, pen(2, 1)}, {50, 40, 60, 60, pen(3)}}},
        {"guide line: clipped to the window",
         [] {
             const double p[3] = {5, 0, 5}, d[3] = {1, 0, 1};
             int id = 0;
             build_line_item(1, pen(4), 0, p, d, &id);
             return item_find_by_id(id);
         },
         {{0, 0, 100, 100, pen(4)}}},
        {"guide line: its colour word replaces the pen",
         [] {
             const double p[3] = {5, 0, 2}, d[3] = {-3, 0, 0};
             int id = 0;
             build_line_item(1, pen(4, 2), 7, p, d, &id);
             return item_find_by_id(id);
         },
         {{100, 20, 0, 20, pen(7)}}},
        {"pipe: its centre line, dashed",
         [] {
             const double s[3] = {1, 0, 1}, e[3] = {4, 0, 1}, v[3] = {1, 0, 0};
             int id = 0;
             build_pipe_item(4, 1, s, e, v, 0.5, 0.5, 0, 0, pen(3, 0, 1), nullptr, 0, &id);
             return item_find_by_id(id);
         },
         {{10, 10, 40, 10, pen(3, 2, 1)}}},
        {"bend: start, corner, end",
         [] {
             double points[21] = {1, 0, 1, 3, 0, 1, 3, 0, 3};
             int id = 0;
             build_bend_item(1, points, 0.2, 2, pen(6), nullptr, &id);
             return item_find_by_id(id);
         },
         {{10, 10, 30, 10, pen(6, 2)}, {30, 10, 30, 30, pen(6, 2)}}},
        {"tee: nothing in the simple mode",
         [] {
             const double points[9] = {5, 0, 5, 0, 0, 2, 1, 0, 0};
             int id = 0;
             build_tee_item(1, points, 0.5, 1, pen(2), nullptr, &id);
             return item_find_by_id(id);
         },
         {}},
        {"surface: each edge in the pen of the point it starts at",
         [] {
             const int handle = vertex_array({{1, 0, 1}, {2, 0, 1}, {2, 0, 2}, {1, 0, 2}},
                                             {pen(1), pen(2), pen(3), pen(4)});
             const double normal[3] = {0, -1, 0};
             int id = 0;
             build_surface_item(1, 4, handle, normal, 0, 0, nullptr, &id);
             mafree(&handle);
             return item_find_by_id(id);
         },
         {{10, 10, 20, 10, pen(1)}, {20, 10, 20, 20, pen(2)}, {20, 20, 10, 20, pen(3)}, {10, 20, 10, 10, pen(4)}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MUSTK_resetStacks();
        segments().clear();
        ItemRecord *item = c.make();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(draw(item), c.expected.empty() ? 0 : 1);
        // Box edges along the depth are seen end-on; each edge counts once,
        // whichever end it is drawn from.
        EXPECT_EQ(undirected(drawn_segments()), undirected(c.expected));
    }
}

// A solid whose base outline holds a hole, laid out as a punch leaves it:
// the outline, a pen-up link (word -1) into the hole, the hole, the link
// back and the outline's last point again. Seen along the extrusion, the
// base and the top fall on the same pixels: the outline's four sides and
// the hole's four, and never the link or a side closing early.
TEST_F(ItemDraw, ASolidWithAPunchedHoleShowsItsOutlineAndTheHole) {
    const std::vector<std::vector<double>> points = {{1, 0, 1}, {9, 0, 1}, {9, 0, 9}, {1, 0, 9}, {4, 0, 4},
                                                     {4, 0, 6}, {6, 0, 6}, {6, 0, 4}, {4, 0, 4}, {1, 0, 9}};
    const std::vector<int32_t> words = {pen(1), pen(1), pen(1), -1, pen(1), pen(1), pen(1), pen(1), -1, pen(1)};
    const int handle = vertex_array(points, words);
    const double normal[3] = {0, -1, 0}, along[3] = {0, 1, 0};
    int id = 0;
    ASSERT_EQ(build_solid_item(1, int(points.size()), normal, handle, 1, 0, 0, along, 2.0, 0, 0, nullptr, &id), 1);
    mafree(&handle);
    ItemRecord *item = item_find_by_id(id);
    ASSERT_NE(item, nullptr);
    segments().clear();
    EXPECT_EQ(draw(item), 1);
    const Segments expected = {{10, 10, 90, 10, pen(1)}, {90, 10, 90, 90, pen(1)}, {90, 90, 10, 90, pen(1)},
                               {10, 90, 10, 10, pen(1)}, {40, 40, 40, 60, pen(1)}, {40, 60, 60, 60, pen(1)},
                               {60, 60, 60, 40, pen(1)}, {60, 40, 40, 40, pen(1)}};
    EXPECT_EQ(undirected(drawn_segments()), undirected(expected));
}

// A guide line writes the attribute text GUIDE_TEXT_ATTRIBUTE names as its
// label, at most 131 characters, in its pen, beside the end of its visible
// part where the text fits (here the start: the visible part ends on the
// window's right edge).
TEST_F(ItemDraw, GuideTextsAndTheTeeSwitch) {
    struct Label {
        std::string text;
        double x = 0, y = 0, height = 0;
        int pen_word = 0;
    };
    static std::vector<Label> labels;
    labels.clear();
    display_hooks().draw_stroke_text = [](const char *text, int length, double x, double y, double height, double,
                                          double, int pen_word) {
        labels.push_back({std::string(text, size_t(length)), x, y, height, pen_word});
    };
    const double p[3] = {5, 0, 2}, d[3] = {1, 0, 0};
    int id = 0;
    ASSERT_EQ(build_line_item(1, pen(4), 0, p, d, &id), 1);
    ItemRecord *line = item_find_by_id(id);
    const std::string long_text(140, 'G');
    ASSERT_EQ(item_set_attribute(line, 7, 1, int(long_text.size()), long_text.c_str(), 1), 1);
    ASSERT_EQ(item_set_attribute(line, 8, 1, 2, "AB", 1), 1);
    draw(line);
    EXPECT_TRUE(labels.empty());  // GUIDE_TEXT_ATTRIBUTE unset
    vel_putenv("GUIDE_TEXT_ATTRIBUTE=2");
    read_guide_text_attribute();
    draw(line);
    vel_putenv("GUIDE_TEXT_ATTRIBUTE=3");
    read_guide_text_attribute();
    draw(line);
    vel_putenv("GUIDE_TEXT_ATTRIBUTE=-1");
    read_guide_text_attribute();
    display_hooks().draw_stroke_text = nullptr;
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, std::string(131, 'G'));
    EXPECT_EQ(labels[0].pen_word, pen(4));
    const Label &ab = labels[1];
    EXPECT_EQ(ab.text, "AB");
    EXPECT_EQ(ab.pen_word, pen(4));
    EXPECT_GT(ab.height, 0.0);
    EXPECT_NEAR(ab.x, 0.5 * ab.height, 1e-9);
    EXPECT_NEAR(ab.y, 2 + 0.5 * ab.height, 1e-9);

    const double points[9] = {5, 0, 5, 0, 0, 1, 1, 0, 0};
    ASSERT_EQ(build_tee_item(1, points, 0.5, 1, pen(2), nullptr, &id), 1);
    set_tee_display(0);
    segments().clear();
    EXPECT_EQ(draw(item_find_by_id(id)), 0);
    EXPECT_TRUE(drawn_segments().empty());
}

TEST_F(ItemDraw, ArcsAreDrawnAboutTheirCentreAndKeepTheirScreenExtent) {
    // Seen face-on, the quarter arc of radius 2 about (5, 5) is one arc of
    // the window from +x counter-clockwise to +y (window-layer pixels, y
    // down from 197), in the pen of the item with the override put in.
    const double centre[3] = {5, 0, 5}, start[3] = {1, 0, 0}, normal[3] = {0, -1, 0};
    int id = 0;
    ASSERT_EQ(build_arc_item(1, centre, start, normal, 2, M_PI / 2, pen(3), &id), 1);
    ItemRecord *item = item_find_by_id(id);
    EXPECT_EQ(draw(item), 1);
    const auto arcs = calls_of("arc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(std::vector<int>(arcs[0].begin() + 1, arcs[0].end()), std::vector<int>({50, 147, 20, 70, 147, 50, 127}));
    EXPECT_EQ(calls_of("pen").back(), std::vector<int>({3}));
    // The extent is the box of the whole circle.
    EXPECT_EQ(screen_extent(item), std::make_pair(corner(30, 30), corner(70, 70)));
}

TEST_F(ItemDraw, SeriesAndSurfacesKeepTheirScreenExtent) {
    ItemRecord *item = series({{1, 0, 2}, {3, 0, 1}, {12, 0, 4}}, {0, pen(1), pen(1)});
    draw(item);
    // The part beyond the window is clipped at x = 100, where z = 1 + 3 x 7 / 9.
    EXPECT_EQ(screen_extent(item), std::make_pair(corner(10, 10), corner(100, 33)));
    // Drawn again unchanged, the extent stays as it is.
    draw(item);
    EXPECT_EQ(screen_extent(item), std::make_pair(corner(10, 10), corner(100, 33)));
}

TEST_F(ItemDraw, PointsShowAtTheirPlaces) {
    graphics_options().node_representation = 3;  // a box of 5 pixels around the point
    const double at[3] = {4, 0, 6};
    int id = 0;
    ASSERT_EQ(build_point_item(1, 2, 'X', at, &id), 1);
    EXPECT_EQ(draw(item_find_by_id(id)), 1);
    std::set<std::pair<int, int>> ends;
    for (const auto &l : calls_of("line")) ends.insert({l[3], l[4]});
    // Window-layer pixels: y runs down from ymax 197.
    EXPECT_EQ(ends, (std::set<std::pair<int, int>>{{45, 197 - 65}, {35, 197 - 65}, {35, 197 - 55}, {45, 197 - 55}}));
    EXPECT_EQ(calls_of("pen").back(), std::vector<int>({2}));

}

TEST_F(ItemDraw, ViewMasksHideAnnotationsAndTheirContinuations) {
    // Only bits 0-7 of the mask (the first byte) are set: kinds 0..7 show.
    struct Case {
        int view_kind, is_3d;
        bool shown;
    };
    for (const Case &c : {Case{6, 0, true}, Case{6, 1, false}, Case{9, 0, false}}) {
        SCOPED_TRACE(c.view_kind * 10 + c.is_3d);
        MUSTK_resetStacks();
        window_calls().clear();
        segments().clear();
        view_state().view_kind = c.view_kind;
        view_state().is_3d = c.is_3d;
        ItemRecord *text = annotation(0xFF, "AB");
        ItemRecord *joined = series({{1, 0, 1}, {2, 0, 1}}, {0, pen(1)});
        joined->type = -joined->type;
        int skip = 0, carry = 0, drawn = 0;
        EXPECT_EQ(draw_item(text, &skip, &carry, &drawn), 1);
        EXPECT_EQ(skip, c.shown ? 0 : 1);
        EXPECT_EQ(draw_item(joined, &skip, &carry, &drawn), 1);
        EXPECT_EQ(drawn, c.shown ? 1 : 0);
        size_t series_segments = 0, text_segments = 0;
        for (const Segment &s : drawn_segments()) (s.pen_word == pen(1) ? series_segments : text_segments)++;
        if (!c.is_3d) {
            EXPECT_EQ(series_segments, c.shown ? 1u : 0u);
        }
        EXPECT_EQ(text_segments > 0, c.shown);
    }
}

// A distance g-dimension between the points (1, 0, 2) and (7, 0, 2) with
// its text at t (drawing style 1, open arrowheads of size 0.5).
ItemRecord *distance_gdim(const double t[3], const char *text, int pen_word) {
    const double a[3] = {1, 0, 2}, b[3] = {7, 0, 2};
    int ids[4] = {0, 0, 0, 0}, id = 0, error = 0;
    build_point_item(1, 1, 0, a, &ids[0]);
    build_point_item(1, 1, 0, b, &ids[1]);
    const int elements[4] = {0, 0, 0, 0}, modes[2] = {1, 1};
    const double values[7] = {0.3, 0.3, 1, 0, 0, 0, 0};
    EXPECT_EQ(gdim_check_and_add(1, ids, elements, t, values, 1, 0.5, 0, -1, pen_word, modes, 0,
                                 int(std::strlen(text)), text, &id, &error),
              1);
    return item_find_by_id(id);
}

TEST_F(ItemDraw, GenericDimensionsShowOnlyUpToViewKind10) {
    const double at[3] = {3, 0, 5};
    ItemRecord *item = distance_gdim(at, "12", pen(4));
    for (int kind : {6, 10, 11}) {
        SCOPED_TRACE(kind);
        window_calls().clear();
        view_state().view_kind = kind;
        EXPECT_EQ(draw(item), kind <= 10 ? 1 : 0);
        EXPECT_EQ(calls_of("device text:12").size(), kind <= 10 ? 1u : 0u);
    }
}

TEST_F(ItemDraw, ADistanceGdimensionIsDrawnWithItsValueAtTheLinesMiddle) {
    const double at[3] = {3, 0, 5};
    set_dimension_precision(2);
    ItemRecord *item = distance_gdim(at, "D=#", pen(4));
    window_calls().clear();
    EXPECT_EQ(draw(item), 1);
    set_dimension_precision(-1);
    // The dimension line through the text, the two extension lines down to
    // the points, and an open arrowhead at each end (two strokes each).
    const std::set<Segment> got = undirected(drawn_segments());
    for (const Segment &s : {Segment{10, 50, 70, 50, pen(4)}, Segment{10, 20, 10, 50, pen(4)},
                             Segment{70, 20, 70, 50, pen(4)}})
        EXPECT_EQ(got.count(s), 1u) << s;
    EXPECT_EQ(got.size(), 7u);
    // The value cut after two decimals, at the line's middle, where the
    // stored text position has moved.
    const auto texts = calls_of("device text:D=6.00");
    ASSERT_EQ(texts.size(), 1u);
    double stored[3];
    item_point(item, gdim_layout::text_pos, stored);
    EXPECT_DOUBLE_EQ(stored[0], 4);
    EXPECT_DOUBLE_EQ(stored[2], 5);
}

TEST_F(ItemDraw, GdimensionsInsideSubmodelsOrWithoutTheirItemsAreNotDrawn) {
    std::vector<std::string> lines;
    set_output_sink([&](const std::string &line) { lines.push_back(line); });
    const double at[3] = {3, 0, 5};
    ItemRecord *item = distance_gdim(at, "#", pen(4));
    submodel_nesting().depth = 1;
    segments().clear();
    EXPECT_EQ(draw(item), 0);
    submodel_nesting().depth = 0;
    EXPECT_TRUE(drawn_segments().empty());
    // The first point deleted: the evaluation fails, said on the output.
    ASSERT_EQ(item_delete(gdim_reference(item, 0), 0), 1);
    int skip = 0, carry = 0, drawn = 0;
    EXPECT_EQ(draw_item(item, &skip, &carry, &drawn), 0);
    EXPECT_EQ(drawn, 0);
    reset_output_sink();
    EXPECT_EQ(lines, (std::vector<std::string>{"Cannot display GDIM in a non-expanded submodel.", "",
                                               "Error in valuating a g-dimension"}));
}

TEST_F(ItemDraw, TheAnnotationFilter) {
    // filter, item kind (0 annotation head, 1 series head, 2 continuation
    // with carry 0, 3 continuation with carry 1, 4 submodel head): drawn?
    struct Case {
        int filter, kind;
        bool goes_on;
        int skip_after;
    };
    const Case cases[] = {
        {0, 0, true, 0},  {1, 0, false, 1}, {-1, 0, true, 0}, {0, 1, true, 0},  {-1, 1, false, 7},
        {-1, 2, false, 0}, {-1, 3, true, 0}, {1, 2, true, 0},  {-1, 4, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter * 10 + c.kind);
        MUSTK_resetStacks();
        window_calls().clear();
        segments().clear();
        set_annotation_filter(c.filter);
        ItemRecord *item = nullptr;
        if (c.kind == 0) {
            item = annotation(1023, "AB");
        } else if (c.kind == 4) {
            const double origin[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
            double box[6] = {1, 0, 1, 2, 1, 2};
            int id = 0, second = 0;
            ASSERT_EQ(build_submodel_item(origin, 1, 0, scale, 0, axes, pen(1), 3, "SUB", box, 0, 0, 0, 0, &id,
                                          &second),
                      1);
            item = item_find_by_id(id);
            // Its box stands for it (there is no file "SUB" to draw from).
            program_switches().option[5] = 1;
        } else {
            item = series({{1, 0, 1}, {2, 0, 1}}, {0, pen(1)});
            if (c.kind >= 2) item->type = -item->type;
        }
        int skip = 7, carry = c.kind == 3 ? 1 : 0, drawn = 0;
        if (c.kind >= 2 && c.kind <= 3) skip = 0;
        EXPECT_EQ(draw_item(item, &skip, &carry, &drawn), 1);
        program_switches().option[5] = 0;
        EXPECT_EQ(drawn, c.goes_on ? 1 : 0);
        EXPECT_EQ(skip, c.skip_after);
        if (c.kind == 1 && c.goes_on) {
            EXPECT_EQ(carry, 0);
        }
    }
}

TEST_F(ItemDraw, NamedIndexesGiveTheOverridePen) {
    // The override pen is the value the named index keeps: here its member
    // count. Names behind %VISIBLE% do not count.
    ItemRecord *a = series({{1, 0, 1}, {2, 0, 1}}, {0, pen(1, 3, 2)});
    ItemRecord *b = series({{1, 0, 2}, {2, 0, 2}}, {0, pen(1)});
    ItemRecord *c = series({{1, 0, 3}, {2, 0, 3}}, {0, pen(1)});
    int status = 0;
    GenericIndexAddItem(10, "PIPES", a, &status);
    GenericIndexAddItem(10, "PIPES", b, &status);
    GenericIndexAddItem(10, "%VISIBLE%", c, &status);
    GenericIndexAddItem(10, "PIPES", c, &status);
    ASSERT_EQ(status, 0);
    // What the pen override makes of a pen word of colour 1 after each item.
    draw(a);
    EXPECT_EQ(apply_override_pen(pen(1, 2, 1)), pen(3, 2, 1));
    draw(c);
    EXPECT_EQ(apply_override_pen(pen(1, 2, 1)), pen(1, 2, 1));
    EXPECT_EQ(drawn_segments(), Segments({{10, 10, 20, 10, pen(3, 3, 2)}, {10, 30, 20, 30, pen(1)}}));
}

TEST_F(ItemDraw, TypesWithoutDrawingDoNothing) {
    for (int type : {12, 21, 22, 27, 40}) {
        SCOPED_TRACE(type);
        ItemRecord *item = item_record_new(0);
        item->type = type;
        segments().clear();
        EXPECT_EQ(draw(item), 0);
        EXPECT_TRUE(segments().empty());
        item_record_release(item, 0);
    }
}

// Routed to OpenGL, an item goes to the display-list path only: with no
// path attached the drawing fails; with one the item is handed to it and
// nothing reaches GDI.
TEST_F(ItemDraw, TheDisplayListPathTakesTheItemsWhileDrawingGoesToOpenGL) {
    ItemRecord *item = series({{1, 0, 1}, {2, 0, 1}}, {0, pen(1)});
    const int on = 1, off = 0;
    set_opengl_drawing(on);
    EXPECT_EQ(draw(item, 0), 0);
    item_object_hooks().draw_item_object = [](ItemRecord *, int, int *drawn) {
        *drawn = 1;
        return 1;
    };
    EXPECT_EQ(draw(item), 1);
    set_opengl_drawing(off);
    EXPECT_TRUE(segments().empty());
}

TEST_F(ItemDraw, DrawingByReferenceGoesThroughDrawItem) {
    ItemRecord *item = series({{1, 0, 1}, {2, 0, 1}}, {0, pen(1)});
    // An id that no item has draws nothing and gives null.
    EXPECT_EQ(draw_item_by_id(item->id + 1000), nullptr);
    EXPECT_EQ(drawn_segments(), Segments());
    EXPECT_EQ(draw_item_by_id(item->id), item);
    EXPECT_EQ(drawn_segments(), Segments({{10, 10, 20, 10, pen(1)}}));
}

}  // namespace

namespace {

// The box of the segments drawn in a pen word: xmin, ymin, xmax, ymax.
std::vector<int> box_of(const Segments &list, int pen_word) {
    std::vector<int> b = {1 << 20, 1 << 20, -1, -1};
    for (const Segment &s : list) {
        if (s.pen_word != pen_word) continue;
        b[0] = std::min({b[0], s.x1, s.x2}), b[1] = std::min({b[1], s.y1, s.y2});
        b[2] = std::max({b[2], s.x1, s.x2}), b[3] = std::max({b[3], s.y1, s.y2});
    }
    return b;
}

bool has_segment(const Segments &list, const Segment &wanted) {
    const std::set<Segment> all = undirected(list);
    return all.count(wanted) > 0 || all.count({wanted.x2, wanted.y2, wanted.x1, wanted.y1, wanted.pen_word}) > 0;
}

// A centred block of "HELLO" over "AB" one unit high at (5, 5): its frame
// is 6.75 by 5, so the first line starts at (2.625, 6.5) and the second
// 2 lower and 1.5 further right; the glyphs of the program's font fill
// 10 of the 14 grid units across and all 14 upward.
TEST_F(ItemDraw, ATwoLineCentredTextBlockLandsOnItsPixels) {
    attach_item_drawing();
    const double at[3] = {5, 0, 5};
    const int lengths[2] = {5, 2};
    int id = 0;
    ASSERT_EQ(build_annotation_item(at, 1, -1, 0, 1, 1, pen(4), 0, 0, 0, 2, lengths, "HELLOAB", &id), 1);
    EXPECT_EQ(draw(item_find_by_id(id)), 1);
    const Segments s = drawn_segments();
    // The left stem of "H", the left stem of "A" of the second line.
    EXPECT_TRUE(has_segment(s, {26, 65, 26, 75, pen(4)}));
    EXPECT_TRUE(has_segment(s, {41, 45, 45, 55, pen(4)}));
    EXPECT_EQ(box_of(s, pen(4)), std::vector<int>({26, 45, 73, 75}));
    // The screen extent is the box of the character cells (in primitive
    // pixels): the pen ends one advance after the last "O".
    EXPECT_EQ(screen_extent(item_find_by_id(id)), std::make_pair(corner(26, 45), corner(76, 75)));
}

// A dimension from (1, 0, 1) to (9, 0, 1) with arrowheads (code 1) of size
// 0.5 at both ends, extension lines down to z = 0 and its measured value as
// text above the line.
TEST_F(ItemDraw, ADimensionDrawsExtensionLinesTerminatorsAndItsValue) {
    attach_item_drawing();
    const double arrows[2] = {0.5, 0.5}, values[2] = {0, 0}, p3[9] = {1, 0, 1, 9, 0, 1, 0, 0, 0},
                 p4[12] = {1, 0, 0, 1, 0, 1, 9, 0, 0, 9, 0, 1}, text_at[3] = {5, 0, 1.5}, text_values[3] = {0, 1, 1};
    const int pens[3] = {pen(1), pen(2), pen(3)}, arrow_words[2] = {1, 1}, length = -1;
    int id = 0;
    ASSERT_EQ(build_dimension_item(1, arrows, values, p3, p4, text_at, text_values, -1, 1 + 8, pens, arrow_words, 0,
                                   0, 0, 1, &length, "#", &id),
              1);
    EXPECT_EQ(draw(item_find_by_id(id)), 1);
    const Segments s = drawn_segments();
    EXPECT_TRUE(has_segment(s, {10, 0, 10, 10, pen(2)}));   // extension lines
    EXPECT_TRUE(has_segment(s, {90, 0, 90, 10, pen(2)}));
    EXPECT_TRUE(has_segment(s, {10, 10, 90, 10, pen(1)}));  // the dimension line
    // The barbs: 0.483 along the line and 0.129 to either side of it.
    for (const Segment &barb : {Segment{10, 10, 15, 11, pen(1)}, Segment{10, 10, 15, 9, pen(1)},
                                Segment{90, 10, 85, 11, pen(1)}, Segment{90, 10, 85, 9, pen(1)}})
        EXPECT_TRUE(has_segment(s, barb)) << barb.x2 << ", " << barb.y2;
    // The value "8.0000" centred above the line: six characters of advance 1.
    const std::vector<int> text = box_of(s, pen(3));
    EXPECT_EQ(text[1], 20);  // the base line lies half a height above the reference
    EXPECT_EQ(text[3], 30);
    EXPECT_NEAR((text[0] + text[2]) / 2.0, 50, 4);
    EXPECT_EQ(format_dimension_value(p3, p3 + 3, p3 + 6, 0), "8.0000");
}

// The extension lines stop short of their second point by the gap, unless
// the gap reaches MAX_DIM_OFFSET (100 at start); a text angle of 12345 runs
// the text along the dimension line, here upward.
TEST_F(ItemDraw, ExtensionLineGapsAndTextsAlongTheLine) {
    attach_item_drawing();
    struct Case {
        double gap;
        int top;
    } cases[] = {{0.3, 7}, {100.0, 10}, {0.0, 10}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gap);
        segments().clear();
        const double arrows[2] = {0.5, 0.5}, values[2] = {c.gap, 0}, p3[9] = {1, 0, 1, 1, 0, 9, 0, 0, 0},
                     p4[12] = {0, 0, 1, 1, 0, 1, 0, 0, 9, 1, 0, 9}, text_at[3] = {2, 0, 5},
                     text_values[3] = {12345.0, 1, 1};
        const int pens[3] = {pen(1), pen(2), pen(3)}, arrow_words[2] = {0, 0}, length = 2;
        int id = 0;
        ASSERT_EQ(build_dimension_item(1, arrows, values, p3, p4, text_at, text_values, -1, 1 + 8, pens, arrow_words,
                                       0, 0, 0, 1, &length, "AB", &id),
                  1);
        EXPECT_EQ(draw(item_find_by_id(id)), 1);
        const Segments s = drawn_segments();
        EXPECT_TRUE(has_segment(s, {0, 10, c.top, 10, pen(2)}));
        const std::vector<int> text = box_of(s, pen(3));
        EXPECT_GT(text[3] - text[1], text[2] - text[0] + 5);  // 1.7 high, 1 wide
    }
}

// The open marks and the high-part marks at (5, 0, 5) with size 2 (20
// pixels), d along x and n along z (window y): the high part's marks stand
// 0.483 (4.83 pixels) inside or outside the point; an arrowhead's barbs
// reach (69, 55) and (69, 45).
TEST_F(ItemDraw, OpenMarksAndHighPartMarksOfTerminators) {
    const int p = pen(1);
    const Segments barbs = {{50, 50, 69, 55, p}, {50, 50, 69, 45, p}};
    const Segments tick = {{50, 70, 50, 30, p}};
    struct Case {
        const char *name;
        int code;
        double d;  // +1 the first end's direction, -1 the second's
        Segments extra;
        bool with_barbs;
    } cases[] = {
        {"25: a bracket opening into the line", 25, 1, {{50, 70, 50, 30, p}, {50, 70, 60, 70, p}, {50, 30, 60, 30, p}},
         false},
        {"31: a double tick", 31, 1, {{50, 70, 50, 30, p}, {60, 70, 60, 30, p}}, false},
        {"32: two rails", 32, 1, {{50, 55, 70, 55, p}, {50, 45, 70, 45, p}}, false},
        {"33: a bracket opening away", 33, 1, {{50, 70, 50, 30, p}, {50, 70, 40, 70, p}, {50, 30, 40, 30, p}},
         false},
        {"high 1: a slanted stroke inside", (1 << 16) | 1, 1, {{50, 40, 60, 60, p}}, true},
        {"high 2: slanted strokes either side", (2 << 16) | 1, 1, {{50, 40, 60, 60, p}, {40, 40, 50, 60, p}}, true},
        {"high 3: across, inside", (3 << 16) | 1, 1, {{55, 60, 55, 40, p}}, true},
        {"high 7: across, outside", (7 << 16) | 1, 1, {{45, 60, 45, 40, p}}, true},
        {"high 5: to one side, inside", (5 << 16) | 1, 1, {{55, 50, 55, 70, p}}, true},
        {"high 8: to one side, outside", (8 << 16) | 1, 1, {{45, 50, 45, 70, p}}, true},
        {"high 4: one side and a tick", (4 << 16) | 1, 1, {{55, 50, 55, 70, p}, tick[0]}, true},
        {"high 6: one side outside and a tick", (6 << 16) | 1, 1, {{45, 50, 45, 70, p}, tick[0]}, true},
        {"high 3 on code 32", (3 << 16) | 32, 1, {{50, 55, 70, 55, p}, {50, 45, 70, 45, p}, {55, 60, 55, 40, p}},
         false},
        {"high 3 on nothing stays nothing", (3 << 16) | 0, 1, {}, false},
        {"high 9 is no mark", (9 << 16) | 1, 1, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        segments().clear();
        const double at[3] = {5, 0, 5}, d[3] = {c.d, 0, 0};
        double n[3], end[3];
        dimension_view_normal(d, n);
        int triangle = 0, drawn = 0;
        EXPECT_FALSE(draw_terminator(at, d, n, c.code, 2.0, 0, false, p, end, &triangle, &drawn));
        Segments expected = c.extra;
        if (c.with_barbs) expected.insert(expected.end(), barbs.begin(), barbs.end());
        EXPECT_EQ(undirected(drawn_segments()), undirected(expected));
        EXPECT_EQ(std::vector<double>(end, end + 3), std::vector<double>(at, at + 3));
        EXPECT_EQ(triangle, 0);
    }
    // At the second end (d reversed, the first end's perpendicular) the
    // one-sided mark turns to the other side.
    segments().clear();
    const double at[3] = {5, 0, 5}, first[3] = {1, 0, 0}, back[3] = {-1, 0, 0};
    double n[3], end[3];
    dimension_view_normal(first, n);
    int triangle = 0, drawn = 0;
    draw_terminator(at, back, n, (5 << 16) | 1, 2.0, 0, false, p, end, &triangle, &drawn);
    EXPECT_EQ(undirected(drawn_segments()),
              undirected({{45, 50, 45, 30, p}, {50, 50, 31, 55, p}, {50, 50, 31, 45, p}}));
}

// The arrowheads' half angle is the text state's (SET da=): at 30 degrees
// the barbs of size 2 (20 pixels) reach 20 cos 30 back and 20 sin 30 aside.
TEST_F(ItemDraw, ArrowheadBarbsFollowTheirHalfAngle) {
    const int p = pen(1);
    text_state().arrowhead_length = std::cos(kPi / 6);
    text_state().arrowhead_width = std::sin(kPi / 6);
    segments().clear();
    const double at[3] = {5, 0, 5}, d[3] = {1, 0, 0};
    double n[3], end[3];
    dimension_view_normal(d, n);
    int triangle = 0, drawn = 0;
    draw_terminator(at, d, n, 1, 2.0, 0, false, p, end, &triangle, &drawn);
    const auto open = undirected(drawn_segments());
    segments().clear();
    draw_terminator(at, d, n, 17, 2.0, 0, false, p, end, &triangle, &drawn);
    const auto closed = undirected(drawn_segments());
    text_state() = TextState();
    EXPECT_EQ(open, undirected({{50, 50, 67, 60, p}, {50, 50, 67, 40, p}}));
    // A closed arrowhead's base joins the two barbs.
    EXPECT_EQ(closed, undirected({{50, 50, 67, 60, p}, {50, 50, 67, 40, p}, {67, 60, 67, 40, p}}));
}

// The placement code held with the dimension (its second value) gives the
// triangle mode: codes 17 draw triangles and the line stops at their bases
// in modes 1 (filled: strokes across) and 2 (outlined), closed arrowheads
// and a line from end to end in mode 0 and for codes out of range.
TEST_F(ItemDraw, ThePlacementCodeGivesTheTriangleMode) {
    attach_item_drawing();
    struct Case {
        double code;
        int line_from, line_to;
        size_t strokes;
    } cases[] = {{0, 10, 90, 7}, {1, 15, 85, 0}, {2, 15, 85, 7}, {258, 15, 85, 7}, {3, 10, 90, 7}, {1e12, 10, 90, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        segments().clear();
        const double arrows[2] = {0.5, 0.5}, values[2] = {0, c.code}, p3[9] = {1, 0, 1, 9, 0, 1, 0, 0, 0},
                     p4[12] = {0}, text_at[3] = {5, 0, 1.5}, text_values[3] = {0, 1, 1};
        const int pens[3] = {pen(1), pen(2), pen(3)}, arrow_words[2] = {17, 17};
        int id = 0;
        ASSERT_EQ(build_dimension_item(1, arrows, values, p3, p4, text_at, text_values, -1, 0, pens, arrow_words, 0, 0,
                                       0, 0, nullptr, "", &id),
                  1);
        EXPECT_EQ(draw(item_find_by_id(id)), 1);
        const Segments s = drawn_segments();
        EXPECT_TRUE(has_segment(s, {c.line_from, 10, c.line_to, 10, pen(1)}));
        // Closed arrowheads and outlined triangles: three strokes an end
        // and the line; filled triangles add strokes across.
        if (c.strokes) {
            EXPECT_EQ(s.size(), c.strokes);
        } else {
            EXPECT_GT(s.size(), 7u);
        }
    }
}

// A dimension from (3, 0, 1) to (7, 0, 1) whose text "AB" (0.5 high, so
// (L + 1) w h = 1.5) has a side in its placement code (256 the first end,
// 512 the second): the text moves beyond that end by w h, 0.75 or 1.5 by
// its justification, keeping its height above the line, and the line runs
// on 1.5 under it. The moved text lands where the same text placed there
// without a side lands. A reference beyond the ends gets a leader instead.
TEST_F(ItemDraw, DimensionTextsBesideTheLine) {
    attach_item_drawing();
    auto dimension = [](double code, double text_x, int justification, double text_depth = 0) {
        segments().clear();
        const double arrows[2] = {0.5, 0.5}, values[2] = {0, code}, p3[9] = {3, 0, 1, 7, 0, 1, 0, 0, 0},
                     p4[12] = {0}, text_at[3] = {text_x, text_depth, 1.5}, text_values[3] = {0, 0.5, 1};
        const int pens[3] = {pen(1), pen(2), pen(3)}, arrow_words[2] = {0, 0}, length = 2;
        int id = 0;
        EXPECT_EQ(build_dimension_item(1, arrows, values, p3, p4, text_at, text_values, -1, 1, pens, arrow_words, 0,
                                       0, justification, 1, &length, "AB", &id),
                  1);
        EXPECT_EQ(draw(item_find_by_id(id)), 1);
        return drawn_segments();
    };
    struct Case {
        int code, justification;
        double moved_x;
        Segment extension;
    } cases[] = {
        {512, 1, 7.5, {70, 10, 85, 10, pen(1)}}, {512, 0, 7.75, {70, 10, 85, 10, pen(1)}},
        {512, 2, 8.5, {70, 10, 85, 10, pen(1)}}, {256, 1, 1.5, {15, 10, 30, 10, pen(1)}},
        {256, 2, 2.5, {15, 10, 30, 10, pen(1)}}, {256, -3, 2.5, {15, 10, 30, 10, pen(1)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " j " + std::to_string(c.justification));
        const Segments beside = dimension(c.code, 5, c.justification);
        EXPECT_TRUE(has_segment(beside, c.extension));
        const std::vector<int> text = box_of(beside, pen(3));
        const Segments placed = dimension(0, c.moved_x, c.justification);
        EXPECT_FALSE(has_segment(placed, c.extension));
        EXPECT_EQ(text, box_of(placed, pen(3)));
        EXPECT_EQ(undirected(beside).count(c.extension), 1u);
    }
    // No side: the text stays over the middle, nothing runs on.
    const Segments middle = dimension(0, 5, 1);
    EXPECT_EQ(box_of(middle, pen(1)), std::vector<int>({30, 10, 70, 10}));
    // A text beyond the second end (from 8 to 9.5): the line runs on to the
    // text's far end as a leader, the text stays.
    const std::vector<int> stays = box_of(dimension(0, 8, 1), pen(3));
    const Segments leader = dimension(512, 8, 1);
    EXPECT_TRUE(has_segment(leader, {95, 10, 70, 10, pen(1)}));
    EXPECT_EQ(box_of(leader, pen(3)), stays);
    // A reference outside the view's depth range: neither visible nor
    // fitting, so nothing runs on beyond the end.
    view_state().planes[0].mode = 1;
    view_parameters().depth_extent = 2;
    EXPECT_TRUE(has_segment(dimension(512, 5, 1, 1), {70, 10, 85, 10, pen(1)}));
    EXPECT_FALSE(has_segment(dimension(512, 5, 1, 5), {70, 10, 85, 10, pen(1)}));
    view_state().planes[0].mode = 0;
}

// Where a text "AB" 0.5 high lies against the line from (3, 0, 1) to
// (7, 0, 1) in the front view: its start (the first line's origin) is taken
// to the line, and its far end lies 2 x 0.5 + 0.5 further on. Wholly
// between the ends it fits; running past the second end, or lying beyond
// it, it is on the far side and its reference becomes its far end; before
// the first end it is neither.
TEST_F(ItemDraw, DimensionTextPlacementFitsAndFarSide) {
    view_state().view_kind = 1;
    const double p1[3] = {3, 0, 1}, p2[3] = {7, 0, 1}, h = 0.5, w = 1;
    const int lines = 1, widest = 2;
    struct Case {
        const char *name;
        double x, angle;
        int justification;
        double point_x;
        int fits, far_side;
    } cases[] = {
        {"left-aligned in the middle", 5, 0, 1, 5, 1, 0},
        {"centred in the middle", 5, 0, 0, 4.5625, 1, 0},
        {"along the line (12345)", 5, 12345.0, 1, 5, 1, 0},
        {"running past the second end", 6.2, 0, 1, 7.7, 0, 1},
        {"beyond the second end", 8, 0, 1, 9.5, 0, 1},
        {"before the first end", 1, 0, 1, 1, 0, 0},
        {"right-aligned, starting before the first end", 3.5, 0, 2, 2.625, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        double at[3] = {c.x, 0, 1.5};
        place_dimension_text(at, p1, p2, &c.angle, &h, &w, &lines, &widest, &c.justification);
        double point[3];
        int visible = 0, fits = -1, far_side = -1;
        get_dimension_text_placement(point, &visible, &fits, &far_side);
        EXPECT_EQ(visible, 1);
        EXPECT_EQ(fits, c.fits);
        EXPECT_EQ(far_side, c.far_side);
        EXPECT_NEAR(point[0], c.point_x, 1e-9);
        EXPECT_NEAR(point[1], 0, 1e-9);
        EXPECT_NEAR(point[2], 1, 1e-9);
        EXPECT_EQ(std::vector<double>(at, at + 3), std::vector<double>(point, point + 3));
    }
    // Outside the depth range: not visible, nothing taken over from before.
    view_state().planes[0].mode = 1;
    view_parameters().depth_extent = 2;
    double at[3] = {5, 5, 1.5};
    const double angle = 0;
    const int j = 1;
    place_dimension_text(at, p1, p2, &angle, &h, &w, &lines, &widest, &j);
    double point[3];
    int visible = -1, fits = -1, far_side = -1;
    get_dimension_text_placement(point, &visible, &fits, &far_side);
    EXPECT_EQ(std::vector<int>({visible, fits, far_side}), std::vector<int>({0, 0, 0}));
    view_state().planes[0].mode = 0;
    // The special drawing mode (perspective) lays texts in the x-y plane.
    view_state().is_3d = 1;
    const double steep = 1.0;
    place_dimension_text(at, p1, p2, &steep, &h, &w, &lines, &widest, &j);
    view_state().is_3d = 0;
    EXPECT_EQ(std::vector<double>(text_state().direction, text_state().direction + 3), std::vector<double>({1, 0, 0}));
    EXPECT_EQ(std::vector<double>(text_state().up, text_state().up + 3), std::vector<double>({0, 1, 0}));
}

// An angular dimension over the upper half of the circle of radius 3 about
// (5, 0, 5) with its text "AB" (0.5 high: a gap of 2, half an angle of
// asin(1/3)) above the top: the arc breaks for the gap, centred on the
// text for a centred text (column 0), from 2 (asin(0.5/6) + asin(1/3))
// before the text for column 2; without a text the arc runs through.
TEST_F(ItemDraw, AngularDimensionArcsLeaveAGapForTheirText) {
    attach_item_drawing();
    const double deg = 180.0 / kPi, half = std::asin(1.0 / 3.0) * deg,
                 rise = std::asin(0.5 / 6.0) * deg;
    struct Case {
        int flags, justification;
        double gap_from, gap_to;  // degrees from the first end, 0 for no gap
    } cases[] = {{4 + 1, 0, 90 - half, 90 + half},
                 {4 + 1, 2, 90 - 2 * (rise + half), 90 - 2 * rise},
                 {4, 0, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.justification);
        window_calls().clear();
        const double arrows[2] = {0.5, 0.5}, values[2] = {0, 0}, p3[9] = {8, 0, 5, 5, 0, 8, 2, 0, 5},
                     p4[12] = {0}, text_at[3] = {5, 0, 8.5}, text_values[3] = {0, 0.5, 1};
        const int pens[3] = {pen(1), pen(2), pen(3)}, arrow_words[2] = {0, 0}, length = 2;
        int id = 0;
        ASSERT_EQ(build_dimension_item(1, arrows, values, p3, p4, text_at, text_values, -1, c.flags, pens,
                                       arrow_words, 0, 0, c.justification, 1, &length, "AB", &id),
                  1);
        EXPECT_EQ(draw(item_find_by_id(id)), 1);
        // The native arcs (centre, radius, start and end points in window
        // layer pixels, y down from 197) as angles from the first end.
        std::vector<std::pair<double, double>> spans;
        for (const std::vector<int> &arc : calls_of("arc")) {
            ASSERT_EQ(arc.size(), 8u);
            EXPECT_EQ(std::vector<int>(arc.begin() + 1, arc.begin() + 3), std::vector<int>({50, 147}));
            EXPECT_NEAR(arc[3], 30, 1);
            spans.push_back({std::atan2(147.0 - arc[5], arc[4] - 50.0) * deg,
                             std::atan2(147.0 - arc[7], arc[6] - 50.0) * deg});
        }
        if (c.gap_to > 0) {
            ASSERT_EQ(spans.size(), 2u);
            EXPECT_NEAR(spans[0].first, 0, 2);
            EXPECT_NEAR(spans[0].second, c.gap_from, 2);
            EXPECT_NEAR(spans[1].first, c.gap_to, 2);
            EXPECT_NEAR(spans[1].second, 180, 2);
        } else {
            ASSERT_EQ(spans.size(), 1u);
            EXPECT_NEAR(spans[0].first, 0, 2);
            EXPECT_NEAR(spans[0].second, 180, 2);
        }
    }
}

}  // namespace

namespace {

// The view of the ItemDraw window tilted by 30 degrees about x, as an
// isometric view kind: window x is world x, window y is 0.5 y + 0.866 z.
void tilted_view() {
    const double c = std::cos(kPi / 6), s = 0.5;
    const double r[9] = {1, 0, 0, 0, c, s, 0, -s, c};
    std::memcpy(view_parameters().rotation, r, sizeof r);
    view_state().view_kind = 7;
}

}  // namespace

// A dimension in the plane z = 0 from (1, 4, 0) to (9, 4, 0), seen in a
// view that is not a principal one: with its text reference (5, 8, 0) off
// the line it is laid in that plane. The arrowhead of code 17 stays open
// (no triangles there), its barbs spread along y (0.518 each side, 2.6
// pixels on the screen); the tick of code 5 runs along y and gets a second
// stroke along z; the text "AB", 2 high, lies in the plane (10 pixels high
// on the screen, not 20) above the line. With the reference on the line
// the plane is not defined: the ends are drawn across the window (barbs 5
// pixels each side) and the text stands in the view plane.
TEST_F(ItemDraw, DimensionsOutsideThePrincipalViewsLieInTheirPlane) {
    attach_item_drawing();
    tilted_view();
    struct Case {
        const char *name;
        double text_y;
        Segments wanted;
        int text_height, text_bottom_above;
    } cases[] = {
        {"in its plane",
         8,
         {{10, 20, 29, 23, pen(1)}, {10, 20, 29, 17, pen(1)}, {90, 10, 90, 30, pen(1)}, {90, 37, 90, 3, pen(1)},
          {10, 20, 90, 20, pen(1)}},
         10,
         20},
        {"across the window",
         4,
         {{10, 20, 29, 25, pen(1)}, {10, 20, 29, 15, pen(1)}, {90, 0, 90, 40, pen(1)}, {10, 20, 90, 20, pen(1)}},
         20,
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        segments().clear();
        const double arrows[2] = {2, 2}, values[2] = {0, 1}, p3[9] = {1, 4, 0, 9, 4, 0, 0, 0, 0}, p4[12] = {0},
                     text_at[3] = {5, c.text_y, 0}, text_values[3] = {0, 2, 1};
        const int pens[3] = {pen(1), pen(2), pen(3)}, arrow_words[2] = {17, 5}, length = 2;
        int id = 0;
        ASSERT_EQ(build_dimension_item(1, arrows, values, p3, p4, text_at, text_values, -1, 1, pens, arrow_words, 0,
                                       0, 1, 1, &length, "AB", &id),
                  1);
        EXPECT_EQ(draw(item_find_by_id(id)), 1);
        const Segments s = drawn_segments();
        Segments lines;
        for (const Segment &x : s)
            if (x.pen_word == pen(1)) lines.push_back(x);
        EXPECT_EQ(undirected(lines).size(), c.wanted.size()) << ::testing::PrintToString(lines);
        for (const Segment &w : c.wanted) EXPECT_TRUE(has_segment(s, w)) << w;
        const std::vector<int> text = box_of(s, pen(3));
        EXPECT_NEAR(text[3] - text[1], c.text_height, 1);
        if (c.text_bottom_above) {
            EXPECT_GE(text[1], c.text_bottom_above);
        }
        EXPECT_EQ(text_state().placed_3d, 0);  // lowered after the text
    }
}

// Ends drawn outside (reversed arrowheads, code 3; outside triangles, 19)
// make an outside dimension: no line or arc between the ends, a stroke
// twice the size long outside each outside end instead, starting beyond a
// triangle. An end with a cross (4) counts as outside for an angular
// dimension, which then draws its arc and the stroke at that end only.
TEST_F(ItemDraw, OutsideEndsGetStrokesInsteadOfTheLineOrArc) {
    attach_item_drawing();
    struct Case {
        const char *name;
        int angular, code1, code2;
        double triangle_mode;
        Segments strokes, absent;
        size_t arcs;
    } cases[] = {
        {"reversed arrowheads", 0, 3, 3, 0, {{30, 10, 20, 10, pen(1)}, {70, 10, 80, 10, pen(1)}},
         {{30, 10, 70, 10, pen(1)}}, 0},
        {"outside triangles", 0, 19, 19, 2, {{25, 10, 20, 10, pen(1)}, {75, 10, 80, 10, pen(1)}},
         {{30, 10, 70, 10, pen(1)}, {30, 10, 20, 10, pen(1)}}, 0},
        {"outside arrowheads closed", 0, 19, 19, 0, {{30, 10, 20, 10, pen(1)}, {70, 10, 80, 10, pen(1)}},
         {{30, 10, 70, 10, pen(1)}}, 0},
        {"a cross on a linear dimension", 0, 4, 1, 0, {{30, 10, 70, 10, pen(1)}}, {{30, 10, 20, 10, pen(1)}}, 0},
        {"angular, reversed arrowheads", 1, 3, 3, 0, {{80, 50, 80, 40, pen(1)}, {20, 50, 20, 40, pen(1)}}, {}, 0},
        {"angular, a cross at the first end", 1, 4, 1, 0, {{80, 50, 80, 40, pen(1)}}, {{20, 50, 20, 40, pen(1)}}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        segments().clear();
        window_calls().clear();
        const double linear[9] = {3, 0, 1, 7, 0, 1, 0, 0, 0}, arc[9] = {8, 0, 5, 5, 0, 8, 2, 0, 5};
        const double arrows[2] = {0.5, 0.5}, values[2] = {0, c.triangle_mode}, p4[12] = {0}, text_at[3] = {5, 0, 9},
                     text_values[3] = {0, 0.5, 1};
        const int pens[3] = {pen(1), pen(2), pen(3)}, arrow_words[2] = {c.code1, c.code2};
        int id = 0;
        ASSERT_EQ(build_dimension_item(1, arrows, values, c.angular ? arc : linear, p4, text_at, text_values, -1,
                                       c.angular ? 4 : 0, pens, arrow_words, 0, 0, 0, 0, nullptr, "", &id),
                  1);
        EXPECT_EQ(draw(item_find_by_id(id)), 1);
        const Segments s = drawn_segments();
        for (const Segment &w : c.strokes) EXPECT_TRUE(has_segment(s, w)) << w;
        for (const Segment &w : c.absent) EXPECT_FALSE(has_segment(s, w)) << w;
        EXPECT_EQ(calls_of("arc").size(), c.arcs);
    }
}

// A forced pen number colours a dimension's line, extension lines,
// terminators and text alike, and an annotation's text; numbers above 15
// stay whole.
TEST_F(ItemDraw, AForcedPenColoursEveryPartOfTextsAndDimensions) {
    attach_item_drawing();
    const double arrows[2] = {0.5, 0.5}, values[2] = {0, 0}, p3[9] = {1, 0, 1, 9, 0, 1, 0, 0, 0},
                 p4[12] = {1, 0, 0, 1, 0, 1, 9, 0, 0, 9, 0, 1}, text_at[3] = {5, 0, 1.5}, text_values[3] = {0, 1, 1};
    const int pens[3] = {pen(1), pen(2), pen(3)}, arrow_words[2] = {1, 1}, length = 2;
    int id = 0;
    ASSERT_EQ(build_dimension_item(1, arrows, values, p3, p4, text_at, text_values, -1, 1 + 8, pens, arrow_words, 0,
                                   0, 0, 1, &length, "AB", &id),
              1);
    for (int forced : {5, 20}) {
        SCOPED_TRACE(forced);
        segments().clear();
        int drawn = 0;
        EXPECT_EQ(draw_dimension(item_find_by_id(id), &drawn, forced), 1);
        const Segments s = drawn_segments();
        EXPECT_GT(s.size(), 10u);  // two extension lines, the line, four barbs, glyphs
        for (const Segment &x : s) EXPECT_EQ(x.pen_word, pen(forced)) << x;
    }
    segments().clear();
    const int forced = 7;
    int drawn = 0;
    EXPECT_EQ(draw_annotation(annotation(-1, "AB"), &drawn, forced), 1);
    const Segments s = drawn_segments();
    EXPECT_FALSE(s.empty());
    for (const Segment &x : s) EXPECT_EQ(x.pen_word, pen(7)) << x;
}

// The dimension line meets each end as that end was drawn: the base of a
// triangle of its own size, the point of an arrowhead; the strokes of codes
// 27 to 30 are twice their own end's size long.
TEST_F(ItemDraw, TheDimensionLineMeetsEachEndByItsOwnSize) {
    attach_item_drawing();
    struct Case {
        const char *name;
        int code1, code2;
        double size1, size2;
        Segments line;
    } cases[] = {
        {"triangles of sizes 0.5 and 1", 17, 17, 0.5, 1.0, {{15, 10, 80, 10, pen(1)}}},
        {"an arrowhead and a triangle", 1, 17, 0.5, 0.5, {{10, 10, 85, 10, pen(1)}}},
        {"strokes of sizes 0.5 and 1", 27, 28, 0.5, 1.0, {{10, 10, 20, 10, pen(1)}, {90, 10, 70, 10, pen(1)}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        segments().clear();
        const double arrows[2] = {c.size1, c.size2}, values[2] = {0, 2}, p3[9] = {1, 0, 1, 9, 0, 1, 0, 0, 0},
                     p4[12] = {0}, text_at[3] = {5, 0, 1.5}, text_values[3] = {0, 1, 1};
        const int pens[3] = {pen(1), pen(2), pen(3)}, arrow_words[2] = {c.code1, c.code2};
        int id = 0;
        ASSERT_EQ(build_dimension_item(1, arrows, values, p3, p4, text_at, text_values, -1, 0, pens, arrow_words, 0, 0,
                                       0, 0, nullptr, "", &id),
                  1);
        EXPECT_EQ(draw(item_find_by_id(id)), 1);
        const Segments s = drawn_segments();
        for (const Segment &w : c.line) EXPECT_TRUE(has_segment(s, w)) << w;
        // Nothing else runs along the line between the ends.
        const std::set<Segment> wanted = undirected(c.line);
        for (const Segment &x : undirected(s)) {
            if (x.y1 != 10 || x.y2 != 10 || wanted.count(x)) continue;
            EXPECT_LT(std::abs(x.x2 - x.x1), 12) << x;  // only strokes of the marks
        }
    }
}

// The text of a linear dimension along its line: it starts at the foot of
// its placed reference and runs (widest line + 1) x height x width factor
// towards the second end (kind 2) or the first (kind 1). Angular
// dimensions, dimensions without text, other items and other kinds give
// no anchors.
TEST_F(ItemDraw, DimensionTextAnchorsLieAlongTheLine) {
    attach_item_drawing();
    const double arrows[2] = {0.5, 0.5}, values[2] = {0, 0}, p3[9] = {1, 0, 1, 9, 0, 1, 0, 0, 0}, p4[12] = {0},
                 text_at[3] = {5, 0, 1.5}, text_values[3] = {0, 1, 2};
    const int pens[3] = {pen(1), pen(2), pen(3)}, arrow_words[2] = {1, 1}, length = 3;
    int id = 0, bare = 0;
    ASSERT_EQ(build_dimension_item(1, arrows, values, p3, p4, text_at, text_values, -1, 1, pens, arrow_words, 0, 0,
                                   0, 1, &length, "ABC", &id),
              1);
    ASSERT_EQ(build_dimension_item(1, arrows, values, p3, p4, text_at, text_values, -1, 0, pens, arrow_words, 0, 0,
                                   0, 0, nullptr, "", &bare),
              1);
    ItemRecord *item = item_find_by_id(id);
    for (int kind : {2, 1}) {
        SCOPED_TRACE(kind);
        double first[3] = {0, 0, 0}, second[3] = {0, 0, 0};
        ASSERT_EQ(dimension_text_anchor(item, &kind, first, second), 1);
        double placed[3];
        int visible = 0, fits = 0, far_side = 0;
        get_dimension_text_placement(placed, &visible, &fits, &far_side);
        EXPECT_EQ(visible, 1);
        EXPECT_GT(first[0], 1.0);
        EXPECT_LT(first[0], 9.0);
        EXPECT_NEAR(first[0], placed[0], 1e-9);
        // Both on the line; "ABC" 1 high, 2 wide a character: 8 long.
        EXPECT_NEAR(first[1], 0, 1e-9);
        EXPECT_NEAR(first[2], 1, 1e-9);
        EXPECT_NEAR(second[1], 0, 1e-9);
        EXPECT_NEAR(second[2], 1, 1e-9);
        EXPECT_NEAR(second[0] - first[0], kind == 2 ? 8.0 : -8.0, 1e-9);
    }
    double first[3], second[3];
    const int three = 3, two = 2;
    EXPECT_EQ(dimension_text_anchor(item, &three, first, second), 0);
    EXPECT_EQ(dimension_text_anchor(item_find_by_id(bare), &two, first, second), 0);
    EXPECT_EQ(dimension_text_anchor(annotation(-1, "AB"), &two, first, second), 0);
    const double arc[9] = {9, 0, 1, 5, 0, 5, 1, 0, 1};
    int angular = 0;
    ASSERT_EQ(build_dimension_item(1, arrows, values, arc, p4, text_at, text_values, -1, 1 + 4, pens, arrow_words, 0,
                                   0, 0, 1, &length, "ABC", &angular),
              1);
    EXPECT_EQ(dimension_text_anchor(item_find_by_id(angular), &two, first, second), 0);
}
