// Plot item attributes: the attribute records written after each draw
// record of an item into an extended plot file, the texts attached back to
// items made from plot records, and the drawing switches kept beside them.
#include "graphics/plot/plot_attributes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/styles/hatches.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/rounding.h"
#include "kernel/state/settings.h"
#include "model/store/item_attributes.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

namespace {

struct DrawingSwitches {
    int extended_plot = 0;
    // By handle: an item freed after its drawing (a submodel's items) leaves
    // no current plot item behind, since handles are never given out again.
    uint32_t plot_item = 0;
};

DrawingSwitches &switches() {
    static DrawingSwitches s;
    return s;
}

const int kAttributeTextChars = 255;
const int kHatchNameChars = 128;
const int kSlotHatchName = 2, kSlotHatchDescription = 4, kFirstTextSlot = 6;
const int kKindText = 1, kKindReals = 3;

// Text slot of the item, cut to limit characters; false when absent or not a text.
bool slot_text(const ItemRecord *item, int slot, int limit, char *out) {
    char buffer[256] = {};
    int count = 0, kind = 0;
    if (!item_get_attribute(item, slot, 64, buffer, &count, &kind) || kind != kKindText) return false;
    const size_t n = strnlen(buffer, size_t(count < limit ? count : limit));
    std::memcpy(out, buffer, n);
    out[n] = '\0';
    return true;
}

// Writes text and its terminating zero as one attribute record.
void put_with_zero(const char *text, int sub_code) {
    plot_put_attribute_text(text, 1, int(std::strlen(text)) + 1, sub_code);
}

}  // namespace


extern "C" {

void set_extended_plot(int on) { switches().extended_plot = on; }
int is_extended_plot(void) { return switches().extended_plot; }
void set_current_plot_item(ItemRecord *item) { switches().plot_item = item ? item->handle : 0; }
ItemRecord *get_current_plot_item(void) { return item_from_handle(switches().plot_item); }

void plot_put_item_attributes(void) {
    const DrawingSwitches &s = switches();
    ItemRecord *item = get_current_plot_item();
    if (!display_state().plot_active || !s.extended_plot || !item) return;
    char text[kAttributeTextChars + 1];
    for (int n = 1; n <= 10; ++n)
        if (slot_text(item, n + kFirstTextSlot - 1, kAttributeTextChars, text)) put_with_zero(text, n);
    char name[kHatchNameChars + 1];
    double values[6];
    int count = 0, kind = 0;
    if (!slot_text(item, kSlotHatchName, kHatchNameChars, name)) return;
    if (!item_get_attribute(item, kSlotHatchDescription, 12, values, &count, &kind) || kind != kKindReals ||
        count != 6)
        return;
    char description[256];
    std::snprintf(description, sizeof description, "PEN=%d, LINETYPE=%d, ANGLE=%f, SCALE=%f, ORIGIN=%f,%f",
                  int(values[0]), int(values[1]), values[2], values[3], values[4], values[5]);
    put_with_zero(name, -2);
    put_with_zero(description, -4);
}

int item_set_attribute_text(int number, const char *text) {
    ItemRecord *item = get_last_item();
    if (!item) return 0;
    const int length = int(std::strlen(text));
    if (number >= 0) return item_set_attribute(item, number + 5, kKindText, length, text, 1);
    if (number == -2) return item_set_attribute(item, kSlotHatchName, kKindText, length, text, 1);
    if (number != -4) return 0;
    double values[6];
    if (!parse_hatch_description(text, values)) return 0;
    return item_set_attribute(item, kSlotHatchDescription, kKindReals, 6, values, 1);
}

int set_hatch_attributes(const char *name, double pen, double line_type, double angle, double scale,
                         double origin_x, double origin_y) {
    ItemRecord *item = get_last_item();
    if (!item) return 0;
    if (!item_set_attribute(item, kSlotHatchName, kKindText, int(std::strlen(name)), name, 1)) return 0;
    const double values[6] = {pen, line_type, angle / angle_unit_factor(), scale, origin_x, origin_y};
    return item_set_attribute(item, kSlotHatchDescription, kKindReals, 6, values, 1);
}

int set_polygon_solids(int on) { return render_state().polygon_solids = on; }

double read_surftol(void) {
    char *value = vel_getenv("SURFTOL");
    double tol = value ? std::fabs(std::atof(value)) : 0.0;
    std::free(value);
    set_surftol(&tol);
    return tol;
}

int get_view_kind(void) { return view_state().view_kind; }

}  // extern "C"
