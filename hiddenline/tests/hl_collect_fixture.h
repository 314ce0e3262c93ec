// A clean model and view for the collection tests: the front view (x to the
// right, z up, y the depth) over the window 0..10 x 0..10 with no depth
// limits, empty pools and stage seams, and builders of the items the tests
// collect: squares as surfaces, boxes as extruded solids, vector series.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/testing/graphics_testing.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_records.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_stage_hooks.h"
#include "hiddenline/hl_state.h"
#include "model/tests/model_fixture.h"

// The faces of a collected scene in order: top-level faces and the
// children of groups.
inline std::vector<const HlObject *> hl_faces_of(const HlObject *objects) {
    std::vector<const HlObject *> out;
    for (const HlObject *o = objects; o; o = o->next) {
        if ((o->type_word & 3u) == kHlObjectGroup) {
            for (const HlObject *c = static_cast<const HlGroup *>(o->body)->children; c; c = c->next)
                out.push_back(c);
        } else {
            out.push_back(o);
        }
    }
    return out;
}

class HlCollectTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        view_reset();
        view_state().requested_view = 1;
        setup_view_projection();
        set_window(0, 10, 0, 10);
        hl_pools_free();
        hl_stage_hooks() = HlStageHooks();
        hl_state() = HlState();
    }
    void TearDown() override {
        hl_pools_free();
        hl_stage_hooks() = HlStageHooks();
        view_reset();
        ModelTest::TearDown();
    }
    static void set_window(double xmin, double xmax, double zmin, double zmax) {
        ViewParameters &v = view_parameters();
        v.origin[0] = v.origin[1] = v.origin[2] = 0;
        v.xmin = xmin;
        v.xmax = xmax;
        v.ymin = zmin;
        v.ymax = zmax;
    }
    // A square surface in the plane of depth y over x0..x1, z0..z1, facing the
    // viewer, every edge in pen word pen.
    static int square(double y, double x0, double x1, double z0, double z1, int pen = 0x8001) {
        const int h = vertex_array({{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, {pen, pen, pen, pen});
        const double normal[3] = {0, -1, 0};
        int id = 0;
        EXPECT_EQ(build_surface_item(1, 4, h, normal, 0, 0, nullptr, &id), 1);
        return id;
    }
    // A box from (x0, y0, z0) to (x1, y1, z1): its bottom square extruded up.
    static int box(double x0, double y0, double z0, double x1, double y1, double z1, int pen = 0x8001) {
        const int h = vertex_array({{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}}, {pen, pen, pen, pen});
        const double normal[3] = {0, 0, -1}, up[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_solid_item(1, 4, normal, h, 1, 0, 0, up, z1 - z0, 0, 0, nullptr, &id), 1);
        return id;
    }
};
