// The MARK frames drawn on the paper before a plot: corner marks or the
// border of the area inside the margins, the edges of the whole paper, and
// the viewport.
#pragma once

enum FrameKind { kFrameCorners = 1, kFrameBorder = 2, kFrameEdges = 3, kFrameViewport = 4 };

// Draws frame kind 1..4 with the current pen, in paper centimetres (the
// plot's transform is set aside meanwhile); ends with a move to (0, 0).
void plot_draw_frame(int kind);
