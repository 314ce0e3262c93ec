// The collectors of the items that reach the scene through the
// tessellation or through other layers: arcs and shape-layer curves as
// polylines; cylinders, cones, tee branches, dished ends and bends as
// tessellated faces; shape-layer bodies, shells and surfaces from their
// triangles; submodels item by item from their model files.
#pragma once

struct ItemRecord;
struct HlItemOut;
struct HlObject;
struct HlLineSet;

// The longest model-file name a submodel may hold.
const int kHlSubmodelNameMax = 135;

// An arc outside the two-pass mode: its polylines into out. 1 done.
int hl_collect_arc(const ItemRecord *item, HlItemOut *out);
// A profile (20) or shape-layer curve (26): the edge curves of its shape,
// placed, as polylines. 0 when the shape layer has no shape for it (or is
// not there: reported).
int hl_collect_shape_curve(const ItemRecord *item, HlItemOut *out);
// Cylinders and cones (4, 5, 6) and tee junctions (9, their branch).
int hl_collect_pipe(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out);
int hl_collect_dished_end(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out);
int hl_collect_bend(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out);
// Shape-layer bodies and shells (23, 24) and surfaces (25): the triangles
// of the shape's faces. 0 when the shape layer cannot give them.
int hl_collect_shape_body(const ItemRecord *item, int shading, HlItemOut *out);
// A solid instance: the faces of its solid (read from its file when the
// modeller does not hold it) under the item's placement. 0 when the solid
// cannot be had or the modeller's walk is not there (reported).
int hl_collect_ufo(ItemRecord *item, int remove_hidden, int shading, HlItemOut *out);
// The advanced mode's pipe-like items (4 to 9): a temporary solid of the
// modeller built with the request's segment count, its faces read through
// the explore walk; the solid is deleted again. A tee makes no faces (1);
// a cylinder without length, a missing maker (reported) or a failing one
// gives 0. The item's text attribute HIDE_PIPES_HATCH + 5 holds the hatch
// of its section faces while that setting is at least 1.
int hl_collect_pipe_as_solid(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out);
// A submodel: the items of its model file, placed and re-attributed as
// its drawing does, collected one by one into its own group (faces) and
// the caller's line sets. Every item read is freed again whichever way the
// collection ends; a name longer than kHlSubmodelNameMax (or shorter than
// 4) is refused with an "(E) " line. 1 done (also when the file cannot be
// opened), 0 failure.
int hl_collect_submodel(const ItemRecord *item, int remove_hidden, int shading, HlItemOut *out, HlLineSet **lines,
                        double line_box[6]);

// The pipe-end word mapping: the end word w and the viewing component c of
// the end disc's outward normal give the word that decides the rim pen.
int hl_mapped_end_word(int word, double c);
