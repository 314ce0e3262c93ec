// The two requests of hidden-line removal: the hidden-line drawing of the
// HIDE action, tile by tile over the view window, and the shaded drawing of
// the SHADE action over the whole window. Both read their settings afresh,
// collect the selected items into a scene, hand it to the visibility and
// output stages, free every pool and report the bytes they obtained and
// the seconds they took.
#pragma once

#include <cstdint>

// The hidden-line drawing. selection (3 PARTITION, 4 BACKGROUND, 5
// FOREGROUND then PARTITION, 7 the named index), draw_hidden with the
// hidden_pen word for hidden parts, polygon (the polygon visibility for all
// faces), the window split into columns x rows tiles, the approximation
// count (segments per full circle) and the chord precision in pixels. 1
// done (also after a user break, or when the collection of a tile ran out
// of memory: the tiles drawn so far stay), 0 failure (among them a stage
// that is not available, reported with an "(E) " line).
int hl_hide(int selection, int name_length, const char *name, int draw_hidden, int hidden_pen, int polygon,
            int columns, int rows, int approx_count, double precision, uint32_t *bytes_used, double *seconds);

// The shaded drawing over the whole window: draw_edges lets the edges be
// drawn over the shading; second_flag with shaded faces chooses the polygon
// visibility. Results as for hl_hide, except that a failed collection fails.
int hl_shade(int selection, int name_length, const char *name, int draw_edges, int second_flag, int polygon,
             int approx_count, double precision, uint32_t *bytes_used, double *seconds);

// Fills the model layer's service hooks of the two requests.
void hl_attach_services(void);
