// Plot files as drawings: DRAW's worker, which draws a plot file into the
// current graphics window, and DUMP's worker, which starts and ends plot
// output so that what the display pipeline draws meanwhile goes into a plot
// file.
#pragma once

extern "C" {
// Draws the plot file (name of name_length characters, a trailing ","
// counted) into the current graphics window: a record plot of either byte
// order or the older word-coded form. colour, when not 0, replaces the
// colour of every pen drawn. The window limits are those of the file's
// first header (or coded window) while it is drawn and are restored
// afterwards, as are dash patterns 1..15 (the file's patterns above 15
// stay); the model is not touched. Polygons are drawn as outlines in their
// pen: there is no hatch or tile filling of plot polygons here. Outcome: the kernel status (get_last_status) 0
// when drawn; a file that cannot be read reports its file-layer code with the
// name; a bad record stops the drawing (what was drawn stays) with message
// (2,37), the name and IF-error 1.
void plot_file_load(const char *name, int name_length, int colour);
// Starts plot output on the named file (mode other than 2; name ended by ","
// or as it stands): *status 0 when started, 1 when the file could not be
// made (reported by number). Mode 2 ends it: the end record is written and
// the file closed, message (2,14) with the name, or (2,44) and IF-error 1
// when the file could not be written; *status 0 or 1 likewise.
void plot_output_open_close(int mode, const char *name, int *status);
// Puts plot_output_open_close behind the display pipeline's plot file entry.
void plot_output_attach(void);
}
