// The steps that several of velko_gui_smoke's scenarios take (the steps of
// every scenario program are in smoke_support.h).
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include "gwin/shell_interface.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class CMainFrame;
class CMessageBoxDialog;
class wxHtmlWindow;
class wxWindow;

namespace gui_scenario {

// How often the part stands in the text (overlapping places count).
size_t count_of(const std::string &text, const std::string &part);
// The pixels of one colour on the whole screen (a picture of that colour
// shown somewhere, counted).
long screen_pixels_of(unsigned char r, unsigned char g, unsigned char b);
// The graphics area of the current graphics window as the screen shows it.
wxImage screen_pixels(CMainFrame &frame);
// Pixels of the image that differ from the other's (same size; fails when
// the sizes differ).
long changed_pixels(const wxImage &a, const wxImage &b);

// The program's message box on the screen, null when none is open.
CMessageBoxDialog *open_box();
// The box's button labels in order, each followed by "|".
std::string labels_of(CMessageBoxDialog *box);
// The help view's HTML window and its frame's title, null when no help
// view is open.
wxHtmlWindow *help_view(wxString *title);

// What the screen shows of the window's client area, and of the main
// frame (menu bar and status bar too), into VELKO_GUI_SHOTS/name when that
// folder is set (for looking at it).
void save_shot(wxWindow *window, const char *name);
void save_frame_shot(CMainFrame &frame, const char *name);

// Writes a 16 x 16 PNG of the transparency colour (magenta) with a green
// square in its middle; what names it for the failure.
void write_icon(const char *file, const char *what);

// The menu bar's strip on the screen.
wxRect menu_strip(CMainFrame &frame);
// The words of a screen strip: runs of columns holding dark (text) pixels,
// joined across gaps narrower than a blank; their [first, last] columns.
std::vector<std::pair<int, int>> words_of(const wxImage &strip);
// The darkest pixel (its luminance) of the columns of the strip.
int darkest(const wxImage &strip, int from, int to);

// The toolkit window as the panels' window handle.
WindowHandle handle_of_window(const wxWindow *w);

// The centre of the window on the screen.
wxPoint centre_of(wxWindow *w);
// Moves the pointer to the point, clicks and handles the click's events.
void click_at(const wxPoint &at);
// Presses the left button at one point, moves to the other in steps and
// lets go.
void drag(const wxPoint &from, const wxPoint &to);
// The same drag, its last stretch (from near on) taken in smaller, slower
// steps: the docking manager docks a floating frame only from small steps.
void drag_slowing_down(const wxPoint &from, const wxPoint &near, const wxPoint &to);

}  // namespace gui_scenario
