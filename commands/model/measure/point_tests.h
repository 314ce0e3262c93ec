// POINTINBODY and POINTINSHAPE: the parameter block their options fill, the
// point classifications of the solid modeller and the shape layer (hooks
// those layers fill when they start), and the worker that checks the
// block, runs the test and stores its answer.
#pragma once

#include <string>

struct PointTestParams {
    int point_given = 0;
    double point[3] = {0, 0, 0};
    int id = 0;               // 0: not given
    std::string result_name;  // empty: not given
    int result_index = -1;    // -1 not given, 0 a plain variable, >= 1 an array element
};

// The one block, cleared at the start of POINTINBODY and POINTINSHAPE.
PointTestParams &point_test_params();

// The classifications of a point against a solid instance (id of a type 14
// item) and against a profile or shape-layer item. Each returns 1 when it
// ran, with the classification in *result and the layer's status in
// *status (0 done). An empty entry: that layer is not there.
struct PointTestHooks {
    int (*point_in_body)(int id, const double point[3], double *result, int *status) = nullptr;
    int (*point_in_shape)(int id, const double point[3], double *result, int *status) = nullptr;
};

PointTestHooks &point_test_hooks();

extern "C" {
// Runs the test of the block: kind 1 against a solid instance (POINTINBODY),
// 2 against a profile or shape-layer item (POINTINSHAPE). "Invalid parameter
// specification" unless the point, an id and the result variable were
// given; "Invalid item specification" when the item is not of the kind's
// types; an "(E) " line when the layer that classifies is not there. The
// answer goes to the result variable. IF-error 0 when the test and the
// store succeeded, else 3. Returns 1 done, 0 failed.
int point_test_run(int kind);
}
