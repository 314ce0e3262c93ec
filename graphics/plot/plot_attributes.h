// Plot item attributes and the small drawing switches: the attribute texts,
// hatch name and hatch description that extended plot files carry for the
// item being drawn, their way back onto an item made from plot records, the
// extended-plot switch, the current plot item, the polygon-solids switch,
// the SURFTOL facet tolerance and the current view kind.
#pragma once

struct ItemRecord;

extern "C" {
// Extended plot files (header -60, attribute records): on when non-zero.
void set_extended_plot(int on);
int is_extended_plot(void);
// The item whose attributes follow its draw records (null: none).
void set_current_plot_item(ItemRecord *item);
ItemRecord *get_current_plot_item(void);
// While a plot file is written with extended records and a current plot
// item is set: its attribute texts 1..10 (slots 6..15) as records with
// sub-codes 1..10, then, when it has both, its hatch name (slot 2, sub-code
// -2) and hatch description (slot 4, sub-code -4). Each count includes the
// text's terminating zero.
void plot_put_item_attributes(void);
// Attaches a text read from a plot file to the item made last: 0 and up to
// slot number + 5, -2 to slot 2, -4 parsed into the six reals of slot 4;
// other numbers change nothing. 1 when stored.
int item_set_attribute_text(int number, const char *text);
// The hatch pattern of the item made last: the name to slot 2, the reals
// pen, line type, angle (in degrees, given in the language's angle unit),
// scale, origin x, origin y to slot 4. 1 when stored.
int set_hatch_attributes(const char *name, double pen, double line_type, double angle, double scale,
                         double origin_x, double origin_y);
// The polygon-solids switch of the renderer (pipes, bends and tees drawn as
// polygons; the render modes set it); returns the value set.
int set_polygon_solids(int on);
// Reads SURFTOL (its absolute value; 0 when unset), stores it as the
// kernel's surface tolerance and returns it.
double read_surftol(void);
// The current view kind of the view projection.
int get_view_kind(void);
}
