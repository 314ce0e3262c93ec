// The POINTINBODY and POINTINSHAPE worker over the point classifications of
// the solid modeller and the shape layer (commands/model/measure/point_tests.h).
#include "commands/model/measure/point_tests.h"

#include <cstdlib>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/state/flags.h"
#include "model/store/item_chain.h"

namespace {

// The statement is complete when its worker runs: nothing is left to skip.
int fail(const char *text) {
    // Shared way out for a refused test: one error line, the IF-error flag at 3, and the 0 that
    // point_test_run hands back.
    cmd_report_line(text, kSeverityError, 1, 1, 1, 0);
    set_iferr(3);
    return 0;
}

bool kind_accepts(int kind, int type) {
    // The caller drops the sign of the type first, so an item stored as -14 passes for kind 1 just
    // as 14 does.
    if (kind == 1) return type == 14;
    return type == 20 || (type >= 23 && type <= 26);
}

}  // namespace

PointTestParams &point_test_params() {
    static PointTestParams params;
    return params;
}

// Both entries stay null until a layer fills them. The static is built on first use, so a layer
// can register at any point of the start-up.
PointTestHooks &point_test_hooks() {
    static PointTestHooks hooks;
    return hooks;
}

extern "C" int point_test_run(int kind) {
    const PointTestParams &p = point_test_params();
    if (!p.point_given || p.id == 0 || p.result_index == -1 || p.result_name.empty())
        return fail("Invalid parameter specification");
    if (!kind_accepts(kind, std::abs(item_type_by_id(p.id)))) return fail("Invalid item specification");
    const PointTestHooks &h = point_test_hooks();
    auto *test = kind == 1 ? h.point_in_body : h.point_in_shape;
    if (!test)
        return fail(kind == 1 ? "The point test of the solid modeller is not available"
                              : "The point test of the shape layer is not available");
    double result = 0;
    int status = 0;
    // A test that did not run and one that ended with a non-zero status are treated alike: the
    // result variable is left untouched.
    if (!test(p.id, p.point, &result, &status) || status != 0) {
        set_iferr(3);
        return 0;
    }
    const int length = static_cast<int>(p.result_name.size());
    if (p.result_index >= 1)
        modnar(p.result_name.c_str(), length, p.result_index, result, &status);
    else
        modnva(p.result_name.c_str(), length, result, &status);
    // The status is 0 again before the store, so here it tells of the store alone.
    set_iferr(status == 0 ? 0 : 3);
    return status == 0;
}
