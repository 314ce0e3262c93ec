// The help call: the help of this program is its user guide, a folder of
// Markdown pages (gwin/startup/help_guide.h). HELP alone shows the guide's
// contents, HELP topic the page of that topic: in the window's help view
// when the shell has one, else as text lines in pages in the message area.
#pragma once

extern "C" {
// The help call: directory is the guide's folder setting (VelkoHelp; empty:
// the folder beside the program), file the help file the statement names
// ("velko.hlp", the guide, when none is given; another name shows that
// page file, ".hlp" read as ".md", from the working folder or the guide).
// An unknown topic says so with an "(E) " line and lists the contents.
// Returns 0 when a page or the contents were shown, 1 otherwise.
int GUI_show_help(const char *directory, int directory_length, const char *topic, const char *file);
// The HELP statement's service: GUI_show_help with the folder of the
// settings (VelkoHelp of section locations).
int gwin_help_show(const char *topic, const char *file);
}
