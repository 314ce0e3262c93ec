// The printer page as the graphics windows reach it until the printing
// layer is built: one page, an image of a given pixel size, written to a
// file when it is closed (PDF for a name ending ".pdf" in any case, PNG
// for any other name; one pixel a point). While the page is open the
// printer target (-3) draws on it and the window layer's printing flag is
// set, so the window clears leave the screen alone. A PDF page is the
// paper of the settings (paper_sizes.h) with the drawing fitted inside its
// margins.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

// While a page is open, the context its drawing is also drawn into as
// paths, in the page's pixels (null when no page is open); a PDF page is
// made from those paths when any were drawn.
cairo_t *print_page_vector();
// Sets the source of the next path in the pen's colour as it prints on
// white paper, and marks the paths as used.
void print_page_vector_source(cairo_t *cr, uint32_t pixel);

// Opens a page of width x height pixels cleared to white (or to the
// background given as 0xRRGGBB); 1 done, 0 when a
// page is already open or it can't be made.
int print_page_open(int width, int height, unsigned background = 0xFFFFFF);
// Closes the open page; with keep it is written to the file, replacing an
// old file only when the new one is whole. 1 written, 0 not (nothing
// open, not kept, or the file failed).
int print_page_close(const char *path, int keep);
// Closes the open page; with keep its PDF document (one page of its size)
// goes into *pdf. 1 made, 0 not.
int print_page_close_to_pdf(std::string *pdf, int keep);
