// COLOUR: entries of the display's colour table. An entry is a palette
// index 0..256 (0 the background) or one of the special colours: "h" the
// top colour of the background gradient, "cr" and "cl" the second and
// first XOR colour. Components are percentages; "s=" gives the entry a
// ramp of darker shades over palette entries from\to (256..4095, rising).
#pragma once

struct ColourParams {
    int entry = 0;            // index, or 0 "b", -1 "h", -2 "cr", -3 "cl"
    int components_given = 0;
    int red = 0, green = 0, blue = 0;
    int shades_given = 0;
    int shade_from = 0, shade_to = 0;
    int refused = 0;          // the entry was refused: nothing is set
};
ColourParams &colour_params();

void gst_colour_reset(void);
// An index outside 0..256 gives the range message and refuses the
// statement.
void gst_colour_entry(double index);
void gst_colour_special(int entry);
// which 0 red, 1 green, 2 blue: 0..100, else "parameter out of range".
void gst_colour_component(int which, double percent);
// 256..4095 and from below to, else "parameter out of range".
void gst_colour_shades(double from, double to);
// Sets the entry: components (mode 3), components and shades (4) or shades
// alone (5); shades for the background are refused with "no shades for
// background colour !".
void gst_colour_apply(void);
// "j" (mode 1) and "?" (mode 2, the table listed).
void gst_colour_request(int mode);
