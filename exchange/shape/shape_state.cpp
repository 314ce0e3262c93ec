// The shape layer's state, its setters and getters, the NURBS settings,
// the reset and the item tolerance.
#include "exchange/shape/shape_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "exchange/shape/face_triangulation.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/shape/shape_registry.h"
#include "graphics/opengl/grove.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "model/store/item_access.h"

namespace {

// Drops the display lists of profile and shape-layer items; 1 for the
// setters' result.
int drop_shape_lists() {
    OGL_dropSurfaceObjects();
    return 1;
}

// The setting's value, or nullptr when unset (an empty value counts as
// unset).
struct Setting {
    explicit Setting(const char *name) : value(vel_getenv(name)) {
        if (value && !*value) {
            std::free(value);
            value = nullptr;
        }
    }
    ~Setting() { std::free(value); }
    Setting(const Setting &) = delete;
    Setting &operator=(const Setting &) = delete;
    char *value;
};

bool is_exactly_no(const char *value) { return value && (!std::strcmp(value, "NO") || !std::strcmp(value, "no")); }

}  // namespace

ShapeLayerState &shape_layer_state() {
    static ShapeLayerState s;
    return s;
}

void shape_layer_start() { shape_layer_state().started = 1; }

extern "C" {

int sal_get_current_mode(void) { return shape_layer_state().cpar; }
double SAL_GetCtol(void) { return shape_layer_state().ctol; }
int SAL_GetDtol(void) { return shape_layer_state().dtol; }
int SAL_GetLinU(void) { return shape_layer_state().linu; }
int SAL_GetLinV(void) { return shape_layer_state().linv; }
int SAL_GetAuxSwitch(void) { return shape_layer_state().aux_switch; }
int SAL_GetPurgeTriang(void) { return shape_layer_state().purge_triang; }

int SAL_SetCpar(int on) {
    int &stored = shape_layer_state().cpar;
    const int result = on != stored ? drop_shape_lists() : 0;
    stored = on;
    return result;
}

int SAL_SetLinU(int count) {
    int &stored = shape_layer_state().linu;
    const int result = count != stored ? drop_shape_lists() : 0;
    stored = count;
    return result;
}

int SAL_SetLinV(int count) {
    int &stored = shape_layer_state().linv;
    const int result = count != stored ? drop_shape_lists() : 0;
    stored = count;
    return result;
}

int SAL_SetDtol(int on) {
    int &stored = shape_layer_state().dtol;
    if (on != stored) drop_shape_lists();
    stored = on;
    return remesh_switch_set(on);
}

void SAL_SetCtol(double value) {
    ShapeLayerState &s = shape_layer_state();
    if (value < s.ctol_minimum)
        vel_printf("(W) Too low CTOL value (%lf). Minimum suggested is (%lf).\n", value, s.ctol_minimum);
    if (std::fabs(s.ctol - value) > 1e-7) drop_shape_lists();
    s.ctol = value;
}

void SAL_SetPurgeTriang(int on) { shape_layer_state().purge_triang = on; }
void SAL_SetAuxSwitch(int on) { shape_layer_state().aux_switch = on; }
void SAL_SetDeflectionRecord(double value) { largest_deflection_set(value); }

void SAL_ReadNurbsFaceted(void) {
    Setting setting("NURBS_FACETED");
    const int on = is_exactly_no(setting.value) ? 0 : 1;
    int &stored = shape_layer_state().nurbs_faceted;
    if (on != stored) drop_shape_lists();
    stored = on;
}

void SAL_ReadNurbsTrimmed(void) {
    Setting setting("NURBS_TRIMMED");
    const int on = setting.value && (setting.value[0] == 'y' || setting.value[0] == 'Y') ? 1 : 0;
    int &stored = shape_layer_state().nurbs_trimmed;
    if (on != stored) drop_shape_lists();
    stored = on;
}

int SAL_GetNurbsFaceted(void) { return shape_layer_state().nurbs_faceted; }
int SAL_GetNurbsTrimmed(void) { return shape_layer_state().nurbs_trimmed; }

void nurbs_read_precision(void) {
    Setting setting("NURBS_PRECISION");
    precision_set(setting.value ? std::atof(setting.value) : 0.001);
}

void nurbs_read_uv_recalculate(void) {
    Setting setting("NURBS_UV_RECALCULATE");
    uv_recalculate_set(is_exactly_no(setting.value) ? 0 : 1);
}

void SAL_Reset(void) {
    ShapeLayerState &s = shape_layer_state();
    if (s.started) shape_registry_init();
    s.loading = 0;
    s.cpar = 0;
    s.linu = 2;
    s.linv = 2;
    s.dtol = 0;
    s.purge_triang = 1;
    s.ctol = 0.2;
    s.aux_switch = 0;
}

void SAL_ClearWorkspaceShapes(void) {
    ShapeLayerState &s = shape_layer_state();
    if (s.started) active_list_reset();
    s.loading = 0;
}

double sal_item_tolerance(const ItemRecord *item) {
    const ShapeLayerState &s = shape_layer_state();
    if (s.dtol == 1) return s.ctol;
    const int type = std::abs(item->type);
    if (type < kShapeBody || type > kShapeSurface) return 0.0;
    double lo[3], hi[3];
    item_point(item, shape_layout::box_first, lo);
    item_point(item, shape_layout::box_second, hi);
    const double dx = std::fabs(hi[0] - lo[0]), dy = std::fabs(hi[1] - lo[1]), dz = std::fabs(hi[2] - lo[2]);
    if (s.ctol > dx + dy + dz) return 1.0;
    const double m = std::max({dx, dy, dz});
    return std::max(s.ctol_minimum / 10.0, m * 0.001 * 4.0);
}

int sal_get_loading_flag(void) { return shape_layer_state().loading > 0 ? 1 : 0; }
void sal_set_loading_flag(int value) { shape_layer_state().loading = value; }
}
