// Pictures named by settings (ROOT_CAPTION_ICON, VELKO_DOCUMENT_ICON): the
// setting's value with its path expanded, loaded by the toolkit's image
// handlers (PNG, BMP, ICO ...) and scaled to the size asked for.
#pragma once

#include <wx/bitmap.h>

// The picture of the setting at size x size; an invalid bitmap when the
// setting is unset or its file does not load.
wxBitmap setting_picture(const char *setting, int size);
