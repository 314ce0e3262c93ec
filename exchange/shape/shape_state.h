// The shape layer's own state: started and loading flags, the drawing
// settings of shape-layer items (CTOL, fixed tolerance, constant-parameter
// lines, purge and auxiliary switches) with their setters, the NURBS
// settings read from the settings store, the reset of the layer and the
// meshing tolerance of an item. The SET statement's cpar=, dtol=, linu=,
// linv=, ctol=, purgetriang= and sils= reach the setters here: this is the
// one home of those values.
#pragma once

struct ItemRecord;

struct ShapeLayerState {
    int started = 0;
    int loading = 0;
    int cpar = 0;
    int linu = 2;
    int linv = 2;
    int dtol = 0;
    int purge_triang = 1;
    double ctol = 0.2;
    double ctol_minimum = 0.001;
    int aux_switch = 0;
    int nurbs_faceted = 1;
    int nurbs_trimmed = 0;
};

ShapeLayerState &shape_layer_state();
// Starts the layer (its lists exist from then on, empty).
void shape_layer_start();

extern "C" {
int sal_get_current_mode(void);
double SAL_GetCtol(void);
int SAL_GetDtol(void);
int SAL_GetLinU(void);
int SAL_GetLinV(void);
int SAL_GetAuxSwitch(void);
int SAL_GetPurgeTriang(void);
int SAL_SetCpar(int on);
int SAL_SetLinU(int count);
int SAL_SetLinV(int count);
int SAL_SetDtol(int on);
void SAL_SetCtol(double value);
void SAL_SetPurgeTriang(int on);
void SAL_SetAuxSwitch(int on);
void SAL_SetDeflectionRecord(double value);
void SAL_ReadNurbsFaceted(void);
void SAL_ReadNurbsTrimmed(void);
int SAL_GetNurbsFaceted(void);
int SAL_GetNurbsTrimmed(void);
void nurbs_read_precision(void);
void nurbs_read_uv_recalculate(void);
void SAL_Reset(void);
void SAL_ClearWorkspaceShapes(void);
double sal_item_tolerance(const ItemRecord *item);
int sal_get_loading_flag(void);
void sal_set_loading_flag(int value);
}
