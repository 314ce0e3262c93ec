// The hidden-line and shaded drawings of a caller's set of items; see
// hl_list_requests.h.
#include "hiddenline/hl_list_requests.h"

#include <cmath>
#include <cstdint>

#include "hiddenline/hl_fronts.h"
#include "hiddenline/hl_state.h"
#include "model/api/api_hooks.h"

namespace {

// Runs a request with the list as its items; the list is forgotten after,
// whichever way the request ends.
template <typename Run>
int over_list(const ItemList *list, int *bytes, int *milliseconds, Run run) {
    // Zeroed here so that a request that returns before writing its results still reports defined
    // numbers.
    uint32_t used = 0;
    double seconds = 0;
    // hl_hide and hl_shade have no list parameter, so the list travels in the shared state. It is
    // borrowed for this call, and clearing it keeps a later request by selection from picking it
    // up.
    hl_state().items = list;
    const int result = run(&used, &seconds);
    hl_state().items = nullptr;
    if (bytes) *bytes = int(used);
    // Rounded to the nearest millisecond: 0.0126 s is reported as 13.
    if (milliseconds) *milliseconds = int(std::lround(seconds * 1000.0));
    return result;
}

// Zero, negative and NaN precisions all fail the comparison and become one pixel.
double pixels(double precision) { return precision > 0 ? precision : 1.0; }

}  // namespace

int hl_hide_items(int draw_hidden, int hidden_pen, ItemList *list, void *tiles, void *, void *data, int length,
                  int polygon, int approx_count, double precision, int *bytes, int *milliseconds) {
    // The whole window is one tile unless the caller passes two ints, columns first.
    int columns = 1, rows = 1;
    if (tiles) {
        const int *t = static_cast<const int *>(tiles);
        columns = t[0];
        rows = t[1];
    }
    const char *name = static_cast<const char *>(data);
    if (!list) {
        if (bytes) *bytes = 0;
        if (milliseconds) *milliseconds = 0;
        // The outputs are already zero at this point, so a refused call reports no bytes and no
        // time.
        if (!name || length < 1) return 0;
        // The named index, as HIDE draws it.
        return over_list(nullptr, bytes, milliseconds, [&](uint32_t *used, double *seconds) {
            return hl_hide(7, length, name, draw_hidden, hidden_pen, polygon, columns, rows, approx_count,
                           pixels(precision), used, seconds);
        });
    }
    return over_list(list, bytes, milliseconds, [&](uint32_t *used, double *seconds) {
        // Selection 3 with an empty name goes along with the list held in the state.
        return hl_hide(3, 0, "", draw_hidden, hidden_pen, polygon, columns, rows, approx_count, pixels(precision),
                       used, seconds);
    });
}

int hl_shade_items(int draw_edges, int polygon, ItemList *list, void *, int flag, void *, int approx_count,
                   double precision, int *bytes, int *milliseconds) {
    // Unlike hl_hide_items there is no named index to fall back on.
    if (!list) {
        if (bytes) *bytes = 0;
        if (milliseconds) *milliseconds = 0;
        return 0;
    }
    return over_list(list, bytes, milliseconds, [&](uint32_t *used, double *seconds) {
        // flag is passed ahead of polygon here, the reverse of their order in this function's own
        // parameters.
        return hl_shade(3, 0, "", draw_edges, flag, polygon, approx_count, pixels(precision), used, seconds);
    });
}

void hl_list_requests_attach(void) {
    ApiServiceHooks &h = api_service_hooks();
    // The slot names differ from what they carry: hidden_line_items draws hidden lines, while
    // hidden_line_list draws the shaded picture.
    h.hidden_line_items = hl_hide_items;
    h.hidden_line_list = hl_shade_items;
}
