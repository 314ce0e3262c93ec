// The by-reference item modifiers (see model/api/api_modify.h). Each lets the
// builder of the type lay the values out as a new item at the chain tail,
// moves that item's body into the item being modified, and takes the new
// item back so that its id is used again: the layout of every type lives in
// its builder alone.
#include "model/api/api_modify.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "model/api/api_error_flag.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_resize.h"
#include "model/store/model_stack.h"
#include "model/public/velko_api.h"

namespace {

// Attribute slot of an item's display values. It lies outside the body that take_body copies, so a
// new item's display values have to be carried over separately.
const int kDisplaySlot = 3;

// Gives target the body (the block before the membership word) and the
// layer of fresh, and fresh's display values when it has them.
bool take_body(ItemRecord *target, const ItemRecord *fresh) {
    // The offset of the membership word doubles as the byte length of the body. With an old body
    // of 120 and a new one of 152, delta is 32 and the gap opens at byte 120; the other way round
    // delta is -32 and the cut is at byte 120, where the shorter body ends.
    const int old_body = int(target->member_off), new_body = int(fresh->member_off), delta = new_body - old_body;
    if (delta > 0 && !item_data_resize(target, target->data + old_body, delta, 1)) return false;
    if (delta < 0 && !item_data_resize(target, target->data + new_body, delta, 1)) return false;
    // Runs only after the resize, when the room before the membership word is exactly new_body
    // bytes; copying a longer body earlier would overwrite that word and the data behind it.
    // target->data is read again here, so a buffer moved by the resize does no harm.
    std::memcpy(target->data, fresh->data, size_t(new_body));
    target->layer = fresh->layer;
    int values[2], count = 0, kind = 0;
    // Without display values on the new item the target's own slot 3 is left as it is, so a caller
    // who gives none keeps the old ones.
    if (item_get_attribute(fresh, kDisplaySlot, 2, values, &count, &kind))
        return item_set_attribute(target, kDisplaySlot, kind, count, values, 1) != 0;
    return true;
}

// The shared steps: the item of the selector with an absolute type in
// low..high; the new item built (its error flag passed on); its body taken;
// the new item removed and its id given back.
int modify(int selector, int low, int high, const std::function<int(int *id, int *error)> &build, int *error) {
    *error = 1;
    // The target is looked up before anything is built, so that a wrong selector costs nothing and
    // leaves the chain alone.
    ItemRecord *target = item_by_selector(selector);
    // The sign of the type code only tells whether the item is joined to its predecessor, so the
    // comparison uses the absolute value and joined items can be modified too.
    const int type = target ? std::abs(target->type) : 0;
    if (!target || type < low || type > high) return 0;
    ModelStack *stack = active_stack();
    // Building makes the temporary item the last built one. The three values are kept here and put
    // back once it is gone; otherwise the stack would go on naming an item that no longer exists.
    const uint32_t last = stack->last_built;
    const int last_id = stack->last_built_id, last_type = stack->last_built_type;
    // With joining on, a vector series could be merged into the one before it instead of becoming
    // an item of its own to copy from. The flag is therefore cleared for the build alone and put
    // back before the result is tested, so failures restore it too.
    const int join = get_vector_join_flag();
    set_vector_join_flag(0);
    int id = 0, build_error = 0;
    const int built = build(&id, &build_error);
    set_vector_join_flag(join);
    // Either sign of failure counts: a zero result or a nonzero error flag. A builder that returns
    // 0 without a flag is reported as 1, while a flag such as 2 reaches the caller unchanged.
    if (!built || build_error) {
        *error = build_error ? build_error : 1;
        return 0;
    }
    ItemRecord *fresh = item_find_by_id(id);
    // The order of the tests matters: the target is touched only when the new item was found and
    // has the target's own absolute type, since a body laid out for another type would be misread
    // later.
    const bool taken = fresh && std::abs(fresh->type) == type && take_body(target, fresh);
    int lower = 0, tail = 0;
    // Has to follow the copy, because fresh must not be used once its item is taken off the tail.
    // It runs whether or not the body was taken, so a failed copy leaves no extra item behind; the
    // two outputs are not needed.
    chain_truncate(id, &lower, &tail);
    stack->last_built = last;
    stack->last_built_id = last_id;
    stack->last_built_type = last_type;
    if (!taken) return 0;
    // Reached only when the body was taken, so a refused modification does not mark the model as
    // changed.
    model_mark_modified();
    *error = 0;
    return 1;
}

}  // namespace

