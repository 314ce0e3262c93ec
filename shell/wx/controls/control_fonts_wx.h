// The fonts the kernel hands to panel controls, made the toolkit's: the
// face, the height in pixels, bold, italic and underline the kernel's
// font handle was made with. Every control kind takes its own font; the
// multicolumn combos give it to their rows' texts, the grids take theirs
// with its height as the rows' least height.
#pragma once

#include <wx/font.h>

#include "gwin/panels/panel_shell.h"

class wxWindow;

// The toolkit's font of a kernel font handle; not ok for a handle the
// kernel did not make or a height of 0.
wxFont kernel_font(WindowHandle font);
// The height in pixels the handle was made with (its size, whatever its
// sign); 0 when unknown.
int kernel_font_height(WindowHandle font);
// Gives a control (and the windows it is made of) the font. A rich edit
// showing a formatted file keeps its file's fonts.
void apply_control_font(wxWindow *control, const wxFont &font, int height, bool formatted_text);
