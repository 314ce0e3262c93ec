// The inquiry of a generic dimension (inq_gdim and its by-reference form):
// its stored values, its four references as ids, and for the kinds that
// measure (1 distance, 2 angle, 3 radius, 14 projection) the two points
// the kind's evaluator computes and the words of its text.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/containers/arrays.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/api/api_hooks.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/public/velko_api.h"

namespace {

// These kinds need the evaluator hook and also carry the five values, the two modes, the second
// pen, the text pen, the font and the anchor. For other kinds inquire_gdim leaves those outputs
// unwritten.
bool measuring(int kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 14; }

}  // namespace

extern "C" {

// Returns 1 on success and 0 otherwise, with no error flag of its own; inq_gdim_ref adds one. Each
// step that can fail runs before the item's data goes out, so after a 0 only zero1, zero3 and text
// have been written, all as 0. On success the text handle is a new kernel array that passes to the
// caller.
int inquire_gdim(int selector, int *layer, double *arrow, double *gap1, double *gap2, double points[9],
                 double *value1, double *value2, double *value3, double *value4, double *value5, int *ref1,
                 int *elem1, int *ref2, int *elem2, int *ref3, int *elem3, int *ref4, int *elem4, int *occurrence,
                 int *kind, int *pen, int *mode1, int *mode2, int *pen2, int *text_pen, int *font, int *anchor,
                 int *zero1, int *zero2, int *zero3, int *zero4, int *text, int *text_length) {
    namespace gl = gdim_layout;
    *zero1 = *zero3 = 0;
    *text = 0;
    ItemRecord *item = inquiry_item(selector, kGdim, kGdim);
    if (!item) return 0;
    int k = item_int(item, gl::kind);
    // Kinds that do not measure keep these zeros, so their first two points come back as 0, 0, 0.
    double computed[6] = {0, 0, 0, 0, 0, 0};
    if (measuring(k)) {
        ApiDisplayHooks &hooks = api_display_hooks();
        // The evaluator is reached through a hook that may be unset. Only measuring kinds depend
        // on it, so the other kinds can be inquired without it.
        if (!hooks.gdim_evaluate) {
            print_message_by_value(16, 246);
            return 0;
        }
        // The result goes into the local array, so a failed evaluation leaves the caller's points
        // as they were.
        if (!hooks.gdim_evaluate(item, k, computed)) return 0;
    }
    int chars = 0;
    const char *bytes = item_text(item, &chars);
    int handle = 0;
    // An item without text skips the allocation and keeps handle 0, which is a success; a 0 from
    // the allocation itself is the failure handled below.
    if (bytes && chars > 0) {
        handle = inquiry_new_array(1, chars, bytes);
        if (!handle) {
            vel_printf("\n(inq_gdim) Severe error in malloc\n");
            return 0;
        }
    }
    *layer = item->layer;
    *arrow = item_real(item, gl::arrow);
    *gap1 = item_real(item, gl::gap1);
    *gap2 = item_real(item, gl::gap2);
    // The two computed points fill points[0] to points[5]; the stored text position follows in
    // points[6] to points[8].
    std::memcpy(points, computed, sizeof computed);
    item_point(item, gl::text_pos, points + 6);
    if (measuring(k)) {
        double *values[5] = {value1, value2, value3, value4, value5};
        // The values lie one after another as 8-byte reals, so value3 (v = 2) is read 16 bytes
        // behind the first.
        for (int v = 0; v < 5; ++v) *values[v] = item_real(item, gl::values + 8 * size_t(v));
    }
    int *ids[4] = {ref1, ref2, ref3, ref4}, *elements[4] = {elem1, elem2, elem3, elem4};
    const size_t element_at[4] = {gl::elem1, gl::elem2, gl::elem3, gl::elem4};
    for (int r = 0; r < 4; ++r) {
        // A reference without a target is reported as id 0, while its element number is still
        // given as stored.
        ItemRecord *target = gdim_reference(item, r);
        *ids[r] = target ? target->id : 0;
        *elements[r] = item_int(item, element_at[r]);
    }
    *occurrence = item_int(item, gl::occurrence);
    *kind = k;
    *pen = item_int(item, gl::pen);
    // Callers must check the kind before reading these six, since other kinds leave them unset.
    // The font is the stored word divided by 256, so 768 gives 3; inquire_item_pens adds 1 to the
    // same quotient.
    if (measuring(k)) {
        *mode1 = item_int(item, gl::mode1);
        *mode2 = item_int(item, gl::mode2);
        *pen2 = item_int(item, gl::pen2);
        *text_pen = item_int(item, gl::text_pen);
        *font = item_int(item, gl::font) / 256;
        *anchor = item_int(item, gl::anchor);
    }
    *zero2 = *zero4 = 0;
    *text = handle;
    *text_length = chars;
    return 1;
}

int inq_gdim(const int *selector, int *layer, double *arrow, double *gap1, double *gap2, double points[9],
             double *value1, double *value2, double *value3, double *value4, double *value5, int *ref1, int *elem1,
             int *ref2, int *elem2, int *ref3, int *elem3, int *ref4, int *elem4, int *occurrence, int *kind,
             int *pen, int *mode1, int *mode2, int *pen2, int *text_pen, int *font, int *anchor, int *zero1,
             int *zero2, int *zero3, int *zero4, int *text, int *text_length) {
    return inquire_gdim(*selector, layer, arrow, gap1, gap2, points, value1, value2, value3, value4, value5, ref1,
                        elem1, ref2, elem2, ref3, elem3, ref4, elem4, occurrence, kind, pen, mode1, mode2, pen2,
                        text_pen, font, anchor, zero1, zero2, zero3, zero4, text, text_length);
}

int inq_gdim_ref(const int *selector, int *layer, double *arrow, double *gap1, double *gap2, double points[9],
                 double *value1, double *value2, double *value3, double *value4, double *value5, int *ref1,
                 int *elem1, int *ref2, int *elem2, int *ref3, int *elem3, int *ref4, int *elem4, int *occurrence,
                 int *kind, int *pen, int *mode1, int *mode2, int *pen2, int *text_pen, int *font, int *anchor,
                 int *zero1, int *zero2, int *zero3, int *zero4, int *text, int *text_length, int *error) {
    // The error flag is the inverse of the result and is written only after the inquiry has
    // returned.
    int result = inq_gdim(selector, layer, arrow, gap1, gap2, points, value1, value2, value3, value4, value5, ref1,
                          elem1, ref2, elem2, ref3, elem3, ref4, elem4, occurrence, kind, pen, mode1, mode2, pen2,
                          text_pen, font, anchor, zero1, zero2, zero3, zero4, text, text_length);
    *error = result ? 0 : 1;
    return result;
}

}  // extern "C"