extern "C" {

int modif_annot_ref(const int *selector, const double position[3], const int *layer, const int *occurrence,
                    const double *angle, const double *height, const double *width, const int *pen, const int *font,
                    const int *text_flags, const int *anchor, const int *lines, const int *lengths, const char *text,
                    int *error) {
    // The lambda captures the arguments by reference, which holds because modify calls it before
    // returning. Only the selector is dereferenced here; addann takes the other pointers as they
    // came and sets the error flag itself.
    return modify(*selector, kAnnotation, kAnnotation, [&](int *id, int *e) {
        return addann(position, layer, occurrence, angle, height, width, pen, font, text_flags, anchor, lines, lengths,
                      text, id, e);
    }, error);
}

int modif_dim_ref(const int *selector, const int *layer, const double arrows[2], const double values[2],
                  const double points3[9], const double points4[12], const double text_pos[3],
                  const double text_values[3], const int *word, const int *flags, const int pens[3],
                  const int arrow_words[2], const int *font, const int *text_flags, const int *anchor,
                  const int *lines, const int *lengths, const char *text, int *error) {
    return modify(*selector, kDimension, kDimension, [&](int *id, int *e) {
        return adddim(layer, arrows, values, points3, points4, text_pos, text_values, word, flags, pens, arrow_words,
                      font, text_flags, anchor, lines, lengths, text, id, e);
    }, error);
}

int modify_surface_item(int selector, int layer, int count, int vertices, const double normal[3], int flags, int style,
                        const int display[2], int *error) {
    return modify(selector, kSurface, kSurface, [&](int *id, int *e) {
        const int result = build_surface_item(layer, count, vertices, normal, flags, style, display, id);
        *e = result == 0 ? 1 : result == 2 ? 2 : 0;
        return result;
    }, error);
}

int modif_surface_ref(const int *selector, const int *layer, const int *count, const int *vertices,
                      const double normal[3], const int *flags, const int *style, const int display[2], int *error) {
    return modify_surface_item(*selector, *layer, *count, *vertices, normal, *flags, *style, display, error);
}

int modify_solid_item(int selector, int layer, int count, const double normal[3], int vertices, int edge_flag,
                      int pen_mode, int style, const double direction[3], double depth, int flag, int pens,
                      const int display[2], int *error) {
    return modify(selector, kSolid, kSolid, [&](int *id, int *e) {
        return flag_result(build_solid_item(layer, count, normal, vertices, edge_flag, pen_mode, style, direction,
                                            depth, flag, pens, display, id),
                           e);
    }, error);
}

int modif_solid_ref(const int *selector, const int *layer, const int *count, const double normal[3],
                    const int *vertices, const int *edge_flag, const int *pen_mode, const int *style,
                    const double direction[3], const double *depth, const int *flag, const int *pens,
                    const int display[2], int *error) {
    return modify_solid_item(*selector, *layer, *count, normal, *vertices, *edge_flag, *pen_mode, *style, direction,
                             *depth, *flag, *pens, display, error);
}

int modify_irregular_item(int selector, int layer, int count, const double normal[3], const double second[3],
                          int first_polygon, int second_polygon, int edge_flag, int pen_mode, int style, int flag,
                          int pens, const int display[2], int *error) {
    return modify(selector, kIrregular, kIrregular, [&](int *id, int *e) {
        return flag_result(build_irregular_item(layer, count, normal, second, first_polygon, second_polygon,
                                                edge_flag, pen_mode, style, flag, pens, display, id),
                           e);
    }, error);
}

int modif_irregular_ref(const int *selector, const int *layer, const int *count, const double normal[3],
                        const double second[3], const int *first_polygon, const int *second_polygon,
                        const int *edge_flag, const int *pen_mode, const int *style, const int *flag, const int *pens,
                        const int display[2], int *error) {
    return modify_irregular_item(*selector, *layer, *count, normal, second, *first_polygon, *second_polygon,
                                 *edge_flag, *pen_mode, *style, *flag, *pens, display, error);
}

// modify switches joining off around this build, so the count and points given describe the whole
// item, whatever series ends the chain.
int modify_vector_series_item(int selector, int layer, int count, int points, int pen_word, int flag,
                              const double start[3], const double end[3], int *error) {
    return modify(selector, kVectorSeries, kVectorSeries, [&](int *id, int *e) {
        return flag_result(build_vector_series_item(layer, count, points, pen_word, flag, start, end, id), e);
    }, error);
}

int modif_vecser_ref(const int *selector, const int *layer, const int *count, const int *points, const int *pen,
                     const int *flag, const double start[3], const double end[3], int *error) {
    return modify_vector_series_item(*selector, *layer, *count, *points, *pen, *flag, start, end, error);
}

int modif_gdim_ref(const int *selector, const int *kind, ItemRecord *const refs[4], const int elements[4],
                   const double text_pos[3], const double values[7], const int *layer, const double *arrow_size,
                   const int *anchor, const int *occurrence, const int *pen, const int modes[2], const int *font_word,
                   const int *text_length, const char *text, int *error) {
    // add_gdim has no error flag, so the flag is cleared first and failure shows in the zero
    // result alone, which modify then reports as 1.
    return modify(*selector, kGdim, kGdim, [&](int *id, int *e) {
        *e = 0;
        return add_gdim(*kind, refs, elements, text_pos, values, *layer, *arrow_size, *anchor, *occurrence, *pen,
                        modes, *font_word, *text_length, text, id);
    }, error);
}

}  // extern "C"
