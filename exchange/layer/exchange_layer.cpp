// Fills the hooks of the shape layer and of the DWG/DXF files.
#include "exchange/layer/exchange_layer.h"

#include "commands/files/exchange_actions.h"
#include "commands/model/measure/point_tests.h"
#include "commands/solid_access/solid_access.h"
#include "exchange/dxf/dwg_attach.h"
#include "exchange/shape/exchange_attach.h"
#include "exchange/shape/items/placed_queries.h"
#include "model/geometry/service_hooks.h"

extern "C" void velko_exchange_layer_attach(void) {
    // The model files' shapes, the workspaces' shape lists, drawing and
    // SET's shape options.
    exchange_attach();
    // POINTINSHAPE and INTERSECTION of shape-layer items, and the measures
    // of placed shape items, ask the shape layer.
    point_test_hooks().point_in_shape = point_in_shape;
    solid_command_hooks().shape_intersect_items = shape_intersect_items;
    model_service_hooks().placed_measures = placed_item_measures;
    // The DWG/DXF layer: DXF files read and written, DWG files refused.
    dwg_attach();
    exchange_hooks().dxf_import = dwg_import_dxf_file;
    exchange_hooks().dxf_export = dwg_export_dxf_file;
    exchange_hooks().dwg_export = dwg_export_dwg_file;
    exchange_hooks().dwg_import = dwg_import_dwg_file;
}
