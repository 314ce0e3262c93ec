// Texts and chain facts for hidden lines, picking and export
// (model/geometry/geometry_texts.h).
#include "model/geometry/geometry_texts.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/store/model_stack.h"
#include "model/geometry/service_hooks.h"

namespace {

// Measures annotation texts and answers small questions about the active chain, with the help of
// optional service hooks. text_box does the work for both box methods: it cuts the stored text
// into lines, expands placeholders, resolves the height, has the lines measured and then places
// the box about the annotation's position by its anchor code. A missing measuring or view hook is
// reported through service_missing; a missing expansion hook just leaves the text as stored.
int text_box(const ItemRecord *item, bool dim_rows, double corner[3], double opposite[3], double *width,
             double along[3], double *height, double across[3]) {
    if (std::abs(item->type) != kAnnotation) return 0;
    ModelServiceHooks &h = model_service_hooks();
    if (!h.text_box_size) {
        service_missing("text measuring");
        return 0;
    }
    // The lines, with their placeholders expanded when the service is there
    // (a text item carries no value text, so "#" of flagged lines drops).
    int chars = 0;
    const char *text = item_text(item, &chars);
    const int n = item_text_line_count(item);
    std::vector<std::string> lines;
    std::vector<int> signed_lengths;
    for (int k = 0, at = 0; k < n && text; ++k) {
        // Cut to what is left of the text, so a stored length cannot run past its end: for 7
        // characters and lengths 4 and -5 the lines hold 4 and 3, and the second is passed on as
        // -3. The sign is a flag, not part of the length.
        const int length = std::min(std::abs(item_text_line_length(item, k)), chars - at);
        lines.emplace_back(text + at, size_t(length));
        signed_lengths.push_back(item_text_line_length(item, k) < 0 ? -length : length);
        at += length;
    }
    if (h.expand_text_variables && !lines.empty()) {
        std::string joined, expanded;
        for (const std::string &line : lines) joined += line;
        std::vector<int> out_lengths;
        int out_count = 0, display_lines = 0, widest = 0;
        h.expand_text_variables(int(lines.size()), signed_lengths.data(), joined.data(), "", 0, &out_count,
                                &out_lengths, &expanded, &display_lines, &widest);
        lines.clear();
        for (int k = 0, at = 0; k < out_count; at += out_lengths[size_t(k)], ++k)
            lines.push_back(expanded.substr(size_t(at), size_t(out_lengths[size_t(k)])));
    }
    // Taken after the expansion has rebuilt lines; the pointers reach into its strings, so lines
    // must not change before the measuring.
    std::vector<const char *> pointers;
    std::vector<int> lengths;
    for (const std::string &line : lines) {
        pointers.push_back(line.data());
        lengths.push_back(int(line.size()));
    }
    double effective = 0.0, spacing = 0.0;
    text_height_effective(item_real(item, annotation_layout::height), &effective);
    const int font = item_int(item, annotation_layout::font) >> 8;
    const double width_height = effective * item_real(item, annotation_layout::width);
    if (!h.text_box_size(pointers, lengths, font, effective, width_height, width, height, &spacing)) return 0;

    const double angle = item_real(item, annotation_layout::angle);
    const double down[3] = {0.0, 0.0, -1.0};
    along[0] = std::cos(angle);
    along[1] = std::sin(angle);
    along[2] = 0.0;
    // Gives (-sin, cos, 0), which points up the text: (0, 1, 0) at angle 0.
    vecpro(along, down, across);
    int anchor = item_int(item, annotation_layout::anchor);
    if (anchor < 0) anchor = ~anchor;
    if (anchor == 3 || anchor == 7 || anchor > 10) anchor = 0;
    const int column = anchor % 4 == 1 ? 0 : anchor % 4 == 2 ? 2 : 1;  // left, middle, right
    const int row = anchor / 4;                                       // 0 middle, 1 top, 2 bottom
    // Offsets from the box's starting corner to the annotation's position. Code 6 (right, top)
    // with a box 40 wide and 10 high gives dx 40 and dy 10, so the opposite corner lands on the
    // position; code -7 is the complement of 6 and does the same.
    const double dx = column * *width / 2.0;
    double dy = row == 1 ? *height : row == 2 ? 0.0 : *height / 2.0;
    if (dim_rows && row == 1) dy += spacing;
    if (dim_rows && row == 2) dy -= spacing;
    double position[3];
    item_point(item, annotation_layout::position, position);
    const double minus_dx = -dx, minus_dy = -dy;
    movd2(position, corner, along, minus_dx, across, minus_dy);
    movd2(corner, opposite, along, *width, across, *height);
    return 1;
}

}  // namespace

extern "C" {

int text_items_list(ItemList **list) {
    *list = list_create();
    if (!*list) return 0;
    // Tested without abs, unlike the submodel search below: an item joined to its predecessor has
    // a negative type and is left out. When adding fails, the list made so far stays in *list for
    // the caller.
    for (ItemRecord *item = active_stack()->head; item; item = item->next)
        if ((item->type == kAnnotation || item->type == kDimension) && list_add_item(*list, item) < 0) return 0;
    return 1;
}

int model_has_submodel(void) {
    for (const ItemRecord *item = active_stack()->head; item; item = item->next)
        if (std::abs(item->type) == kSubmodel) return 1;
    return 0;
}

int text_height_effective(double height, double *out) {
    *out = height;
    if (height >= 0.0) return 1;
    ModelServiceHooks &h = model_service_hooks();
    if (!h.view_scale || !h.text_unit_factor || !h.window_height) {
        service_missing("view");
        return 0;
    }
    // A zero scale would shrink the text to nothing, so the window's extent is used instead.
    // Otherwise a height of -2.5 at scale 0.5 and unit factor 10 gives 12.5.
    const double scale = h.view_scale();
    *out = scale == 0.0 ? 0.02 * h.window_height() : -(height * scale * h.text_unit_factor());
    return 1;
}

int annotation_text_box(const ItemRecord *item, double corner[3], double opposite[3], double *width,
                        double along[3], double *height, double across[3]) {
    return text_box(item, false, corner, opposite, width, along, height, across);
}

int annotation_text_box_dim(const ItemRecord *item, double corner[3], double opposite[3], double *width,
                            double along[3], double *height, double across[3]) {
    return text_box(item, true, corner, opposite, width, along, height, across);
}

int drawn_item_attribute(const int *slot, const int *capacity, void *buffer, int *count, int *kind) {
    ModelServiceHooks &h = model_service_hooks();
    // A missing hook is treated like no item being drawn: nothing is reported, and buffer, count
    // and kind stay untouched.
    const ItemRecord *item = h.item_being_drawn ? h.item_being_drawn() : nullptr;
    if (!item) return 0;
    return item_get_attribute(item, *slot, *capacity, buffer, count, kind);
}
}
