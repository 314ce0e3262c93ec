// The primitives of the GDI path: lines, arcs, circles, filled polygons,
// scan-line spans, text, markers, box erasing and inversion, and the new
// page. They take integer pixels of the current graphics window with the
// origin at the bottom left and y upward, draw on the target that PenState
// chooses (never on the screen itself: the flush copies the back buffer),
// and do nothing while the graphics are off. A pen or colour argument is a
// palette index where 0 means move or draw nothing, unless a line says
// otherwise. Every argument passes by pointer (the kernel's style).
#pragma once

extern "C" {
// Line from the current position to (x, y) in the pen's colour; pen 0 only
// moves. With point thinning on, a point less than 2 pixels away in x and in
// y becomes the current position without drawing; the current position
// itself draws and changes nothing. In rubber-band mode the segment is
// XOR-drawn on the window with the rubber-band pen.
void eline(int x, int y, int pen);
// Arc about centre from start to end through middle (points of two
// integers), counter-clockwise on the screen, radius |centre - start|;
// nothing for radius below 2 or pen 0. In arc mode 1 a nearly flat arc is
// drawn as the two lines start-middle-end. Current position (-1, -1).
void drarc(const int centre[2], const int start[2], const int middle[2], const int end[2], const int *pen);
// Full circle; a radius below 2 draws nothing unless SMALL_CIRCLES is on,
// radius 0 or less then gives a zero-length line at the centre. Current
// position (-1, -1).
void drcirc(int cx, int cy, int radius, int pen);
// Filled polygon of count vertices held in the kernel array handle (one
// vertex of two 32-bit integers x, y per element, or, for an array of 4-byte
// elements, x and y in successive elements), in a colour (negative: none)
// and a pattern slot (0 none). With the highlight word set the colour is 0
// and no pattern is used. Current position (-1, -1).
void polmft(int handle, int count, int colour, int slot);
// Horizontal span from x1 to x2 at y on the back buffer; with flag set only
// the cursor is toggled. A negative colour does nothing; x2 < x1 only moves
// to (x1, y).
void escan(int x1, int x2, int y, int colour, int flag);
// Text whose bottom-left corner is the current position, on an opaque
// background.
void galtex(const char *text, const int *length, const int *colour);
// Erases a box of the window and of the back buffer.
void bleras(int x1, int y1, int x2, int y2);
// New page: re-reads the extent and clears the whole window and back buffer.
void spage(void);
// Graph-node marker by GNODE_REPRESENTATION: 1 circle, 2 diamond, 3 box,
// otherwise the given character centred on the point.
void draw_node_marker(const char *character, const int *x, const int *y, const int *pen);
// Plus-shaped marker of half size a (below 3: 2), kept inside the extent.
void draw_plus_marker(int x, int y, int half_size, int colour);
// Inverts the pixels of the box (y2 not below y1) in the back buffer.
void invert_box(const int *x1, const int *y1, const int *x2, const int *y2);
}
