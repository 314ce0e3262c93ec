// The plotter's part in the page set-up of a plot: the on-line page query
// of an HP-GL plotter (its interface configured once per model set-up,
// its paper measured when asked), the fit of the plot to the scaling
// points set on the plotter (elastic plots), and the overlay origin taken
// from the plotter's pen position. The other families do nothing here.
#pragma once

// Configures an on-line HP-GL plotter and, when ask is 1, fills the paper
// size (cm) from its hard-clip limits and the margins. Nothing happens for
// other families or off line.
void dev_query_page(float paper[2], const float margins[4], int ask);
// mode 1 (fixed) or 2 (free): fits the plot w by h into the area W by H
// (the plotter's scaling points on line in mode 1), sends the scaling and
// moves the HP driver's origin to the area's middle; any other mode turns
// the scaling off. scale gets the fitted scale.
void dev_elastic_setup(int mode, float *area_w, float *area_h, float w, float h, float *scale);
// The overlay origin from the plotter; status 0.
void dev_read_origin(int *status);

// The values the plotter gave back last (scaling points, hard-clip limits).
int *device_params();
// Set once the plotter's extended status showed 256; kept for the run.
bool &hp_status_flag();
