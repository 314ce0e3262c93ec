// draw_item: the gates every item passes (continuation chain, annotation
// filter, view masks), the override pen of its named-index memberships, the
// current plot item, the dispatch on the type code, and the screen extent
// kept in attribute slot 5. Also the module words of item drawing.
#include "graphics/redraw/item_draw.h"

#include <cstdlib>
#include <cstring>

#include "graphics/display_hooks.h"
#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/display_state.h"
#include "graphics/faces/face_triangulation.h"
#include "graphics/generic_dimensions/gdims.h"
#include "graphics/text/stroke_font.h"
#include "graphics/text/text_hooks_attach.h"
#include "graphics/redraw/item_draw_parts.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/plot/plot_attributes.h"
#include "graphics/placed/shape_items.h"
#include "graphics/placed/surface_items.h"
#include "graphics/placed/ufo_instances.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/solid_drawing/pipe_wire.h"
#include "graphics/submodels/submodels.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/containers/bits.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/geometry/item_bbox.h"
#include "model/index/name_index.h"

namespace {

struct ItemDrawState {
    int annotation_filter = 0;
    int override_pen = 0;
    int plot_fragment = 0;
    int guide_text_attribute = -1;
    int tee_display = 1;
    ItemRecord *current_item = nullptr;  // the item draw_item is drawing
};

ItemDrawState &state() {
    static ItemDrawState s;
    return s;
}

const int kPerspectiveViewKind = 12;
const int kLastGdimViewKind = 10;
const int kExtentSlot = 5;
const char kVisibleName[] = "%VISIBLE%";

// The member count of the index of that (blank-padded) name: 0 when no
// index has it.
int index_count_by_name(const char name[kIndexNameBytes]) {
    const IndexHeader *index = index_lookup(name, kIndexNameBytes, 0);
    return index ? index->count : 0;
}

bool is_visible_name(const char name[kIndexNameBytes]) {
    char stored[kIndexNameBytes];
    index_name_store(kVisibleName, int(sizeof kVisibleName - 1), stored);
    return std::memcmp(name, stored, kIndexNameBytes) == 0;
}

// The first non-zero value of the item's named indexes before %VISIBLE%.
int override_pen_of(const ItemRecord *item) {
    if (!item->data) return 0;
    const int names = item_index_name_count(item);
    char name[kIndexNameBytes];
    for (int k = 0; k < names && item_index_name_at(item, k, name); ++k) {
        if (is_visible_name(name)) break;
        const int value = index_count_by_name(name);
        if (value != 0) return value;
    }
    return 0;
}

bool is_annotation_type(int code) { return code == kAnnotation || code == kDimension || code == kGdim; }

// The word whose bits name the view kinds an annotation-type item shows in.
size_t view_mask_offset(int code) {
    if (code == kAnnotation) return annotation_layout::occurrence;
    if (code == kDimension) return dimension_layout::word;
    return gdim_layout::occurrence;
}

int view_kind_used() { return view_state().is_3d ? kPerspectiveViewKind : view_state().view_kind; }

// The pixel box of what the drawing produced, kept in slot 5 as two words
// (x << 16) + y of its minimum and maximum corners; written only when it
// changed.
void store_screen_extent(ItemRecord *item) {
    int xmin, ymin, xmax, ymax;
    get_drawn_box(&xmin, &ymin, &xmax, &ymax);
    const int32_t words[2] = {int32_t((uint32_t(xmin % 65536) << 16) + uint32_t(ymin)),
                              int32_t((uint32_t(xmax % 65536) << 16) + uint32_t(ymax))};
    int32_t stored[2] = {0, 0};
    int count = 0, kind = 0;
    if (item_get_attribute(item, kExtentSlot, 2, stored, &count, &kind) && kind == 2 && count == 2 &&
        std::memcmp(stored, words, sizeof words) == 0)
        return;
    item_set_attribute(item, kExtentSlot, 2, 2, words, item->id != 0);
}

// Runs a drawer with the screen-extent collection around it.
bool with_screen_extent(ItemRecord *item, bool (*drawer)(const ItemRecord *, int *), int *drawn) {
    begin_drawn_box();
    const bool ok = drawer(item, drawn);
    end_drawn_box();
    if (ok) store_screen_extent(item);
    return ok;
}

// Annotations and dimensions through their own drawers.
bool draw_text_item(const ItemRecord *item, int *drawn) {
    ItemRecord *changeable = const_cast<ItemRecord *>(item);
    const int no_forced_pen = 0;
    return (std::abs(item->type) == kAnnotation ? draw_annotation(changeable, drawn, no_forced_pen)
                                                 : draw_dimension(changeable, drawn, no_forced_pen)) != 0;
}

// A submodel: its contents, or only its box while the box display switch is on.
bool draw_submodel_item(ItemRecord *item, int *skip, int *carry, int *drawn) {
    if (!box_display_on()) return draw_submodel(item, skip, carry, drawn, 0) != 0;
    double corners[8][3];
    item_placed_box_corners(item, corners);
    draw_reference_box(&corners[0][0], drawn);
    return true;
}

// Surfaces filled and hatched, without a forced pen.
bool draw_surface(const ItemRecord *item, int *drawn) {
    const int no_forced_pen = 0;
    return draw_surface_item(item, drawn, no_forced_pen) != 0;
}

bool draw_shape(const ItemRecord *item, int *drawn) {
    return draw_shape_item(const_cast<ItemRecord *>(item), drawn) != 0;
}

// A solid instance where its placed box can be seen, with the box's depth
// clip bits; an instance without a box of its own is always drawn.
bool draw_instance_item(ItemRecord *item, int *drawn) {
    double corners[8][3];
    int clip = 0;
    item_placed_box_corners(item, corners);
    bool sized = false;
    for (int k = 1; k < 8 && !sized; ++k)
        for (int i = 0; i < 3; ++i) sized = sized || corners[k][i] != corners[0][i];
    if (sized && !box_view_extent(corners, &clip)) return true;
    double near = 0.0, far = 0.0;
    if (!sized) clip = view_depth_range(&near, &far) ? 3 : 0;
    return draw_ufo_instance(item, clip, drawn, 0) != 0;
}

// The GDI dispatch; false when a drawer failed.
bool dispatch(ItemRecord *item, int code, int *skip, int *carry, int *drawn) {
    switch (code) {
        case kSurface:
            return with_screen_extent(item, draw_surface, drawn);
        case kSolid:
        case kIrregular:
            return draw_area_outline(item, drawn);
        case kVectorSeries:
            return with_screen_extent(item, draw_series_item, drawn);
        case 4:
        case 5:
        case 6:
        case 7:
        case kBend:
            return draw_pipe_wire_item(item, drawn);
        case kTee:
            return state().tee_display ? draw_pipe_wire_item(item, drawn) : true;
        case kSubmodel:
            return draw_submodel_item(item, skip, carry, drawn);
        case kInstance:
            return draw_instance_item(item, drawn);
        case kProfile:
        case kShapeBody:
        case kShapeShell:
        case kShapeSurface:
        case kShapeCurve:
            return with_screen_extent(item, draw_shape, drawn);
        case kArc:
            return with_screen_extent(item, draw_arc_item, drawn);
        case kPoint:
            return draw_point_item(item, drawn);
        case kLine:
            return draw_line_item(item, drawn);
        case kAnnotation:
        case kDimension:
        case kGdim: {
            int kind = view_kind_used();
            if (!ibtest(item->data + view_mask_offset(code), kind)) {
                *skip = 1;
                return true;
            }
            if (code == kGdim && kind > kLastGdimViewKind) return true;
            const int no_forced_pen = 0;
            if (code == kGdim ? !draw_gdimension(item, drawn, no_forced_pen)
                              : !with_screen_extent(item, draw_text_item, drawn))
                return false;
            *skip = 0;
            return true;
        }
        default:
            // 12, 21 (no data block), 22 and custom items have no drawing.
            return true;
    }
}

}  // namespace

