// The module Entity: the table of its built methods (the routines are in
// the entity_*.cpp files).
#include "scripting/modules/module_entity.h"

#include "scripting/entity/entity_methods.h"

namespace {

// Goes with routines that take keywords as a third argument. script_routine erases their type, so
// the compiler does not check the pairing: call_method in the registry looks at METH_KEYWORDS
// alone to decide whether to cast back and pass keywords.
constexpr int kKeywords = METH_VARARGS | METH_KEYWORDS;

// The registry looks a method up here by exact, case-sensitive name, and a row is exposed only if
// script_method_rows lists that name under Entity. pipe, info, setAttribute and getAttribute take
// positional arguments only, so they stand without the cast, and call_method refuses keywords for
// them.
const ScriptMethodImpl kMethods[] = {
    {"annotate", script_routine(entity::annotate), kKeywords},
    {"arc3p", script_routine(entity::arc3p), kKeywords},
    {"arc2D", script_routine(entity::arc2D), kKeywords},
    {"arc3D", script_routine(entity::arc3D), kKeywords},
    {"circle3p", script_routine(entity::circle3p), kKeywords},
    {"circle2D", script_routine(entity::circle2D), kKeywords},
    {"circle3D", script_routine(entity::circle3D), kKeywords},
    {"cylinder", script_routine(entity::cylinder), kKeywords},
    {"reducer", script_routine(entity::reducer), kKeywords},
    {"eccentricReducer", script_routine(entity::eccentric_reducer), kKeywords},
    {"bend", script_routine(entity::bend), kKeywords},
    {"dishedEnd", script_routine(entity::dished_end), kKeywords},
    {"sphere", script_routine(entity::sphere), kKeywords},
    {"tee", script_routine(entity::tee), kKeywords},
    {"dimension", script_routine(entity::dimension), kKeywords},
    {"face", script_routine(entity::face), kKeywords},
    {"gdimension", script_routine(entity::gdimension), kKeywords},
    {"gnode", script_routine(entity::gnode), kKeywords},
    {"guide", script_routine(entity::guide), kKeywords},
    {"line", script_routine(entity::line), kKeywords},
    {"pipe", entity::pipe, METH_VARARGS},
    {"solid", script_routine(entity::solid), kKeywords},
    {"irregularSolid", script_routine(entity::irregular_solid), kKeywords},
    {"insert", script_routine(entity::insert), kKeywords},
    {"info", entity::info, METH_VARARGS},
    {"node", script_routine(entity::node), kKeywords},
    {"setAttribute", entity::set_attribute, METH_VARARGS},
    {"getAttribute", entity::get_attribute, METH_VARARGS},
};

}  // namespace

// The count, 28 for the rows above, follows from the array size, so adding a row needs no change
// here.
const ScriptMethodImpl *entity_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
