// Attaching the graphics windows to the display pipeline: fills the window
// layer's hook table of the pipeline with the services of this layer.
#pragma once

extern "C" {
// Fills the hooks (again: the call is harmless when repeated).
void gwin_attach(void);
}
