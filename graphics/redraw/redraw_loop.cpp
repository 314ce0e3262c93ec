// The redraw loop (redraw_model, draw_item_list): the traversal of the
// model with the layer, occurrence and annotation-mode filters, each item
// handed to draw_item, and the end steps that run even after a break.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_hooks.h"
#include "graphics/views/point_markers.h"
#include "graphics/display_state.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/opengl/ogl_redraw.h"
#include "graphics/picking/highlight_modes.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/window_layer.h"
#include "model/index/index_counts.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "kernel/state/startup.h"
#include "model/store/item_list.h"
#include "model/store/item_record.h"
#include "model/store/layer_state.h"
#include "model/index/name_index.h"
#include "graphics/submodels/submodels.h"
#include "model/index/traversal.h"

namespace {

const int kRedrawSlot = 6;

bool is_annotation_type(int type) { return type == 15 || type == 16 || type == 19; }

// The loop's item filter: skip (joined followers of an annotation that was
// not drawn) and follower (set by a submodel whose joined parts are to be
// drawn) are draw_item's two continuation words.
struct ItemFilter {
    int skip = 0;
    int follower = 0;
    int annotation_mode = 0;
    bool act = true;  // false: the items are filtered but not drawn
    // Only annotation-type items and the items joined to them; noted: the
    // last annotation was drawn, so its joined followers are too.
    bool notes_only = false;
    bool noted = false;

    // Whether a visible item is drawn, updating the two words.
    bool admit(int type, bool joined) {
        if (notes_only) {
            const bool drawn = admit_all(type, joined);
            if (is_annotation_type(type)) noted = drawn;
            else if (!joined) noted = false;
            return drawn && noted;
        }
        return admit_all(type, joined);
    }

    bool admit_all(int type, bool joined) {
        if (is_annotation_type(type)) {
            if (joined && skip) return false;
            if (annotation_mode > 0) {
                skip = 1;
                return false;
            }
            return true;
        }
        if (joined && skip) return false;
        if (!joined) {
            if (annotation_mode < 0 && type != 10) return false;
            follower = 0;
            skip = 0;
            return true;
        }
        if (annotation_mode < 0 && !follower) return false;
        skip = 0;
        return true;
    }

    void draw(ItemRecord *item) {
        if (!act) return;
        int drawn = 0;
        draw_item(item, &skip, &follower, &drawn);
    }
};

// The item mask of viewport n: the live layer mask when n is the loaded
// viewport (or viewports are off), else n's saved copy.
void viewport_layer_mask(int n, unsigned char mask[32]) {
    const ViewportState &s = viewport_state();
    if (!display_state().viewports_on || n < 1 || n > kViewports || n == s.current || !s.viewports[n].defined)
        get_layer_mask(mask);
    else
        std::memcpy(mask, s.viewports[n].view.layer_mask, 32);
}

int viewport_background_pass(int n) {
    const ViewportState &s = viewport_state();
    if (!display_state().viewports_on || n < 1 || n > kViewports || n == s.current || !s.viewports[n].defined)
        return view_block().background_pass;
    return s.viewports[n].view.block.background_pass;
}

const int kAnyLayer = -1000;

// One traversal pass (only the items of one stored layer unless any, a
// negative layer counting as -1); false when it was broken off.
bool traverse(int kind, int arg1, int arg2, const char *context, ItemFilter *filter, int only_layer = kAnyLayer) {
    int more = 0, error = 0;
    if (!traversal_start_slot(kRedrawSlot, kind, arg1, arg2, context ? context : "", 0, &more, &error)) return true;
    while (more) {
        if (break_key_pressed()) return false;
        int id, type, layer, joined, continues, named;
        ItemRecord *item = nullptr;
        if (!traversal_next_in_slot(kRedrawSlot, &id, &item, &type, &layer, &joined, &continues, &named, &more,
                                    &error))
            break;
        if (only_layer != kAnyLayer && (layer < 0 ? -1 : layer) != only_layer) continue;
        if (!layer_is_visible(layer) || !item_passes_filter(item, 1)) continue;
        if (filter->admit(type, joined != 0)) filter->draw(item);
    }
    return true;
}

// The passes of a redraw kind: kind 9 is BACKGROUND (while the background
// word is set) and then FOREGROUND or PARTITION. With the layer drawing
// order on, the passes run once per layer of the order table, in its order.
void draw_kind(int kind, int arg1, int arg2, const char *context, int background, ItemFilter *filter) {
    // The model's pass walks FOREGROUND, and PARTITION only while FOREGROUND
    // is empty; items picked into the partition beside a foreground are the
    // model's too and are drawn after it, or they would vanish from the
    // picture until the partition is given back.
    auto model_pass = [&](int only_layer) {
        if (!traverse(5, arg1, arg2, context, filter, only_layer)) return false;
        if (index_count_by_name("FOREGROUND") > 0 && index_count_by_name("PARTITION") > 0)
            return traverse(3, 0, 0, "", filter, only_layer);
        return true;
    };
    auto passes = [&](int only_layer) {
        if (kind == 5) return model_pass(only_layer);
        if (kind != 9) return traverse(kind, arg1, arg2, context, filter, only_layer);
        if (background && !traverse(4, arg1, arg2, context, filter, only_layer)) return false;
        return model_pass(only_layer);
    };
    if (!get_memory_traversal()) {
        passes(kAnyLayer);
        return;
    }
    const int *order = layer_order_table();
    for (int i = 0; i < kLayerTableSize; ++i)
        if (order[i] != kEmptyLayerEntry && !passes(order[i])) return;
}

// The members of a named index drawn over the model in a pen, or with pen
// 0 their characteristic points marked.
void draw_index_over_model(const char *name, int pen) { draw_index_members(name, int(std::strlen(name)), pen); }

// The pen word that the model keeps for a reserved index. The model keeps
// none yet, so the reserved indexes are not drawn over the model.
int reserved_index_word(int) { return 0; }

// The end steps: point variables, the named indexes over the model.
void end_steps() {
    const DisplayState &d = display_state();
    if (!d.plot_active) mark_all_point_variables();
    const RedrawState &rs = redraw_state();
    if (rs.selection_pen != 0 && rs.active_index[0] && reserved_index_word(kPartitionIndex) == 0)
        draw_index_over_model(rs.active_index, rs.selection_pen);
    if (rs.new_markers && rs.markers_index[0]) draw_index_over_model(rs.markers_index, 0);
    // A named index given a pen (INDEX pen=) shows its members in it.
    for (const auto &index : named_index_pens()) draw_index_over_model(index.first.c_str(), index.second);
    static const char *const kReserved[3] = {"PARTITION", "BACKGROUND", "FOREGROUND"};
    for (int k = 0; k < 3; ++k)
        if (const int word = reserved_index_word(k)) draw_index_over_model(kReserved[k], word);
}

void read_per_redraw_settings() {
    RedrawState &rs = redraw_state();
    char *silh = vel_getenv("OPENGL_SILH");
    rs.silhouettes = silh && (std::strncmp(silh, "yes", 3) == 0 || std::strncmp(silh, "YES", 3) == 0);
    std::free(silh);
    char *height = vel_getenv("GUIDE_TEXT_HEIGHT");
    rs.guide_text_height = height ? std::atof(height) : -1.0;
    std::free(height);
}

// Hidden-line and shaded displays replace a redraw while a display mode is
// set; the display statements provide them.
void run_display_mode(int mode) {
    if (display_hooks().display_mode_picture)
        display_hooks().display_mode_picture(mode);
    else if (mode == 1)
        display_service_missing("hidden-line display");
    else
        display_service_missing("shaded display");
}

}  // namespace

