// Tests of the polygon method: what is drawn of small scenes of faces
// (visible and hidden lengths, the line where two faces pass through each
// other), and the split of a face polygon by the plane of another.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/polygon/clip_engine.h"
#include "hiddenline/testing/hiddenline_testing.h"
#include "hiddenline/tests/hl_test_scene.h"
#include "hiddenline/visibility/hl_plane_split.h"
#include "hiddenline/visibility/hl_polygons.h"
#include "hiddenline/visibility/hl_visibility.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"

namespace {

struct Drawn {
    int x1, y1, x2, y2, colour;
    double length() const { return std::hypot(x2 - x1, y2 - y1); }
};

std::vector<Drawn> &drawn() {
    static std::vector<Drawn> d;
    return d;
}

// The drawn length in each colour.
double length_in(int colour) {
    double sum = 0;
    for (const Drawn &d : drawn())
        if (d.colour == colour) sum += d.length();
    return sum;
}

HlObject *chain(std::initializer_list<HlObject *> objects) {
    HlObject *first = nullptr, **tail = &first;
    for (HlObject *o : objects) {
        *tail = o;
        tail = &o->next;
    }
    return first;
}

class HlVisibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_view_ = view_parameters();
        saved_page_ = page_rectangle();
        saved_hooks_ = display_hooks();
        hl_pools_free();
        hl_state() = HlState();
        const double lo[3] = {0, -50, 0}, hi[3] = {100, 50, 100};
        hl_set_tolerances(lo, hi);
        hl_collect() = HlCollectState();
        // The window 0..100 on a page of 0..100 pixels: one pixel a unit.
        int x0 = 0, x1 = 100, y0 = 0, y1 = 100;
        set_page_rectangle(&x0, &x1, &y0, &y1);
        double wx0 = 0, wx1 = 100, wy0 = 0, wy1 = 100;
        compute_window_mapping(wx0, wx1, wy0, wy1);
        drawn().clear();
        display_hooks().draw_styled_segment = [](int px, int py, int pen_word) {
            const LineClipState &c = line_clip_state();
            int colour = 0, dash = 0, thickness = 0;
            splpen(&pen_word, &colour, &dash, &thickness);
            if (pen_word > 0) drawn().push_back({c.pixel_x, c.pixel_y, px, py, colour});
        };
    }
    void TearDown() override {
        EXPECT_EQ(clip_records_outstanding(), 0);
        clip_pools_free();
        hl_pools_free();
        hl_state() = HlState();
        hl_collect() = HlCollectState();
        display_hooks() = saved_hooks_;
        view_parameters() = saved_view_;
        page_rectangle() = saved_page_;
    }
    ViewParameters saved_view_;
    PageRectangle saved_page_;
    DisplayHooks saved_hooks_;
};

const int kHiddenPen = [] {
    int word = 0, colour = 2, dash = 0, thickness = 0;
    forpen(&word, &colour, &dash, &thickness);
    return word;
}();

