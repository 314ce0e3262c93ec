// The display solids of pipes, bends and tees: made by the solid
// modeller from the item's geometry, filled as triangles into the item's
// OpenGL object, or walked for their edges.
#pragma once

struct ItemRecord;

extern "C" {
// Builds the solid of a pipe (types 4-7), bend or tee and stores its
// number in the item; unless build_only, fills its faces as triangles in
// the pen with the two rendering values; with kill_after the solid is
// killed again. Returns 1 done, 0 when no solid can be made (a zero-length
// cylinder, a maker or explore service missing or failing).
int build_pipe_solid(ItemRecord *item, int pen, int fill, int material, int build_only, int kill_after);
// 1 when the modeller's services that build_pipe_solid needs for the type
// are there (its maker and the explore walk).
int pipe_solid_available(int type_code);
// Draws the edges of the item's solid in its pen and kills the solid; the
// item's reference is cleared.
void draw_pipe_solid_edges(ItemRecord *item);
}
