// The builder of toolbars and of the ribbon from description files, as
// the windowed shell reaches it for TOOLBAR and RIBBON. While a slot is
// empty its operation answers with an "(E) " line naming what is missing
// and does nothing.
#pragma once

#include <string>

#include "gwin/shell_interface.h"

struct DescriptionFileHooks {
    // Builds toolbar id from the description file; 1 done, 0 not.
    int (*toolbar_from_file)(int id, const char *file) = nullptr;
    void (*toolbar_remove)(int id) = nullptr;
    // One ribbon operation; 1 done, 0 not.
    int (*ribbon)(const RibbonRequest &request) = nullptr;
};
DescriptionFileHooks &description_file_hooks();

int shell_toolbar_from_file(int id, const std::string &file);
void shell_toolbar_remove(int id);
int shell_ribbon_operation(const RibbonRequest &request);