void read_redraw_settings() {
    RedrawState &rs = redraw_state();
    auto text = [](const char *name, char out[17]) {
        char *v = vel_getenv(name);
        out[0] = '\0';
        if (v) {
            std::strncpy(out, v, 16);
            out[16] = '\0';
        }
        std::free(v);
    };
    text("COLOR_ACTIVE_INDEX", rs.active_index);
    text("MARKERS_ACTIVE_INDEX", rs.markers_index);
    char *pen = vel_getenv("COLOR_SELECTION");
    rs.selection_pen = pen ? std::atoi(pen) : 0;
    std::free(pen);
    rs.new_markers = read_switch("NEW_FASHION_MARKERS", kOnWhenY);
}

bool text_page_hides_model() {
    const DisplayHooks &pages = display_hooks();
    return !display_state().plot_active && pages.text_page_shown && pages.text_page_shown();
}

namespace {

// The redraw of redraw_items and redraw_model; an OpenGL pass sets
// *highlight_word to 0 as it takes over the drawing.
void redraw_pass(int kind, int viewport, int arg1, int arg2, const char *context, int *highlight_word) {
    RedrawState &rs = redraw_state();
    read_per_redraw_settings();
    if (rs.display_mode != 0 && !rs.flashing && get_highlight_flag() == 0 && kind != 3) {
        run_display_mode(rs.display_mode);
        return;
    }
    const DisplayState &d = display_state();
    if (d.graphics_output_off && !d.plot_active) return;
    // A text page stands in place of the model until it is ended: no
    // redraw of items (new ones, a layer, a highlight) draws over it.
    // Without viewports a whole redraw (a zoom, FIT) draws the page again
    // instead; with viewports on, each viewport's area redraw does.
    if (text_page_hides_model()) {
        const DisplayHooks &pages = display_hooks();
        if ((kind == 9 || kind == 5) && !d.viewports_on && pages.redraw_text_page) pages.redraw_text_page(0);
        return;
    }
    // An OpenGL window redraws through the renderer's decision, or has the
    // loop compile the items into display lists within a render pass.
    const bool opengl = window_layer_words().opengl_window != 0;
    if (opengl && ogl_redraw_enter(kind, highlight_word)) return;
    unsigned char saved_mask[32];
    get_layer_mask(saved_mask);
    const int saved_occurrence = get_current_occurrence();
    const int saved_highlight = get_highlight_word();
    int vp = viewport;
    if (vp <= 0) vp = d.viewports_on ? viewport_state().current : 1;
    if (vp <= 0) vp = 1;

    const int background = viewport_background_pass(vp);
    curoff();
    mark_output_started();
    unsigned char mask[32];
    viewport_layer_mask(vp, mask);
    set_layer_mask(mask);
    set_current_occurrence(vp);
    set_highlight_word(*highlight_word);
    const int on = 1;
    set_polyline_buffering(on);

    ItemFilter filter;
    filter.annotation_mode = vp == viewport_state().current || !d.viewports_on
                                 ? view_block().annotation_mode
                                 : viewport_state().viewports[vp].view.block.annotation_mode;
    // The highlight word of the display may have everything redrawn in the
    // highlight pen, or the PARTITION items drawn over a redraw of the
    // model in it (not when the redraw erases or the pens are on already).
    const HighlightModes &m = highlight_modes();
    const bool may_highlight = *highlight_word == 0 && !rs.highlight_pens;
    const bool marks_partition = may_highlight && m.partition_shown && m.redraw_word == kHighlightPartition;
    const bool in_highlight_pen =
        may_highlight && (m.redraw_word == kHighlightEverything || (marks_partition && kind == 3));
    if (in_highlight_pen) set_highlight_pens(1);
    draw_kind(kind, arg1, arg2, context, background, &filter);
    if (in_highlight_pen) set_highlight_pens(0);
    if (marks_partition && (kind == 5 || kind == 9)) {
        set_highlight_pens(1);
        draw_kind(3, 0, 0, "", 0, &filter);
        set_highlight_pens(0);
    }
    set_polyline_buffering(0);

    end_steps();
    set_highlight_word(saved_highlight);
    set_current_occurrence(saved_occurrence);
    set_layer_mask(saved_mask);
    if (opengl) ogl_redraw_leave(kind);
    display_flush(1);
}

}  // namespace

