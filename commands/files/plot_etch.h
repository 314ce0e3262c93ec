// ETCH: a plot file read back as items of the active stack and placed like
// a merged model file.
#pragma once

// Runs the etch of the file named by the file-command parameters.
void plot_etch_run(int mode);
