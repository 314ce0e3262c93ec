// The name of the command file that runs now, as the command language tells
// the kernel when a file level opens or closes.
#pragma once

extern "C" {
// Keeps the name (at most 96 characters), completed to a full path when it
// is relative; an empty or null name clears it.
void set_current_file_name(const char *name);
}
