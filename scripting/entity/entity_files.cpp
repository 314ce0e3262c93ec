// Entity.insert: a model file added to the active workspace as one
// submodel item, through the file commands' retrieve parameters and model
// loading (as GET does).
#include "scripting/entity/entity_methods.h"

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/marker_items.h"
#include "commands/files/file_params.h"
#include "scripting/entity/entity_support.h"

namespace entity {

namespace {

constexpr size_t kNameMax = 255;
constexpr double kNoAngle = -999999.0;

}  // namespace

PyObject *insert(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"layer", "pen", "dash", "thick", "col", "name", "a", "e", "x",
                                         "y", "z", "tr", "ind", "p", "pos", "i", "o", nullptr};
    int layer = -1, pen = -1, dash = -1, thick = -1, col = -1, tr = -1, ind = -1, p = -1, i = -1, o = -1;
    double a = kNoAngle, e = -1.0, x = -1.0, y = -1.0, z = -1.0;
    script::Text name;
    PyObject *pos = nullptr;
    using script::int32_arg;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&dddddO&O&O&OO&O&:insert",
                                     const_cast<char **>(keyword_list), int32_arg, &layer, int32_arg, &pen, int32_arg,
                                     &dash, int32_arg, &thick, int32_arg, &col, script::text_arg, &name, &a, &e, &x,
                                     &y, &z, int32_arg, &tr, int32_arg, &ind, int32_arg, &p, &pos, int32_arg, &i,
                                     int32_arg, &o))
        return nullptr;
    if (name.bytes.empty()) return script::none();
    // The name is data: it names a file and nothing else.
    if (!script::text_fits(name, kNameMax, "Entity.insert") || !script::operand_is_single(name, "Entity.insert"))
        return script::none();
    script::Point at;
    bool at_given = false;
    if (!script::optional_point(pos, &at, &at_given)) return nullptr;
    const int before = last_item_handle();
    script::CurrentPointKeeper keep;
    file_params_reset();
    file_params_set_name(name.bytes.c_str(), 0);
    // The loaded items take the layer of layer= and the thickness of
    // thick=, as the keywords say.
    if (layer > 0) file_params_set_layer(layer);
    if (pen > 0) file_params_set_range(0, pen);
    if (dash > 0) file_params_set_range(1, dash);
    if (thick > 0) file_params_set_range(2, thick);
    if (col > 0) file_params_set_range(3, col);
    if (a != kNoAngle) file_params_set_angle(a);
    if (e > 0) file_params_set_scale(3, e);
    if (x > 0) file_params_set_scale(0, x);
    if (y > 0) file_params_set_scale(1, y);
    if (z > 0) file_params_set_scale(2, z);
    if (tr != 0) file_params_set_tr();
    if (ind != 0) file_params_set_reference();
    if (p != 0) file_params_set_position_flag();
    if (at_given) smt_vec_set_cc(at.v);
    if (i > 0) file_params_set_count(1, i);
    if (o > 0) file_params_set_count(2, o);
    file_load_model_named(0);
    return script::created_item(before);
}

}  // namespace entity
