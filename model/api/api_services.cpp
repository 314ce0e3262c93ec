// The by-reference wrappers of services above the model library (see
// model/api/api_services.h). Each dereferences its arguments and calls its hook;
// a missing hook prints which service is absent and sets the error flag.
// The partition action on a list is the model's own.
#include "model/api/api_services.h"

#include <algorithm>

#include "model/api/api_error_flag.h"
#include "model/api/api_hooks.h"
#include "model/index/partition_actions.h"
#include "model/geometry/service_hooks.h"

// One table for the whole program, created at the first call and returned by reference, so that
// the layer above can fill in its routines. The wrappers below test their entry at each call, so a
// service may be installed at any time before it is used.
ApiServiceHooks &api_service_hooks() {
    static ApiServiceHooks hooks;
    return hooks;
}

namespace {

// The common exit for an absent hook: it returns 0 along with the flag, so a wrapper can return
// its result directly.
int missing(const char *what, int *error) {
    service_missing(what);
    *error = 1;
    return 0;
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

extern "C" {

int punch_lists(int mode, int count, int name_length, const char *name, int value1, int value2, int value3,
                int value4, ItemList **list1, ItemList **list2, ItemList **list3, int *error) {
    ApiServiceHooks &h = api_service_hooks();
    if (!h.punch_index_items) return missing("punching", error);
    // The hook takes the four values as one array in argument order. It is a local array, valid
    // only during the call.
    const int values[4] = {value1, value2, value3, value4};
    return flag_result(h.punch_index_items(mode, count, name_length, name, values, list1, list2, list3), error);
}

int punch_lists_ref(const int *mode, const int *count, const int *name_length, const char *name, const int *value1,
                    const int *value2, const int *value3, const int *value4, ItemList **list1, ItemList **list2,
                    ItemList **list3, int *error) {
    return punch_lists(*mode, *count, *name_length, name, *value1, *value2, *value3, *value4, list1, list2, list3,
                       error);
}

// The hook is tested before any argument is dereferenced. After that list itself must not be null,
// since *list is handed over.
int hidden_line_items_ref(const int *first, const int *second, ItemList **list, void *record1, void *record2,
                          void *data, const int *length, const int *third, const int *fourth, const double *value,
                          int *out1, int *out2, int *error) {
    ApiServiceHooks &h = api_service_hooks();
    if (!h.hidden_line_items) return missing("hidden-line removal", error);
    return flag_result(h.hidden_line_items(*first, *second, *list, record1, record2, data, *length, *third, *fourth,
                                           *value, out1, out2),
                       error);
}

int hidden_line_list_ref(const int *first, const int *second, ItemList **list, void *record, const int *flag,
                         void *data, const int *integer, const double *value, int *out1, int *out2, int *error) {
    ApiServiceHooks &h = api_service_hooks();
    if (!h.hidden_line_list) return missing("hidden-line removal", error);
    return flag_result(
        h.hidden_line_list(*first, *second, *list, record, *flag, data, *integer, *value, out1, out2), error);
}

int run_hidden_line(int kind, int name_length, const char *name, int pen_given, int pen_word, int alg, int tiles_x,
                    int tiles_y, int app, double pix, int *count, double *seconds, int *error) {
    // The count and the seconds are zeroed before the hook is tested, so the caller finds defined
    // values even when the service is absent.
    ApiServiceHooks &h = api_service_hooks();
    *count = 0;
    *seconds = 0;
    if (!h.hidden_line_run) return missing("hidden-line removal", error);
    // The hook counts in an unsigned 32-bit word while the caller's count is an int, hence the
    // local and the conversion. The count is passed on before the result is judged, so it reaches
    // the caller after a failure too.
    uint32_t bytes = 0;
    const int result = h.hidden_line_run(kind, name_length, name, pen_given, pen_word, alg, tiles_x, tiles_y,
                                         app, pix, &bytes, seconds);
    *count = int(bytes);
    return flag_result(result, error);
}

int hidden_line_ref(const int *kind, const int *name_length, const char *name, const int *pen_given,
                    const int *pen_word, const int *alg, const int *tiles_x, const int *tiles_y, const int *app,
                    const double *pix, int *count, double *seconds, int *error) {
    return run_hidden_line(*kind, *name_length, name, *pen_given, *pen_word, *alg, *tiles_x, *tiles_y, *app, *pix,
                           count, seconds, error);
}

// Follows the same steps as run_hidden_line: outputs zeroed, hook tested, count converted, result
// turned into the flag.
int run_shade(int kind, int name_length, const char *name, int lighting, int perspective, int alg, int app,
              double pix, int *count, double *seconds, int *error) {
    ApiServiceHooks &h = api_service_hooks();
    *count = 0;
    *seconds = 0;
    if (!h.shade_run) return missing("shaded drawing", error);
    uint32_t bytes = 0;
    const int result =
        h.shade_run(kind, name_length, name, lighting, perspective, alg, app, pix, &bytes, seconds);
    *count = int(bytes);
    return flag_result(result, error);
}

int shade_ref(const int *kind, const int *name_length, const char *name, const int *lighting, const int *perspective,
              const int *alg, const int *app, const double *pix, int *count, double *seconds, int *error) {
    return run_shade(*kind, *name_length, name, *lighting, *perspective, *alg, *app, *pix, count, seconds, error);
}

int item_paerbu_ref(const int *action, ItemList **list, const char *name, const int *length, int *error) {
    // A null list pointer is allowed and reaches the routine as a null list.
    return flag_result(item_paerbu(*action, list ? *list : nullptr, name, *length), error);
}

// The window routine clips the whole line; the segment keeps the part of
// that between its own ends (line parameters 0 and 1). The error flag
// follows the rule of every other wrapper: set when nothing is visible.
int segment_clip_ref(const double start[3], const double end[3], double out1[3], double out2[3], int *error) {
    ApiServiceHooks &h = api_service_hooks();
    if (!h.line_clip) return missing("clipping against the window", error);
    // The hook takes the line as a point and a direction. With the full difference as direction,
    // parameter 0 is start and parameter 1 is end.
    const double d[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    double a[3], b[3];
    if (!h.line_clip(start, d, a, b)) return flag_result(0, error);
    const double dd = dot(d, d);
    double ta = 0, tb = 0;
    // A segment of no length has no direction to divide by. Both parameters then stay 0, and if
    // the hook accepted the line both outputs become start.
    if (dd > 0) {
        const double da[3] = {a[0] - start[0], a[1] - start[1], a[2] - start[2]};
        const double db[3] = {b[0] - start[0], b[1] - start[1], b[2] - start[2]};
        // Projecting the clipped points on the direction gives their parameters. For a segment
        // from (0,0,0) to (10,0,0) clipped at x = -5 and x = 4, ta is -50/100 = -0.5 and tb is
        // 0.4.
        ta = dot(da, d) / dd;
        tb = dot(db, d) / dd;
    }
    // The hook may return its points in either order, so they are sorted first and the outputs run
    // from start towards end. In the example t0 becomes 0 and t1 stays 0.4, which keeps x from 0
    // to 4.
    const double t0 = std::max(0.0, std::min(ta, tb)), t1 = std::min(1.0, std::max(ta, tb));
    // The visible part of the line can lie wholly beyond one end: parameters 1.2 and 1.5 give t0 =
    // 1.2 and t1 = 1, so nothing is left and the outputs are not written. Equal values pass, so a
    // single touching point counts as visible.
    if (t0 > t1) return flag_result(0, error);
    for (int k = 0; k < 3; ++k) {
        out1[k] = start[k] + t0 * d[k];
        out2[k] = start[k] + t1 * d[k];
    }
    return flag_result(1, error);
}

void inqpro(...) {}

// This call succeeds every time: inqpro accepts any arguments and does nothing with them, and
// value is not dereferenced.
int inqpro_ref(const int *value, int *error) {
    inqpro(value);
    *error = 0;
    return 1;
}

}  // extern "C"
