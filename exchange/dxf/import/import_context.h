// The context of the entity being imported: the layer number, colour and
// pen word its items take, and the offset of the block definition being
// converted. The walk sets it before each entity; every conversion builds
// its items on it.
#pragma once

#include "exchange/dxf/kit/kit_database.h"

struct ImportEntityContext {
    int layer = 0;   // the model's layer number (1-based); 0 for a layer the mapping table lacks
    int colour = 1;  // 1..255
    int pen = 0;     // the pen word of (colour, dash of the linetype, thickness 0)
    kit::Point3 offset;  // the negated base point of the block definition; 0 in model space
};

ImportEntityContext &import_context();

// The point moved by the block offset, as the builders take it.
void context_point(const kit::Point3 &p, double out[3]);

extern "C" {
void dwg_entity_pen_set(const char *layer_name, const char *linetype_name, int colour);
// The colour of an ACI index (0 and 256 give 1, above 15 modulo 16, 0 gives 1), set and returned.
int dwg_colour_from_aci(int index);
void dwg_block_offset_set(const double base[3]);
// Every item of the active workspace deleted.
void dwg_model_clear(void);
// The object coordinate matrix of an extrusion direction, 16 doubles in
// rows: x axis, y axis, z axis (each followed by 0), then 0 0 0 1: the
// system of ocs_of (exchange/dxf/ocs.h), which the conversions use as it is.
void ocs_matrix(const double normal[3], double m[16]);
}
