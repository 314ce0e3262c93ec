// The picture-file workers of the screen-picture statements: an image file
// shown in the graphics window (DISPLAY, REFRESH) and a rectangle of the
// window saved as an image file (PICTURE). Names are the statement's full
// names ended by a comma that length counts. Raster (".ras"), BMP, TIFF and
// JPEG files are shown and written, GIF and TARGA files shown, all through
// the image library but BMP, which the window layer reads itself.
#pragma once

extern "C" {
// Shows the file with its top-left pixel at the page's left and top, or at
// the model point when has_point is set. refresh 0 draws over the window's
// picture; refresh 1 clears the page first. A missing file: message (2,15)
// with the name and IF-error 3; a damaged one: the reader's line, an "(E) "
// line and IF-error 3.
void show_image_file(const char *name, int length, int refresh, int has_point, const double point[3]);
// Saves a rectangle of the window: mode 0 the page, 1 a rectangle the user
// drags (cancelling ends quietly), 2 the rectangle spanned by two model
// points. An existing file is replaced whole after the overwrite question
// (asked only for a typed statement while questions are on); a failed write
// keeps it and gives the writer's line, an "(E) " line and IF-error 3.
void save_window_picture(const char *name, int length, int mode, const double point1[3],
                         const double point2[3]);
}

#include <string>

// The overwrite check of every picture written: for a statement typed while
// questions are on, an existing file that is not writable is reported and a
// no to the overwrite question keeps it; false when nothing may be written.
bool picture_may_be_written(const std::string &file, const std::string &host);
// Message (10,21) with the name and IF-error 3: a picture file that can't be
// read or written.
void picture_file_failed(const std::string &file);

// The four-character kind words of the image files ("RAS ", "BMP ", ...)
// as get_extension_word packs them.
int picture_kind_word(const char *kind);
