// Tests of the HIDE and SHADE requests: the stages after the collection
// reached once per tile with the collected scene, the bytes and seconds
// reported, an "(E) " line and failure when a stage is not available, and
// the by-reference export that the program's start-up connects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hiddenline/hl_fronts.h"
#include "hiddenline/testing/hiddenline_testing.h"
#include "hiddenline/tests/hl_collect_fixture.h"
#include "kernel/messages/output.h"
#include "model/api/api_hooks.h"
#include "model/api/api_services.h"
#include "model/store/model_memory.h"
#include "model/testing/model_testing.h"

namespace {

struct Calls {
    int intersections = 0, visibility = 0, shading = 0;
    std::vector<int> output_modes;
    int faces_seen = 0;
};
Calls g_calls;

int count_faces(HlObject *objects) {
    int n = 0;
    for (HlObject *o = objects; o; o = o->next) ++n;
    return n;
}

class HlFrontsTest : public HlCollectTest {
protected:
    void SetUp() override {
        HlCollectTest::SetUp();
        g_calls = Calls();
        set_output_sink([this](const std::string &line) { output += line + "\n"; });
    }
    void TearDown() override {
        reset_output_sink();
        api_service_hooks() = ApiServiceHooks();
        HlCollectTest::TearDown();
    }
    static void stub_stages() {
        HlStageHooks &h = hl_stage_hooks();
        h.face_intersections = [](HlObject *objects, int, int) {
            ++g_calls.intersections;
            g_calls.faces_seen += count_faces(objects);
            return 1;
        };
        h.visibility = [](HlObject *, int, int, int) {
            ++g_calls.visibility;
            return 1;
        };
        h.scan_shading = [](HlObject *) {
            ++g_calls.shading;
            return 1;
        };
        h.output_pass = [](HlObject *, HlLineSet *, int mode, int, int) {
            g_calls.output_modes.push_back(mode);
            return 1;
        };
    }
    std::string output;
};

// A collection that fails (here: a named selection without a name; the
// same way out as exhausted memory) fails the request instead of ending it
// as if it had been drawn.
TEST_F(HlFrontsTest, ACollectionThatFailsFailsTheRequest) {
    square(4, 3, 8, 3, 8);
    stub_stages();
    uint32_t bytes = 0;
    double seconds = -1;
    EXPECT_EQ(hl_hide(7, 0, "", 0, 0, 0, 1, 1, 24, 2.0, &bytes, &seconds), 0);
    EXPECT_TRUE(g_calls.output_modes.empty());
    EXPECT_EQ(hl_hide(5, 0, "", 0, 0, 0, 1, 1, 24, 2.0, &bytes, &seconds), 1);
}

// Two by two tiles over a square in every tile: the intersection lines and
// the segment-wise output run once per tile, the window is restored and
// the request reports the bytes of the tiles' blocks.
TEST_F(HlFrontsTest, HideRunsTheStagesTileByTile) {
    square(4, 3, 8, 3, 8);
    stub_stages();
    uint32_t bytes = 0;
    double seconds = -1;
    EXPECT_EQ(hl_hide(5, 0, "", 0, 0, 0, 2, 2, 24, 2.0, &bytes, &seconds), 1);
    EXPECT_EQ(g_calls.intersections, 4);
    EXPECT_EQ(g_calls.faces_seen, 4);
    EXPECT_EQ(g_calls.output_modes, std::vector<int>({1, 1, 1, 1}));
    EXPECT_EQ(g_calls.visibility, 0);
    EXPECT_GT(bytes, 0u);
    EXPECT_GE(seconds, 0.0);
    EXPECT_EQ(view_parameters().xmax, 10);
    EXPECT_EQ(view_parameters().ymax, 10);
    EXPECT_EQ(hl_records_outstanding(), 0);
    EXPECT_EQ(output, "");
    // The polygon option takes the polygon visibility instead.
    g_calls = Calls();
    EXPECT_EQ(hl_hide(5, 0, "", 0, 0, 1, 1, 1, 24, 2.0, &bytes, &seconds), 1);
    EXPECT_EQ(g_calls.visibility, 1);
    EXPECT_EQ(g_calls.intersections, 0);
    EXPECT_TRUE(g_calls.output_modes.empty());
}

// Without the later stages the request fails with a line saying which is
// missing; it still reports what it used. An empty model needs no stage.
TEST_F(HlFrontsTest, AMissingStageFailsTheRequestVisibly) {
    uint32_t bytes = 1;
    double seconds = -1;
    EXPECT_EQ(hl_hide(5, 0, "", 0, 0, 0, 1, 1, 24, 2.0, &bytes, &seconds), 1);
    EXPECT_EQ(bytes, 0u);
    EXPECT_EQ(output, "");
    square(4, 3, 8, 3, 8);
    EXPECT_EQ(hl_hide(5, 0, "", 0, 0, 0, 1, 1, 24, 2.0, &bytes, &seconds), 0);
    EXPECT_NE(output.find("(E) "), std::string::npos);
    EXPECT_NE(output.find("intersection lines"), std::string::npos) << output;
    EXPECT_GT(bytes, 0u);
    EXPECT_GE(seconds, 0.0);
    EXPECT_EQ(hl_records_outstanding(), 0);
    // A pipe is collected through the tessellation; a shape-layer curve
    // while the shape layer is not there fails visibly.
    output.clear();
    stub_stages();
    const double a[3] = {1, 5, 1}, b[3] = {4, 5, 1}, up[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_pipe_item(4, 1, a, b, up, 0.5, 0.5, 0, 0, 0x8001, nullptr, 0, &id), 1);
    EXPECT_EQ(hl_hide(5, 0, "", 0, 0, 0, 1, 1, 24, 2.0, &bytes, &seconds), 1) << output;
    EXPECT_EQ(output, "");
    const double lo[3] = {1, 1, 1}, hi[3] = {2, 2, 2};
    ASSERT_EQ(build_shape_curve_item(7, &id, lo, hi), 1);
    EXPECT_EQ(hl_hide(5, 0, "", 0, 0, 0, 1, 1, 24, 2.0, &bytes, &seconds), 0);
    EXPECT_NE(output.find("shape layer's edge curves"), std::string::npos) << output;
}

// Memory running out at any request while a pipe is hidden (the allocator
// reports it and raises its flag): every record taken comes back, and the
// request goes on or stops without touching a record it could not have (a
// pipe's axis is one of them, taken from its own pool); the next request
// with memory to spare draws as before.
TEST_F(HlFrontsTest, MemoryRunningOutWhileAPipeIsHiddenIsReportedAndLeavesNothingTaken) {
    stub_stages();
    const double a[3] = {1, 5, 1}, b[3] = {4, 5, 1}, up[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_pipe_item(4, 1, a, b, up, 0.5, 0.5, 0, 0, 0x8001, nullptr, 0, &id), 1);
    uint32_t bytes = 0;
    double seconds = -1;
    int failures = 0;
    for (int n = 1; n < 400; ++n) {
        output.clear();
        model_clear_out_of_memory();
        model_alloc_fail_after(n);
        const int result = hl_hide(5, 0, "", 0, 0, 0, 1, 1, 24, 2.0, &bytes, &seconds);
        model_alloc_fail_after(0);
        EXPECT_EQ(hl_records_outstanding(), 0) << "request " << n;
        if (!model_out_of_memory()) {
            // Past the last request the hide made: it ran as without the aid.
            EXPECT_EQ(result, 1) << output;
            EXPECT_EQ(output, "");
            break;
        }
        ++failures;
    }
    model_clear_out_of_memory();
    EXPECT_GT(failures, 2);
    output.clear();
    EXPECT_EQ(hl_hide(5, 0, "", 0, 0, 0, 1, 1, 24, 2.0, &bytes, &seconds), 1) << output;
    EXPECT_EQ(output, "");
}

// Shading: a surface with a fill colour is a shaded face (scan-line
// shading), one without is unshaded (output pass in mode 2).
TEST_F(HlFrontsTest, ShadeChoosesItsStagesByWhatWasCollected) {
    stub_stages();
    const int h = vertex_array({{3, 4, 3}, {8, 4, 3}, {8, 4, 8}, {3, 4, 8}}, {0x8001, 0x8001, 0x8001, 0x8001});
    const double normal[3] = {0, -1, 0};
    const int fill[2] = {5, 0};
    int id = 0;
    ASSERT_EQ(build_surface_item(1, 4, h, normal, 0, 0, fill, &id), 1);
    uint32_t bytes = 0;
    double seconds = -1;
    EXPECT_EQ(hl_shade(5, 0, "", 0, 0, 0, 24, 2.0, &bytes, &seconds), 1);
    EXPECT_EQ(g_calls.shading, 1);
    EXPECT_TRUE(g_calls.output_modes.empty());
    EXPECT_GT(bytes, 0u);
    square(2, 1, 4, 1, 4);
    g_calls = Calls();
    EXPECT_EQ(hl_shade(5, 0, "", 0, 0, 0, 24, 2.0, &bytes, &seconds), 1);
    EXPECT_EQ(g_calls.shading, 1);
    EXPECT_EQ(g_calls.output_modes, std::vector<int>({2}));
    EXPECT_EQ(hl_records_outstanding(), 0);
}

// The by-reference export reaches the request once the start-up has
// connected it, and turns a failure into its error flag.
TEST_F(HlFrontsTest, TheByReferenceExportReachesTheRequest) {
    square(4, 3, 8, 3, 8);
    const int kind = 5, zero = 0, one = 1, app = 24;
    const double pix = 2.0;
    int count = -1, error = -1;
    double seconds = -1;
    EXPECT_EQ(hidden_line_ref(&kind, &zero, "", &zero, &zero, &zero, &one, &one, &app, &pix, &count, &seconds, &error),
              0);
    EXPECT_EQ(error, 1);
    EXPECT_NE(output.find("hidden-line removal"), std::string::npos);
    hl_attach_services();
    stub_stages();
    EXPECT_EQ(hidden_line_ref(&kind, &zero, "", &zero, &zero, &zero, &one, &one, &app, &pix, &count, &seconds, &error),
              1);
    EXPECT_EQ(error, 0);
    EXPECT_GT(count, 0);
    EXPECT_EQ(shade_ref(&kind, &zero, "", &zero, &zero, &zero, &app, &pix, &count, &seconds, &error), 1);
    EXPECT_EQ(error, 0);
}

}  // namespace
