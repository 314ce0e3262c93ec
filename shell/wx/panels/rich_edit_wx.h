// The rich edit of panels (kind 16) on the toolkit's rich-text control: a
// plain text, or the styled runs of an RTF file (any text holding ".rtf"),
// replaced or appended.
#pragma once

#include <string>

#include "gwin/panels/panel_shell.h"

class wxWindow;

// The control with its first content; null when the request is of another
// kind.
wxWindow *make_rich_edit(const ControlRequest &r, wxWindow *parent);
// Puts the text (or the RTF file it names) into a rich edit, after what it
// shows when append is true: 0 done; -1 when the window is no rich edit or
// the file cannot be read (the content stays as it was).
int put_rich_content(wxWindow *window, const std::string &text, bool append);
// The same with the RTF file of that name, whatever its name ends with.
int put_rich_file(wxWindow *window, const std::string &file, bool append);
// The plain text a rich edit shows; false for another window.
bool rich_edit_text(wxWindow *window, std::string *text);