ItemObjectHooks &item_object_hooks() {
    static ItemObjectHooks hooks;
    return hooks;
}

extern "C" {

int draw_item(ItemRecord *item, int *skip, int *carry, int *drawn) {
    const bool continuation = item->type < 0;
    const int code = std::abs(item->type);
    if (continuation && *skip) return 1;

    ItemDrawState &s = state();
    s.override_pen = override_pen_of(item);

    const bool annotation = is_annotation_type(code);
    if (annotation) {
        if (s.annotation_filter > 0) {
            *skip = 1;
            return 1;
        }
    } else if (!continuation) {
        if (s.annotation_filter < 0 && code != kSubmodel) return 1;
        *carry = 0;
    } else if (s.annotation_filter < 0 && *carry == 0) {
        return 1;
    }
    if (!annotation) *skip = 0;

    if (display_state().plot_active && is_extended_plot()) set_current_plot_item(item);

    int produced = 0;
    ItemRecord *outer = s.current_item;
    s.current_item = item;
    struct Restore {
        ItemRecord *&slot, *value;
        ~Restore() { slot = value; }
    } restore{s.current_item, outer};
    if (is_opengl_drawing()) {
        if (!item_object_hooks().draw_item_object) {
            display_service_missing("display lists of items");
            return 0;
        }
        if (!item_object_hooks().draw_item_object(item, s.override_pen, &produced)) return 0;
    } else if (item->data && !dispatch(item, code, skip, carry, &produced)) {
        return 0;
    }
    if (produced) *drawn = 1;
    return 1;
}

ItemRecord *item_being_drawn(void) { return state().current_item; }

int item_shown_in_view(const ItemRecord *item) {
    const int code = std::abs(item->type);
    if (!is_annotation_type(code)) return 1;
    int kind = view_kind_used();
    return ibtest(item->data + view_mask_offset(code), kind) ? 1 : 0;
}

void set_annotation_filter(int filter) { state().annotation_filter = filter; }

int apply_override_pen(int pen_word) {
    const int override_pen = state().override_pen;
    if (pen_word <= 0 || override_pen == 0) return pen_word;
    int pen, dash, thickness;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    if (pen <= 0) return pen_word;
    int word = pack_pen_word(override_pen, dash, thickness);
    return word;
}

void set_plot_fragment(int fragment) { state().plot_fragment = fragment; }
int get_plot_fragment(void) { return state().plot_fragment; }

void read_guide_text_attribute(void) {
    char *value = vel_getenv("GUIDE_TEXT_ATTRIBUTE");
    state().guide_text_attribute = value ? std::atoi(value) : -1;
    std::free(value);
}

int guide_text_attribute(void) { return state().guide_text_attribute; }

void set_tee_display(int on) { state().tee_display = on; }
int get_tee_display(void) { return state().tee_display; }

void attach_item_drawing(void) {
    attach_plot_writer();
    read_guide_text_attribute();
    attach_face_triangulation();
    read_max_dim_offset();
    attach_text_drawing();
    // The resident stroke font is loaded once, by the first graphics start-up.
    static bool font_tried = false;
    if (!font_tried) {
        font_tried = true;
        load_startup_font();
    }
}

}  // extern "C"
