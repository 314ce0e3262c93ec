// The view getters for plug-ins (eye, focus, origin, rotation, view angle,
// unit, layer masks and switches) and drawing and erasing items by id. The
// view and the item drawing belong to the display layer, reached through
// api_display_hooks(); the layer masks and switches are the model's own.
#include <cstring>

#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "model/api/api_hooks.h"
#include "model/store/item_chain.h"
#include "model/store/layer_state.h"
#include "model/public/velko_api.h"

namespace {

int second_mask[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

// The current view from the display layer; zeros with message (16, 242)
// when the display layer is not there.
ApiViewValues current_view() {
    ApiViewValues values{};
    if (!api_display_hooks().view_values || !api_display_hooks().view_values(&values)) {
        print_message_by_value(16, 242);
        values = ApiViewValues{};
    }
    return values;
}

}  // namespace

void set_second_layer_mask(const int mask[8]) { std::memcpy(second_mask, mask, sizeof second_mask); }

extern "C" {

double *get_eye_pos(double point[3]) {
    std::memcpy(point, current_view().eye, 24);
    return point;
}

double *get_focus_pos(double point[3]) {
    std::memcpy(point, current_view().focus, 24);
    return point;
}

double *give_origin(double point[3]) {
    std::memcpy(point, current_view().origin, 24);
    return point;
}

double *give_rot(double matrix[9]) {
    std::memcpy(matrix, current_view().rotation, 72);
    return matrix;
}

double *get_view_angle(double *angle) {
    *angle = current_view().view_angle;
    return angle;
}

int give_unit(int *unit) {
    *unit = 0;
    if (api_display_hooks().unit_code)
        *unit = api_display_hooks().unit_code();
    else
        print_message_by_value(16, 242);
    return *unit;
}

int *give_ivitr(int mask[8]) {
    std::memcpy(mask, layer_state().layer_mask, 32);
    return mask;
}

int *give_ivisf(int mask[8]) {
    std::memcpy(mask, second_mask, 32);
    return mask;
}

int give_nwfrgs(int *words) {
    *words = 8;
    return *words;
}

int give_prfra0(int *value) {
    *value = get_negative_layer_switch();
    return *value;
}

int give_sbfrag(int *value) {
    *value = get_submodel_visibility_switch();
    return *value;
}

int set_supmes(const int *value) {
    kernel_flags().messages_suppressed = *value;
    return *value;
}

int *set_ivitr(const int mask[8]) {
    std::memcpy(layer_state().layer_mask, mask, 32);
    return const_cast<int *>(mask);
}

int get_supmes(int *value) {
    *value = kernel_flags().messages_suppressed;
    return *value;
}

void *draw_item_by_id(int id) {
    ItemRecord *item = item_find_by_id(id);
    if (!item) return nullptr;
    if (!api_display_hooks().draw_item) {
        print_message_by_value(16, 241);
        return nullptr;
    }
    int words[3] = {0, 0, 0};
    return api_display_hooks().draw_item(item, &words[0], &words[1], &words[2]);
}

void erase_item_by_id(int id) {
    ApiDisplayHooks &hooks = api_display_hooks();
    if (hooks.set_highlight) hooks.set_highlight(1);
    ItemRecord *item = item_find_by_id(id);
    if (item) {
        int words[3] = {0, 0, 0};
        if (hooks.draw_item)
            hooks.draw_item(item, &words[0], &words[1], &words[2]);
        else
            print_message_by_value(16, 241);
    }
    if (hooks.set_highlight) hooks.set_highlight(0);
}

}  // extern "C"
