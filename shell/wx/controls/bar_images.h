// Images of menu items, toolbar buttons and status-bar buttons read from
// files: a name containing ".ico" is read as an icon, any other as a
// bitmap whose pixels of the transparency colour (BITMAP_TRANSPARENCY_COLOR,
// magenta by default) become transparent.
#pragma once

#include <wx/bitmap.h>

#include <string>

// The image of the file at the size (0, 0: its own size); an invalid
// bitmap when the file cannot be read. corner: the colour of the pixel at
// (1, 1) becomes transparent as well, within 7 of each of red, green and
// blue (toolbar buttons).
wxBitmap load_bar_image(const std::string &file, int width, int height, bool corner);