void redraw_items(int kind, int viewport, int arg1, int arg2, const char *context, int highlight_word) {
    redraw_pass(kind, viewport, arg1, arg2, context, &highlight_word);
}

extern "C" {

void redraw_model(const int *kind, const int *viewport, const int *arg1, const int *arg2, const char *context,
                  int *highlight_word) {
    redraw_pass(*kind, *viewport, *arg1, *arg2, context, highlight_word);
}

void redraw_annotations(void) {
    const DisplayState &d = display_state();
    if (d.graphics_output_off && !d.plot_active) return;
    unsigned char saved_mask[32];
    get_layer_mask(saved_mask);
    const int saved_occurrence = get_current_occurrence();
    const int vp = d.viewports_on && viewport_state().current > 0 ? viewport_state().current : 1;
    curoff();
    mark_output_started();
    unsigned char mask[32];
    viewport_layer_mask(vp, mask);
    set_layer_mask(mask);
    set_current_occurrence(vp);
    set_polyline_buffering(1);
    ItemFilter filter;
    filter.notes_only = true;
    filter.annotation_mode = view_block().annotation_mode;
    draw_kind(9, 0, 0, "", viewport_background_pass(vp), &filter);
    set_polyline_buffering(0);
    set_current_occurrence(saved_occurrence);
    set_layer_mask(saved_mask);
}

void draw_item_list(const void *list, int count, int highlight_flag) {
    RedrawState &rs = redraw_state();
    rs.drawing_list = 1;
    std::vector<ItemRecord *> items;
    if (count >= 0) {
        ItemRecord *const *array = static_cast<ItemRecord *const *>(list);
        items.assign(array, array + count);
    } else {
        const ItemList *l = static_cast<const ItemList *>(list);
        const int n = std::min(list_length(l), -count);
        for (int i = 0; i < n; ++i) items.push_back(list_item_at(l, i));
    }
    const int saved_highlight = get_highlight_word();
    if (highlight_flag) {
        set_highlight(1);
    }
    const DisplayState &d = display_state();
    if (!d.graphics_output_off || d.plot_active) {
        int vp = d.viewports_on ? viewport_state().current : 1;
        unsigned char mask[32];
        viewport_layer_mask(vp, mask);
        curoff();
        mark_output_started();
        set_polyline_buffering(1);
        ItemFilter filter;
        filter.annotation_mode = view_block().annotation_mode;
        for (ItemRecord *item : items) {
            if (break_key_pressed()) break;
            if (!item) continue;
            const int layer = item->layer;
            const bool visible = layer < 0 ? get_negative_layer_switch() != 0
                                           : layer <= 255 && (mask[layer / 8] & (0x80 >> (layer % 8))) != 0;
            if (!visible) continue;
            const int type = std::abs(item->type);
            if (filter.admit(type, item->type < 0)) filter.draw(item);
        }
        set_polyline_buffering(0);
        if (!d.plot_active) mark_all_point_variables();
        if (window_layer_words().opengl_window) ogl_item_list_drawn();
    }
    if (highlight_flag) {
        set_highlight(0);
        set_highlight_word(saved_highlight);
    }
    rs.drawing_list = 0;
}

}  // extern "C"
