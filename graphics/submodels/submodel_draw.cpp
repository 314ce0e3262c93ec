// Drawing a submodel: its model file read item by item, each item placed,
// filled, rendered and given the submodel's pen, drawn through draw_item
// (nested submodels draw themselves the same way) and freed; and the
// reference box drawn instead while the box display switch is on
// (graphics/submodels/submodels.h).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/redraw/item_draw.h"
#include "graphics/submodels/submodels.h"
#include "graphics/projection/view_projection.h"
#include "kernel/state/flags.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_access.h"
#include "model/edit/item_edit.h"
#include "model/store/item_layout.h"
#include "model/edit/item_slot3_values.h"
#include "model/store/layer_state.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_read.h"
#include "model/edit/placement_transform.h"

namespace {

const int kBufferBytes = 1024 * 4;  // the reader's work buffer: 1024 words
const int kExtensionChars = 4;
const int kMove = 0;
const int kBoxDash = 1;

// Leaves a submodel: depth, sub-object id, running number and the open file.
struct NestingLevel {
    int unit = 0;
    NestingLevel(const ItemRecord *item) {
        SubmodelNesting &n = submodel_nesting();
        if (++n.depth == 1) {
            n.top_id = item->id;
            n.top_layer = item->layer + 1;
            n.running = 0;
        }
    }
    ~NestingLevel() {
        SubmodelNesting &n = submodel_nesting();
        --n.depth;
        n.sub_object_id = 0;
        if (n.depth <= 0) {
            n.depth = 0;
            n.running = 0;
        }
        if (unit) model_closfile(unit);
    }
};

// The files of the submodels being drawn, outermost first. A submodel that
// places itself, directly or through others, would draw without end (twice
// placed, twice as often at each level): inside itself it is not drawn again.
std::vector<std::string> &drawing_files() {
    static std::vector<std::string> files;
    return files;
}

struct DrawingFile {
    explicit DrawingFile(const std::string &name) { drawing_files().push_back(name); }
    ~DrawingFile() { drawing_files().pop_back(); }
    DrawingFile(const DrawingFile &) = delete;
    DrawingFile &operator=(const DrawingFile &) = delete;
};

// The placement of the submodel's items; false when it places nothing (no
// transform needed). *ok false when a scale factor is 0.
bool placement_of(const ItemRecord *item, ItemTransform *t, bool *ok) {
    double origin[3], scale[3], axes[9];
    item_point(item, placement_layout::origin, origin);
    item_point(item, placement_layout::scale, scale);
    for (int k = 0; k < 9; ++k) axes[k] = item_real(item, placement_layout::axes + 8 * size_t(k));
    const double *s = (item_int(item, placement_layout::flags1) & 1) ? scale : nullptr;
    const double *a = (item_int(item, placement_layout::flags2) & 1) ? axes : nullptr;
    *ok = true;
    if (placement_is_identity(origin, s, a)) return false;
    *ok = placement_transform(origin, s, a, t);
    return *ok;
}

void remember_base_name(const char *name, int length) {
    SubmodelNesting &n = submodel_nesting();
    int kept = length - kExtensionChars;
    if (kept < 0) kept = 0;
    if (kept > int(sizeof n.base_name) - 1) kept = int(sizeof n.base_name) - 1;
    std::memcpy(n.base_name, name, size_t(kept));
    n.base_name[kept] = 0;
}

}  // namespace

extern "C" {

int draw_submodel(ItemRecord *item, int *skip, int *carry, int *drawn, int pen) {
    int name_length = 0;
    const char *name = item_file_name(item, &name_length);
    if (!name || name_length <= 0) return 1;
    const std::string file(name, size_t(name_length));
    const std::vector<std::string> &open = drawing_files();
    if (std::find(open.begin(), open.end(), file) != open.end()) return 1;
    const DrawingFile drawing(file);
    std::vector<unsigned char> buffer(kBufferBytes);
    NestingLevel level(item);
    int bytes = 0, position = 0, layout = 0, swap = 0;
    if (!model_openfile(name, name_length, buffer.data(), kBufferBytes, &level.unit, &bytes, &position, &layout,
                        &swap)) {
        level.unit = 0;
        return 1;
    }
    ItemTransform placement;
    bool placeable = true;
    const bool moved = placement_of(item, &placement, &placeable);
    if (!placeable) return 0;
    int fill = 0, second = 0, render = 0;
    item_slot3_values(item, &fill, &second, &render);
    const int content_pen = pen ? pen : item_int(item, placement_layout::pen);
    remember_base_name(name, name_length);
    const bool own_layer = submodel_layer_switch() && item->layer >= 0;
    const int saved_fragment = get_plot_fragment();

    SubmodelNesting &n = submodel_nesting();
    int result = 1;
    for (;;) {
        ItemRecord *contained = nullptr;
        if (!model_nextitem(buffer.data(), kBufferBytes, &position, &bytes, level.unit, 0, 0, layout, swap,
                            &contained)) {
            result = 0;
            break;
        }
        if (!contained) break;
        if (!own_layer && !layer_is_visible(contained->layer)) {
            item_free(contained, 0);
            continue;
        }
        const int fills[2] = {fill, -1};
        if ((moved && !placement_apply(contained, placement)) || (fill && !edit_fill(contained, fills, 0)) ||
            (render && !edit_rend(contained, render, 0))) {
            item_free(contained, 0);
            result = 0;
            break;
        }
        if (content_pen) item_set_pens(contained, content_pen, 1);
        set_plot_fragment(own_layer ? item->layer + 1 : contained->layer + 1);
        n.sub_object_id = int64_t(n.top_id) * object_id_factor() + n.running++;
        draw_item(contained, skip, carry, drawn);
        item_free(contained, 0);
        if (end_of_command_reset()) break;
    }
    set_plot_fragment(saved_fragment);
    return result;
}

void draw_reference_box(const double corners[24], int *drawn) {
    int colour = 0, word = 0;
    const int dash = kBoxDash, thickness = 0;
    get_current_colour(&colour);
    word = pack_pen_word(colour, dash, thickness);
    auto corner = [&](int k) { return corners + 3 * k; };
    for (int face = 0; face < 2; ++face) {
        world_move_draw(corner(4 * face), kMove, drawn);
        for (int k = 1; k <= 4; ++k) world_move_draw(corner(4 * face + k % 4), word, drawn);
    }
    for (int k = 0; k < 4; ++k) {
        world_move_draw(corner(k), kMove, drawn);
        world_move_draw(corner(k + 4), word, drawn);
    }
    *drawn = 1;
}

}  // extern "C"