// Squares of 10 (visible pen 1, hidden pen 2): alone, apart, one wholly
// behind a larger one, one partly behind another.
TEST_F(HlVisibilityTest, FacesBehindOthersAreLeftOutOrDrawnInTheHiddenPen) {
    struct Case {
        const char *what;
        int draw_hidden;
        double visible, hidden;
        HlObject *(*scene)();
    };
    const Case cases[] = {
        {"a single face", 1, 40, 0, [] { return chain({hl_test_square_face(10, 10, 10, 0)}); }},
        {"two faces apart", 1, 80, 0,
         [] { return chain({hl_test_square_face(10, 10, 10, 0), hl_test_square_face(40, 10, 10, 5)}); }},
        {"wholly covered, no hidden pen", 0, 80, 0,
         [] { return chain({hl_test_square_face(0, 0, 20, 0), hl_test_square_face(5, 5, 10, 5)}); }},
        {"wholly covered, hidden pen", 1, 80, 40,
         [] { return chain({hl_test_square_face(0, 0, 20, 0), hl_test_square_face(5, 5, 10, 5)}); }},
        {"partly covered", 1, 70, 10,
         [] { return chain({hl_test_square_face(0, 0, 10, 0), hl_test_square_face(5, 5, 10, 5)}); }},
        {"the covered face listed first", 1, 70, 10,
         [] { return chain({hl_test_square_face(5, 5, 10, 5), hl_test_square_face(0, 0, 10, 0)}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        drawn().clear();
        HlObject *objects = c.scene();
        // The scene comes in depth order.
        if (objects->next && objects->next->ymin < objects->ymin) {
            HlObject *second = objects->next;
            objects->next = nullptr;
            second->next = objects;
            objects = second;
        }
        ASSERT_EQ(hl_visibility(objects, 1, c.draw_hidden, kHiddenPen), 1);
        EXPECT_NEAR(length_in(1), c.visible, 0.5);
        EXPECT_NEAR(length_in(2), c.hidden, 0.5);
        hl_pools_free();
    }
}

// Two faces passing through each other along x = 20: each is drawn where it
// lies in front, and the line where they meet is drawn once. The second
// face comes up as the nearest while the first is already cutting it, so
// this also walks the cyclic-overlap rule.
TEST_F(HlVisibilityTest, FacesPassingThroughEachOtherShowTheirMeetingLine) {
    struct Case {
        unsigned colour_of_a;   // the colour of a's object (its edges keep colour 1)
        double visible, hidden;
        int lines_on_x20;       // visible segments along the meeting line
    };
    // Visible: a's whole outline but the middle of its right edge, b's
    // right half, the meeting line from (20, 10) to (20, 30). Hidden: the
    // top and bottom edges of b's left half; what else is hidden lies where
    // a seen line is drawn (the middle of a's right edge under b's right
    // edge, b's left edge under a's, the meeting line as the edge of both
    // hidden halves), and the seen line wins there. Without a colour of a's
    // object the meeting line is not drawn, but the halves still are.
    for (const Case &c : {Case{1, 140 + 60 + 20, 20 + 20, 1}, Case{0, 140 + 60, 20 + 20, 0}}) {
        SCOPED_TRACE(c.colour_of_a);
        drawn().clear();
        HlObject *a = hl_test_rectangle_face(0, 0, 40, 40, 0);
        HlObject *b = hl_test_rectangle_face(0, 10, 40, 30, 0);
        a->type_word = kHlObjectFace | (c.colour_of_a << 7);
        hl_test_tilt(a, -1, 0, -20);  // y = x - 20: in front on the left
        hl_test_tilt(b, 1, 0, 20);    // y = 20 - x: in front on the right
        a->next = b;
        ASSERT_EQ(hl_visibility(a, 1, 1, kHiddenPen), 1);
        EXPECT_NEAR(length_in(1), c.visible, 1.0);
        EXPECT_NEAR(length_in(2), c.hidden, 1.0);
        int on_line = 0;
        for (const Drawn &d : drawn())
            if (d.colour == 1 && d.x1 == 20 && d.x2 == 20) ++on_line;
        EXPECT_EQ(on_line, c.lines_on_x20);
        hl_pools_free();
    }
}

// Two faces passing through each other, both wholly behind a cover: with
// the hidden pen their outlines and the line where they meet are drawn
// hidden; without it nothing of them.
TEST_F(HlVisibilityTest, TheMeetingLineOfTwoHiddenFacesIsDrawnHidden) {
    for (int draw_hidden : {1, 0}) {
        SCOPED_TRACE(draw_hidden);
        drawn().clear();
        HlObject *cover = hl_test_rectangle_face(10, 10, 80, 80, 0);
        HlObject *a = hl_test_rectangle_face(20, 20, 60, 60, 0);
        HlObject *b = hl_test_rectangle_face(20, 30, 60, 50, 0);
        hl_test_tilt(a, -1, 0, 10);  // y = x + 10
        hl_test_tilt(b, 1, 0, 90);   // y = 90 - x: through a along x = 40
        cover->next = a;
        a->next = b;
        ASSERT_EQ(hl_visibility(cover, 1, draw_hidden, kHiddenPen), 1);
        EXPECT_NEAR(length_in(1), 280, 1.0);
        EXPECT_NEAR(length_in(2), draw_hidden ? 160 + 120 + 20 : 0, 1.0);
        int on_line = 0;
        for (const Drawn &d : drawn())
            if (d.colour == 2 && d.x1 == 40 && d.x2 == 40) ++on_line;
        EXPECT_EQ(on_line, draw_hidden);
        hl_pools_free();
    }
}

// A face whose outer contour runs clockwise is left out.
TEST_F(HlVisibilityTest, AFaceRunningTheWrongWayRoundIsLeftOut) {
    set_messages_suppressed(1);
    HlObject *o = hl_test_square_face(10, 10, 10, 0);
    HlLoop *c = static_cast<HlFace *>(o->body)->contours;
    // Reverse the ring.
    HlVertex *v = c->ring;
    do {
        std::swap(v->next, v->previous);
        v = v->previous;
    } while (v != c->ring);
    ASSERT_EQ(hl_visibility(o, 1, 0, 0), 1);
    set_messages_suppressed(0);
    EXPECT_TRUE(drawn().empty());
}

double area_of(ClipPolygon *list, int *count) {
    double sum = 0, perimeter = 0;
    *count = 0;
    for (ClipPolygon *p = list; p; p = p->next, ++*count)
        sum += clip_region_area(static_cast<ClipRegion *>(p->body), &perimeter);
    return sum;
}

// The colour of the edges of the pieces that lie on the line x = 5.
int colour_on_cut(ClipPolygon *list) {
    int colour = -1;
    for (ClipPolygon *p = list; p; p = p->next) {
        const ClipContour *c = static_cast<ClipRegion *>(p->body)->first;
        const ClipVertex *v = c->first;
        do {
            if (std::fabs(v->point->x - 5) < 1e-9 && std::fabs(v->next->point->x - 5) < 1e-9) colour = clip_colour(v);
            v = v->next;
        } while (v != c->first);
    }
    return colour;
}

// A square through the plane of another is cut into the pieces in front
// and behind, the new edges in the square's own pen (colour 0 when the
// cutting face has none); a square in front, or in the plane itself, moves
// whole to the front.
TEST_F(HlVisibilityTest, APolygonIsSplitByThePlaneOfAnotherFace) {
    struct Case {
        const char *what;
        double tilt;          // the square's depth y = tilt (x - 5)
        double depth;         // ... plus this
        unsigned cut_colour;  // colour of the cutting face
        double front, back;   // areas
        int line_colour;      // pen of the edges along the cut, -1 none
    };
    const Case cases[] = {
        {"through the plane", 1, 0, 1, 50, 50, 1},
        {"through an uncoloured plane", 1, 0, 0, 50, 50, 0},
        {"in front", 0, -3, 1, 100, 0, -1},
        {"behind", 0, 3, 1, 0, 100, -1},
        {"in the plane", 0, 0, 1, 100, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HlObject *s = hl_test_square_face(-20, -20, 50, 0);
        s->type_word = kHlObjectFace | (c.cut_colour << 7);
        HlObject *q = hl_test_square_face(0, 0, 10, 0);
        hl_test_tilt(q, -c.tilt, 0, c.depth - 5 * c.tilt);
        clip_set_tolerance(hl_state().tol10);
        ClipPolygon *polygon = hl_face_to_polygon(q, nullptr);
        ASSERT_NE(polygon, nullptr);
        ClipPolygon *front = nullptr, *back = nullptr;
        ASSERT_EQ(hl_split_by_plane(polygon, s, 1, &front, &back), 1);
        int nf = 0, nb = 0;
        EXPECT_NEAR(area_of(front, &nf), c.front, 1e-6);
        EXPECT_NEAR(area_of(back, &nb), c.back, 1e-6);
        EXPECT_EQ(nf, c.front > 0 ? 1 : 0);
        EXPECT_EQ(nb, c.back > 0 ? 1 : 0);
        if (c.front > 0 && c.back > 0) {
            EXPECT_EQ(colour_on_cut(front), c.line_colour);
            EXPECT_EQ(colour_on_cut(back), c.line_colour);
        }
        // The piece in front keeps the square's depth: it lies on the left.
        if (c.tilt != 0) {
            EXPECT_LT(static_cast<ClipRegion *>(front->body)->first->box[2], 5 + 1e-9);
        }
        hl_polygons_release(front);
        hl_polygons_release(back);
        hl_pools_free();
    }
}

// In a perspective view the sides are judged by the depths on the
// polygon's plane, also for points that carry no depth of their own (those
// the clipping makes): the square's plane meets the other's at x = 10.
TEST_F(HlVisibilityTest, APerspectiveSplitJudgesPointsByTheirPlane) {
    hl_collect().perspective = 1;
    hl_collect().eye = 100;
    HlObject *s = hl_test_square_face(-50, -50, 150, 50);
    HlObject *q = hl_test_square_face(0, 0, 20, 0);
    HlFace *qf = static_cast<HlFace *>(q->body);
    qf->plane[0] = -1, qf->plane[1] = 1, qf->plane[2] = 0, qf->plane[3] = 45;
    q->ymin = 45, q->ymax = 60;
    HlVertex *v = qf->contours->ring;
    do {
        v->point->y = 0;
        v = v->next;
    } while (v != qf->contours->ring);
    clip_set_tolerance(hl_state().tol10);
    ClipPolygon *front = nullptr, *back = nullptr;
    ASSERT_EQ(hl_split_by_plane(hl_face_to_polygon(q, nullptr), s, 1, &front, &back), 1);
    int nf = 0, nb = 0;
    EXPECT_NEAR(area_of(front, &nf), 200, 1e-6);
    EXPECT_NEAR(area_of(back, &nb), 200, 1e-6);
    ASSERT_EQ(nf, 1);
    EXPECT_NEAR(static_cast<ClipRegion *>(front->body)->first->box[2], 10, 1e-6);
    hl_polygons_release(front);
    hl_polygons_release(back);
}

}  // namespace
