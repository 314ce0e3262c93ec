// Help files. There is no help viewer on this platform: the help file is
// worked out as the help call names it, and the answer is an "(E) " line
// that says it cannot be shown.
#pragma once

#include <string>

// How the help file would be opened: as a compiled HTML help file (".chm")
// at its table of contents or at the index of the topic, else as a help file
// at its contents or at a partial-key search of the topic.
struct HelpRequest {
    std::string file;
    int html = 0;
    std::string topic;
};

// The help file of a help call: the file when one is given, else the
// directory (its first 95 characters) when it ends in "hlp" or "chm", else
// the directory followed by "velko.hlp"; then path-expanded.
HelpRequest help_request(const std::string &directory, const std::string &topic, const std::string &file);

extern "C" {
// The help call: answers with the line "(E) There is no help viewer on this
// platform: the help file NAME cannot be shown." (the topic named when one
// is given). Returns 1 (nothing was shown).
int GUI_show_help(const char *directory, int directory_length, const char *topic, const char *file);
// The HELP statement's service: GUI_show_help with the help directory of
// the settings (VelkoHelp of section locations).
int gwin_help_show(const char *topic, const char *file);
}
