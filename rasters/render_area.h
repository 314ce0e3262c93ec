// A model area rendered into one image larger than the screen: the window
// is moved over the area tile by tile (a tile the drawing area's size),
// each tile redrawn and grabbed, the grabs laid side by side.
#pragma once

#include "images/image_record.h"

// The area xmin..xmax, ymin..ymax (model units) at m pixels a model unit;
// kind 1 colours, 2 dithered to one bit, 3 a bitmap of the pixels not
// black. The window's limits are restored and the drawing redrawn
// afterwards. With offscreen, the tiles are drawn into the window's back
// buffer only and grabbed from there: the window keeps its picture until
// the final redraw. Null with an "(E) " line when the area is empty,
// larger than 16384 pixels a side, or a grab fails.
ImageRecord *cloth_render_area(double xmin, double xmax, double ymin, double ymax, double m, int kind,
                               bool offscreen = false);
