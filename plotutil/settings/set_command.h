// SET: the plot settings by keyword (also a line whose first word is no
// command, and FONT with a single argument).
#pragma once

void set_command();
