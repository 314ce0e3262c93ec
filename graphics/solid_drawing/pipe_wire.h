// Pipes (types 4 to 7), bends (8) and tee junctions (9) as wire geometry
// for the current view: the silhouette lines of cylinders and cones, the
// silhouettes of dished ends and of the torus of a bend, the saddle curve
// and stub of a tee branch, end circles and centre lines; drawn through
// the view (GDI path) or as line pairs and circle objects into the item's
// open OpenGL object.
#pragma once

struct ItemRecord;

// The switches of the wire drawing: outline mode (on at start; off: centre
// lines only), end circles (off at start), centre lines in the outline
// mode (off at start), and the pen number of centre lines (1 at start).
struct PipeWireSettings {
    int outline = 1;
    int end_circles = 0;
    int centre_lines = 0;
    int centre_line_pen = 1;
};
PipeWireSettings &pipe_wire_settings();

// Draws a pipe, bend or tee item (pen_override 0: the item's pen with the
// partition pen applied). opengl: into the open OpenGL object, else
// through the view. *drawn := 1 when something was drawn. Other types
// are left alone.
void draw_pipe_wire(const ItemRecord *item, int pen_override, bool opengl, int *drawn);

// The GDI drawing of item_draw's dispatch for types 4 to 9.
bool draw_pipe_wire_item(const ItemRecord *item, int *drawn);
