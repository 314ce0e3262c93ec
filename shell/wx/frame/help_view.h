// The help view of the windowed program: one frame beside the main frame
// with the toolkit's HTML view, showing a page of the user guide. A link to
// another page (a ".md" file of the guide's folder) opens that page in the
// same view; any other link goes to the desktop's browser.
#pragma once

#include <string>

class wxWindow;

// Shows the page in the help view (made on first use, raised after), its
// frame titled "Help - TITLE". 1 done.
int show_help_view(wxWindow *parent, const std::string &title, const std::string &html, const std::string &folder);
