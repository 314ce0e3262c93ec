// The converters of the export, one per kind of item: each works on the
// current item of the walk (DwgExportState::item), writes its entities
// through the entity writers and widens the extents by the points it
// exports.
#pragma once

#include <string>

struct ItemRecord;

// Vector series as lines and 3D polylines, one run per pen.
int dwg_export_vector_series();
// Arcs and circles (in the plane of the arc), or a line for a very large
// radius when PATCH4644 asks for it.
int dwg_export_arc_item();
int dwg_export_point_item();
// Surfaces, solids and irregular solids as 3D faces.
int dwg_export_faces();
// The hatch of a filled or hatched surface, written after its faces: 1
// when one was written.
int dwg_export_surface_hatch(const ItemRecord *item);
// Pipes, bends and solid instances: the faces of their modeller solid.
int dwg_export_body();
// Shape-layer bodies, shells and surfaces: the triangles of their faces.
int dwg_export_shape_faces();
// Texts, multiline texts and texts read from a file, with the frame.
int dwg_export_annotation();
int dwg_export_dimension();
// A submodel as a block and its reference.
int dwg_export_submodel();

// The reference's rotation about z from a submodel's placement matrix
// (row by row), and the block name of its model file: the file's name
// without folder and extension.
double dwg_submodel_rotation(const double axes[9]);
std::string dwg_submodel_block_name(const std::string &file);

// Sizes given negative are relative to the view: the magnitude times the
// view's scale value and unit factor, or 2% of the window's height.
double dwg_export_relative_size(double size);

// The arrow name of a dimension end: "_NONE" for kinds 0 and 16, the
// named built-in heads for drawing modes 1 and 2 (and above), and a block
// made for the arrow ("VELKO-ARROWTYPE-kind-variant-n") for mode 0.
std::string dwg_export_arrow_name(int variant, int kind, int mode, int colour);
// The running number of dimension styles (never reset while the program
// runs); tests read it.
int &dwg_dimension_style_counter();

// Whether the type has a converter (1..17 without 12, and the shape-layer
// bodies, shells and surfaces 23..25).
bool dwg_type_supported(int type);
// The layer number's drawing name and colour ("FRAG-n", 7 when the layer
// mapping table has no record of it); records the number and whether it
// was mapped in the state. Empty name for layer number 0.
void dwg_export_layer_of(int layer_number, std::string *name, int *colour);
