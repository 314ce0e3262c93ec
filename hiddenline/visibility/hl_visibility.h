// The polygon method of hidden-line removal: every face of the scene
// becomes a polygon, and the polygons are resolved front to back. The
// nearest face cuts everything into the pieces inside and outside its
// outline; the inside pieces behind its plane are hidden (drawn with the
// hidden pen when one is given), those in front of it are resolved in turn
// by the nearest of them, and what is left is drawn. Faces that overlap
// cyclically are caught by a visit stamp: a face that comes up again as the
// nearest while it is already cutting has its pieces drawn as they are.
#pragma once

#include "hiddenline/hl_records.h"

// Resolves and draws one tile. mode set: edges are drawn also over filled
// pieces. draw_hidden with hidden_pen (a pen word): hidden pieces drawn with
// it. 1 done (also after a break), 0 memory exhausted.
int hl_visibility(HlObject *objects, int mode, int draw_hidden, int hidden_pen);

// Fills the visibility stage of the hidden-line request.
void hl_visibility_attach(void);
