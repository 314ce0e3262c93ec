// The shape layer's start-up.
#include "exchange/shape/exchange_attach.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TopExp_Explorer.hxx>

#include "cmdlang/functions/value_hooks.h"
#include "commands/creation/statements/shape_curve_hooks.h"
#include "commands/files/exchange_actions.h"
#include "commands/settings/shape_settings.h"
#include "exchange/shape/face_bspline.h"
#include "exchange/shape/items/curve_builders.h"
#include "exchange/shape/items/curve_fronts.h"
#include "exchange/shape/items/curve_projection.h"
#include "exchange/shape/items/edge_curve_data.h"
#include "exchange/shape/items/edge_readout.h"
#include "exchange/shape/items/item_convert.h"
#include "exchange/shape/items/item_edges.h"
#include "exchange/shape/items/model_export.h"
#include "exchange/shape/items/model_import.h"
#include "exchange/shape/items/point_queries.h"
#include "exchange/shape/items/shape_placement.h"
#include "exchange/shape/items/sweep_fronts.h"
#include "exchange/shape/shape_model_files.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_services.h"
#include "exchange/shape/shape_state.h"
#include "model/api/api_hooks.h"
#include "model/geometry/service_hooks.h"
#include "model/store/model_stack.h"

namespace {

// The default messenger is shared by the whole process, and its printer list is taken by
// reference, so clearing it acts on the messenger itself. A printer added to it later would print
// again.
void silence_messenger() {
    const Handle(Message_Messenger) &messenger = Message::DefaultMessenger();
    Message_SequenceOfPrinters &printers = messenger->ChangePrinters();
    printers.Clear();
}

// A surface's B-spline header, or a curve's description (a face's edges
// would describe its boundary, not the surface).
int shape_description_values(int shape_id, int code, double values[14], int *count) {
    // An id the registry does not know gives 0 and leaves values and count untouched.
    const TopoDS_Shape *shape = shape_registry_lookup(shape_id);
    if (!shape) return 0;
    // One face anywhere in the shape is enough to make it a surface. If the surface function then
    // refuses the code, its 0 is the answer; the curve description is not tried instead.
    if (TopExp_Explorer(*shape, TopAbs_FACE).More()) return surface_description_values(shape_id, code, values, count);
    return curve_description_values(shape_id, code, values, count);
}

}  // namespace

void exchange_attach() {
    // This comes first so that whatever the following steps send to the messenger is already
    // dropped.
    silence_messenger();
    shape_model_files_attach();
    shape_services_attach();
    model_store_hooks().shape_registry_select_slot = shape_registry_select_slot;
    model_store_hooks().shape_item_transform = shape_item_transform;
    // The hook tables are shared objects reached by reference. A copy taken here would be filled
    // and then lost, and the callers would never see the functions.
    ShapeCurveHooks &curves = shape_curve_hooks();
    curves.convert_curve_item = convert_item_by_id;
    curves.curve_point = SAL_GetCurveStartPoint;
    curves.profile_build = profile_build;
    curves.split_profile = sal_explode_curve;
    curves.interpolate = SAL_Interpolate;
    curves.make_ellipse_curve = sal_make_ellipse_arc;
    curves.make_bezier_curve = SAL_MakeBezierCurve;
    curves.make_bspline_curve = SAL_MakeBSplineCurve;
    curves.project_curve_on_surface = sal_project_curve;
    value_hooks().curve_point = partition_curve_point;
    value_hooks().surface_point = partition_surface_point;
    value_hooks().derivatives = partition_derivatives;
    // This hook takes any shape id directly: face_control_net finds the face itself and needs no
    // prepare call before it.
    model_service_hooks().surface_control_net = face_control_net;
    curves.extrude_item = shape_item_extrude;
    curves.revolve_item = shape_item_revolve;
    curves.sweep_item = shape_item_sweep;
    // The same table receives the DXF and DWG entries from velko_exchange_layer_attach after this
    // function returns, so it must be filled entry by entry and not replaced as a whole.
    exchange_hooks().brep_export = brep_export_file;
    exchange_hooks().iges_export = iges_export_file;
    exchange_hooks().sat_export = sat_export_file;
    exchange_hooks().brep_import = brep_import_file;
    exchange_hooks().iges_import = iges_import_file;
    // The local function is hooked here, not one of the two it chooses between, so that a single
    // hook answers for both faces and curves.
    api_service_hooks().shape_description_values = shape_description_values;
    api_service_hooks().shape_description_text = shape_description_text;
    api_service_hooks().shape_curve_points = shape_curve_points;
    ShapeSettingHooks &s = shape_setting_hooks();
    s.set_cpar = SAL_SetCpar;
    s.set_dtol = SAL_SetDtol;
    s.set_linu = SAL_SetLinU;
    s.set_linv = SAL_SetLinV;
    s.set_ctol = SAL_SetCtol;
    s.set_purgetriang = SAL_SetPurgeTriang;
    s.set_sils = SAL_SetAuxSwitch;
    s.reset = SAL_Reset;
}
