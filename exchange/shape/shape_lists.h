// The shape layer's list resets and its stored parameters: the IGES colour
// and level switches, the re-mesh switch, the curve sample count, the
// largest deflection met, the NURBS precision and the UV-recalculation
// switch. A list is emptied by giving the registry a new empty list, so a
// holder of the old one keeps what it held.
#pragma once

struct ShapeParameters {
    int iges_colors = 0;
    int iges_levels = 0;
    int remesh = 0;
    int sample_count = 16;
    double largest_deflection = 0.0;
    double precision = 0.001;
    int uv_recalculate = 0;
};

ShapeParameters &shape_parameters();

extern "C" {
void export_list_begin(void);
void all_shapes_list_reset(void);
void edges_list_reset(void);
void active_list_reset(void);
int edges_list_next_id(int *id);
void iges_colors_flag_set(int on);
void iges_levels_flag_set(int on);
int remesh_switch_set(int on);
void sample_count_set(int n);
void largest_deflection_set(double value);
void precision_set(double value);
void uv_recalculate_set(int on);
}
