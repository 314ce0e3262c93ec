// The faces of a solid of the modeller, read through the explore walk that
// was started on it, made into scene faces: shared by the solid instances
// and by the pipes, bends and dished ends that the advanced mode builds as
// solids.
#pragma once

struct HlItemOut;
struct HlHatchFrame;

// Reads every loop of the running walk: each outer loop starts a face
// (facing test with its first point, culling as given), each hole joins
// the face before it; an edge the walk reports visible gets the pen. The
// faces get their plane, their shade (when shading and the fill colour is
// at least 1) and go onto out's list, widening its face box. 1 done, 0
// when the walk failed or memory ran out. With closed_shell given, it is
// set true when the walk ended and used every edge of the solid exactly
// twice, i.e. the faces enclose a volume.
int hl_collect_explored_faces(int pen, int fill, int culling, int shading, HlItemOut *out,
                              bool *closed_shell = nullptr);

// A hatch frame for the section faces of a closed item with hatch number
// hatch_number: null when the number is below 1 or names no hatch of the
// table. hl_finish_item_faces releases it when no face takes it.
HlHatchFrame *hl_item_hatch_frame(int hatch_number);
