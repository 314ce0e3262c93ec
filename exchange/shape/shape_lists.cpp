// List resets and stored parameters of the shape layer.
#include "exchange/shape/shape_lists.h"

#include <Standard_Failure.hxx>

#include "exchange/shape/shape_registry.h"

// Gives the registry fresh lists, walks the edge list id by id and holds the layer's parameters in
// one static record that the setters fill and the measuring code reads.
ShapeParameters &shape_parameters() {
    static ShapeParameters p;
    return p;
}

extern "C" {

void export_list_begin(void) {
    ShapeRegistry &r = shape_registry();
    r.export_list = new_shape_list();
    r.export_collecting = 1;
}

void all_shapes_list_reset(void) { shape_registry().all_shapes = new_shape_list(); }

void edges_list_reset(void) {
    ShapeRegistry &r = shape_registry();
    r.edges = new_shape_list();
    // A position kept from the old list would pass over the first edges of the new one.
    r.edges_walk_position = 0;
}

void active_list_reset(void) {
    ShapeRegistry &r = shape_registry();
    // slot counts from 1 and the array from 0; the other slots keep their lists.
    r.active[r.slot - 1] = new_shape_list();
}

int edges_list_next_id(int *id) {
    ShapeRegistry &r = shape_registry();
    if (r.edges_walk_position >= r.edges->Length()) return 0;
    // Moved before the lookup, so an edge that fails is not tried again.
    ++r.edges_walk_position;
    try {
        *id = shape_id_of(r.edges->Value(r.edges_walk_position));
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

void iges_colors_flag_set(int on) { shape_parameters().iges_colors = on; }
void iges_levels_flag_set(int on) { shape_parameters().iges_levels = on; }

int remesh_switch_set(int on) {
    shape_parameters().remesh = on;
    return on;
}

void sample_count_set(int n) {
    int &count = shape_parameters().sample_count;
    // At least 16 steps: 5 becomes 16, 40 stays 40.
    count = n > 16 ? n : 16;
}

void largest_deflection_set(double value) { shape_parameters().largest_deflection = value; }
void precision_set(double value) { shape_parameters().precision = value; }
void uv_recalculate_set(int on) { shape_parameters().uv_recalculate = on; }
}
