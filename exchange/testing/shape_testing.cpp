// The shape layer back to program start, for the exchange tests
// (exchange/testing/shape_testing.h).
#include "exchange/testing/shape_testing.h"

#include "exchange/shape/face_triangulation.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/shape/shape_state.h"

namespace {

void triangulation_cursor_restart() {
    FaceTriangulationCursor &c = triangulation_cursor();
    c.faces.Nullify();
    c.face_index = 0;
    c.face.Nullify();
    c.triangulation.Nullify();
    c.location = TopLoc_Location();
    c.edges.Clear();
    c.triangle_index = c.triangle_count = 0;
    c.edge_table.clear();
}

void shape_selection_restart() {
    // Field by field: an explorer must not be assigned (it would share its
    // stack with the one assigned from).
    ShapeSelection &s = shape_selection();
    s.edge_walk.Clear();
    s.face_walk.Clear();
    s.edges_met.Clear();
    s.face_mode = 0;
    s.current_face_id = 0;
    s.current_face.Nullify();
    s.current_face_surface.Nullify();
    s.last_curve.Nullify();
    s.last_id = 0;
    s.picked_curve.Nullify();
    s.picked_surface.Nullify();
    s.picked_id = 0;
    s.picked_edge_id = s.picked_face_id = 0;
    s.isolines.clear();
    s.iso_cursor = 0;
    s.iso_valid = 0;
    s.iso_u = s.iso_v = 2;
    s.iso_deflection = 0.0;
}

void shape_registry_clear_all() {
    ShapeRegistry &r = shape_registry();
    r = ShapeRegistry();
}

void shape_parameters_restart() { shape_parameters() = ShapeParameters(); }

}  // namespace

void shape_layer_state_restart() {
    shape_layer_state() = ShapeLayerState();
    triangulation_cursor_restart();
    shape_selection_restart();
    shape_registry_clear_all();
    shape_parameters_restart();
}
