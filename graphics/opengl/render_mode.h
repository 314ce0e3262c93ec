// The render mode of the OpenGL path and the redraw decision: for every
// redraw that reaches an OpenGL window, whether the display lists are
// replayed or rebuilt, and how the passes of the hidden-line and shaded
// modes are ordered.
//
// Render modes: 0 standard, 1 wireframe, 2 hidden-line (a depth-only pass
// of the surfaces, then the lines of mode 1 with the depth test), 3 shaded
// with edges (lit surfaces, then the edges in a pass of mode 0).
#pragma once

struct RenderState {
    int mode = 0;              // the mode set_render_mode chose
    int shaded = 0;            // modes 2 and 3
    int edges = 0;             // mode 3
    int silhouette_pass = 0;   // the line pass of a hidden-line redraw draws
    int lists_reusable = 0;
    int edges_regeneration = 0;
    int depth_pass = 0;
    int force_rebuild = 0;
    int view_pending = 0;
    int polygon_solids = 1;    // solids of pipes are drawn as polygons
    int redraw_running = 0;    // an OpenGL redraw decision runs
    int rebuilds = 0;          // decisions that rebuilt (walked the model)
    int replays = 0;           // decisions that replayed the lists
};

RenderState &render_state();
void render_state_reset();

extern "C" {
void set_render_mode(const int *mode);
// The decision for a redraw kind (9 the whole model, traversal kinds, or an
// item id above 100).
void ogl_decide_redraw(const int *kind);
void regenerate_display(void);
int is_shaded_mode(void);
int is_edges_mode(void);
int silhouette_lists_reusable(void);
int is_silhouette_depth_pass(void);
int is_view_pending(void);
void set_view_pending(const int *word);
void force_display_rebuild(void);
}
